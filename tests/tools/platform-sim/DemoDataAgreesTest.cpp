// Every reply the demo can give (each rule's, and the model's answers to the
// client's recorded requests) against the others: one name, country, city and
// picture per account, user and product; a picture file in every size the
// client asks for; groups with members and a feed; notifications naming items
// of their kind; bill rows as their bills.
// What the test cannot judge yet is listed with its reason in
// demo-data-known.json beside it.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>

#include "tests/tools/platform-sim/DemoReplay.h"
#include "tests/tools/platform-sim/DemoReplies.h"

// Named apart from the other demo tests, which share a unity build with this one.
namespace zr::test::agrees {
namespace {

// The model's answers along the client's recorded walks, in their order;
// `atOnce` sees each while the model is as it was when answering.
std::vector<Said> WalkAnswers(DemoPlatform& demo, const std::function<void(const Said&)>& atOnce) {
  std::vector<Said> all;
  Replay(demo, RecordedRequests(), [&](const Replayed& r) {
    if (!r.found.rule.startsWith(u"model:")) return;
    all.push_back({r.request.command,
                   QStringLiteral("walk step %1 (%2)").arg(r.step).arg(r.found.rule),
                   r.found.reply});
    atOnce(all.back());
  });
  return all;
}

// ---- who and what a row names -------------------------------------------

enum class Kind { Account, User, Product };
const char* const kFieldNames[] = {"name",      "country", "city",    "picture",
                                   "packaging", "code",    "currency"};

// The columns describing what column `id` names; -1: not in the reply.
struct Columns {
  int name = -1, country = -1, city = -1, picture = -1, packaging = -1, code = -1, currency = -1;
  int At(Field f) const {
    const int at[] = {name, country, city, picture, packaging, code, currency};
    return at[f];
  }
};

struct Identity {
  QString command;
  Kind kind;
  int id;
  Columns columns;
  // Only the rows whose column `when` holds `is`: a list of many kinds.
  int when = -1;
  QString is{};
};

// The accounts, users and products each reply names, as the data file's
// column map tells them (a page names its account with picture 3 and its
// user with picture 7); entries about the one thing a request asks are
// checked by the field check.
std::vector<Identity> ReadIdentities() {
  const QHash<QString, Kind> kinds{{QStringLiteral("account"), Kind::Account},
                                   {QStringLiteral("user"), Kind::User},
                                   {QStringLiteral("product"), Kind::Product}};
  std::vector<Identity> all;
  const sim::DemoRecords map = DemoMap();
  for (auto it = map.columns.cbegin(); it != map.columns.cend(); ++it)
    for (const sim::ColumnMap& entry : *it) {
      if (!kinds.contains(entry.kind) || entry.id < 0 || !entry.only.empty()) continue;
      Identity named{it.key(), kinds.value(entry.kind), entry.id, {}, entry.when, entry.is};
      int* at[] = {&named.columns.name,    &named.columns.country,   &named.columns.city,
                   &named.columns.picture, &named.columns.packaging, &named.columns.code,
                   &named.columns.currency};
      for (const auto& [field, slot] : entry.fields)
        for (int f = 0; f < kFieldCount; ++f)
          if (field == QLatin1String(kFieldNames[f])) *at[f] = slot;
      all.push_back(named);
    }
  return all;
}

const std::vector<Identity>& Identities() {
  static const std::vector<Identity> all = ReadIdentities();
  return all;
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Account:
      return "account";
    case Kind::User:
      return "user";
    case Kind::Product:
      return "product";
  }
  return "";
}

// "Accounts/Account_1001_%1_77": a picture's file, "%1" for the size.
QString PictureFile(Kind kind, const QString& owner, const QString& picture) {
  const QString name = kind == Kind::Account ? QStringLiteral("Account")
                       : kind == Kind::User  ? QStringLiteral("User")
                                             : QStringLiteral("Product");
  return QStringLiteral("%1s/%1_%2_%3_%4").arg(name, owner, QStringLiteral("%1"), picture);
}

// The sizes the client asks for: Thumb1 in market rows, Thumb2 in lists, Thumb4 in the viewer.
QStringList MissingSizes(const QString& file) {
  static const QString folder = DemoPlatform::PictureFile(QString());  // read once
  QStringList missing;
  for (const char* size : {"Thumb1", "Thumb2", "Thumb4"}) {
    const QString name = file.arg(QLatin1String(size)) + QStringLiteral(".JPG");
    if (!QFile::exists(folder + name)) missing << name;
  }
  return missing;
}

// The profile picture the platform gives each account and user is their page's.
void CheckProfilePictures(const sim::CommandTable& demo, const QHash<QString, Facts>& known,
                          Faults& faults) {
  for (auto it = known.cbegin(); it != known.cend(); ++it) {
    const QString kind = it.key().section(u' ', 0, 0), id = it.key().section(u' ', 1);
    if (kind == u"product") continue;
    const QString given = ProfilePicture(demo, id, kind == u"account" ? "1" : "2");
    if (given != (*it)[kPicture])
      faults.append(
          QStringLiteral(
              "GET_ZRIMAGE_PROFILE_ID: %1 has profile picture \"%2\", its page shows \"%3\"")
              .arg(it.key(), given, (*it)[kPicture]));
  }
}

// Each named thing against its reference, and its picture in every size.
void CheckIdentities(const std::vector<Said>& said, const QHash<QString, Facts>& known,
                     Faults& faults) {
  QSet<QString> reported;
  for (const Said& s : said)
    for (const Identity& named : Identities()) {
      if (s.command != named.command) continue;
      const QStringList ids = Cells(s.reply.value(named.id));
      const QStringList kinds = Cells(s.reply.value(named.when));
      std::array<QStringList, kFieldCount> values;
      for (int f = 0; f < kFieldCount; ++f)
        values[f] = Cells(s.reply.value(named.columns.At(Field(f))));
      for (qsizetype row = 0; row < ids.size(); ++row) {
        if (!Named(ids[row]) || (named.when >= 0 && kinds.value(row) != named.is)) continue;
        const QString who =
            QStringLiteral("%1 %2").arg(QLatin1String(KindName(named.kind)), ids[row]);
        const QString at = QStringLiteral("%1 row %2: %3").arg(s.where).arg(row).arg(who);
        const auto ref = known.constFind(who);
        if (ref == known.cend()) {
          if (!reported.contains(who))
            faults.append(at + QStringLiteral(" has no details of its own"));
          reported.insert(who);
          continue;
        }
        for (int f = 0; f < kFieldCount; ++f) {
          const int column = named.columns.At(Field(f));
          if (column < 0) continue;
          const QString value = values[f].value(row);
          if (f == kPicture && !Named(value)) {
            faults.append(at + QStringLiteral(" without a picture (column %1)").arg(column));
            continue;
          }
          if (value != (*ref)[f])
            faults.append(at + QStringLiteral(" %1 \"%2\" (column %3), its own details say \"%4\"")
                                   .arg(QLatin1String(kFieldNames[f]), value)
                                   .arg(column)
                                   .arg((*ref)[f]));
          if (f == kPicture)
            for (const QString& missing : MissingSizes(PictureFile(named.kind, ids[row], value)))
              faults.append(at + QStringLiteral(" picture %1: no %2").arg(value, missing));
        }
      }
    }
}

// A city lies in one country, wherever a row places it.
void CheckCities(const std::vector<Said>& said, Faults& faults) {
  QMap<QString, QMap<QString, QStringList>> placed;  // city -> country -> where
  for (const Said& s : said)
    for (const Identity& named : Identities()) {
      if (s.command != named.command || named.columns.city < 0 || named.columns.country < 0)
        continue;
      const QStringList cities = Cells(s.reply.value(named.columns.city));
      const QStringList countries = Cells(s.reply.value(named.columns.country));
      const QStringList kinds = Cells(s.reply.value(named.when));
      for (qsizetype row = 0; row < cities.size(); ++row)
        if (!cities[row].isEmpty() && (named.when < 0 || kinds.value(row) == named.is))
          placed[cities[row]][countries.value(row)]
              << QStringLiteral("%1 row %2").arg(s.where).arg(row);
    }
  for (auto city = placed.cbegin(); city != placed.cend(); ++city) {
    if (city->size() < 2) continue;
    QString most;
    for (auto country = city->cbegin(); country != city->cend(); ++country)
      if (most.isEmpty() || country->size() > city->value(most).size()) most = country.key();
    for (auto country = city->cbegin(); country != city->cend(); ++country)
      if (country.key() != most)
        for (const QString& where : *country)
          faults.append(QStringLiteral("%1: %2 in %3, elsewhere in %4")
                            .arg(where, city.key(), country.key(), most));
  }
}

// ---- pictures a row names by kind and owner ------------------------------

// A picture column whose kind (1 account, 2 user, 3 product) is in `type`
// and whose owner is in `owner`.
struct Pictured {
  const char* command;
  int picture;
  int type;  // -1: always `fixed`
  int owner;
  int fixed = 0;
  int productOwner = -1;  // the owner of a product's picture, when not `owner`
};

const Pictured kPictured[] = {
    {"ACCOUNT_IMAGE_ALBUMS_DETAILS", 3, 7, 5},
    {"ACCOUNT_PROD_GALLERY_LIST", 3, 7, 8},
    {"GET_SOCIAL_NOTIFICATIONS", 11, 12, 17, 0, 9},
    {"ZR_SOCIAL_ACTORS_LIST", 15, 14, 13},
    {"PROD_COMMENT_LIST", 20, -1, 7, 1},  // a comment's picture, in its writer's account
};

Kind PictureKind(int type) {
  return type == 1 ? Kind::Account : type == 2 ? Kind::User : Kind::Product;
}

void CheckPictureFiles(const std::vector<Said>& said, Faults& faults) {
  for (const Said& s : said)
    for (const Pictured& named : kPictured) {
      if (s.command != QLatin1String(named.command)) continue;
      const QStringList pictures = Cells(s.reply.value(named.picture));
      const QStringList types = Cells(s.reply.value(named.type));
      const QStringList owners = Cells(s.reply.value(named.owner));
      const QStringList products = Cells(s.reply.value(named.productOwner));
      for (qsizetype row = 0; row < pictures.size(); ++row) {
        const int type = named.fixed ? named.fixed : types.value(row).toInt();
        if (type < 1 || type > 3) continue;
        const QString owner =
            type == 3 && named.productOwner >= 0 ? products.value(row) : owners.value(row);
        for (const QString& picture : pictures[row].split(u',', Qt::SkipEmptyParts))
          if (Named(picture))
            for (const QString& missing :
                 MissingSizes(PictureFile(PictureKind(type), owner, picture)))
              faults.append(QStringLiteral("%1 row %2: picture %3: no %4")
                                .arg(s.where)
                                .arg(row)
                                .arg(picture, missing));
      }
    }
}

// A photo the feed shows as added or proposed to a user, page or product is
// read from that one's folder; each is asked alone.
void CheckFeedPhotos(DemoPlatform& demo, Faults& faults) {
  const sim::ModelRows shown = demo.Model().Rows(QStringLiteral(
      "SELECT id, account FROM activities WHERE type IN (2, 41, 42, 43) AND pictures <> ''"));
  ASSERT_FALSE(shown.empty());
  for (const sim::ModelRow& activity : shown) {
    QStringList ask(12);
    ask[0] = activity[1].toString();
    ask[6] = activity[0].toString();
    ask[9] = ask[0];
    const QStringList reply = demo.Ask(QStringLiteral("ZR_SOCIAL_ACTIVITIES_LIST"), ask).reply;
    const int type = Cells(reply.value(6)).value(0).toInt();
    const int kind = type == 2 ? 2 : type - 40;
    const int ownerColumn = kind == 1 ? 7 : kind == 2 ? 10 : 23;
    const QString owner = Cells(reply.value(ownerColumn)).value(0);
    for (const QString& picture : Cells(reply.value(12)).value(0).split(u',', Qt::SkipEmptyParts))
      for (const QString& missing : MissingSizes(PictureFile(PictureKind(kind), owner, picture)))
        faults.append(QStringLiteral("feed item %1: picture %2: no %3")
                          .arg(activity[0].toString(), picture, missing));
  }
}

// Each photo of an album's reply is a picture of its own.
void CheckAlbumPhotos(const std::vector<Said>& said, Faults& faults) {
  for (const Said& s : said) {
    if (s.command != u"ACCOUNT_IMAGE_ALBUMS_DETAILS") continue;
    const QStringList photos = Cells(s.reply.value(2));
    const QStringList pictures = Cells(s.reply.value(3));
    const QStringList owners = Cells(s.reply.value(5));
    const QStringList types = Cells(s.reply.value(7));
    QHash<QString, QString> photoOf;  // owner:kind:picture -> the photo showing it
    for (qsizetype row = 0; row < pictures.size(); ++row) {
      const QString key = owners.value(row) + u':' + types.value(row) + u':' + pictures[row];
      const QString first = photoOf.value(key, photos.value(row));
      photoOf.insert(key, first);
      if (first != photos.value(row))
        faults.append(QStringLiteral("%1 row %2: photo %3 shows picture %4, as photo %5 does")
                          .arg(s.where)
                          .arg(row)
                          .arg(photos.value(row), pictures[row], first));
    }
  }
}

// ---- groups, notifications ----------------------------------------------

void CheckGroups(DemoPlatform& demo, const std::vector<Said>& said, Faults& faults) {
  const std::pair<const char*, int> lists[] = {{"ACCOUNT_GROUP_LIST", 1},
                                               {"GET_RELATIONS_GROUPS_SUGGESTION", 5}};
  QSet<QString> asked;
  for (const Said& s : said)
    for (const auto& [command, column] : lists) {
      if (s.command != QLatin1String(command)) continue;
      const QStringList groups = Cells(s.reply.value(column));
      for (qsizetype row = 0; row < groups.size(); ++row) {
        const QString group = groups[row];
        if (!Named(group) || asked.contains(group)) continue;
        asked.insert(group);
        const QString at = QStringLiteral("%1 row %2: group %3").arg(s.where).arg(row).arg(group);
        if (Rows(Ask(demo, "ACCOUNT_GROUP_MEMBERS_LIST", SlotsWith(11, {{0, group}}))) <= 0)
          faults.append(at + QStringLiteral(" has no members"));
        const QStringList feed = Ask(
            demo, "ZR_SOCIAL_ACTIVITIES_LIST",
            SlotsWith(15, {{0, "1001"}, {1, "2001"}, {2, "2001"}, {3, "0"}, {6, "0"}, {8, group}}));
        if (Rows(feed) <= 0) faults.append(at + QStringLiteral(" has no feed"));
      }
    }
}

// The item a notification's text speaks of is there and of that kind; its
// text opens with the name of the user whose picture it shows: the newest,
// listed last.
QString NotificationFault(DemoPlatform& demo, const QStringList& reply, qsizetype row,
                          const QHash<QString, Facts>& known) {
  const auto cell = [&](int column) { return Cells(reply.value(column)).value(row); };
  const QString text = cell(15);
  const QString user = cell(13).section(u',', -1);
  const QString name = known.value(QStringLiteral("user ") + user)[kName];
  if (Named(user) && !text.startsWith(name))
    return QStringLiteral("\"%1\" does not open with user %2's name \"%3\"").arg(text, user, name);
  const QString lower = text.toLower();
  if (lower.contains(u"photo") && !Named(cell(11).section(u',', 0, 0)))
    return QStringLiteral("\"%1\" names no photo (column 11)").arg(text);
  if (lower.contains(u"post")) {
    const QString activity = cell(18);
    if (!Named(activity)) return QStringLiteral("\"%1\" names no post (column 18)").arg(text);
    const QStringList found = Ask(demo, "ZR_SOCIAL_ACTIVITIES_LIST",
                                  SlotsWith(15, {{0, "1001"}, {3, "0"}, {6, activity}}));
    if (found.value(2) != activity + u'`')
      return QStringLiteral("\"%1\" names post %2, which is not there").arg(text, activity);
  }
  if (lower.contains(u"product") && !known.contains(QStringLiteral("product ") + cell(9)))
    return QStringLiteral("\"%1\" names product \"%2\", which is not there").arg(text, cell(9));
  if (lower.contains(u"album")) {
    const QString album = cell(19);
    if (!Named(album) || Rows(Ask(demo, "ACCOUNT_IMAGE_ALBUMS_DETAILS",
                                  SlotsWith(11, {{0, album}, {1, "0"}, {10, "-1"}}))) <= 0)
      return QStringLiteral("\"%1\" names album \"%2\", which is not there").arg(text, album);
  }
  return {};
}

void CheckNotifications(DemoPlatform& demo, const std::vector<Said>& said,
                        const QHash<QString, Facts>& known, Faults& faults) {
  for (const Said& s : said) {
    if (s.command != u"GET_SOCIAL_NOTIFICATIONS" || Rows(s.reply) <= 0) continue;
    const QStringList texts = Cells(s.reply.value(15));
    for (qsizetype row = 0; row < texts.size(); ++row) {
      const QString fault = NotificationFault(demo, s.reply, row, known);
      if (!fault.isEmpty())
        faults.append(QStringLiteral("%1 row %2: %3").arg(s.where).arg(row).arg(fault));
    }
  }
}

// ---- money --------------------------------------------------------------

// A bill's row in every list says what its details say.
void CheckBills(DemoPlatform& demo, const std::vector<Said>& said, Faults& faults) {
  // list -> its amount column (the paid lists show the paid amount in 4, the bill's in 8)
  const std::pair<const char*, int> lists[] = {{"ACCOUNT_BILLS_LIST", 4},
                                               {"ACCOUNT_BILLS_REFERENCE", 4},
                                               {"ACCOUNT_BILLS_PAYMENTS_LIST", 8},
                                               {"ACCOUNT_BILLS_SETTLED_LIST", 8}};
  for (const Said& s : said)
    for (const auto& [command, amount] : lists) {
      if (s.command != QLatin1String(command)) continue;
      const QStringList ids = Cells(s.reply.value(14));
      for (qsizetype row = 0; row < ids.size(); ++row) {
        const QStringList bill = Ask(demo, "ACCOUNT_BILL_INFOS", SlotsWith(12, {{0, ids[row]}}));
        const QString at = QStringLiteral("%1 row %2: bill %3").arg(s.where).arg(row).arg(ids[row]);
        // (list column, details slot, what)
        const std::tuple<int, int, const char*> same[] = {
            {1, 2, "customer"}, {3, 4, "number"}, {amount, 5, "amount"}, {5, 12, "balance"},
            {6, 6, "date"},     {7, 7, "expiry"}, {9, 9, "currency"}};
        for (const auto& [column, slot, what] : same) {
          const QString value = Cells(s.reply.value(column)).value(row);
          if (value != bill.value(slot))
            faults.append(at + QStringLiteral(" %1 \"%2\" (column %3), the bill says \"%4\"")
                                   .arg(QLatin1String(what), value)
                                   .arg(column)
                                   .arg(bill.value(slot)));
        }
        if (amount != 4) {
          const auto money = [&](int column) {
            return Cells(s.reply.value(column)).value(row).toDouble();
          };
          if (qAbs(money(4) + money(5) - bill.value(5).toDouble()) > 0.005)
            faults.append(at + QStringLiteral(" paid %1 with %2 still due, of a bill of %3")
                                   .arg(money(4))
                                   .arg(money(5))
                                   .arg(bill.value(5)));
        }
      }
    }
}

TEST(DemoDataAgrees, EveryReplyAgreesWithWhatItNames) {
  DemoPlatform demo;
  Faults faults;
  const std::vector<Said> rules = RuleReplies(demo.Demo());
  CheckBills(demo, rules, faults);
  // A bill paid along the walk is owed less from then on: its rows are
  // checked against its details at that moment.
  DemoPlatform walked;
  const std::vector<Said> walk =
      WalkAnswers(walked, [&](const Said& s) { CheckBills(walked, {s}, faults); });
  ASSERT_GT(walk.size(), 10u);
  std::vector<Said> said = rules;
  said.insert(said.end(), walk.begin(), walk.end());
  QHash<QString, Facts> known = References(demo.Demo());
  AddModelProducts(demo.Model(), demo.Demo(), known);
  ASSERT_GT(known.size(), 100);

  CheckIdentities(said, known, faults);
  CheckProfilePictures(demo.Demo(), known, faults);
  CheckCities(said, faults);
  CheckPictureFiles(said, faults);
  CheckFeedPhotos(demo, faults);
  CheckAlbumPhotos(said, faults);
  CheckGroups(demo, said, faults);
  CheckNotifications(demo, said, known, faults);

  ExpectOnlyKnown(faults);
}

}  // namespace
}  // namespace zr::test::agrees

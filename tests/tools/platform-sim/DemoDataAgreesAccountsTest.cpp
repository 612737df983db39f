// The demo's replies across requests and accounts: every picture slot names
// the picture of the one it stands beside; an album's gallery is the album;
// a drawn photo carries its caption; every answer belongs to the account
// asked, the client's walks replayed as each account it can switch to.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QSet>

#include "tests/tools/platform-sim/DemoReplay.h"
#include "tests/tools/platform-sim/DemoReplies.h"
#include "tests/tools/platform-sim/DemoWalks.h"

// Named apart from the other demo tests, which share a unity build with this one.
namespace zr::test::agrees::accounts {
namespace {

const QString& kRootAccount = kDemoAccount;
const QString& kRootUser = kDemoUser;

// Column `column` of every page: the page asked in request slot `page` from
// 1, the number of pages in reply slot `pages`.
QStringList AllPages(DemoPlatform& demo, const QString& command, QStringList slotList, int page,
                     int pages, int column) {
  QStringList cells;
  for (int at = 1, last = 1; at <= last && at <= 50; ++at) {
    slotList[page] = QString::number(at);
    const QStringList reply = Ask(demo, command, slotList);
    last = std::max(1, reply.value(pages).toInt());
    if (!reply.value(column).isEmpty()) cells << Cells(reply.value(column));
  }
  return cells;
}

// ---- the walks, replayed as each account ----------------------------------

struct Replayed {
  Person as;
  QStringList slotList;
  Said said;
};

// The thread a comment went into, asked again as a reload of it does.
QStringList ThreadOf(const QStringList& comment) {
  const QString parent = comment.value(15);
  const QString item = Named(comment.value(12)) ? comment.value(12) : comment.value(3);
  return Named(parent)
             ? SlotsWith(22, {{0, "1"}, {1, "0"}, {2, "-1"}, {7, "3"}, {9, parent}})
             : SlotsWith(22, {{0, "1"}, {1, "0"}, {2, "-1"}, {3, item}, {7, "3"}, {9, "0"}});
}

// The walks replayed on a fresh platform for each account the client can
// switch to; each comment made is followed by a reload of its thread.
std::vector<Replayed> ReplayAsEachAccount(const QHash<QString, QString>& accountOf) {
  std::vector<Replayed> all;
  DemoPlatform links;
  for (const Person& as : SwitchableAccounts(links)) {
    DemoPlatform demo;
    int step = 0;
    for (const WalkStep& walked : WalkSteps(accountOf)) {
      ++step;
      const QStringList slotList = SentAs(walked, as);
      const sim::FoundReply found = demo.Ask(walked.request.command, slotList);
      const QString where = QStringLiteral("as %1, walk step %2").arg(as.account).arg(step);
      all.push_back(
          {as,
           slotList,
           {walked.request.command, where + QStringLiteral(" (%1)").arg(found.rule), found.reply}});
      if (walked.request.command != u"ZR_INSERT_COMMENT") continue;
      const QString reload = QStringLiteral("PROD_COMMENT_LIST");
      const QStringList thread = ThreadOf(slotList);
      all.push_back(
          {as, thread, {reload, where + QStringLiteral(" reloaded"), Ask(demo, reload, thread)}});
    }
  }
  return all;
}

// ---- pictures beside whom they show ---------------------------------------

enum class Owner { User, Account, AccountOfUser };

// Column `picture` shows the picture of the one column `owner` names.
struct OwnPicture {
  const char* command;
  int picture;
  int owner;
  Owner kind;
};

const OwnPicture kOwnPictures[] = {
    {"PUB_DETAILS_FULL", 19, 1, Owner::User},
    {"GET_RELATIONS_SHIP", 4, 3, Owner::User},
    {"GET_RELATIONS_SHIP", 6, 5, Owner::Account},
    {"GET_MESSENGER_ABSENCE_CHATS_ALERTS_LIST", 4, 2, Owner::User},
    {"GET_MESSENGER_ABSENCE_CHATS_ALERTS_LIST", 5, 2, Owner::AccountOfUser},
    {"PROD_COMMENT_LIST", 14, 2, Owner::User},
    {"ZR_SOCIAL_ACTIVITIES_LIST", 20, 19, Owner::User},
    {"ZR_SOCIAL_ACTIVITIES_LIST", 27, 26, Owner::User},
    {"ACCOUNT_PROD_GALLERY_LIST", 12, 11, Owner::User},
    {"ACCOUNT_PROD_GALLERY_LIST", 13, 11, Owner::AccountOfUser},
};

// Every rule of `command` asked as its match says (rules chosen by a pattern
// are left out): the answer the platform gives with its model.
std::vector<Said> AskEveryRule(DemoPlatform& demo, const QString& command) {
  std::vector<Said> all;
  const std::vector<sim::CommandRule>& rules = demo.Demo().value(command);
  for (std::size_t at = 0; at < rules.size(); ++at) {
    const sim::CommandRule& rule = rules[at];
    if (!rule.patterns.empty()) continue;
    QStringList slotList(32);
    for (const auto& [slot, text] : rule.match) slotList[slot] = text;
    QStringList keys = rule.keyed.keys();
    if (rule.keySlot < 0) keys = QStringList{QString()};
    for (const QString& key : keys) {
      if (rule.keySlot >= 0) slotList[rule.keySlot] = key;
      all.push_back({command, QStringLiteral("%1[%2] asked %3").arg(command).arg(at).arg(key),
                     Ask(demo, command, slotList)});
    }
  }
  return all;
}

void CheckOwnPictures(const std::vector<Said>& said, const QHash<QString, Facts>& known,
                      const QHash<QString, QString>& accountOf, Faults& faults) {
  for (const Said& s : said)
    for (const OwnPicture& named : kOwnPictures) {
      if (s.command != QLatin1String(named.command)) continue;
      const QStringList pictures = Cells(s.reply.value(named.picture));
      const QStringList owners = Cells(s.reply.value(named.owner));
      for (qsizetype row = 0; row < owners.size(); ++row) {
        if (!Named(owners[row])) continue;
        const QString who = named.kind == Owner::User ? QStringLiteral("user ") + owners[row]
                            : named.kind == Owner::Account
                                ? QStringLiteral("account ") + owners[row]
                                : QStringLiteral("account ") + accountOf.value(owners[row]);
        const auto ref = known.constFind(who);
        if (ref == known.cend() || pictures.value(row) == (*ref)[kPicture]) continue;
        faults.append(
            QStringLiteral("%1 row %2 column %3: picture \"%4\" beside %5, whose is \"%6\"")
                .arg(s.where)
                .arg(row)
                .arg(named.picture)
                .arg(pictures.value(row), who, (*ref)[kPicture]));
      }
    }
}

// A product's record (the editor's) names the product's picture.
void CheckProductRecords(DemoPlatform& demo, const QHash<QString, Facts>& known, Faults& faults) {
  for (auto it = known.cbegin(); it != known.cend(); ++it) {
    if (!it.key().startsWith(u"product ")) continue;
    const QString product = it.key().section(u' ', 1);
    const QString picture =
        Ask(demo, QStringLiteral("ACCOUNT_PRODUCT_INFOS"), SlotsWith(4, {{0, product}})).value(19);
    if (picture != (*it)[kPicture])
      faults.append(
          QStringLiteral("ACCOUNT_PRODUCT_INFOS of %1: picture \"%2\" (slot 19), its own is \"%3\"")
              .arg(it.key(), picture, (*it)[kPicture]));
  }
}

// ---- albums, their galleries and drawn photos -----------------------------

struct Photo {
  QString picture, caption, owner, kind;
};

// An album's photos in its order, over all its pages.
std::vector<Photo> AlbumPhotos(DemoPlatform& demo, const QString& album) {
  const QString command = QStringLiteral("ACCOUNT_IMAGE_ALBUMS_DETAILS");
  const QStringList asked = SlotsWith(12, {{0, album}, {1, "0"}});
  const QStringList pictures = AllPages(demo, command, asked, 10, 1, 3);
  const QStringList captions = AllPages(demo, command, asked, 10, 1, 4);
  const QStringList owners = AllPages(demo, command, asked, 10, 1, 5);
  const QStringList kinds = AllPages(demo, command, asked, 10, 1, 7);
  std::vector<Photo> photos;
  for (qsizetype row = 0; row < pictures.size(); ++row)
    photos.push_back({pictures[row], captions.value(row), owners.value(row), kinds.value(row)});
  return photos;
}

// The gallery opened on an album's photo lists the album, in its order from
// the photo clicked, with the album's captions.
void CheckAlbumGalleries(DemoPlatform& demo, const std::vector<WalkStep>& steps, Faults& faults) {
  const QString command = QStringLiteral("ACCOUNT_PROD_GALLERY_LIST");
  for (const WalkStep& step : steps) {
    const QStringList& asked = step.request.slotList;
    if (step.request.command != command || asked.value(1) != u"1" || !Named(asked.value(2)))
      continue;
    const std::vector<Photo> album = AlbumPhotos(demo, asked.value(2));
    QStringList expected, captions;
    for (const Photo& photo : album) expected << photo.picture, captions << photo.caption;
    const qsizetype clicked = expected.indexOf(asked.value(4));
    if (clicked > 0) {
      std::rotate(expected.begin(), expected.begin() + clicked, expected.end());
      std::rotate(captions.begin(), captions.begin() + clicked, captions.end());
    }
    const QString at =
        QStringLiteral("%1 of album %2 opened on %3").arg(command, asked.value(2), asked.value(4));
    const QStringList shown = AllPages(demo, command, asked, 10, 1, 3);
    if (shown != expected)
      faults.append(at + QStringLiteral(": pictures %1, the album's %2")
                             .arg(shown.join(u','), expected.join(u',')));
    const QStringList described = AllPages(demo, command, asked, 10, 1, 4);
    if (described != captions)
      faults.append(at + QStringLiteral(": captions \"%1\", the album's \"%2\"")
                             .arg(described.join(u','), captions.join(u',')));
  }
}

// A drawn photo carries its caption: the one the album gives it. A profile
// picture in an album is its holder's portrait, drawn with their name.
void CheckDrawnCaptions(DemoPlatform& demo, const QHash<QString, Facts>& known, Faults& faults) {
  static const char* const kKinds[] = {"Account", "User", "Product"};
  QStringList albums;
  for (const sim::ModelRow& album :
       demo.Model().Rows(QStringLiteral("SELECT id FROM albums WHERE kind = 'photo'")))
    albums << album.value(0).toString();
  for (const QString& album : albums)
    for (const Photo& photo : AlbumPhotos(demo, album)) {
      const int kind = photo.kind.toInt();
      if (kind < 1 || kind > 3 || !Named(photo.picture)) continue;
      const QString holder = QString::fromLatin1(kKinds[kind - 1]).toLower() + u' ' + photo.owner;
      if (kind < 3 && known.value(holder)[kPicture] == photo.picture) continue;
      const QString file = DemoPlatform::PictureFile(
          QStringLiteral("%1s/%1_%2_Thumb4_%3.JPG")
              .arg(QLatin1String(kKinds[kind - 1]), photo.owner, photo.picture));
      const QString drawn = QImageReader(file).text(QStringLiteral("Description"));
      if (drawn != photo.caption)
        faults.append(QStringLiteral("album %1: %2 is drawn as \"%3\", the album calls it \"%4\"")
                          .arg(album, file.section(u'/', -2), drawn, photo.caption));
    }
}

// ---- answers for the account asked ----------------------------------------

// Column `column` of an answer to a request whose slot `asker` is the
// account replayed as: its name or id (`mine`), or never its id.
struct AskedFor {
  const char* command;
  int asker;
  int column;
  bool mine;
};

const AskedFor kAskedFor[] = {
    {"ACCOUNT_ADS_LIST", 0, 2, true},                 // the account's name
    {"GET_RELATIONS_PAGES_SUGGESTION", 1, 5, false},  // not suggested to itself
    {"ACCOUNT_LINKS_LIST", 0, 2, false},              // not linked to itself
    {"GET_SOCIAL_PAGE_INFOS", 0, 6, true},
};

void CheckAskedFor(const Replayed& r, const QHash<QString, Facts>& known, Faults& faults) {
  const QString name = known.value(QStringLiteral("account ") + r.as.account)[kName];
  for (const AskedFor& owned : kAskedFor) {
    if (r.said.command != QLatin1String(owned.command) ||
        r.slotList.value(owned.asker) != r.as.account)
      continue;
    const QStringList cells = Cells(r.said.reply.value(owned.column));
    for (qsizetype row = 0; row < cells.size(); ++row) {
      if (cells[row].isEmpty()) continue;
      const bool isMine = cells[row] == r.as.account || cells[row] == name;
      if (isMine != owned.mine)
        faults.append(QStringLiteral("%1 row %2: \"%3\" (column %4) %5")
                          .arg(r.said.where)
                          .arg(row)
                          .arg(cells[row])
                          .arg(owned.column)
                          .arg(owned.mine ? QStringLiteral("is not ") + name
                                          : QStringLiteral("is the account asked")));
    }
  }
}

// Each of the account's ads opens as the account's; each of its publications
// is published by it; an account linked from the demo's links back to it.
void CheckOwnedItems(DemoPlatform& demo, const Replayed& r, const QHash<QString, Facts>& known,
                     Faults& faults) {
  const QString name = known.value(QStringLiteral("account ") + r.as.account)[kName];
  const QString& command = r.said.command;
  if (r.slotList.value(0) != r.as.account) return;
  if (command == u"ACCOUNT_ADS_LIST")
    for (const QString& ad : Cells(r.said.reply.value(1))) {
      if (ad.isEmpty()) continue;
      const QString header =
          Ask(demo, QStringLiteral("ACCOUNT_ADS_LOAD"), {ad, {}, {}, {}}).value(0);
      if (header != name)
        faults.append(QStringLiteral("%1: ad %2 opens as \"%3\", not %4")
                          .arg(r.said.where, ad, header, name));
    }
  if (command == u"ACCOUNT_PRODUCTS_PUBLISHES_LIST")
    for (const QString& pub : Cells(r.said.reply.value(1))) {
      if (pub.isEmpty()) continue;
      const QString publisher =
          Ask(demo, QStringLiteral("PUB_DETAILS_FULL"), {pub, {}, {}}).value(5);
      if (publisher != r.as.account)
        faults.append(
            QStringLiteral("%1: publication %2 is account %3's").arg(r.said.where, pub, publisher));
    }
  if (command == u"ACCOUNT_LINKS_LIST" && r.as.account != kRootAccount &&
      !Cells(r.said.reply.value(2)).contains(kRootAccount))
    faults.append(r.said.where + QStringLiteral(": no link back to ") + kRootAccount);
}

// ---- small gaps -----------------------------------------------------------

// An application's vote files (display type 3) are among its files (type 1).
void CheckApplicationFiles(DemoPlatform& demo, Faults& faults) {
  const QString command = QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_LIST");
  const QStringList apps =
      Cells(Ask(demo, QStringLiteral("ZR_ACCOUNT_APFOLDERS_ALL_FILES"), {kRootAccount}).value(1));
  ASSERT_FALSE(apps.isEmpty());
  // An application's files are its own, of the kind asked: the market
  // day's votes are no inquiries.
  for (const QString& app : apps)
    for (const char* type : {"1", "3"}) {
      const QStringList request = SlotsWith(22, {{0, kRootAccount}, {1, type}, {3, "0"}, {4, app}});
      const QStringList folders = AllPages(demo, command, request, 12, 19, 23);
      const QStringList kinds = AllPages(demo, command, request, 12, 19, 5);
      for (const QString& folder : folders)
        if (folder != app)
          faults.append(
              QStringLiteral("%1: application %2 lists a file of %3").arg(command, app, folder));
      for (const QString& kind : kinds)
        if (kind != QLatin1String(type))
          faults.append(QStringLiteral("%1: application %2 lists a file of kind %3 as %4")
                            .arg(command, app, kind, QLatin1String(type)));
    }
}

// Every market row's preview finds its product's gallery, holding its picture.
void CheckMarketGalleries(DemoPlatform& demo, Faults& faults) {
  const QString command = QStringLiteral("ZR_MARKET_PRODUCTS");
  for (int page = 1; page <= 20; ++page) {
    // Every product on sale: no search text, the market's pages in slot 10.
    const QStringList market =
        Ask(demo, command, SlotsWith(11, {{9, kRootUser}, {10, QString::number(page)}}));
    const QStringList pubs = Cells(market.value(3)), products = Cells(market.value(4)),
                      pictures = Cells(market.value(28)), accounts = Cells(market.value(21));
    if (market.value(0).toInt() <= 0) return;
    for (qsizetype row = 0; row < products.size(); ++row) {
      const QStringList tiles = AllPages(demo, QStringLiteral("ACCOUNT_PROD_GALLERY_LIST"),
                                         SlotsWith(22, {{0, products[row]},
                                                        {1, "3"},
                                                        {2, pubs.value(row)},
                                                        {4, pictures.value(row)},
                                                        {5, accounts.value(row)},
                                                        {6, kRootAccount},
                                                        {7, kRootUser},
                                                        {9, "11"},
                                                        {11, "0"}}),
                                         10, 1, 3);
      if (!tiles.contains(pictures.value(row)))
        faults.append(
            QStringLiteral("%1 page %2: product %3 of publication %4: its gallery "
                           "(%5) does not hold its picture %6")
                .arg(command)
                .arg(page)
                .arg(products[row], pubs.value(row), tiles.join(u','), pictures.value(row)));
    }
  }
}

QString Listed(const Faults& faults) {
  QStringList sorted(faults);
  sorted.removeDuplicates();
  sorted.sort();
  return QString::number(sorted.size()) + QStringLiteral(" disagreements:\n  ") +
         sorted.join(QStringLiteral("\n  "));
}

class DemoDataAgreesAccounts : public ::testing::Test {
 protected:
  DemoPlatform demo_;
  const QHash<QString, Facts> known_ = [this] {
    QHash<QString, Facts> known = References(demo_.Demo());
    AddModelProducts(demo_.Model(), demo_.Demo(), known);
    return known;
  }();
  const QHash<QString, QString> accountOf_ = AccountsOfUsers(demo_);
  const std::vector<WalkStep> steps_ = WalkSteps(accountOf_);
};

TEST_F(DemoDataAgreesAccounts, EveryPictureSlotNamesItsOwnersPicture) {
  std::vector<Said> said;
  for (const Replayed& r : ReplayAsEachAccount(accountOf_)) said.push_back(r.said);
  ASSERT_GT(said.size(), 400u);
  QSet<QString> commands;
  for (const OwnPicture& named : kOwnPictures) commands.insert(QLatin1String(named.command));
  for (const QString& command : commands)
    for (Said& s : AskEveryRule(demo_, command)) said.push_back(std::move(s));
  Faults faults;
  CheckOwnPictures(said, known_, accountOf_, faults);
  CheckProductRecords(demo_, known_, faults);
  EXPECT_TRUE(faults.isEmpty()) << Listed(faults).toStdString();
}

TEST_F(DemoDataAgreesAccounts, AnAlbumsGalleryAndPhotosAreTheAlbums) {
  Faults faults;
  CheckAlbumGalleries(demo_, steps_, faults);
  CheckDrawnCaptions(demo_, known_, faults);
  EXPECT_TRUE(faults.isEmpty()) << Listed(faults).toStdString();
}

TEST_F(DemoDataAgreesAccounts, EveryAnswerBelongsToTheAccountAsked) {
  const std::vector<Replayed> replayed = ReplayAsEachAccount(accountOf_);
  QSet<QString> accounts;
  for (const Replayed& r : replayed) accounts.insert(r.as.account);
  ASSERT_GE(accounts.size(), 2);
  Faults faults;
  for (const Replayed& r : replayed) {
    CheckAskedFor(r, known_, faults);
    CheckOwnedItems(demo_, r, known_, faults);
  }
  EXPECT_TRUE(faults.isEmpty()) << Listed(faults).toStdString();
}

TEST_F(DemoDataAgreesAccounts, ApplicationFilesAndMarketGalleriesAreThere) {
  Faults faults;
  CheckApplicationFiles(demo_, faults);
  CheckMarketGalleries(demo_, faults);
  EXPECT_TRUE(faults.isEmpty()) << Listed(faults).toStdString();
}

}  // namespace
}  // namespace zr::test::agrees::accounts

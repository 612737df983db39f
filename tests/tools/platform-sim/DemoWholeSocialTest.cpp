// Everything a social reply of the demo names answers its own request: each
// account and user its page, each activity itself, each album its pictures,
// each group its infos and each picture its file. The replies are the
// model's to the testers' walks.
#include <gtest/gtest.h>

#include <QSet>

#include "tests/tools/platform-sim/DemoAsk.h"
#include "tests/tools/platform-sim/DemoReplay.h"
#include "tests/tools/platform-sim/DemoReplies.h"

namespace zr::test {
namespace {

enum class Kind { Account, User, Activity, Album, Group, Picture };

// One column of a reply that names something; a picture names its owner in
// `owner` and its kind in `type` (a fixed kind when `fixedType` is set).
struct Named {
  const char* command;
  int column;
  Kind kind;
  int owner = -1;
  int type = -1;
  int fixedType = 0;
  int productOwner = -1;  // a product's picture is filed under the product, not the owner
};

const Named kNamed[] = {
    {"GET_RELATIONS_CONTACTS_LIST", 2, Kind::User},
    {"GET_RELATIONS_CONTACTS_LIST", 7, Kind::Account},
    {"GET_RELATIONS_CONTACTS_LIST", 13, Kind::Picture, 2, -1, 2},
    {"GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION", 2, Kind::User},
    {"GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION", 7, Kind::Account},
    {"GET_RELATIONS_SHIP", 3, Kind::User},
    {"GET_RELATIONS_SHIP", 5, Kind::Account},
    {"ACCOUNT_SUBSCRIPTIONS_LIST", 8, Kind::Account},
    {"ACCOUNT_SUBSCRIPTIONS_LIST", 12, Kind::User},
    {"ACCOUNT_SUBSCRIPTIONS_LIST", 3, Kind::Picture, 12, -1, 2},
    {"ZR_SOCIAL_ACTORS_LIST", 2, Kind::User},
    {"ZR_SOCIAL_ACTORS_LIST", 7, Kind::Account},
    {"GET_SOCIAL_NOTIFICATIONS", 2, Kind::Account},
    {"GET_SOCIAL_NOTIFICATIONS", 13, Kind::User},
    {"GET_SOCIAL_NOTIFICATIONS", 17, Kind::Account},
    {"GET_SOCIAL_NOTIFICATIONS", 18, Kind::Activity},
    {"GET_SOCIAL_NOTIFICATIONS", 19, Kind::Album},
    {"GET_SOCIAL_NOTIFICATIONS", 11, Kind::Picture, 17, 12, 0, 9},
    {"PROD_COMMENT_LIST", 2, Kind::User},
    {"PROD_COMMENT_LIST", 7, Kind::Account},
    {"PROD_COMMENT_LIST", 14, Kind::Picture, 2, -1, 2},
    {"ZR_SOCIAL_ACTIVITIES_LIST", 3, Kind::Account},
    {"ZR_SOCIAL_ACTIVITIES_LIST", 4, Kind::User},
    {"ZR_SOCIAL_ACTIVITIES_LIST", 7, Kind::Account},
    {"ZR_SOCIAL_ACTIVITIES_LIST", 16, Kind::User},
    {"ZR_USERS_SUGGESTIONS_FINAL", 7, Kind::User},
    {"ZR_USERS_SUGGESTIONS_FINAL", 8, Kind::Account},
    {"ZR_USERS_SUGGESTIONS_FINAL", 13, Kind::Picture, 7, -1, 2},
    {"GET_RELATIONS_PAGES_SUGGESTION", 2, Kind::User},
    {"GET_RELATIONS_PAGES_SUGGESTION", 5, Kind::Account},
    {"GET_RELATIONS_GROUPS_SUGGESTION", 5, Kind::Group},
    {"ACCOUNT_GROUP_LIST", 1, Kind::Group},
    {"ACCOUNT_IMAGE_ALBUMS_LIST", 2, Kind::Album},
    {"ACCOUNT_IMAGE_ALBUMS_DETAILS", 3, Kind::Picture, 5, 7},
    {"ACCOUNT_PROD_GALLERY_LIST", 3, Kind::Picture, 8, 7},
};

// "a`b`c`" or "a,b`c`" as the identifiers it holds; a single value with no
// separator is itself.
QStringList Cells(const QString& slot) {
  QStringList cells = slot.split(u'`');
  if (slot.endsWith(u'`')) cells.removeLast();
  return cells;
}

QStringList Ids(const QString& cell) {
  QStringList ids;
  for (const QString& id : cell.split(u',', Qt::SkipEmptyParts))
    if (id.toLongLong() > 0) ids << id;
  return ids;
}

QString PictureFolder(int type) {
  switch (type) {
    case 1:
      return QStringLiteral("Accounts/Account_");
    case 2:
      return QStringLiteral("Users/User_");
    case 3:
      return QStringLiteral("Products/Product_");
  }
  return {};
}

// What is wrong with the answer to the request for `id`; empty when nothing is.
QString DetailFault(DemoPlatform& demo, Kind kind, const QString& id) {
  const auto ask = [&demo](const char* command, const QStringList& slotList) {
    return demo.Ask(QString::fromLatin1(command), slotList);
  };
  sim::FoundReply found;
  bool mine = false;
  switch (kind) {
    case Kind::Account:
      found = ask("GET_SOCIAL_PAGE_INFOS", SlotsWith(12, {{0, id}, {1, "0"}}));
      mine = found.reply.value(6) == id;
      break;
    case Kind::User:
      found = ask("GET_SOCIAL_PAGE_INFOS", SlotsWith(12, {{0, "0"}, {1, id}}));
      mine = found.reply.value(21) == id;
      break;
    case Kind::Activity:
      found = ask("ZR_SOCIAL_ACTIVITIES_LIST", SlotsWith(15, {{0, "1001"}, {3, "0"}, {6, id}}));
      mine = found.reply.value(2) == id + u'`';
      break;
    case Kind::Album:
      found = ask("ACCOUNT_IMAGE_ALBUMS_DETAILS", SlotsWith(11, {{0, id}, {1, "0"}, {10, "-1"}}));
      mine = found.reply.value(0).toInt() > 0;
      break;
    case Kind::Group:
      found = ask("ACCOUNT_GROUP_INFOS", SlotsWith(12, {{0, id}, {1, "2001"}}));
      mine = !found.reply.value(0).isEmpty();
      break;
    case Kind::Picture:
      return {};
  }
  if (found.rule == u"catch-all") return QStringLiteral("falls to the catch-all");
  return mine ? QString() : QStringLiteral("answered with other data (%1)").arg(found.rule);
}

QString PictureFault(const QString& owner, int type, const QString& image) {
  const QString folder = PictureFolder(type);
  if (folder.isEmpty()) return {};
  const QString name = folder + QStringLiteral("%1_Thumb2_%2.JPG").arg(owner, image);
  return QFile::exists(DemoPlatform::PictureFile(name)) ? QString() : QStringLiteral("no ") + name;
}

// The walks' requests and the model's replies to them, by command.
using Asked = std::vector<std::pair<QStringList, QStringList>>;  // request, reply
QHash<QString, Asked> WalkReplies(DemoPlatform& demo) {
  QHash<QString, Asked> replies;
  Replay(demo, WalkRequests(), [&replies](const Replayed& r) {
    if (r.found.rule.startsWith(u"model:"))
      replies[r.request.command].emplace_back(r.request.slotList, r.found.reply);
  });
  return replies;
}

// Every row of every reply of the command, asked column by column.
void CheckReplies(DemoPlatform& demo, const Named& named, const Asked& replies,
                  QSet<QString>& checked, QStringList& faults) {
  for (const auto& [request, reply] : replies) {
    bool list = false;
    reply.value(0).toInt(&list);
    if (!list) continue;  // a status reply ("OK", counts) names nothing
    const QStringList column = Cells(reply.value(named.column));
    const QStringList accountOwners = Cells(reply.value(named.owner));
    const QStringList productOwners = Cells(reply.value(named.productOwner));
    const QStringList types = Cells(reply.value(named.type));
    for (qsizetype row = 0; row < column.size(); ++row) {
      const int type = named.fixedType ? named.fixedType : types.value(row).toInt();
      const QStringList& owners =
          type == 3 && named.productOwner >= 0 ? productOwners : accountOwners;
      for (const QString& id : Ids(column[row])) {
        const QString key = QStringLiteral("%1:%2:%3:%4")
                                .arg(int(named.kind))
                                .arg(owners.value(row))
                                .arg(type)
                                .arg(id);
        if (checked.contains(key)) continue;
        checked.insert(key);
        const QString fault = named.kind == Kind::Picture
                                  ? PictureFault(owners.value(row), type, id)
                                  : DetailFault(demo, named.kind, id);
        if (!fault.isEmpty())
          faults << QStringLiteral("%1 column %2: %3 %4")
                        .arg(QLatin1String(named.command))
                        .arg(named.column)
                        .arg(id, fault);
      }
    }
  }
}

// The picture kinds of the things whose "picture" field the map of columns names.
const QHash<QString, int> kPictureOf{{"account", 1}, {"user", 2}, {"product", 3}};

// Every picture the map of columns names in a reply: a picture the model
// holds, whose file the client reaches by its kind and its owner (the
// picture's item, or the thing whose picture it is).
void CheckMappedPictures(DemoPlatform& demo, const sim::DemoRecords& map,
                         const QHash<QString, Asked>& walked, QSet<QString>& checked,
                         QStringList& faults) {
  for (auto command = map.columns.cbegin(); command != map.columns.cend(); ++command)
    for (const sim::ColumnMap& entry : *command) {
      int pictureSlot = -1;
      for (const auto& [field, slot] : entry.fields)
        if (field == u"picture") pictureSlot = slot;
      if (entry.kind == u"picture") pictureSlot = entry.id;
      if (pictureSlot < 0 || (entry.kind != u"picture" && !kPictureOf.contains(entry.kind)))
        continue;
      for (const auto& [request, reply] : walked.value(command.key())) {
        sim::AskedSlots asked;
        for (qsizetype i = 0; i < request.size(); ++i) asked.insert(int(i), request[i]);
        const QStringList owners = sim::NamedIds(entry, reply, asked);
        const QStringList pictures = sim::ReplyCells(reply.value(pictureSlot));
        const QStringList kinds = sim::ReplyCells(reply.value(entry.when));
        for (qsizetype row = 0; row < owners.size(); ++row) {
          const QString picture = pictures.value(row);
          if (!agrees::Named(picture) || (entry.when >= 0 && kinds.value(row) != entry.is))
            continue;
          int type = kPictureOf.value(entry.kind);
          QString owner = owners[row];
          if (entry.kind == u"picture") {
            const sim::ModelRows held = demo.Model().Rows(
                QStringLiteral("SELECT type, item FROM pictures WHERE id = ?"), {picture});
            if (held.isEmpty()) {
              faults << QStringLiteral("%1 slot %2: picture %3 is none of the model's")
                            .arg(command.key())
                            .arg(pictureSlot)
                            .arg(picture);
              continue;
            }
            type = held[0][0].toInt();
            owner = held[0][1].toString();
          }
          const QString key = QStringLiteral("map:%1:%2:%3").arg(type).arg(owner, picture);
          if (checked.contains(key)) continue;
          checked.insert(key);
          const QString fault = PictureFault(owner, type, picture);
          if (!fault.isEmpty())
            faults
                << QStringLiteral("%1 slot %2: %3").arg(command.key()).arg(pictureSlot).arg(fault);
        }
      }
    }
}

TEST(DemoWholeSocial, EverythingARepliesNamesAnswersItsOwnRequest) {
  DemoPlatform demo;
  const QHash<QString, Asked> walked = WalkReplies(demo);
  QSet<QString> checked;
  QStringList faults;
  for (const Named& named : kNamed)
    CheckReplies(demo, named, walked.value(QLatin1String(named.command)), checked, faults);
  CheckMappedPictures(demo, agrees::DemoMap(), walked, checked, faults);
  EXPECT_GT(checked.size(), 100);
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                << faults.join(u'\n').toStdString();
}

// Every page of the model shows its pictures.
TEST(DemoWholeSocial, EveryPageShowsItsPictures) {
  DemoPlatform demo;
  QStringList faults;
  for (const QStringList& page : sim::ModelPages(demo.Model())) {
    for (const auto& [slot, owner, type] : {std::tuple{3, 6, 1}, std::tuple{7, 21, 2}}) {
      if (page.value(slot).toLongLong() <= 0) continue;
      const QString fault = PictureFault(page.value(owner), type, page.value(slot));
      if (!fault.isEmpty()) faults << page.value(0) + u' ' + fault;
    }
  }
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
}  // namespace zr::test

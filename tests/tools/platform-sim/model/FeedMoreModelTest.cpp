// The feed's remaining commands over the demo model: the chats waiting in the
// notification centre, and the count on the chats badge.
#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::feed_more {
namespace {

QStringList Padded(std::initializer_list<QString> first, int size) {
  QStringList slotList(first);
  while (slotList.size() < size) slotList << QString();
  return slotList;
}

// The chats waiting for `user` but those of the correspondents `shown` ("2104,2105").
QStringList Chats(DemoPlatform& demo, const QString& user, const QString& shown = {}) {
  const sim::FoundReply found =
      demo.Ask(QStringLiteral("GET_MESSENGER_ABSENCE_CHATS_ALERTS_LIST"),
               Padded({user, QString::number(shown.count(u',') + !shown.isEmpty()), shown}, 7));
  EXPECT_TRUE(found.rule.startsWith(u"model:")) << found.rule.toStdString();
  return found.reply;
}

QStringList Badge(DemoPlatform& demo, const QString& user) {
  return demo
      .Ask(QStringLiteral("GET_MESSENGER_MSG_RECEIVED"), Padded({user, QStringLiteral("1")}, 12))
      .reply;
}

// The badge counts the unseen messages; the list holds one row per
// correspondent with its messages waiting, so the badge is the sum of the
// list's counts. A message already seen is in neither.
TEST(FeedMoreModel, TheChatsBadgeCountsTheWaitingList) {
  DemoPlatform demo;
  const sim::ModelRows users = demo.Model().Rows(
      QStringLiteral("SELECT DISTINCT to_user FROM chat_messages UNION SELECT 2101"));
  ASSERT_GE(users.size(), 2);
  for (const sim::ModelRow& row : users) {
    const QString user = row.value(0).toString();
    SCOPED_TRACE(user.toStdString());
    const QStringList list = Chats(demo, user);
    const QStringList correspondents = Cells(list.value(2));
    EXPECT_EQ(list.value(0).toInt(), correspondents.size());
    EXPECT_EQ(QSet<QString>(correspondents.begin(), correspondents.end()).size(),
              correspondents.size());
    int waiting = 0;
    for (const QString& posts : Cells(list.value(8))) waiting += posts.toInt();
    EXPECT_EQ(Badge(demo, user), (QStringList{QStringLiteral("OK"), QString::number(waiting)}));
  }
  // The demo's user: Fatou's two messages wait, Jean's was read.
  const QStringList demoUser = Chats(demo, QStringLiteral("2001"));
  EXPECT_EQ(Cells(demoUser.value(2)), QStringList{QStringLiteral("2104")});
  EXPECT_EQ(Cells(demoUser.value(8)), QStringList{QStringLiteral("2")});
  EXPECT_EQ(Cells(demoUser.value(9)), QStringList{QStringLiteral("0")});
}

// "More" asks with the correspondents shown: the reply holds the others, in
// the fresh list's order, and nothing once every one is shown.
TEST(FeedMoreModel, MoreChatsAreTheOnesNotShownYet) {
  DemoPlatform demo;
  // The demo user waits on three correspondents.
  demo.Model().Exec(
      QStringLiteral("INSERT INTO chat_messages (from_user, to_user, subject, at) VALUES "
                     "(2105, 2001, 'Stall', '2026-12-15 09:00:00'), "
                     "(2106, 2001, 'Spices', '2026-12-15 09:30:00')"));
  const sim::ModelRows users = demo.Model().Rows(
      QStringLiteral("SELECT to_user FROM chat_messages WHERE seen = 0 GROUP BY to_user"));
  ASSERT_FALSE(users.isEmpty());
  int checked = 0;
  for (const sim::ModelRow& row : users) {
    const QString user = row.value(0).toString();
    SCOPED_TRACE(user.toStdString());
    const QStringList all = Cells(Chats(demo, user).value(2));
    for (qsizetype shown = 1; shown <= all.size(); ++shown, ++checked) {
      const QStringList more = Chats(demo, user, all.mid(0, shown).join(u','));
      EXPECT_EQ(Cells(more.value(2)), all.mid(shown));
      EXPECT_EQ(more.value(0).toInt(), all.size() - shown);
    }
  }
  EXPECT_GE(checked, 3);
}

TEST(FeedMoreModel, AnUnknownUserHasNoChatAndNoCount) {
  DemoPlatform demo;
  EXPECT_EQ(Chats(demo, QStringLiteral("999999")).value(0), QStringLiteral("0"));
  EXPECT_EQ(Badge(demo, QStringLiteral("999999")).value(0), QStringLiteral("NO"));
}

}  // namespace
}  // namespace zr::test::model::feed_more

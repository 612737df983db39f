// The feed's remaining commands over the demo model: the chats waiting in the
// notification centre.
#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::feed_more {
namespace {

QStringList Padded(std::initializer_list<QString> first, int size) {
  QStringList slotList(first);
  while (slotList.size() < size) slotList << QString();
  return slotList;
}

// The messenger holds no messages: no user, known or not, has a chat waiting,
// whatever chats the client says it shows.
TEST(FeedMoreModel, NoChatWaitsForAnyUser) {
  DemoPlatform demo;
  for (const QStringList& ask :
       {Padded({QStringLiteral("2001"), QStringLiteral("0")}, 7),
        Padded({QStringLiteral("2001"), QStringLiteral("2"), QStringLiteral("2104,2105")}, 7),
        Padded({QStringLiteral("999999"), QStringLiteral("0")}, 7)}) {
    const sim::FoundReply found =
        demo.Ask(QStringLiteral("GET_MESSENGER_ABSENCE_CHATS_ALERTS_LIST"), ask);
    EXPECT_EQ(found.reply, QStringList{QStringLiteral("0")}) << ask.join(u'|').toStdString();
    EXPECT_TRUE(found.rule.startsWith(u"model:")) << found.rule.toStdString();
  }
}

}  // namespace
}  // namespace zr::test::model::feed_more

// Status changes and social counters against the simulator.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThreadPool>

#include "core/login/Login.h"
#include "core/session/MessagesQueue.h"
#include "core/threads/PublishStatusThread.h"
#include "core/threads/SocialRecordsThread.h"
#include "tests/tools/SimTestSupport.h"

namespace zr::test {
namespace {

using namespace core;

// Runs the jobs by calling run() on the test's own thread, so their effects can be checked as soon
// as it returns; only LoadSocialRecordsThreaded goes through the thread pool. A status change
// reports through a notice in the session's message queue, while a social job writes into the
// TSocialRecords it was given. The simulator supplies replies or faults and records the requests.
// Since Login() is shared by the whole process, SetUp seeds the identity and TearDown puts
// connection, identity, queue and fault back before the base class finishes.
class BackgroundJobsTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    Login().Messages().Clear();
    // Three different ids, so that each can be told apart in the slot lists the tests compare.
    Login().Identity.Edit([](TSessionIdentity& id) {
      id.AccountID = 1001;
      id.UserID = 2001;
      id.UserIDRoot = 2000;
    });
  }
  void TearDown() override {
    Login().InternetConnection = true;
    Login().Identity.Set({});
    Login().Messages().Clear();
    Sim().SetFault(sim::Fault::None);
    SimTest::TearDown();
  }

  // Returns copies, so the result stays valid after the simulator's list is cleared for the next
  // case.
  std::vector<sim::RecordedRequest> Commands(const QString& command) {
    std::vector<sim::RecordedRequest> found;
    for (const auto& request : Sim().Requests())
      if (request.command == command) found.push_back(request);
    return found;
  }

  // Serves only as the receiver of notices and as the caller whose lifetime is checked.
  QObject window;
};

TEST_F(BackgroundJobsTest, StatusChangePostsItsCodeWithTheReplyOrTheUnchangedState) {
  Sim().SetReply(QStringLiteral("UPDATE_PUB_PRODUCT_STATUS"), {"1"});
  struct Case {
    const char* name;
    qint64 pubProdID, pubID;
    int disabled;
    bool online;
    int code;
    const char* varStr1;
    const char* identifier;
    QStringList sent;
  };
  // With pubID 0 the notice has code 3333 and the product's id; with 88 it has 3334 and "88".
  // Offline nothing is sent and VarStr1 holds the opposite of the requested value, so disabled 1
  // gives "0". The last id is 2 to the power 53 plus 1, which a double cannot hold exactly, so a
  // detour through floating point would show as well as a cut to 32 bits.
  const Case cases[] = {
      {"a product", 501, 0, 1, true, 3333, "1", "501", {"501", "1", "0"}},
      {"a publication", 501, 88, 0, true, 3334, "1", "88", {"501", "0", "88"}},
      {"offline: the unchanged state", 501, 88, 1, false, 3334, "0", "88", {}},
      {"past 32 bits",
       9007199254740993,
       0,
       1,
       true,
       3333,
       "1",
       "9007199254740993",
       {"9007199254740993", "1", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sim().ClearRequests();
    Login().Messages().Clear();
    Login().InternetConnection = c.online;
    TPublishProdUpdateStatusThread(Login(), c.pubProdID, c.disabled, &window, c.pubID).run();
    const auto sent = Commands(QStringLiteral("UPDATE_PUB_PRODUCT_STATUS"));
    if (c.sent.isEmpty()) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].slotList, c.sent);
    }
    ASSERT_EQ(Login().Messages().NBZRMessagesQueue(), 1);
    const TZRMessagesQueue notice = Login().Messages().Entry(0);
    EXPECT_EQ(notice.SendTo.data(), &window);
    EXPECT_EQ(notice.VarInt1, c.code);
    EXPECT_EQ(notice.VarStr1, QLatin1String(c.varStr1));
    EXPECT_EQ(notice.VarStr2, QLatin1String(c.identifier));
  }
}

TEST_F(BackgroundJobsTest, FailedStatusChangePostsTheStateBefore) {
  // The request for disabled 1 fails, so the notice must say "0", just as when offline.
  Sim().SetFault(sim::Fault::Http500);
  TPublishProdUpdateStatusThread(Login(), 501, 1, &window, 0).run();
  ASSERT_EQ(Login().Messages().NBZRMessagesQueue(), 1);
  EXPECT_EQ(Login().Messages().Entry(0).VarStr1, "0");
  EXPECT_EQ(Login().Messages().Entry(0).VarStr2, "501");
}

TEST_F(BackgroundJobsTest, SocialLoadTakesTheSecondAnswerWhenTheFirstLacksCounters) {
  sim::CommandRule incomplete{{}, {"12", "1"}};
  // The short answer is used up after one request, so the second request meets the full rule.
  incomplete.times = 1;
  Sim().SetRules(QStringLiteral("GET_PROD_SOCIAL_QUICK_INFOS"),
                 {incomplete, sim::CommandRule{{}, {"12", "1", "3", "0", "4", "0", "5", "1"}}});
  TSocialRecords record(Login());
  // Too large for 32 bits; the slot list must show it whole.
  record.ItemID = 7'000'000'001;
  record.ProdImageSpecific = true;
  record.SocialType = 0;
  TSocialRecordsThread thread(Login(), &record);
  // Checked before run(): the constructor already fills in AlertID and turns SocialType 0 into 3
  // for this image-specific record.
  EXPECT_EQ(record.AlertID, 1111);
  EXPECT_EQ(record.SocialType, 3);
  thread.run();

  // The reply 12, 1, 3, 0, 4, 0, 5, 1 is read by position: fans first, comments third, shares
  // fifth and sponsors seventh.
  EXPECT_EQ(record.FansCount, 12);
  EXPECT_EQ(record.YouAreFan, 1);
  EXPECT_EQ(record.CommentsCount, 3);
  EXPECT_EQ(record.SharesCount, 4);
  EXPECT_EQ(record.SponsorsCount, 5);
  EXPECT_EQ(record.YourSponsors, 1);
  const auto sent = Commands(QStringLiteral("GET_PROD_SOCIAL_QUICK_INFOS"));
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].slotList, (QStringList{"7000000001", "0", "2001", "3", "0", "3", "0", "0", "1",
                                           "1", "", "0", "1", "0", "2000", "", "", ""}));
}

TEST_F(BackgroundJobsTest, SocialLoadOnItsOwnRecordHandsItBackOnlyToALivingCaller) {
  Sim().SetReply(QStringLiteral("GET_PROD_SOCIAL_QUICK_INFOS"),
                 {"12", "1", "3", "0", "4", "0", "5", "1"});
  TSocialRecords record(Login());
  record.ItemID = 3001;
  record.ListReference = QStringLiteral("List_a");
  std::vector<TSocialRecords> heard;
  LoadSocialRecordsThreaded(Login(), record, &window, [&](const TSocialRecords& r, bool completed) {
    EXPECT_TRUE(completed);
    heard.push_back(r);
  });
  auto gone = std::make_unique<QObject>();
  LoadSocialRecordsThreaded(Login(), record, gone.get(),
                            [&](const TSocialRecords& r, bool) { heard.push_back(r); });
  // The second caller is destroyed before this thread handles events, so its callback must not
  // run.
  gone.reset();
  // Both loads have to finish first; processEvents then runs what they posted to this thread.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].FansCount, 12);
  EXPECT_EQ(heard[0].CommentsCount, 3);
  EXPECT_EQ(heard[0].ItemID, 3001);
  EXPECT_EQ(heard[0].ListReference, "List_a");
  EXPECT_EQ(record.FansCount, 0);  // the caller's copy is never written
}

TEST_F(BackgroundJobsTest, SocialLoadFailingTwiceLeavesTheRecord) {
  TSocialRecords record(Login());
  record.FansCount = 4;
  Sim().SetFault(sim::Fault::Http500);
  TSocialRecordsThread(Login(), &record).run();
  EXPECT_EQ(record.FansCount, 4);
  // Two requests prove one retry and no third attempt.
  EXPECT_EQ(Commands(QStringLiteral("GET_PROD_SOCIAL_QUICK_INFOS")).size(), 2u);
}

TEST_F(BackgroundJobsTest, FanChangeIsLocalFirstThenSent) {
  Sim().SetReply(QStringLiteral("JOIN_FANS"), {"OK"});
  struct Case {
    const char* name;
    qint64 youAreFan;
    bool online;
    qint64 fans, fanAfter;
    size_t sent;
  };
  // Starting from 10 fans, a non-zero YouAreFan such as 5 counts as being a fan, so the change
  // gives 9 and 0; a zero gives 11 and 1. Offline the record changes in the same way but no
  // request goes out.
  const Case cases[] = {
      {"a fan stops", 5, true, 9, 0, 1},
      {"becomes a fan", 0, true, 11, 1, 1},
      {"offline: the change stays local", 0, false, 11, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sim().ClearRequests();
    Login().InternetConnection = c.online;
    TSocialRecords record(Login());
    // Action 1 makes the thread send JOIN_FANS where the load tests, which leave it unset, fetch
    // counters.
    record.SocialAction = 1;
    record.ItemID = 301;
    record.UserLogin = QStringLiteral("demo");
    record.Visibility = 2;
    record.FansCount = 10;
    record.YouAreFan = c.youAreFan;
    TSocialRecordsThread(Login(), &record).run();
    EXPECT_EQ(record.FansCount, c.fans);
    EXPECT_EQ(record.YouAreFan, c.fanAfter);
    const auto sent = Commands(QStringLiteral("JOIN_FANS"));
    ASSERT_EQ(sent.size(), c.sent);
    // The offline case has no request whose slots could be compared.
    if (sent.empty()) continue;
    EXPECT_EQ(sent[0].slotList,
              (QStringList{"301", "0", "2001", "0", "0",    "demo", "", "", "1001", "0", "3",
                           "0",   "0", "",     "2", "2000", "1",    "", "", "",     "",  ""}));
  }
}

}  // namespace
}  // namespace zr::test

// The access point requests against the simulator, and the request task
// that runs them for the windows.
#include <gtest/gtest.h>

#include <QObject>
#include <QPointer>
#include <optional>

#include "apps/common/OperationReply.h"
#include "apps/record/AccessPointRequests.h"
#include "apps/record/AccessPointSlots.h"
#include "core/login/SessionRequestTask.h"
#include "tests/apps/AppsSimFixture.h"

namespace zr::apps {
namespace {

using test::WaitUntil;

class AccessPointRequestsTest : public test::AppsSimTest {
 protected:
  // Made once the simulator's host is the session's.
  void SetUp() override {
    AppsSimTest::SetUp();
    server_ = std::make_unique<core::TServerObject>(core::SessionRequestContext());
  }
  // Empty until SetUp has run, so Server() may be used only from a test body onwards.
  std::unique_ptr<core::TServerObject> server_;
  core::TServerObject& Server() { return *server_; }
};

TEST_F(AccessPointRequestsTest, LoadAndCodeRequestSendFiveSlots) {
  const core::RequestResult load =
      RequestLoad(Server(), LoadSlots(5101, 1001, TServiceType::Inquiry));
  ASSERT_TRUE(load);
  EXPECT_EQ(load->Text(TAccessPointReplySlots::Name), "Customer care");
  ASSERT_EQ(RequestsOf(kLoadCommand).size(), 1u);
  // The two numbers fill slots 0 and 1, the inquiry type travels as "1", and the last two slots
  // are sent empty.
  EXPECT_EQ(RequestsOf(kLoadCommand)[0].slotList, (QStringList{"5101", "1001", "1", "", ""}));

  const core::RequestResult code = RequestCode(Server(), CodeRequestSlots(5101, 1001));
  ASSERT_TRUE(code);
  EXPECT_EQ(code->Text(1), "*807#");  // Demo Shop's first free inquiry code
  EXPECT_EQ(RequestsOf(kCodeRequestCommand)[0].slotList,
            (QStringList{"5101", "1001", "1", "", ""}));

  // This is the second load of the test, hence index 1 below. The cash form has 12 slots and
  // leaves slot 2, where the other form puts the type, empty.
  RequestLoad(Server(), CashLoadSlots(7, 1001));
  const QStringList cash = RequestsOf(kLoadCommand)[1].slotList;
  EXPECT_EQ(cash.size(), 12);
  EXPECT_EQ(cash[2], "");
}

TEST_F(AccessPointRequestsTest, OnlyTheInquirySaveKeepsBackquotes) {
  // The record is an empty one: the platform's own checks are not what is tested here.
  Sim().SetReply(kSaveFinalCommand, {"OK", "Inquiry saved."});
  Sim().SetReply(kSaveCommand, {"OK", "Access point saved."});
  QStringList inquiry = NewAccessPointSlots();
  inquiry[TAccessPointSlots::Body] = "a`b";
  const TOperationReply saved =
      ReadOperationReply(RequestSave(Server(), TServiceType::Inquiry, inquiry));
  EXPECT_TRUE(saved.Ok);
  EXPECT_EQ(saved.Message, "Inquiry saved.");
  ASSERT_EQ(RequestsOf(kSaveFinalCommand).size(), 1u);
  EXPECT_EQ(RequestsOf(kSaveFinalCommand)[0].slotList.size(), 132);
  // The backquote arrives unchanged. The literal 4 checks the place in the sent list apart from
  // the constant that filled it.
  EXPECT_EQ(RequestsOf(kSaveFinalCommand)[0].slotList[4], "a`b");

  for (const TServiceType type :
       {TServiceType::Vote, TServiceType::CashCollect, TServiceType::Market}) {
    QStringList other = NewAccessPointSlots();
    // Sent by the plain save command, "x`y" must arrive as "xy" for each of the three types.
    other[TAccessPointSlots::Name] = "x`y";
    EXPECT_TRUE(ReadOperationReply(RequestSave(Server(), type, other)).Ok);
  }
  ASSERT_EQ(RequestsOf(kSaveCommand).size(), 3u);
  for (const auto& request : RequestsOf(kSaveCommand)) EXPECT_EQ(request.slotList[2], "xy");
}

TEST_F(AccessPointRequestsTest, FailuresComeBackAsNoAnswer) {
  core::Login().InternetConnection = false;
  const core::RequestResult offline =
      RequestLoad(Server(), LoadSlots(5101, 1001, TServiceType::Vote));
  // The login state is shared, so the connection is set back before an assertion can end the test
  // early.
  core::Login().InternetConnection = true;
  ASSERT_FALSE(offline);
  EXPECT_EQ(offline.Error().kind, core::RequestFailure::Offline);
  EXPECT_FALSE(ReadOperationReply(offline).Answered);
  Sim().SetReply(kSaveCommand, {"NO", "Name taken"});
  const TOperationReply refused =
      ReadOperationReply(RequestSave(Server(), TServiceType::Vote, NewAccessPointSlots()));
  // A refusal differs from a failure: "NO" still counts as answered and carries its message,
  // whereas the offline request has Answered false.
  EXPECT_TRUE(refused.Answered);
  EXPECT_FALSE(refused.Ok);
  EXPECT_EQ(refused.Message, "Name taken");
}

// A window stand-in that counts the task's steps.
struct TaskWindow : QObject {
  int restored = 0;
  // Stays empty when the reply step was not run, which a default reply could not show.
  std::optional<TOperationReply> reply;
};

void StartSave(TaskWindow* window) {
  core::StartRequestTask(
      window,
      [](core::TServerObject& server) {
        // The work step captures nothing and makes its own slots, so it needs nothing from the
        // window, which may be deleted meanwhile. Only the two later steps receive the window.
        return ReadOperationReply(RequestSave(server, TServiceType::Vote, NewAccessPointSlots()));
      },
      [](TaskWindow& w, TOperationReply reply) { w.reply = reply; },
      [](TaskWindow& w) { ++w.restored; });
}

TEST_F(AccessPointRequestsTest, RequestTaskQueuesItsOutcomeToALivingWindow) {
  Sim().SetReply(kSaveCommand, {"OK", "Access point saved."});
  TaskWindow window;
  StartSave(&window);
  ASSERT_TRUE(WaitUntil([&] { return window.reply.has_value(); }));
  EXPECT_EQ(window.restored, 1);
  EXPECT_EQ(window.reply->Message, "Access point saved.");

  core::Login().InternetConnection = false;
  TaskWindow offline;
  StartSave(&offline);
  // Waiting for the restore step keeps the connection off until the task is over; switched on
  // earlier, the request might go out.
  ASSERT_TRUE(WaitUntil([&] { return offline.restored == 1; }));
  core::Login().InternetConnection = true;
  // Without an answer the window is restored but gets no reply, and the save count below stays at
  // 1 because nothing was sent.
  EXPECT_FALSE(offline.reply.has_value());
  EXPECT_EQ(RequestsOf(kSaveCommand).size(), 1u);

  auto* gone = new TaskWindow;
  QPointer<TaskWindow> watch(gone);
  StartSave(gone);
  // The window goes while its task may still be running. Waiting for the pool and then handling
  // the events gives the outcome its chance to be delivered, which must not touch the deleted
  // window.
  delete gone;
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_TRUE(watch.isNull());
}

}  // namespace
}  // namespace zr::apps

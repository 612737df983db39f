// The access codes list offscreen against the simulator: the first load on
// show, buying by type through the activation, renewing, and deletes.
#include <gtest/gtest.h>

#include <QTableView>

#include "apps/activation/windows/ServiceActivation.h"
#include "apps/codes/CodeRequests.h"
#include "apps/codes/windows/UssdListCodes.h"
#include "apps/common/windows/PagedGrid.h"
#include "core/windows/FormButtons.h"
#include "tests/apps/AppsSimFixture.h"
#include "ui_UssdListCodes.h"

namespace zr::apps {
namespace {

using test::WaitUntil;

class UssdListCodesTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    // Showing the list is enough to start its first load; no other call is needed before it.
    list.show();
    ASSERT_TRUE(LoadsAnswered(1));
  }
  bool LoadsAnswered(size_t count) {
    // The count must match exactly and the list be idle, so a test goes on once the answer is in
    // the grid, and an extra load makes the wait fail.
    return WaitUntil([&] { return RequestsOf(kCodesListCommand).size() == count && !list.Busy(); });
  }
  TGridModel& Model() { return list.Grid().Model(); }

  QStringList activated;
  // Records each purchase in place of a real activation. Declared before the list, it is still in
  // force when the list is destroyed.
  TScopedServiceActivation activation{[this](qint64 account, qint64 id, int type) {
    activated << QStringLiteral("%1 %2 %3").arg(account).arg(id).arg(type);
    return core::records::TAllResultType{};
  }};
  TUssdListCodes list;
};

TEST_F(UssdListCodesTest, ShowingLoadsTheFirstBlockOfAllCodes) {
  const QStringList first = RequestsOf(kCodesListCommand)[0].slotList;
  EXPECT_EQ(first.size(), 22);
  EXPECT_EQ(first[0], "1001");
  EXPECT_EQ(first[1], "0");
  EXPECT_EQ(first[12], "-1");
  // Demo Shop's nine codes, five a page.
  ASSERT_EQ(Model().rowCount(), 5);
  EXPECT_EQ(Model().Rows()[2].Cells, (QStringList{"*813#", "237", "30/6/2026", "True", "Votes",
                                                  "False", "Best product vote"}));
  EXPECT_EQ(list.Grid().Pager().DisplayText(), "1 / 2 Pages.");
}

TEST_F(UssdListCodesTest, AddBuysByTypeAndEditRenewsAsAnInquiryCode) {
  // The chooser still stands on all codes, which is no type that can be bought, so Add asks for
  // one.
  list.Add();
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Select Access code type.", "Alert"}));
  EXPECT_TRUE(activated.isEmpty());
  // The code type serves as the position in the chooser as well, and the reload sends the same
  // number, 3, as its filter.
  list.Form().PopupBoxType->setCurrentIndex(VoteCodes);
  list.Add();
  ASSERT_TRUE(LoadsAnswered(2));
  EXPECT_EQ(RequestsOf(kCodesListCommand)[1].slotList[1], "3");
  // The vote codes: *813#, *805#, *806#, *809#.
  list.Grid().SelectRow(0);
  list.Edit();
  ASSERT_TRUE(LoadsAnswered(3));
  // Add buys with id 0 and the chosen type. Edit passes the row's id but type 1, although 7003 is
  // a vote code.
  EXPECT_EQ(activated, (QStringList{"1001 0 3", "1001 7003 1"}));
  // No code has the empty type: nothing is bought, the list is empty.
  list.Form().PopupBoxType->setCurrentIndex(NoCodeType);
  list.Add();
  ASSERT_TRUE(LoadsAnswered(4));
  // Still the two calls from before: with the empty type Add reloads the list without calling the
  // activation.
  EXPECT_EQ(activated.size(), 2);
  EXPECT_EQ(Model().rowCount(), 0);
}

// *813# answers the vote "Best product"; *805# answers no line.
TEST_F(UssdListCodesTest, ARefusedDeleteShowsTheMessageAndDoesNotReload) {
  // Row 2 is code 7003, which the server refuses to delete.
  list.Grid().SelectRow(2);
  Dialogs().QueueSelectAction(true);
  list.Delete();
  // The refusal is known once the server has answered, so the test waits for the message and not
  // for a load.
  ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("ShowMessage").empty(); }));
  const auto deleted = RequestsOf(kCodeDeleteCommand);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].slotList.size(), 12);
  EXPECT_EQ(deleted[0].slotList[0], "7003");
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts,
            (QStringList{"This code is in use by an access point.", "Server Repport"}));
  // A reload would follow the answer, so the pool is drained and the posted events are handled
  // before the count is taken to be final.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(RequestsOf(kCodesListCommand).size(), 1u);

  list.Grid().SelectRow(4);
  // Each question needs its own queued answer; the first one went to the refused delete.
  Dialogs().QueueSelectAction(true);
  list.Delete();
  ASSERT_TRUE(LoadsAnswered(2));
  // The refused delete is still recorded at 0, so this one is at 1. It is the last row of the
  // first page, code 7005.
  EXPECT_EQ(RequestsOf(kCodeDeleteCommand)[1].slotList[0], "7005");
  // A successful delete shows the server's message too, but unlike the refusal it is followed by a
  // reload.
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[1].Texts[0], "Access code deleted.");
  EXPECT_EQ(Model().rowCount(), 5);  // the second page's first code moves up
}

}  // namespace
}  // namespace zr::apps

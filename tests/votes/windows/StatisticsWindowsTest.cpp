// The vote and inquiry statistics windows offscreen against the simulator:
// what their loads send, what replies show, the busy guard, the visitors
// lists, "Download" and "Save Graph".
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "apps/common/GridModel.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/PinnedRegional.h"
#include "ui_InquiryStatistics.h"
#include "ui_VisitorsPane.h"
#include "ui_VoteStatistics.h"
#include "ui_VoteStatisticsRow.h"
#include "votes/statistics/StatisticsRequests.h"
#include "votes/statistics/windows/InquiryStatistics.h"
#include "votes/statistics/windows/StatisticsCharts.h"
#include "votes/statistics/windows/VisitorsLists.h"
#include "votes/statistics/windows/VoteStatistics.h"
#include "votes/statistics/windows/VoteStatisticsRow.h"

namespace zr::votes {
namespace {

using test::WaitUntil;

// The clock handed to both windows. Their period ends on this day and starts 20 days earlier: 2024
// is a leap year, so 15 March less 20 days is 24 February.
QDateTime Pinned() {
  return QDateTime(QDate(2024, 3, 15), QTime(10, 0, 0));
}

// Starts from the invariant settings, so two calls differ in nothing but the separators passed in.
settings::FormatSettings Separators(QChar decimal, QChar thousands) {
  settings::FormatSettings fs = settings::FormatSettings::Invariant();
  fs.DecimalSeparator = decimal;
  fs.ThousandSeparator = thousands;
  fs.LongTimeFormat = QStringLiteral("HH:mm:ss");
  return fs;
}

// A reply with two items and one day of traffic. Slot 0 is the vote total 8 and slot 1 the rate
// total 6; slots 4 and 5 hold votes and rates per item. Slot 15 is the number of traffic days,
// with their values in slots 16 and 17. Tests change single slots to get their variants.
QStringList VoteReply() {
  QStringList reply(30);
  reply[0] = "8";
  reply[1] = "6";
  reply[2] = "Tea`Coffee`";
  reply[3] = "t`c`";
  reply[4] = "3`1`";
  reply[5] = "4`2`";
  reply[6] = "41`42`";
  reply[11] = "2";
  reply[12] = "1500";
  reply[14] = "40";
  reply[15] = "1";
  reply[16] = "5`";
  reply[17] = "12`";
  reply[18] = "9`";
  reply[19] = "20240304`";
  reply[20] = "Mon 4`";
  reply[21] = "x";
  reply[22] = "0";
  reply[27] = "7";
  reply[29] = "2";
  return reply;
}

// Holds one vote and one inquiry window, each created on first use, against the simulator's demo
// data. Tests wrap whatever starts a load in Settle, then compare the last request and the form.
// For the busy guard they hold a request open with a fault instead and release it themselves.
class StatisticsWindowsTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    // The demo's days end on the windows' pinned day, as they end on today's.
    ASSERT_TRUE(Sim().UseDemoModel(ZR_SIM_DEMO_DATA, Pinned()));
    // Numbers on the forms follow these separators: 1500 visits appear as 1,500.0.
    core::Login().FormatSettings.Set(Separators('.', ','));
  }
  void TearDown() override {
    // A test that stopped halfway may leave a request held. It is released first, then the windows
    // go while the simulator is still up; left to the fixture's destructor, they would outlive the
    // base TearDown.
    Sim().SetFault(sim::Fault::None);
    Sim().ReleaseHung();
    vote.reset();
    inquiry.reset();
    AppsSimTest::TearDown();
  }
  size_t Sent(const char* command) const { return RequestsOf(command).size(); }
  // Runs the action and waits until the window is idle again.
  template <class Window, class Action>
  void Settle(Window& window, Action action) {
    // The action has to make the window busy before it returns, otherwise the wait ends at once.
    // For the same reason this cannot show that an ignored action did nothing; those cases count
    // requests.
    action();
    ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  }
  TVoteStatistics& Vote() {
    // Created on the first call and then kept, so later loads in a test run in the same window and
    // must replace what it shows.
    if (!vote) vote = std::make_unique<TVoteStatistics>(&Pinned);
    return *vote;
  }
  TInquiryStatistics& Inquiry() {
    if (!inquiry) inquiry = std::make_unique<TInquiryStatistics>(&Pinned);
    return *inquiry;
  }
  // The number, name and detail texts of one item row. The index must be within the loaded rows.
  QStringList RowTexts(int i) {
    auto& form = Vote().Rows().at(i)->Form();
    return {form.TextItemNumber->text(), form.TextItem->text(), form.TextDetail->text()};
  }

  std::unique_ptr<TVoteStatistics> vote;
  std::unique_ptr<TInquiryStatistics> inquiry;
};

TEST_F(StatisticsWindowsTest, VoteStatisticsSendThePeriodAndShowItemsTotalsAndPoints) {
  Sim().SetReply(kVoteStatisticsCommand, VoteReply());
  Settle(Vote(), [&] { Vote().Prepare(5301); });
  // The period covers slots 4 to 7, two dates and then two times, both taken from the clock's
  // 10:00:00. The "1" in slot 2 asks for votes; it becomes "2" for rates only.
  EXPECT_EQ(RequestsOf(kVoteStatisticsCommand).back().slotList,
            QStringList({"5301", "1001", "1", "0", "24/2/2024", "15/3/2024", "10:00:00", "10:00:00",
                         "", "", "", ""}));
  ASSERT_EQ(Vote().Rows().size(), 2);
  // 3 of 8 votes is 37.5%, shown as 38%, while 1 of 8 is 12.5%, shown as 12%: halves go to the
  // even number.
  EXPECT_EQ(RowTexts(0), QStringList({"41", "Tea", "3.0 - 38%"}));
  EXPECT_EQ(RowTexts(1), QStringList({"42", "Coffee", "1.0 - 12%"}));
  // The bar runs to the vote total, so it needs no rounded percentage.
  EXPECT_EQ(Vote().Rows().at(0)->Form().ProgressBar->maximum(), 8);
  EXPECT_EQ(Vote().Rows().at(0)->Form().ProgressBar->value(), 3);
  auto& form = Vote().Form();
  EXPECT_EQ(form.TextVotes->text(), "Votes: 8.0");
  EXPECT_EQ(form.TextVisits->text(), "Visits: 1,500.0");
  EXPECT_EQ(form.TextVisitors->text(), "Visitors: 40.0");
  EXPECT_EQ(form.TextBillingZR->text(), "ZR Credit: 0");
  EXPECT_EQ(form.TextBillingGSM->text(), "GSM Credit: 7.0");
  EXPECT_EQ(form.TextFreeAccess->text(), "Free Access: 2.0");
  EXPECT_EQ(form.TextCount->text(), "2");
  // The label joins the 12 from slot 17 with the day text from slot 20. Both charts use the same
  // labels but different values, 5 for the bars and 12 for the line.
  EXPECT_EQ(Vote().Charts().TrafficBars().Labels, QStringList({"-12-Mon 4"}));
  EXPECT_EQ(Vote().Charts().TrafficLine().Labels, QStringList({"-12-Mon 4"}));
  EXPECT_EQ(Vote().Charts().TrafficBars().Values, std::vector<int>({5}));
  EXPECT_EQ(Vote().Charts().TrafficLine().Values, std::vector<int>({12}));
  // Drawn by the plot module beside the program, not its missing-module note.
  EXPECT_STREQ(Vote().Charts().TrafficView()->metaObject()->className(), "QChartView");

  // Changed while the window is open: the next load must format with the new separators, and it
  // must leave two rows, not four.
  core::Login().FormatSettings.Set(Separators(',', '.'));
  Settle(Vote(), [&] { Vote().ActionLoad(); });
  EXPECT_EQ(RowTexts(0).at(2), "3,0 - 38%");
  EXPECT_EQ(form.TextVisits->text(), "Visits: 1.500,0");
  EXPECT_EQ(Vote().Rows().size(), 2);
}

TEST_F(StatisticsWindowsTest, ThePeriodTravelsInThePlatformsFormsInEveryLocale) {
  Sim().SetReply(kVoteStatisticsCommand, VoteReply());
  const QStringList period{"24/2/2024", "15/3/2024", "10:00:00", "10:00:00"};
  for (const QLocale& locale : test::RoundTripLocales()) {
    SCOPED_TRACE(locale.name().toStdString());
    const test::TPinnedRegional pinned(locale);
    // The windows survive from one turn to the next, so the locale has to take effect at each load
    // and not when the window is created.
    Settle(Vote(), [&] { Vote().Prepare(5301); });
    EXPECT_EQ(RequestsOf(kVoteStatisticsCommand).back().slotList.mid(4, 4), period);
    Settle(Inquiry(), [&] { Inquiry().Prepare(5101); });
    EXPECT_EQ(RequestsOf(kInquiryStatisticsCommand).back().slotList.mid(4, 4), period);
    test::ExpectNoLocaleDateTexts(RequestsOf(kInquiryStatisticsCommand).back().slotList);
  }
}

TEST_F(StatisticsWindowsTest, RatesOnlyReloadsAndIsIgnoredWhileALoadRuns) {
  Sim().SetReply(kVoteStatisticsCommand, VoteReply());
  Settle(Vote(), [&] { Vote().Prepare(5301); });
  // Ticking the button starts the load by itself.
  Settle(Vote(), [&] { Vote().Form().RadioButtonRateOnly->setChecked(true); });
  EXPECT_EQ(RequestsOf(kVoteStatisticsCommand).back().slotList.at(2), "2");
  // The percentage is still taken from the vote total, 4 of 8, while the bar below is scaled to
  // the rate total.
  EXPECT_EQ(RowTexts(0).at(2), "4.0 - 50%");
  const QProgressBar* bar = Vote().Rows().at(0)->Form().ProgressBar;
  EXPECT_NEAR(double(bar->value()) / bar->maximum(), 4.0 / 6, 0.001);  // rate 4 of 6

  Sim().SetFault(sim::Fault::NoAnswer);
  const size_t before = Sent(kVoteStatisticsCommand);
  Vote().ActionLoad();
  // The request must have arrived before the fault is lifted, so that it is really held during the
  // clicks that follow.
  ASSERT_TRUE(WaitUntil([&] { return Sent(kVoteStatisticsCommand) > before; }));
  // Neither this switch nor the visitors load may send anything while the first load is open; the
  // counts at the end allow for the held request alone.
  Vote().Form().RadioButtonVoteOnly->setChecked(true);
  Vote().VisitorsLists().Load(false);
  // Lets queued work run, so a load that was postponed rather than ignored would be counted.
  QCoreApplication::processEvents();
  Sim().SetFault(sim::Fault::None);
  Sim().ReleaseHung();
  ASSERT_TRUE(WaitUntil([&] { return !Vote().Busy(); }));
  EXPECT_EQ(Sent(kVoteStatisticsCommand), before + 1);
  EXPECT_EQ(Sent(kVisitorsCommand), 0u);
}

TEST_F(StatisticsWindowsTest, VoteRepliesThatCannotBeReadLeaveRowsAndChartsEmpty) {
  Sim().SetReply(kVoteStatisticsCommand, VoteReply());
  Settle(Vote(), [&] { Vote().Prepare(5301); });
  QStringList zero = VoteReply();
  // A vote total of 0 must not lead to a division: the item keeps its 3.0 with 0%, and the bar
  // stays at 0.
  zero[0] = "0";
  Sim().SetReply(kVoteStatisticsCommand, zero);
  Settle(Vote(), [&] { Vote().ActionLoad(); });
  EXPECT_EQ(RowTexts(0).at(2), "3.0 - 0%");
  EXPECT_EQ(Vote().Rows().at(0)->Form().ProgressBar->value(), 0);

  QStringList bad = VoteReply();
  // An unreadable number of traffic days rejects the whole reply: the items and the totals are
  // cleared too, although their own slots are fine.
  bad[15] = "x";
  Sim().SetReply(kVoteStatisticsCommand, bad);
  Settle(Vote(), [&] { Vote().ActionLoad(); });
  EXPECT_TRUE(Vote().Rows().isEmpty());
  EXPECT_TRUE(Vote().Charts().TrafficBars().Values.empty());
  EXPECT_EQ(Vote().Form().TextVotes->text(), "Votes: 0.0");
}

TEST_F(StatisticsWindowsTest, InquiryStatisticsShowTheHeaderAndSkipUnreadableDays) {
  Settle(Inquiry(), [&] { Inquiry().Prepare(5101); });
  EXPECT_EQ(RequestsOf(kInquiryStatisticsCommand).back().slotList.mid(0, 4),
            QStringList({"5101", "1001", "", "0"}));
  auto& form = Inquiry().Form();
  EXPECT_EQ(form.TextHeader->text(), "Customer care");
  // One value for each of the 20 days in the demo data's traffic.
  EXPECT_EQ(Inquiry().Charts().TrafficBars().Values.size(), 20u);
  EXPECT_EQ(Inquiry().Charts().BillingCredit().Values.size(), 6u);

  QStringList reply(23);
  reply[0] = "250";
  reply[1] = "Quiz line";
  // The number of days is unreadable here. Unlike in the vote window, the header and totals are
  // still taken over, and just the charts are emptied, including the demo values drawn before.
  reply[11] = "x";
  reply[2] = "5`";
  reply[12] = "30";
  Sim().SetReply(kInquiryStatisticsCommand, reply);
  Settle(Inquiry(), [&] { Inquiry().ActionLoad(); });
  EXPECT_EQ(form.TextHeader->text(), "Quiz line");
  EXPECT_EQ(form.TextBillingZR->text(), "ZR Credit: 250.0");
  EXPECT_EQ(form.TextVisits->text(), "Visits: 30.0");
  EXPECT_TRUE(Inquiry().Charts().TrafficBars().Values.empty());
  EXPECT_TRUE(Inquiry().Charts().BillingCredit().Values.empty());

  // With a readable count of 1 the day is drawn. The middle part of its label stays empty, where
  // the vote chart had 12.
  reply[11] = "1";
  reply[4] = "2`";
  reply[6] = "Fri 1`";
  Sim().SetReply(kInquiryStatisticsCommand, reply);
  Settle(Inquiry(), [&] { Inquiry().ActionLoad(); });
  EXPECT_EQ(Inquiry().Charts().BillingGSM().Labels, QStringList({"-" + QString() + "-Fri 1"}));

  // A failed load leaves the texts of the last good reply in place but clears the chart.
  Sim().SetFault(sim::Fault::Http500);
  Settle(Inquiry(), [&] { Inquiry().ActionLoad(); });
  EXPECT_EQ(form.TextHeader->text(), "Quiz line");
  EXPECT_EQ(form.TextBillingZR->text(), "ZR Credit: 250.0");
  EXPECT_TRUE(Inquiry().Charts().BillingCredit().Values.empty());
}

TEST_F(StatisticsWindowsTest, VisitorsListsSendTheirFiltersAndShowTheRowsOnce) {
  Settle(Inquiry(), [&] { Inquiry().Prepare(5101); });
  TVisitorsLists& lists = Inquiry().VisitorsLists();
  // False loads the visitors and true the billing visitors; each has its own pane and its own
  // command.
  Settle(Inquiry(), [&] { lists.Load(false); });
  // A second load of the same list: the 11 rows checked below show that it replaces the first
  // one's rows instead of adding to them.
  Settle(Inquiry(), [&] { lists.Visitors().Form().BReload->click(); });
  EXPECT_EQ(RequestsOf(kVisitorsCommand).back().slotList,
            QStringList({"5101", "1001", "", "0", "24/2/2024", "15/3/2024", "1", "0",
                         "100",  "1",    "", "0", "10:00:00",  "10:00:00",  "",  "",
                         "",     "",     "", "",  "",          ""}));
  // Customer care's visits from 24/2 10:00 on: Ada's at 8:00 is before.
  apps::TGridModel& grid = lists.Visitors().Model();
  ASSERT_EQ(grid.rowCount(), 11);
  EXPECT_EQ(grid.Cell(0, 0), "Actor");
  EXPECT_EQ(grid.Cell(1, 0), "Visit");
  EXPECT_EQ(grid.Cell(10, 0), "7");
  EXPECT_EQ(grid.Cell(0, 6), "Native");
  EXPECT_EQ(grid.Cell(2, 6), "Virtual");

  // Choosing a type does not load by itself; the count of one billing request at the end includes
  // this step.
  lists.BillingVisitors().Form().ComboBoxType->setCurrentIndex(2);
  Settle(Inquiry(), [&] { lists.Load(true); });
  const QStringList billing = RequestsOf(kBillingVisitorsCommand).back().slotList;
  EXPECT_EQ(billing.at(9), "");
  // The chosen index travels in slot 11, and slot 9, which was "1" for the plain visitors, is
  // empty.
  EXPECT_EQ(billing.at(11), "2");
  // Only the visits charged in GSM credit: Didier's, Hugo's and Luc's.
  apps::TGridModel& charged = lists.BillingVisitors().Model();
  ASSERT_EQ(charged.rowCount(), 3);
  EXPECT_EQ(charged.Cell(0, 0), "GSM Credit");
  EXPECT_EQ(charged.Cell(2, 0), "GSM Credit");

  Sim().SetFault(sim::Fault::NoAnswer);
  const size_t before = Sent(kVisitorsCommand);
  lists.Load(false);
  ASSERT_TRUE(WaitUntil([&] { return Sent(kVisitorsCommand) > before; }));
  // One busy state covers both lists and the main load, so none of these three calls may send a
  // request while the visitors request is held.
  lists.Load(false);
  lists.Load(true);
  Inquiry().ActionLoad();
  Sim().SetFault(sim::Fault::None);
  Sim().ReleaseHung();
  ASSERT_TRUE(WaitUntil([&] { return !Inquiry().Busy(); }));
  EXPECT_EQ(Sent(kVisitorsCommand), before + 1);
  EXPECT_EQ(Sent(kBillingVisitorsCommand), 1u);
  // This one request is the load that Prepare made.
  EXPECT_EQ(Sent(kInquiryStatisticsCommand), 1u);

  // A main load empties both grids.
  Settle(Inquiry(), [&] { Inquiry().ActionLoad(); });
  // The references taken earlier are still good, because a load refills the pane's model rather
  // than replacing it.
  EXPECT_EQ(grid.rowCount(), 0);
  EXPECT_EQ(charged.rowCount(), 0);
}

TEST_F(StatisticsWindowsTest, DownloadAndCellDataUseTheGridShown) {
  QTemporaryDir dir;
  Settle(Vote(), [&] { Vote().Prepare(5301); });
  TVisitorsPane& pane = Vote().VisitorsLists().Visitors();
  // With an empty grid the download ends before it asks for a file name.
  pane.Download();
  EXPECT_TRUE(Dialogs().CallsOf("SaveFileName").empty());

  QStringList reply(22);
  reply[0] = "2";
  // The second name contains a line break, which the CSV has to quote and the cell view has to
  // keep.
  reply[2] = "Ann`Line one\r\nLine two`";
  // Type codes: 0 is written as Visit and 1 as Actor.
  reply[7] = "0`1`";
  Sim().SetReply(kVisitorsCommand, reply);
  Settle(Vote(), [&] { Vote().VisitorsLists().Load(false); });
  const QString name = dir.filePath("visitors");
  // The answer has to be queued before Download, which asks for the name while it runs.
  Dialogs().QueueSaveFileName(name);
  pane.Download();
  // The chosen name had no extension, so .csv was added.
  QFile file(name + ".csv");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Semicolons separate the fields and CR LF the rows, with no line break after the last one.
  // Columns without data stay as empty fields, and the name with the line break is the one that
  // gets quotes.
  EXPECT_EQ(file.readAll(), QByteArray("Type;Name;Phone;Country;City;Time Stamp;Media Type\r\n"
                                       "Visit;Ann;;;;;\r\n"
                                       "Actor;\"Line one\r\nLine two\";;;;;"));

  // Row 1, column 1 is the name with the line break; it is shown raw, without the quotes of the
  // CSV.
  pane.ShowCell(pane.Model().index(1, 1));
  const auto shown = Dialogs().CallsOf("ShowMessage");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().Texts.mid(0, 2), QStringList({"Line one\r\nLine two", "Cell data"}));
}

TEST_F(StatisticsWindowsTest, SaveGraphWritesTheTrafficChartOnlyToTheChosenFile) {
  QTemporaryDir dir;
  Settle(Inquiry(), [&] { Inquiry().Prepare(5101); });
  // Puts the billing tab in front, so the traffic chart is not on the current tab when it is
  // saved.
  Inquiry().Form().TabControl->setCurrentWidget(Inquiry().Form().TabBilling);
  const QString png = dir.filePath("x.png");
  Dialogs().QueueSaveFileName(png);
  Inquiry().Form().BSaveImage->click();
  QImage picture;
  ASSERT_TRUE(picture.load(png));
  // The picture must have real width, not just load.
  EXPECT_GT(picture.width(), 400);

  Inquiry().SaveGraph();  // cancelled
  // No image format goes with this extension, so nothing can be written.
  Dialogs().QueueSaveFileName(dir.filePath("x.nothing"));
  Inquiry().SaveGraph();
  // Neither the cancelled nor the failed attempt may leave a file behind, not even an empty one.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"x.png"}));
}

}  // namespace
}  // namespace zr::votes

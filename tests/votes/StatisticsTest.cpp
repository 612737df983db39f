// Statistics replies read into rows and shown as texts, without windows.
#include <gtest/gtest.h>

#include <QSet>

#include "votes/statistics/CountAxis.h"
#include "votes/statistics/StatisticsRequests.h"
#include "votes/statistics/StatisticsTexts.h"

namespace zr::votes {
namespace {

settings::FormatSettings Dot() {
  return settings::FormatSettings::Invariant();
}

// The mirror of Dot: the comma marks decimals and the dot groups thousands, so a text valid under
// one may be unreadable under the other.
settings::FormatSettings Comma() {
  settings::FormatSettings fs = settings::FormatSettings::Invariant();
  fs.DecimalSeparator = ',';
  fs.ThousandSeparator = '.';
  return fs;
}

// Builds a valid reply of two items and one traffic row, then overwrites the given slots, so that
// each test breaks just the slot it is about. Thirty slots is the least the reader accepts.
core::Reply VoteReply(std::vector<std::pair<int, QString>> changes) {
  QStringList slotList(30);
  slotList[0] = "8";
  slotList[11] = "2";
  slotList[2] = "Red`Blue`";
  slotList[3] = "r`b`";
  slotList[4] = "3`1`";
  slotList[5] = "4`2`";
  slotList[6] = "41`42`";
  slotList[12] = "1500";
  slotList[15] = "1";
  // These five columns form the single traffic row; slots 18 and 19 keep the filler because no
  // test looks at them.
  for (int s : {16, 17, 18, 19, 20}) slotList[s] = "x`";
  slotList[16] = "5`";
  slotList[17] = "12`";
  slotList[20] = "Mon 4`";
  slotList[22] = "0";
  for (auto& [slot, text] : changes) slotList[slot] = text;
  return core::Reply(slotList);
}

TEST(StatisticsTextsTest, TotalsPercentsAndLabelsUnderBothSeparators) {
  struct Case {
    settings::FormatSettings fs;
    QString text;
    QString formatted;
  };
  // Texts are read and written with the same separators, to one decimal. "0.5" is no number under
  // Comma and gives "0,0". A tie goes up here, 1234567.25 to 1,234,567.3, unlike the percents
  // below. Empty text, nan and inf count as zero.
  const std::vector<Case> cases{
      {Dot(), "1500", "1,500.0"},
      {Comma(), "1500", "1.500,0"},
      {Dot(), "3", "3.0"},
      {Comma(), "3", "3,0"},
      {Dot(), "1234567.25", "1,234,567.3"},
      {Comma(), "0,5", "0,5"},
      {Dot(), "x", "0.0"},
      {Comma(), "0.5", "0,0"},
      {Dot(), "", "0.0"},
      {Dot(), "nan", "0.0"},
      {Dot(), "inf", "0.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatNumber(c.text, c.fs), c.formatted) << c.text.toStdString();
  // FormatOr gives its second argument back unformatted when the text is no number, so the result
  // is "0" and not "0.0".
  EXPECT_EQ(FormatOr("x", "0", Dot()), "0");

  EXPECT_EQ(PercentText(3, 8), "38");  // 37.5 to the even neighbour
  EXPECT_EQ(PercentText(1, 8), "12");  // 12.5 likewise
  EXPECT_EQ(PercentText(5, 8), "62");
  EXPECT_EQ(PercentText(1, 3), "33");
  // A total of zero gives 0 percent instead of a division by zero.
  EXPECT_EQ(PercentText(3, 0), "0");
  EXPECT_EQ(PointLabel("12", "Mon 4"), "-12-Mon 4");
}

TEST(StatisticsTextsTest, ItemRowsInBothModesKeepThePercentOfTheVotes) {
  const TVoteItem item{"Red", "r", "3", "4", "41"};
  // The two texts after the mode are the total of votes and the highest rate. In votes mode the
  // bar runs to the total: 3 of 8 is 37.5, shown as 38%.
  TItemRowView votes = ItemRowView(item, TVoteMode::Votes, "8", "6", Dot());
  EXPECT_EQ(votes.Number, "41");
  EXPECT_EQ(votes.Detail, "3.0 - 38%");
  EXPECT_EQ(votes.BarMaximum, 8);
  EXPECT_EQ(votes.BarValue, 3);
  EXPECT_EQ(ItemRowView(item, TVoteMode::Votes, "8", "6", Comma()).Detail, "3,0 - 38%");

  TItemRowView rates = ItemRowView(item, TVoteMode::Rates, "8", "6", Dot());
  // The text shows the rate 4, but its percent is still taken of the 8 votes, hence 50%. Only the
  // bar is measured against the highest rate, 6.
  EXPECT_EQ(rates.Detail, "4.0 - 50%");
  // Only the ratio is checked, so the bar may use any scale that keeps fractions of a rate to
  // within 0.001.
  EXPECT_NEAR(double(rates.BarValue) / rates.BarMaximum, 4.0 / 6, 0.001);
  // Fractional rates keep their share of the highest one.
  const struct {
    const char *Rate, *Highest;
    double Share;
  } shares[] = {{"3", "4.5", 0.667}, {"0.4", "0.8", 0.5}, {"0.25", "0.5", 0.5},
                {"4.5", "4.5", 1},   {"5", "4.5", 1},     {"3", "0", 0}};
  for (const auto& s : shares) {
    const TItemRowView view =
        ItemRowView({"Red", "r", "3", s.Rate, "41"}, TVoteMode::Rates, "8", s.Highest, Dot());
    // The maximum may be 0 when the highest rate is 0, so the ratio is only taken when there is
    // something to divide by.
    const double share = view.BarMaximum ? double(view.BarValue) / view.BarMaximum : 0;
    EXPECT_NEAR(share, s.Share, 0.001) << s.Rate << " of " << s.Highest;
  }

  // No votes at all: an empty bar, never a busy one, and no division.
  TItemRowView none = ItemRowView(item, TVoteMode::Votes, "0", "", Dot());
  EXPECT_EQ(none.Detail, "3.0 - 0%");
  EXPECT_EQ(none.BarMaximum, 0);
  EXPECT_EQ(none.BarValue, 0);
}

TEST(StatisticsRequestsTest, SlotsCarryThePeriodAndFilters) {
  const TStatisticsPeriod period{false, QDate(2024, 2, 24), QDate(2024, 3, 15), QTime(10, 0),
                                 QTime(10, 0)};
  // The mode goes in slot 2 and the period's flag in slot 3, where false is sent as "0". Dates
  // have no leading zeros, while times carry their seconds.
  EXPECT_EQ(VoteStatisticsSlots(5301, 1001, TVoteMode::Votes, period),
            QStringList({"5301", "1001", "1", "0", "24/2/2024", "15/3/2024", "10:00:00", "10:00:00",
                         "", "", "", ""}));
  // The inquiry request has no mode, so slot 2 is empty, but the flag keeps its place in slot 3.
  EXPECT_EQ(InquiryStatisticsSlots(5101, 1001, {true, period.From, period.To, {}, {}}).mid(2, 2),
            QStringList({"", "1"}));

  QStringList visitors = VisitorsSlots(5101, 1001, false, period, {});
  EXPECT_EQ(visitors.size(), 22);
  // Slots 6 to 11 show the filter's defaults, among them the range 0 to 100 in slots 7 and 8.
  EXPECT_EQ(visitors.mid(0, 14),
            QStringList({"5101", "1001", "", "0", "24/2/2024", "15/3/2024", "1", "0", "100", "1",
                         "", "0", "10:00:00", "10:00:00"}));
  TVisitorsFilter filter;
  filter.Type = 2;
  filter.Min = "";
  // The limits are sent as typed: neither empty text nor a word is replaced by a default or
  // refused here.
  filter.Max = "lots";
  QStringList billing = VisitorsSlots(5101, 1001, true, period, filter);
  EXPECT_EQ(billing[7], "");
  EXPECT_EQ(billing[8], "lots");
  EXPECT_EQ(billing[9], "");
  EXPECT_EQ(billing[11], "2");
}

TEST(StatisticsRequestsTest, VoteReplyCountsThatAreNoIntegerFailTheLoad) {
  const auto read = ReadVoteStatistics(VoteReply({}));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Items.size(), 2u);
  EXPECT_EQ(read->Items[1].ID, "42");
  EXPECT_EQ(read->Items[1].Vote, "1");
  ASSERT_EQ(read->Traffic.size(), 1u);
  EXPECT_EQ(read->Traffic[0].Day, "Mon 4");
  // Each of these slots must hold an integer; one bad count rejects the whole reply rather than
  // giving a partial result.
  for (int slot : {11, 12, 15, 22})
    EXPECT_FALSE(ReadVoteStatistics(VoteReply({{slot, "x"}}))) << slot;
  // One slot fewer than the reply needs is rejected as well.
  EXPECT_FALSE(ReadVoteStatistics(core::Reply(VoteReply({}).Slots().mid(0, 29))));
}

TEST(StatisticsRequestsTest, RowsAreCutToWhatTheColumnsHold) {
  // A huge count reads the rows the longest column holds; a short column's
  // missing cells are empty.
  const auto read = ReadVoteStatistics(VoteReply({{11, "1000000"}, {6, "41`"}}));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Items.size(), 2u);
  EXPECT_EQ(read->Items[0].ID, "41");
  EXPECT_EQ(read->Items[1].ID, "");
  // A negative count is still an integer, so the load succeeds, only without items.
  EXPECT_TRUE(ReadVoteStatistics(VoteReply({{11, "-4"}}))->Items.empty());

  QStringList inquiry(23);
  inquiry[11] = "x";  // no billing days, the load goes on
  // The column holds a row, yet none is read because its count is unreadable. A vote reply with
  // such a count fails; an inquiry reply goes on with an empty list and keeps its header.
  inquiry[2] = "5`";
  inquiry[15] = "";
  inquiry[1] = "Quiz line";
  const auto iq = ReadInquiryStatistics(core::Reply(inquiry));
  ASSERT_TRUE(iq);
  EXPECT_EQ(iq->Header, "Quiz line");
  EXPECT_TRUE(iq->Billing.empty());
  EXPECT_TRUE(iq->Traffic.empty());
  // The reply needs all 23 slots.
  EXPECT_FALSE(ReadInquiryStatistics(core::Reply(inquiry.mid(0, 22))));
}

TEST(StatisticsRequestsTest, InquiryBillingColumnsComeFirst) {
  QStringList inquiry(23);
  inquiry[11] = "2";
  // Credit comes from this slot and GSM from slot 4, while slots 3 and 6 supply the two parts of
  // the label. Distinct values in the second row, 20, 2, 5 and "Tue 2", reveal any mix-up of
  // columns.
  inquiry[2] = "10`20`";
  inquiry[3] = "1`2`";
  inquiry[4] = "0`5`";
  inquiry[5] = "d1`d2`";
  inquiry[6] = "Mon 1`Tue 2`";
  const auto read = ReadInquiryStatistics(core::Reply(inquiry));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Billing.size(), 2u);
  const TBillingPoints points = BillingPoints(read->Billing);
  EXPECT_EQ(points.Credit[1].Value, 20);
  EXPECT_EQ(points.GSM[1].Value, 5);
  EXPECT_EQ(points.GSM[1].Label, "-2-Tue 2");
}

TEST(StatisticsTextsTest, DailyValuesThatAreNoIntegerArePointsOfZero) {
  // Neither "2.5" nor "x" is an integer, so both become 0 but keep their point, and the bars and
  // the line stay aligned day by day. The label shows the text as received, hence "-x-Tue 5".
  const TTrafficPoints points =
      TrafficPoints({{"5", "12", "", "", "Mon 4"}, {"2.5", "x", "", "", "Tue 5"}});
  ASSERT_EQ(points.Bars.size(), 2u);
  EXPECT_EQ(points.Bars[0].Value, 5);
  EXPECT_EQ(points.Line[0].Label, "-12-Mon 4");
  EXPECT_EQ(points.Bars[1].Value, 0);
  EXPECT_EQ(points.Line[1].Value, 0);
  EXPECT_EQ(points.Line[1].Label, "-x-Tue 5");
}

TEST(StatisticsTextsTest, VisitorsRowsShowCodesAndSources) {
  QStringList list(13);
  list[0] = "3";
  list[2] = "Ann`Bob`Cid`";
  list[6] = "+1`+2`+3`";
  // Code 0 reads as Visit and 1 as Actor; 7 has no name and is shown as the number itself. The
  // sources in slot 12 work likewise: 1 is Virtual and 5 stays "5".
  list[7] = "0`1`7`";
  list[12] = "1`0`5`";
  const auto rows = ReadVisitors(core::Reply(list), false);
  ASSERT_TRUE(rows);
  const auto cells = VisitorsCells(*rows);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0], QStringList({"Visit", "Ann", "+1", "", "", "", "Virtual"}));
  EXPECT_EQ(cells[1][0], "Actor");
  EXPECT_EQ(cells[2][0], "7");
  EXPECT_EQ(cells[2][6], "5");
  list[0] = "x";
  // An unreadable count gives an empty list, not a failure. The same 13 slots do fail as a billing
  // reply, which needs more columns.
  EXPECT_TRUE(ReadVisitors(core::Reply(list), false)->empty());
  EXPECT_FALSE(ReadVisitors(core::Reply(list), true));

  QStringList billing(17);
  billing[0] = "4";
  // Slot 7 holds the ZR amounts and slot 12 the GSM amounts. The row is named after the one that
  // is not zero: 0 and 0.5 give GSM Credit, 2 and 0 give ZR Credit, and two zeros leave the name
  // empty.
  billing[7] = "0`2`0`0.5`";
  billing[12] = "0.5`0`0`x`";
  billing[15] = "1`0`0`0`";
  const auto charged = BillingVisitorsCells(*ReadVisitors(core::Reply(billing), true), Dot());
  ASSERT_EQ(charged.size(), 4u);
  EXPECT_EQ(charged[0][0], "GSM Credit");
  EXPECT_EQ(charged[0][11], "Virtual");
  EXPECT_EQ(charged[1][0], "ZR Credit");
  EXPECT_EQ(charged[2][0], "");
  EXPECT_EQ(charged[3][0], "ZR Credit");  // an unreadable GSM amount counts as 0
}

// A chart's count axis: its labels are written as the chart writes a "%d"
// value (the tick's value cut to an integer), so each must be whole, shown
// once, and the axis must hold every value.
TEST(CountAxisTest, TicksAreWholeUniqueAndCoverTheCounts) {
  // Each expected axis is low, high and step. The ends are widened to multiples of the step: 0 to
  // 23 takes step 5 and ends at 25, and -3 to 4 takes step 2 and starts at -4. A range of 0 to 0
  // still gets the axis 0 to 1, so it has two ticks.
  const struct {
    int low, high;
    TCountAxis expected;
  } cases[] = {
      {0, 0, {0, 1, 1}},   {0, 1, {0, 1, 1}},
      {0, 3, {0, 3, 1}},   {0, 7, {0, 8, 2}},
      {0, 23, {0, 25, 5}}, {0, 1234, {0, 1500, 500}},
      {-3, 4, {-4, 4, 2}}, {0, 100000, {0, 100000, 20000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
    const TCountAxis axis = CountAxis(c.low, c.high);
    EXPECT_EQ(axis.Low, c.expected.Low);
    EXPECT_EQ(axis.High, c.expected.High);
    EXPECT_EQ(axis.Step, c.expected.Step);
    EXPECT_LE(axis.TickCount(), 6);
    QSet<QString> labels;
    for (int i = 0; i < axis.TickCount(); ++i) {
      // Ticks are spread evenly over one interval fewer than there are ticks. For 0 to 25 with six
      // ticks the second is 25 / 5 = 5. A single tick would divide by zero here.
      const double value = axis.Low + i * (double(axis.High) - axis.Low) / (axis.TickCount() - 1);
      // A tick at 2.5 would be labelled 2 and stand in the wrong place; comparing with the cut
      // value catches that.
      EXPECT_EQ(value, double(qint64(value)));
      labels.insert(QString::number(qint64(value)));
    }
    // The set drops repeated labels, so a smaller size means two ticks were written alike.
    EXPECT_EQ(labels.size(), axis.TickCount());
    EXPECT_LE(axis.Low, c.low);
    EXPECT_GE(axis.High, c.high);
  }
}

}  // namespace
}  // namespace zr::votes

// Slots and readers of the statistics and visitors requests.
#include "votes/statistics/StatisticsRequests.h"

#include <algorithm>

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/request/ServerObject.h"
#include "core/services/TextHelpers.h"
#include "core/wire/FieldLists.h"
#include "core/wire/Separators.h"

namespace zr::votes {
namespace {

// Turns the windows' filters into positional request slots and positional replies into records.
// Each load function builds its slots, sends them through RequestStatistics and passes a
// successful result to the matching reader; a failed request ends as none before anything is read.
// The readers first compare the reply's size with the highest slot they take, then turn parallel
// columns into rows through SplitRows. The slot numbers are the agreement with the server, so the
// writing and reading positions cannot be moved freely.
core::RequestResult RequestStatistics(core::TServerObject& server, const QString& command,
                                      const QStringList& slotList) {
  return core::SendLogged(server, QStringLiteral("votes.statistics"), command, slotList);
}

// Both lists are longer than the last slot written below, 7 for the statistics and 13 for the
// visitors; the other slots keep what InitializeDataBuffer put there.
constexpr int kStatisticsSlotCount = 12;
constexpr int kVisitorsSlotCount = 22;
// The highest slot each reader takes; a shorter reply is not read.
constexpr int kVoteLastSlot = 29;
constexpr int kInquiryLastSlot = 22;
constexpr int kVisitorsLastSlot = 12;
constexpr int kBillingVisitorsLastSlot = 16;

QString Flag(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The buffer has to be sized before the indexed writes, here and in the callers, since assigning
// past the end of a QStringList is not allowed.
QStringList Head(int count, qint64 ID, qint64 AccountID) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, count);
  slotList[0] = QString::number(ID);
  slotList[1] = QString::number(AccountID);
  return slotList;
}

// The dates have fixed slots but the hours start at timeSlot: the statistics pass 6 and fill 6 and
// 7, while the visitors pass 12 because their filter takes 6 to 11. Dates and hours are written
// even when All is set.
void PutPeriod(QStringList& slotList, const TStatisticsPeriod& period, int timeSlot) {
  slotList[3] = Flag(period.All);
  slotList[4] = core::services::ZRDate(period.From);
  slotList[5] = core::services::ZRDate(period.To);
  slotList[timeSlot] = core::services::ZRTime(period.FromTime);
  slotList[timeSlot + 1] = core::services::ZRTime(period.ToTime);
}

// Text that is no integer and negative numbers both give 0, so "-3" asks for no rows and the
// result can serve as a row count.
int CountOf(const core::Reply& reply, int slot) {
  return std::max(0, core::SlotToInt(reply.Text(slot)).value_or(0));
}

// Vote and inquiry replies keep the daily traffic in the same slots, so both readers share this.
// The index into r is the position in the slot list, not the slot number: r[3] comes from slot 19.
std::vector<TTrafficDay> ReadTraffic(const core::Reply& reply) {
  std::vector<TTrafficDay> days;
  for (const QStringList& r : SplitRows(reply, CountOf(reply, 15), {16, 17, 18, 19, 20}))
    days.push_back({r[0], r[1], r[2], r[3], r[4]});
  return days;
}

// Columns credit, billings, date identifier, day, GSM credit.
std::vector<TBillingDay> ReadBilling(const core::Reply& reply, int count,
                                     const std::vector<int>& columns) {
  // The order of the caller's slots decides which field each column fills. The GSM credit must be
  // named last, which is why the inquiry reader passes 4 after 5 and 6.
  std::vector<TBillingDay> days;
  for (const QStringList& r : SplitRows(reply, count, columns))
    days.push_back({r[0], r[1], r[2], r[3], r[4]});
  return days;
}

}  // namespace

QStringList VoteStatisticsSlots(qint64 ID, qint64 AccountID, TVoteMode mode,
                                const TStatisticsPeriod& period) {
  QStringList slotList = Head(kStatisticsSlotCount, ID, AccountID);
  slotList[2] = QString::number(int(mode));
  PutPeriod(slotList, period, 6);
  return slotList;
}

QStringList InquiryStatisticsSlots(qint64 ID, qint64 AccountID, const TStatisticsPeriod& period) {
  // Slot 2, which carries the mode in a vote request, is left at its initial value.
  QStringList slotList = Head(kStatisticsSlotCount, ID, AccountID);
  PutPeriod(slotList, period, 6);
  return slotList;
}

QStringList VisitorsSlots(qint64 ID, qint64 AccountID, bool billing,
                          const TStatisticsPeriod& period, const TVisitorsFilter& filter) {
  QStringList slotList = Head(kVisitorsSlotCount, ID, AccountID);
  PutPeriod(slotList, period, 12);
  slotList[6] = Flag(filter.Limit);
  slotList[7] = filter.Min;
  slotList[8] = filter.Max;
  if (!billing) slotList[9] = Flag(filter.ShowDetails);
  slotList[10] = filter.Search;
  slotList[11] = QString::number(filter.Type);
  return slotList;
}

// Columns a, b and 1, 2 become the rows a, 1 and b, 2, with cells in the order of columnSlots. The
// loops run to the row count UnpackColumns returns, not to the count asked for, because at(i)
// needs that many entries in each column.
std::vector<QStringList> SplitRows(const core::Reply& reply, int count,
                                   const std::vector<int>& columnSlots) {
  std::vector<QStringList> columns;
  const int rows = apps::UnpackColumns(reply, count, columnSlots, columns);
  std::vector<QStringList> table(static_cast<size_t>(rows));
  for (QStringList& row : table) row.reserve(qsizetype(columns.size()));
  for (const QStringList& column : columns)
    for (int i = 0; i < rows; ++i) table[size_t(i)].append(column.at(i));
  return table;
}

std::optional<TVoteStatisticsReply> ReadVoteStatistics(const core::Reply& reply) {
  // Slots count from zero, so taking slot 29 needs a reply of at least 30.
  if (reply.Size() <= kVoteLastSlot) return std::nullopt;
  const auto items = core::SlotToInt(reply.Text(11));
  const auto visits = core::SlotToInt(reply.Text(12));
  const auto days = core::SlotToInt(reply.Text(15));
  const auto billingDays = core::SlotToInt(reply.Text(22));
  // One unreadable count rejects the whole reply, while "0" passes and gives an empty list. The
  // visits are parsed only for this test; the record keeps their text.
  if (!items || !visits || !days || !billingDays) return std::nullopt;
  TVoteStatisticsReply out;
  out.TotalVotes = reply.Text(0);
  out.MaxRate = reply.Text(1);
  out.Visits = reply.Text(12);
  out.Visitors = reply.Text(14);
  out.ZRCredit = reply.Text(21);
  out.GSMCredit = reply.Text(27);
  out.FreeAccess = reply.Text(29);
  for (const QStringList& r : SplitRows(reply, *items, {2, 3, 4, 5, 6}))
    out.Items.push_back({r[0], r[1], r[2], r[3], r[4]});
  out.Traffic = ReadTraffic(reply);
  out.Billing = ReadBilling(reply, *billingDays, {23, 24, 25, 26, 28});
  return out;
}

std::optional<TInquiryStatisticsReply> ReadInquiryStatistics(const core::Reply& reply) {
  // Only the size can reject an inquiry reply, as its counts go through CountOf and fall back to
  // 0.
  if (reply.Size() <= kInquiryLastSlot) return std::nullopt;
  TInquiryStatisticsReply out;
  out.ZRCredit = reply.Text(0);
  out.Header = reply.Text(1);
  out.Visits = reply.Text(12);
  out.Visitors = reply.Text(14);
  out.GSMCredit = reply.Text(21);
  out.FreeAccess = reply.Text(22);
  out.Billing = ReadBilling(reply, CountOf(reply, 11), {2, 3, 5, 6, 4});
  out.Traffic = ReadTraffic(reply);
  return out;
}

std::optional<std::vector<TVisitorRow>> ReadVisitors(const core::Reply& reply, bool billing) {
  if (reply.Size() <= (billing ? kBillingVisitorsLastSlot : kVisitorsLastSlot)) return std::nullopt;
  // The visitors list leaves out slot 10, so the cells after the eighth shift: r[8] is slot 11
  // here but slot 10 in the billing list. A change to either list of slots must be matched in the
  // assignments below.
  std::vector<int> columns{2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
  if (billing) columns = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::vector<TVisitorRow> rows;
  for (const QStringList& r : SplitRows(reply, CountOf(reply, 0), columns)) {
    // Slots 2 to 9 fill the same eight fields in both lists; the remaining fields start as empty
    // strings.
    TVisitorRow row{r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]};
    if (billing) {
      row.Expiry = r[8];
      row.Kept9 = r[9];
      row.MediaOrGSM = r[10];
      row.Selection = r[11];
      row.Duration = r[12];
      row.Media = r[13];
      row.CreditType = r[14];
    } else {
      row.Kept9 = r[8];
      row.MediaOrGSM = r[9];
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<TVoteStatisticsReply> LoadVoteStatistics(core::TServerObject& server,
                                                       const TStatisticsAsk& ask, TVoteMode mode) {
  const core::RequestResult result =
      RequestStatistics(server, QString::fromLatin1(kVoteStatisticsCommand),
                        VoteStatisticsSlots(ask.ID, ask.AccountID, mode, ask.Period));
  if (!result) return std::nullopt;
  return ReadVoteStatistics(*result);
}

std::optional<TInquiryStatisticsReply> LoadInquiryStatistics(core::TServerObject& server,
                                                             const TStatisticsAsk& ask) {
  const core::RequestResult result =
      RequestStatistics(server, QString::fromLatin1(kInquiryStatisticsCommand),
                        InquiryStatisticsSlots(ask.ID, ask.AccountID, ask.Period));
  if (!result) return std::nullopt;
  return ReadInquiryStatistics(*result);
}

std::optional<std::vector<TVisitorRow>> LoadVisitors(core::TServerObject& server,
                                                     const TStatisticsAsk& ask, bool billing,
                                                     const TVisitorsFilter& filter) {
  // The same billing flag must choose the command, the slots and the reader, because the two
  // replies differ in length and column layout.
  const QString command = QString::fromLatin1(billing ? kBillingVisitorsCommand : kVisitorsCommand);
  const core::RequestResult result = RequestStatistics(
      server, command, VisitorsSlots(ask.ID, ask.AccountID, billing, ask.Period, filter));
  if (!result) return std::nullopt;
  return ReadVisitors(*result, billing);
}

}  // namespace zr::votes

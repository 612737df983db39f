// The statistics and visitors list readers with their texts: any slots read
// without throwing, rows never outnumber what their columns hold, and no
// text shows "nan" or "inf".
#include <algorithm>

#include "core/wire/Separators.h"
#include "fuzz/FuzzSupport.h"
#include "votes/statistics/StatisticsRequests.h"
#include "votes/statistics/StatisticsTexts.h"

using namespace zr;

namespace {

// The most rows any of the columns could give.
qsizetype MostRows(const core::Reply& reply) {
  // The count starts at 1, so a reply without a single separator still allows one row. It counts
  // separators, not pieces: when the fullest slot holds five of them the bound is 5, though
  // splitting that slot would give six pieces.
  qsizetype most = 1;
  for (const QString& slot : reply.Slots()) most = std::max(most, slot.count(core::wire::csSimple));
  return most;
}

// The search is case-sensitive and finds substrings, so hand over only texts without free wording:
// "info" would fail as surely as "inf".
void CheckText(const QString& text) {
  ZR_FUZZ_CHECK(!text.contains(QStringLiteral("nan")) && !text.contains(QStringLiteral("inf")));
}

void Vote(const core::Reply& reply, const settings::FormatSettings& fs) {
  const auto read = votes::ReadVoteStatistics(reply);
  if (!read) return;
  ZR_FUZZ_CHECK(qsizetype(read->Items.size()) <= MostRows(reply));
  ZR_FUZZ_CHECK(qsizetype(read->Traffic.size()) <= MostRows(reply));
  for (const votes::TVoteItem& item : read->Items)
    for (const votes::TVoteMode mode : {votes::TVoteMode::Votes, votes::TVoteMode::Rates}) {
      const votes::TItemRowView view =
          votes::ItemRowView(item, mode, read->TotalVotes, read->MaxRate, fs);
      CheckText(view.Detail);
      // A negative maximum is treated as 0, so with BarMaximum at -5 the only value that passes is
      // 0.
      ZR_FUZZ_CHECK(view.BarValue >= 0 && view.BarValue <= std::max(view.BarMaximum, 0));
    }
  CheckText(votes::FormatNumber(read->TotalVotes, fs));
  const votes::TBillingPoints billing = votes::BillingPoints(read->Billing);
  // One credit point per billing row, so a row that yields no point breaks the check.
  ZR_FUZZ_CHECK(billing.Credit.size() == read->Billing.size());
}

void Inquiry(const core::Reply& reply) {
  const auto read = votes::ReadInquiryStatistics(reply);
  if (!read) return;
  ZR_FUZZ_CHECK(qsizetype(read->Billing.size()) <= MostRows(reply));
  const votes::TTrafficPoints traffic = votes::TrafficPoints(read->Traffic);
  ZR_FUZZ_CHECK(traffic.Bars.size() == traffic.Line.size());
}

void Lists(const core::Reply& reply, const settings::FormatSettings& fs) {
  // The same reply is read under both flag values, and each result goes to the cell builder and
  // headers of its own layout.
  if (const auto rows = votes::ReadVisitors(reply, false)) {
    ZR_FUZZ_CHECK(qsizetype(rows->size()) <= MostRows(reply));
    for (const QStringList& cells : votes::VisitorsCells(*rows))
      ZR_FUZZ_CHECK(cells.size() == votes::VisitorsHeaders().size());
  }
  if (const auto rows = votes::ReadVisitors(reply, true))
    for (const QStringList& cells : votes::BillingVisitorsCells(*rows, fs))
      ZR_FUZZ_CHECK(cells.size() == votes::BillingVisitorsHeaders().size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // NUL parts the slots, so an input can make any number of them. Empty input still gives one
  // empty slot.
  const core::Reply reply(QString::fromUtf8(fuzz::Bytes(data, size)).split(QChar(u'\0')));
  settings::FormatSettings comma = settings::FormatSettings::Invariant();
  // With the decimal and thousand signs set this way, number texts are also built with a comma
  // before the decimals.
  comma.DecimalSeparator = ',';
  comma.ThousandSeparator = '.';
  for (const settings::FormatSettings& fs : {settings::FormatSettings::Invariant(), comma}) {
    Vote(reply, fs);
    Lists(reply, fs);
  }
  // No format is involved here, so one call outside the loop is enough.
  Inquiry(reply);
  return 0;
}

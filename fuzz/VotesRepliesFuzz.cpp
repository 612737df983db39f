// The competitions, matches, odds, events and tickets replies: any slots
// read without failing, every table keeps its columns parallel, and a save
// sends one backquote per value of each row it counts.
#include "fuzz/FuzzSupport.h"
#include "votes/competitions/CompetitionRequests.h"
#include "votes/competitions/MatchEventsRequests.h"
#include "votes/competitions/MatchRequests.h"
#include "votes/competitions/OddsRequests.h"
#include "votes/competitions/TicketRequests.h"

using namespace zr;

namespace {

// Column 0 is the reference for all the others, so a table with a single column passes.
void CheckParallel(const apps::TParallelTable& table) {
  for (int c = 1; c < table.ColumnCount(); ++c) ZR_FUZZ_CHECK(table.Size(c) == table.Size(0));
}

void Matches(const core::Reply& reply) {
  votes::TMatchTable table;
  table.Fill(reply);
  CheckParallel(table.Table());
  // An empty reply may leave no rows, and then there is no row 0 to toggle.
  if (table.Rows() > 0) table.SetEnabled(0, !table.Enabled(0));
  table.InsertTop({}, QStringLiteral("31"));
  // Checked again because an insert has to extend every column by the same amount.
  CheckParallel(table.Table());
  // Must run before the save. Slot 4 marks each value with a backquote, so one left inside a value
  // would be counted as an extra row: two rows need "2" in slot 2 and exactly two backquotes in
  // slot 4.
  table.RemoveBackquotes();
  const QStringList s = votes::MatchesSaveSlots(table, QStringLiteral("31"), 1001, 5301);
  ZR_FUZZ_CHECK(s.size() == 32);
  ZR_FUZZ_CHECK(s[4].count(u'`') == s[2].toInt());
}

void Odds(const core::Reply& reply) {
  votes::TOddsTable table;
  table.Fill(reply);
  CheckParallel(table.Table());
  for (int row = 0; row < table.Rows(); ++row) table.SetAutoUpdate(row, !table.AutoUpdate(row));
  // Run before the slots are built, as the check on slot 6 relies on cleaned values: neither ","
  // nor "&" may remain there.
  table.Clean();
  const QStringList s = votes::OddsSaveSlots(table, QStringLiteral("4455"), 1001, 5301);
  ZR_FUZZ_CHECK(s[2].toInt() == table.Rows());
  ZR_FUZZ_CHECK(!s[6].contains(u',') && !s[6].contains(u'&'));
}

void Lists(const core::Reply& reply) {
  if (const auto events = votes::ReadMatchEvents(reply))
    for (const auto& row : votes::MatchEventsRows(*events))
      ZR_FUZZ_CHECK(row.Cells.size() == votes::MatchEventsHeaders().size());
  if (const auto list = votes::ReadTicketsList(reply))
    for (const auto& row : votes::TicketsRows(*list))
      ZR_FUZZ_CHECK(row.Cells.size() == votes::TicketsHeaders().size());
  if (const auto list = votes::ReadTicketDetails(reply))
    for (const auto& row : votes::TicketDetailsRows(*list))
      ZR_FUZZ_CHECK(row.Row.Cells.size() == votes::TicketDetailsHeaders().size());
  votes::ReadTicketState(reply);
  // Unlike the readers above, this one returns its lists directly, so they are checked for every
  // reply, including an empty one.
  const votes::TCompetitionLists lists = votes::ReadCompetitions(reply);
  // IDs, names and ticks are matched by position, so all three must have the same length in each
  // list.
  for (const votes::TPickList* l :
       {&lists.All, &lists.Selected, &lists.AllOdds, &lists.SelectedOdds})
    ZR_FUZZ_CHECK(l->IDs.size() == l->Names.size() && int(l->Ticked.size()) == l->Size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const core::Reply reply(QString::fromUtf8(fuzz::Bytes(data, size)).split(QChar(u'\0')));
  // Each step builds its own tables from the unchanged reply, so the order of the three does not
  // matter.
  Matches(reply);
  Odds(reply);
  Lists(reply);
  return 0;
}

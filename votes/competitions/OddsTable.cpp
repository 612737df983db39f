// The odds table's columns, switches and cleaning.
#include "votes/competitions/OddsTable.h"

namespace zr::votes {

const std::vector<TRowColumn>& OddsColumns() {
  static const std::vector<TRowColumn> columns{
      {"ListBoxAutoUpdate", 8, 10},    {"ListBoxOddsType", 3, 5},
      {"ListBoxTeam1Odds", 4, 6},      {"ListBoxTeam2Odds", 5, 7},
      {"ListBoxItemIDs", 1, 4},        {"ListBoxDisabled", 7, 9},
      {"ListBoxDisabledTemp", -1, -1}, {"ListBoxAutoUpdateTemp", -1, -1},
      {"ListBoxUpdated", -1, -1},      {"ListBoxDrawOdds", -1, -1}};
  return columns;
}

const QStringList& OddsHeaders() {
  static const QStringList headers{QStringLiteral("Auto Update"), QStringLiteral("Odd Type"),
                                   QStringLiteral("Names"), QStringLiteral("Values")};
  return headers;
}

TFlagColumns OddsFlags() {
  return {OddsUpdated, OddsDisabled, OddsDisabledTemp, OddsAutoUpdate, OddsAutoUpdateTemp};
}

TOddsTable::TOddsTable() : table_(ColumnNames(OddsColumns())) {}

std::optional<int> TOddsTable::Fill(const core::Reply& reply) {
  return FillRows(table_, OddsColumns(), OddsFlags(), reply);
}

void TOddsTable::SetEnabled(int row, bool enabled) {
  table_.Write(OddsDisabled, row, enabled ? kFlagOff : kFlagOn);
}

void TOddsTable::SetAutoUpdate(int row, bool on) {
  table_.Write(OddsAutoUpdate, row, on ? kFlagOn : kFlagOff);
}

bool TOddsTable::Enabled(int row) const {
  return table_.Entry(OddsDisabled, row) == kFlagOff;
}

bool TOddsTable::AutoUpdate(int row) const {
  return table_.Entry(OddsAutoUpdate, row) == kFlagOn;
}

void TOddsTable::Clean() {
  const std::vector<int> sent{OddsItemID, OddsType, OddsNames, OddsValues, OddsDraw, OddsDisabled};
  ReplaceInColumns(table_, sent, QStringLiteral("`"), {});
  ReplaceInColumns(table_, sent, QStringLiteral("&"), {});
  ReplaceInColumns(table_, {OddsNames, OddsValues}, QStringLiteral(","), QStringLiteral("*****"));
}

}  // namespace zr::votes

// The matches table's columns and row operations.
#include "votes/competitions/MatchTable.h"

namespace zr::votes {

// Maps the matches table to its reply and save slots and edits its rows. The base class fills the
// columns through this mapping and picks the rows to send through the flags; InsertTop and Apply
// set the updated flag that makes a row part of the next save. Entries must stand in the order of
// TMatchColumn, since a column's number is its index here. Team 2, for example, is read from slot
// 7 and sent in slot 15. The vector is static because the base class keeps its address.
const std::vector<TRowColumn>& MatchColumns() {
  static const std::vector<TRowColumn> columns{
      {"ListBoxAutoUpdate", 3, 10},    {"ListBoxTeam1", 6, 7},
      {"ListBoxTeam2", 7, 15},         {"ListBoxStartDates", 12, 8},
      {"ListBoxStartTimes", 11, 5},    {"ListBoxHalfTimeScores", 9, 11},
      {"ListBoxFullTimeScores", 8, 6}, {"ListBoxEt_Scores", 15, 18},
      {"ListBoxStatus", 5, 13},        {"ListBoxPenalties_Scores", 16, 19},
      {"ListBoxfile_group", 17, 20},   {"ListBoxCustomIDs", 10, 12},
      {"ListBoxItemIDs", 1, 4},        {"ListBoxMatchIDs", 2, 9},
      {"ListBoxNEngCompetion", 4, -1}, {"ListBoxDisabled", 14, 14},
      {"ListBoxDisabledTemp", -1, -1}, {"ListBoxAutoUpdateTemp", -1, -1},
      {"ListBoxUpdated", -1, -1}};
  return columns;
}

// One header per visible column, in enum order; kMatchVisibleColumns must stay equal to the count.
const QStringList& MatchHeaders() {
  static const QStringList headers{
      QStringLiteral("Auto Update"),     QStringLiteral("Team 1 (Home)"),
      QStringLiteral("Team 2 (Away)"),   QStringLiteral("Start Date"),
      QStringLiteral("Start Time"),      QStringLiteral("Half Time Score"),
      QStringLiteral("Full Time Score"), QStringLiteral("ET Scores"),
      QStringLiteral("Status"),          QStringLiteral("Penalties Scores"),
      QStringLiteral("Group"),           QStringLiteral("Custom Match ID")};
  return headers;
}

// Filled by position, and every field is an int, so a swapped pair would compile and compare the
// wrong columns.
TFlagColumns MatchFlags() {
  return {MatchUpdated, MatchDisabled, MatchDisabledTemp, MatchAutoUpdate, MatchAutoUpdateTemp};
}

TMatchTable::TMatchTable() : TRowTable(MatchColumns(), MatchFlags()) {}

// The extra-time, penalties and group texts of the entry are not used; the row gets fixed values
// and the competitions instead.
void TMatchTable::InsertTop(const TMatchEntry& e, const QString& ID) {
  QStringList values(MatchColumnCount);
  values[MatchAutoUpdate] = kFlagOn;
  values[MatchTeam1] = e.Team1;
  values[MatchTeam2] = e.Team2;
  values[MatchStartDate] = e.Date;
  values[MatchStartTime] = e.Time;
  values[MatchHalfTime] = e.HalfTime;
  values[MatchFullTime] = e.FullTime;
  values[MatchEtScores] = kFlagOn;
  values[MatchStatus] = e.Status;
  values[MatchPenalties] = kFlagOff;
  values[MatchGroup] = ID;
  values[MatchCustomID] = e.CustomID;
  values[MatchItemID] = kFlagOff;
  // Item and match identifiers are "0", as a row added by hand has none from a reply.
  values[MatchMatchID] = kFlagOff;
  values[MatchCompetition] = ID;
  values[MatchDisabled] = kFlagOn;
  values[MatchDisabledTemp] = kFlagOff;
  values[MatchAutoUpdateTemp] = kFlagOff;
  // Makes the row count as changed, so the next save sends it.
  values[MatchUpdated] = kFlagOn;
  InsertTopRow(table_, values);
}

// Follows the field order of TMatchEntry, not the enum: the custom identifier comes before the
// status.
TMatchEntry TMatchTable::EntryOf(int row) const {
  const auto at = [&](int column) { return table_.Entry(column, row); };
  return {at(MatchTeam1),    at(MatchTeam2),     at(MatchStartDate), at(MatchStartTime),
          at(MatchHalfTime), at(MatchFullTime),  at(MatchCustomID),  at(MatchStatus),
          at(MatchEtScores), at(MatchPenalties), at(MatchGroup)};
}

// Compares with the caller's `start`, not with the table, and never clears the updated flag, so an
// earlier change stays marked. A row out of range is ignored. All eleven texts are written either
// way: if only the group differs, the cell changes but the row isn't marked.
void TMatchTable::Apply(int row, const TMatchEntry& e, const TMatchEntry& start) {
  if (row < 0 || row >= Rows()) return;
  const bool changed = e.Team1 != start.Team1 || e.FullTime != start.FullTime ||
                       e.Team2 != start.Team2 || e.HalfTime != start.HalfTime ||
                       e.CustomID != start.CustomID || e.Status != start.Status ||
                       e.Date != start.Date || e.Time != start.Time;
  if (changed) table_.Write(MatchUpdated, row, kFlagOn);
  table_.Write(MatchTeam1, row, e.Team1);
  table_.Write(MatchFullTime, row, e.FullTime);
  table_.Write(MatchTeam2, row, e.Team2);
  table_.Write(MatchHalfTime, row, e.HalfTime);
  table_.Write(MatchCustomID, row, e.CustomID);
  table_.Write(MatchStatus, row, e.Status);
  table_.Write(MatchStartDate, row, e.Date);
  table_.Write(MatchStartTime, row, e.Time);
  table_.Write(MatchEtScores, row, e.EtScores);
  table_.Write(MatchPenalties, row, e.Penalties);
  table_.Write(MatchGroup, row, e.Group);
}

// Covers hidden columns too, since the item and match identifiers are also sent with a backquote
// after each value.
void TMatchTable::RemoveBackquotes() {
  for (int c = 0; c < table_.ColumnCount(); ++c) table_.Replace(c, QStringLiteral("`"), {});
}

}  // namespace zr::votes

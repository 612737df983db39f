// The matches of one or several competitions as parallel columns: the rows
// loaded, added by hand or edited, and the save of the changed ones.
#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "apps/common/ParallelTable.h"
#include "core/request/RequestResult.h"
#include "votes/competitions/ChangedRows.h"

namespace zr::votes {

// Visible columns first, in the grid's order, then the hidden ones.
enum TMatchColumn : int {
  MatchAutoUpdate,
  MatchTeam1,
  MatchTeam2,
  MatchStartDate,
  MatchStartTime,
  MatchHalfTime,
  MatchFullTime,
  MatchEtScores,
  MatchStatus,
  MatchPenalties,
  MatchGroup,
  MatchCustomID,
  MatchItemID,
  MatchMatchID,
  MatchCompetition,
  MatchDisabled,
  MatchDisabledTemp,
  MatchAutoUpdateTemp,
  MatchUpdated,
  MatchColumnCount
};
inline constexpr int kMatchVisibleColumns = MatchItemID;

const std::vector<TRowColumn>& MatchColumns();
const QStringList& MatchHeaders();

// What the edit row holds; dates and times as the edits show them.
struct TMatchEntry {
  QString Team1, Team2, Date, Time, HalfTime, FullTime, CustomID, Status;
  QString EtScores, Penalties, Group;
};

class TMatchTable final {
 public:
  TMatchTable();

  apps::TParallelTable& Table() { return table_; }
  const apps::TParallelTable& Table() const { return table_; }
  int Rows() const { return table_.Size(0); }
  QString Entry(int column, int row) const { return table_.Entry(column, row); }

  // None when slot 0 is no number (the rows stay empty).
  std::optional<int> Fill(const core::Reply& reply);
  void Clear() { table_.Clear(); }

  // A new row at the top, as added by hand, for the competitions `ID`.
  void InsertTop(const TMatchEntry& entry, const QString& ID);
  TMatchEntry EntryOf(int row) const;
  // Writes the entry into the row; marked updated when a text other than
  // the extra-time, penalties or group differs from `start`.
  void Apply(int row, const TMatchEntry& entry, const TMatchEntry& start);
  void SetEnabled(int row, bool enabled);
  void SetAutoUpdate(int row, bool on);
  bool Enabled(int row) const;
  bool AutoUpdate(int row) const;

  // Backquotes removed from every entry, as the save starts.
  void RemoveBackquotes();

 private:
  apps::TParallelTable table_;
};

TFlagColumns MatchFlags();

}  // namespace zr::votes

// The matches of one or several competitions as parallel columns: the rows
// loaded, added by hand or edited, and the save of the changed ones.
#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "votes/competitions/RowTable.h"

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

class TMatchTable final : public TRowTable {
 public:
  TMatchTable();

  // A new row at the top, as added by hand, for the competitions `ID`.
  void InsertTop(const TMatchEntry& entry, const QString& ID);
  TMatchEntry EntryOf(int row) const;
  // Writes the entry into the row; marked updated when a text other than
  // the extra-time, penalties or group differs from `start`.
  void Apply(int row, const TMatchEntry& entry, const TMatchEntry& start);

  // Backquotes removed from every entry, as the save starts.
  void RemoveBackquotes();
};

TFlagColumns MatchFlags();

}  // namespace zr::votes

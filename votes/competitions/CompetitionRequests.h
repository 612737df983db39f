// The competitions of a vote service: all and selected competitions and odds
// types of one games type, the selection's tick lists, and their saves.
#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "apps/common/OperationReply.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::votes {

inline constexpr auto kCompetitionsLoadCommand = "ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITIONS";
inline constexpr auto kCompetitionsSaveCommand = "ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITIONS";
inline constexpr auto kCompetitionsSaveOddsCommand =
    "ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITIONS_ODDS";

// The "Type" list; the index is sent.
const QStringList& GamesTypeEntries();

// A list with tick boxes and its parallel identifiers.
struct TPickList {
  QStringList Names, IDs;
  std::vector<bool> Ticked;

  int Size() const { return int(Names.size()); }
  void Clear();
  void Append(const QString& name, const QString& id, bool ticked);
  void TickAll(bool ticked);
  int TickedCount() const;
  // The ticked entries' identifiers and names, each joined by ",".
  QString TickedIDs() const;
  QString TickedNames() const;
};

// Ticked entries of `from` whose identifier is not in `to` appended, ticked;
// the number appended.
int Transfer(const TPickList& from, TPickList& to);
// False for a name already in the list; otherwise appended with identifier
// "0", ticked.
bool AddNewCompetition(TPickList& selected, const QString& name);

struct TCompetitionLists {
  TPickList All, Selected, AllOdds, SelectedOdds;
};
// Each group's columns cut to what they hold; the selected entries ticked.
TCompetitionLists ReadCompetitions(const core::Reply& reply);

// 12 slots: the access point, the account, the games type.
QStringList CompetitionsLoadSlots(qint64 ID, qint64 AccountID, int gamesType);
// 11 slots with the ticked entries of `selected`.
QStringList CompetitionsSaveSlots(qint64 ID, qint64 AccountID, int gamesType,
                                  const TPickList& selected);

// Failures are logged and read as none (or an unanswered reply).
std::optional<TCompetitionLists> LoadCompetitions(core::TServerObject& server, qint64 ID,
                                                  qint64 AccountID, int gamesType);
// Odds types with "..._ODDS".
apps::TOperationReply SaveCompetitions(core::TServerObject& server, qint64 ID, qint64 AccountID,
                                       int gamesType, const TPickList& selected, bool odds);

}  // namespace zr::votes

// The odds table's columns, switches and cleaning.
#include "votes/competitions/OddsTable.h"

namespace zr::votes {

// Maps the odds table to its slots, names its flag columns and cleans its texts before a save.
// Entries follow the order of TOddsColumn; values, for example, are read from slot 5 and sent in
// slot 7. The base class keeps this vector's address, so it must stay static.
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

TOddsTable::TOddsTable() : TRowTable(OddsColumns(), OddsFlags()) {}

// Rewrites the table's own entries, so later reads see the cleaned texts: "1,5" becomes "1*****5".
// A second run changes nothing more.
void TOddsTable::Clean() {
  const std::vector<int> sent{OddsItemID, OddsType, OddsNames, OddsValues, OddsDraw, OddsDisabled};
  ReplaceInColumns(table_, sent, QStringLiteral("`"), {});
  ReplaceInColumns(table_, sent, QStringLiteral("&"), {});
  ReplaceInColumns(table_, {OddsNames, OddsValues}, QStringLiteral(","), QStringLiteral("*****"));
}

}  // namespace zr::votes

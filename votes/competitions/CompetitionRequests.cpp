// Slots, replies and tick lists of the competitions tab.
#include "votes/competitions/CompetitionRequests.h"

#include <algorithm>

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::votes {
namespace {

// Turns a reply into four tick lists, edits the selection in memory and sends its ticked entries
// back. A load builds its slots, sends them and reads competitions and odds types as pairs of
// available and selected lists. Transfer and AddNewCompetition then extend a selected list, and a
// save joins its ticked identifiers and names into two slots. The lists hold names, identifiers
// and ticks in parallel, so one index must mean the same entry in all three.
QString CompetitionsCategory() {
  return QStringLiteral("votes.competitions");
}

// A group takes three neighbouring slots: row count, identifiers, names. With rowsSlot 3 these are
// slots 3, 4 and 5, so Columns[0] holds identifiers and Columns[1] names.
TPickList ReadGroup(const core::Reply& reply, int rowsSlot, bool ticked) {
  const apps::TPagedReply group =
      apps::ReadColumnGroup(reply, rowsSlot, {rowsSlot + 1, rowsSlot + 2});
  TPickList list;
  for (int row = 0; row < group.Rows; ++row)
    list.Append(group.Columns[1][row], group.Columns[0][row], ticked);
  return list;
}

QString TickedJoined(const TPickList& list, const QStringList& texts) {
  QStringList ticked;
  for (int i = 0; i < list.Size(); ++i)
    if (list.Ticked[size_t(i)]) ticked << texts[i];
  return ticked.join(u',');
}

}  // namespace

// The position in this list is the value sent, so reordering or inserting entries changes what a
// request asks for: "Soccer" is 0, "Handball" is 2.
const QStringList& GamesTypeEntries() {
  static const QStringList entries{
      "Soccer", "Volleyball", "Handball", "Formula One",  "Rally",  "BaseBall", "BasketBall",
      "Golf",   "Cricket",    "Hockey",   "Horse Racing", "Tennis", "Judo",     "American Football",
      "Boxing", "Other"};
  return entries;
}

void TPickList::Clear() {
  Names.clear();
  IDs.clear();
  Ticked.clear();
}

void TPickList::Append(const QString& name, const QString& id, bool ticked) {
  Names << name;
  IDs << id;
  Ticked.push_back(ticked);
}

void TPickList::TickAll(bool ticked) {
  Ticked.assign(Ticked.size(), ticked);
}

int TPickList::TickedCount() const {
  return int(std::count(Ticked.begin(), Ticked.end(), true));
}

QString TPickList::TickedIDs() const {
  return TickedJoined(*this, IDs);
}

QString TPickList::TickedNames() const {
  return TickedJoined(*this, Names);
}

int Transfer(const TPickList& from, TPickList& to) {
  int added = 0;
  for (int i = 0; i < from.Size(); ++i) {
    // The check runs against the growing target, so an identifier that occurs twice in the source
    // is appended once. The source keeps its ticks.
    if (!from.Ticked[size_t(i)] || to.IDs.contains(from.IDs[i])) continue;
    to.Append(from.Names[i], from.IDs[i], true);
    ++added;
  }
  return added;
}

bool AddNewCompetition(TPickList& selected, const QString& name) {
  if (selected.Names.contains(name)) return false;
  // New entries all share identifier "0", so only the name, compared case-sensitively, tells them
  // apart.
  selected.Append(name, QStringLiteral("0"), true);
  return true;
}

TCompetitionLists ReadCompetitions(const core::Reply& reply) {
  return {ReadGroup(reply, 0, false), ReadGroup(reply, 3, true), ReadGroup(reply, 6, false),
          ReadGroup(reply, 9, true)};
}

QStringList CompetitionsLoadSlots(qint64 ID, qint64 AccountID, int gamesType) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, 12);
  slotList[0] = QString::number(ID);
  slotList[1] = QString::number(AccountID);
  slotList[2] = QString::number(gamesType);
  return slotList;
}

QStringList CompetitionsSaveSlots(qint64 ID, qint64 AccountID, int gamesType,
                                  const TPickList& selected) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, 11);
  slotList[0] = QString::number(ID);
  slotList[1] = QString::number(AccountID);
  slotList[2] = QString::number(gamesType);
  // Both texts walk the same ticks in the same order, so positions pair up: identifiers "12,0"
  // with names "A,B" send B as a new entry.
  slotList[3] = selected.TickedIDs();
  slotList[4] = selected.TickedNames();
  return slotList;
}

std::optional<TCompetitionLists> LoadCompetitions(core::TServerObject& server, qint64 ID,
                                                  qint64 AccountID, int gamesType) {
  const core::RequestResult result =
      core::SendLogged(server, CompetitionsCategory(), kCompetitionsLoadCommand,
                       CompetitionsLoadSlots(ID, AccountID, gamesType));
  if (!result) return std::nullopt;
  return ReadCompetitions(*result);
}

apps::TOperationReply SaveCompetitions(core::TServerObject& server, qint64 ID, qint64 AccountID,
                                       int gamesType, const TPickList& selected, bool odds) {
  return apps::ReadOperationReply(
      core::SendLogged(server, CompetitionsCategory(),
                       odds ? kCompetitionsSaveOddsCommand : kCompetitionsSaveCommand,
                       CompetitionsSaveSlots(ID, AccountID, gamesType, selected)));
}

}  // namespace zr::votes

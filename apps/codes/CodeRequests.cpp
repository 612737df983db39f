// Slots and replies of the access code requests.
#include "apps/codes/CodeRequests.h"

#include "apps/record/AccessPointValues.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::apps {
namespace {

// Builds the slot lists of the access code list and delete requests, sends them through SendLogged
// under one category and converts the replies. A list load goes from CodesListSlots to
// ReadCodesList, and CodesGridRows then turns the paged columns into display rows. A delete needs
// no column mapping and ends in ReadOperationReply.
QString Category() {
  return QStringLiteral("apps.codes");
}

// The order must match kListSlots, since each value is the position of its column there: Active is
// 4, and entry 4 of kListSlots is reply slot 8.
enum TListColumn : int { CodeID, Code, PhoneCode, Expiry, Active, Type, Disabled, Description };
// Reply slots of the columns above, in that order.
const std::vector<int> kListSlots{1, 2, 7, 5, 8, 4, 6, 3};

}  // namespace

const QStringList& CodeTypeEntries() {
  // The third entry holds its place so that "Votes" stays at index 3, the value of VoteCodes.
  static const QStringList entries{QStringLiteral("All"), QStringLiteral("Inquiry"), QString(),
                                   QStringLiteral("Votes")};
  return entries;
}

QStringList CodesListSlots(qint64 AccountID, int filter, int block) {
  QStringList slotList;
  // The buffer gets its size first, because the indexed writes below need existing elements.
  core::InitializeDataBuffer(slotList, 22);
  slotList[0] = QString::number(AccountID);
  slotList[1] = QString::number(filter);
  SetPagerBlock(slotList, block);
  return slotList;
}

QStringList CodeDeleteSlots(qint64 codeID, int filter) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, 12);
  slotList[0] = QString::number(codeID);
  slotList[1] = QString::number(filter);
  return slotList;
}

TPagedReply ReadCodesList(const core::Reply& reply) {
  return ReadPagedReply(reply, kListSlots);
}

std::vector<TGridRow> CodesGridRows(const TPagedReply& list) {
  std::vector<TGridRow> rows;
  const auto& c = list.Columns;
  for (int row = 0; row < list.Rows; ++row) {
    const std::optional<QString> active = FalseTrueText(c[Active][row]);
    const std::optional<QString> disabled = FalseTrueText(c[Disabled][row]);
    const std::optional<int> type = ReadIndex(c[Type][row], int(CodeTypeEntries().size()));
    // All three must be readable before they are dereferenced, as the type indexes
    // CodeTypeEntries. With five reply rows and a type of 7 in the third, the grid keeps the first
    // two.
    if (!active || !disabled || !type) break;
    // The code's identifier becomes the hidden key; the cells follow the order of
    // kCodesGridHeaders.
    rows.push_back({c[CodeID][row],
                    {c[Code][row], c[PhoneCode][row], c[Expiry][row], *active,
                     CodeTypeEntries()[*type], *disabled, c[Description][row]}});
  }
  return rows;
}

std::optional<TPagedReply> LoadCodesList(core::TServerObject& server, qint64 AccountID, int filter,
                                         int block) {
  const core::RequestResult result =
      SendLogged(server, Category(), kCodesListCommand, CodesListSlots(AccountID, filter, block));
  // A failed request gives no list at all, which differs from an answered list without rows.
  if (!result) return std::nullopt;
  return ReadCodesList(*result);
}

TOperationReply DeleteCode(core::TServerObject& server, qint64 codeID, int filter) {
  return ReadOperationReply(
      SendLogged(server, Category(), kCodeDeleteCommand, CodeDeleteSlots(codeID, filter)));
}

}  // namespace zr::apps

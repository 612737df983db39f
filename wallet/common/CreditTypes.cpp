// Credit type list and currency codes.
#include "wallet/common/CreditTypes.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::wallet {

// Builds, sends and reads the credit type request, and cuts currency codes out of list items.
// RequestCreditTypes sends the slots made here; its result then goes to ReadCreditTypes.
QStringList CreditTypesSlots(qint64 AccountID, const QString& Flag) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, 7);
  slotList[0] = QString::number(AccountID);
  slotList[1] = Flag;
  return slotList;
}

std::optional<TCreditTypes> ReadCreditTypes(const core::RequestResult& result) {
  if (!result || result->Size() == 0) return std::nullopt;
  // Slot 2 fills the IDs and slot 3 the names, in the order of the slot list.
  apps::TPagedReply group = apps::ReadColumnGroup(*result, 0, {2, 3});
  return TCreditTypes{std::move(group.Columns[0]), std::move(group.Columns[1])};
}

core::RequestResult RequestCreditTypes(core::TServerObject& server, qint64 AccountID,
                                       const QString& Flag) {
  return core::SendLogged(server, QStringLiteral("wallet"), kCreditTypesCommand,
                          CreditTypesSlots(AccountID, Flag));
}

QString CurrencyCode(const QString& item) {
  // A shorter item comes back whole, an empty one empty.
  return item.left(3);
}

}  // namespace zr::wallet

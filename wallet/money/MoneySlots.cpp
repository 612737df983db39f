// Shared helpers of the money requests.
#include "wallet/money/MoneySlots.h"

#include "core/wire/FieldLists.h"

namespace zr::wallet {

QStringList MoneySlots(int count) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, count);
  return slotList;
}

QString AlertPhoneTail(const QString& alertNumber) {
  return alertNumber.right(8);
}

}  // namespace zr::wallet

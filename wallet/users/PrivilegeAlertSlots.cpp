// Flag slots.
#include "wallet/users/PrivilegeAlertSlots.h"

namespace zr::wallet {

// Walks the one shared slot table to read a reply's flags, to write flags back as text and to find
// a slot's row, so all three follow the same order.
std::optional<TFlagValues> ReadFlags(const core::Reply& reply) {
  TFlagValues flags{};
  for (int row = 0; row < kFlagCount; ++row) {
    const int slot = kPrivilegeAlertSlots[row].Slot;
    if (!reply.Has(slot)) return std::nullopt;
    flags[row] = reply.Text(slot) == QLatin1String("1");
  }
  return flags;
}

void WriteFlags(QStringList& slotList, const TFlagValues& flags) {
  // The list must already reach slot 52, the table's highest.
  for (int row = 0; row < kFlagCount; ++row)
    slotList[kPrivilegeAlertSlots[row].Slot] =
        flags[row] ? QStringLiteral("1") : QStringLiteral("0");
}

int FlagRow(int slot) {
  for (int row = 0; row < kFlagCount; ++row)
    if (kPrivilegeAlertSlots[row].Slot == slot) return row;
  return -1;
}

}  // namespace zr::wallet

// The flag check boxes of a window, found by the names of the flag table, so
// both flag windows show and read the same slots alike.
#pragma once

#include <QCheckBox>
#include <array>

#include "wallet/users/PrivilegeAlertSlots.h"

namespace zr::wallet {

class TFlagBoxes final {
 public:
  explicit TFlagBoxes(QWidget* form);

  void Show(const TFlagValues& flags);
  TFlagValues Read() const;
  QCheckBox* AtSlot(int slot) const;
  // Every box but "Disabled" and "Root User", which each window rules itself.
  void SetEditable(bool editable);

 private:
  std::array<QCheckBox*, kFlagCount> boxes_{};
};

// A box the user cannot change; it still shows and reads as set or not.
void SetReadOnly(QCheckBox* box, bool readOnly);

}  // namespace zr::wallet

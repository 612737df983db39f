// Flag check boxes.
#include "wallet/users/windows/FlagBoxes.h"

namespace zr::wallet {

// Ties the check boxes of a form to the rows of the flag table: they are found by object name and
// captioned once, then shown and read by row. The form's setupUi must have run before, or there
// are no boxes to find.
TFlagBoxes::TFlagBoxes(QWidget* form) {
  for (int row = 0; row < kFlagCount; ++row) {
    const TPrivilegeAlertSlot& flag = kPrivilegeAlertSlots[row];
    boxes_[row] = form->findChild<QCheckBox*>(QLatin1String(flag.CheckBox));
    Q_ASSERT(boxes_[row]);
    boxes_[row]->setText(QString::fromLatin1(flag.Caption));
  }
}

void TFlagBoxes::Show(const TFlagValues& flags) {
  for (int row = 0; row < kFlagCount; ++row) boxes_[row]->setChecked(flags[row]);
}

TFlagValues TFlagBoxes::Read() const {
  TFlagValues flags{};
  for (int row = 0; row < kFlagCount; ++row) flags[row] = boxes_[row]->isChecked();
  return flags;
}

QCheckBox* TFlagBoxes::AtSlot(int slot) const {
  // A slot number is not an array index; FlagRow translates it, and a slot outside the table gives
  // null.
  const int row = FlagRow(slot);
  return row < 0 ? nullptr : boxes_[row];
}

void TFlagBoxes::SetEditable(bool editable) {
  for (int row = 0; row < kFlagCount; ++row) {
    const int slot = kPrivilegeAlertSlots[row].Slot;
    if (slot != kDisabledSlot && slot != kRootUserSlot) SetReadOnly(boxes_[row], !editable);
  }
}

void SetReadOnly(QCheckBox* box, bool readOnly) {
  box->setEnabled(!readOnly);
}

}  // namespace zr::wallet

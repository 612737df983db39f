// Settlement settings window.
#include "wallet/users/windows/SettlementSettings.h"

#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "ui_SettlementSettings.h"
#include "wallet/common/windows/ListWindowParts.h"

namespace zr::wallet {

// Shows the settlement form and wires its close controls and save button; no settings are read
// into it or sent from it.
TSettlementSettings::TSettlementSettings(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TSettlementSettings>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BOpen);
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("Settlements Settings"));
  connect(ui_->BOpen, &QPushButton::clicked, this, &TSettlementSettings::ActionSave);
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TSettlementSettings::~TSettlementSettings() = default;

void TSettlementSettings::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The same window object can be opened again after its switch was turned off, so the switch is
  // set back on at each show.
  ui_->SwitchClose->setChecked(true);
}

void TSettlementSettings::ActionSave() {
  ui_->ImageLoading->show();
  ui_->ImageLoading->hide();
}

}  // namespace zr::wallet

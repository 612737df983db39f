// Card recharge window. Card details stay only while the window shows: they
// are emptied on every show and close.
#include "wallet/money/windows/ACCountCreditCardRecharge.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "ui_ACCountCreditCardRecharge.h"

namespace zr::wallet {

// A modal card form that accepts digits only and wipes its fields at both ends of a showing.
// ShowRecharge blocks in exec, which leads to showEvent, and turning the close switch off goes
// through reject into done, where the second wipe happens.
TACCountCreditCardRecharge::TACCountCreditCardRecharge(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TACCountCreditCardRecharge>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BSave);
  core::windows::PrepareDialogWindow(this);
  resize(435, 369);
  const QRegularExpression digits(QStringLiteral("[0-9]*"));
  for (QLineEdit* edit :
       {ui_->EditCardNumber, ui_->EditExpiryMonth, ui_->EditExpiryYear, ui_->EditCSC})
    edit->setValidator(new QRegularExpressionValidator(digits, edit));
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TACCountCreditCardRecharge::~TACCountCreditCardRecharge() = default;

void TACCountCreditCardRecharge::ShowRecharge() {
  exec();
}

void TACCountCreditCardRecharge::showEvent(QShowEvent* event) {
  ClearCard();
  // Closing by the switch leaves it off, so it is turned on again; the handler ignores that
  // change.
  ui_->SwitchClose->setChecked(true);
  QDialog::showEvent(event);
}

// accept and reject both end in done, so one override covers either way out.
void TACCountCreditCardRecharge::done(int result) {
  ClearCard();
  QDialog::done(result);
}

void TACCountCreditCardRecharge::ClearCard() {
  // The search is recursive, so line edits nested in containers are emptied too.
  for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->clear();
}

}  // namespace zr::wallet

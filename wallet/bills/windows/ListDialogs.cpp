// The lists' dialogs: layouts only.
#include "wallet/bills/windows/ListDialogs.h"

#include <QCheckBox>
#include <QPushButton>

#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "ui_CurrencyExchange.h"
#include "ui_NewAccountCertification.h"
#include "ui_NewSMSMoney.h"
#include "ui_NewUserCertification.h"
#include "wallet/common/windows/ListWindowParts.h"

namespace zr::wallet {

// Shared constructor and modal run for dialogs that differ only in their generated form. The
// constructor builds the form, then wires whichever of the optional controls that form has.
// Execute() blocks in exec() and hands back result_. The template bodies live here, so other units
// link against the instantiations at the end.
template <class Form>
TListDialog<Form>::TListDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Form>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(ui_->TextTitle->text());
  // Looked up by name at run time, because a direct member access would not compile for a form
  // lacking this checkbox. setupUi() must already have created the children.
  if (auto* switchClose = findChild<QCheckBox*>(QStringLiteral("SwitchClose")))
    ConnectCloseControls(this, ui_->CornerButton3, switchClose);
  else
    connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  if (auto* cancel = findChild<QPushButton*>(QStringLiteral("BCancel")))
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Each of these dialogs has one action: certify, transfer or exchange.
  for (const char* action : {"BCertify", "BTransfer", "BExchange"})
    if (auto* button = findChild<QPushButton*>(QString::fromLatin1(action)))
      core::windows::SetEnterButton(this, button);
}

template <class Form>
TListDialog<Form>::~TListDialog() = default;

template <class Form>
bool TListDialog<Form>::Execute() {
  result_ = false;
  exec();
  return result_;
}

bool TNewUserCertification::Execute(qint64 CertificationID) {
  certificationID_ = CertificationID;
  return TListDialog::Execute();
}

// A further form needs a line here and a matching extern declaration in the header, or its users
// fail to link.
template class TListDialog<Ui::TCurrencyExchange>;
template class TListDialog<Ui::TNewSMSMoney>;
template class TListDialog<Ui::TNewAccountCertification>;
template class TListDialog<Ui::TNewUserCertification>;

}  // namespace zr::wallet

// The dialogs the exchange, SMS-money and certification lists open. The
// platform names no command for them yet, so they show their fields with the
// action disabled and never report an operation done.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TCurrencyExchange;
class TNewSMSMoney;
class TNewAccountCertification;
class TNewUserCertification;
}  // namespace Ui

namespace zr::wallet {

// Modal; true once the dialog carried out its operation.
template <class Form>
class TListDialog : public QDialog {
 public:
  explicit TListDialog(QWidget* parent = nullptr);
  ~TListDialog() override;

  bool Execute();
  Form& Ui() { return *ui_; }

 private:
  std::unique_ptr<Form> ui_;
  bool result_ = false;
};

using TCurrencyExchange = TListDialog<Ui::TCurrencyExchange>;
using TNewSMSMoney = TListDialog<Ui::TNewSMSMoney>;
using TNewAccountCertification = TListDialog<Ui::TNewAccountCertification>;

class TNewUserCertification final : public TListDialog<Ui::TNewUserCertification> {
 public:
  using TListDialog::TListDialog;
  // The certification of the list's chosen row.
  bool Execute(qint64 CertificationID);

 private:
  qint64 certificationID_ = 0;
};

extern template class TListDialog<Ui::TCurrencyExchange>;
extern template class TListDialog<Ui::TNewSMSMoney>;
extern template class TListDialog<Ui::TNewAccountCertification>;
extern template class TListDialog<Ui::TNewUserCertification>;

}  // namespace zr::wallet

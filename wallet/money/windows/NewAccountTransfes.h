// The "New Transfer" window: money sent to another account of the platform,
// protected by the financial code.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "core/windows/BusyState.h"
#include "wallet/common/CreditTypes.h"

namespace Ui {
class TNewAccountTransfes;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::wallet {

class TNewAccountTransfes final : public QDialog {
  Q_OBJECT

 public:
  explicit TNewAccountTransfes(QWidget* parent = nullptr);
  ~TNewAccountTransfes() override;

  // Modal; true when the platform accepted a transfer of this opening.
  bool DoTransfer();
  // Everything before the modal show: currencies filled, credit types asked.
  void Prepare();

  Ui::TNewAccountTransfes& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  qint64 ReceiverID() const { return receiverID_; }
  void ActionDoTransfer();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void ActionLoadCreditTypes();
  void ApplyCreditTypes(TCreditTypes types);
  void PickAccount();
  void Transferred(const apps::TOperationReply& reply);

  std::unique_ptr<Ui::TNewAccountTransfes> ui_;
  core::windows::TBusyState busy_;
  TCreditTypes creditTypes_;
  qint64 receiverID_ = 0;
  bool validated_ = false;
};

}  // namespace zr::wallet

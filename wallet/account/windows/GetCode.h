// The "Access Code" dialog: the platform checks the user's login or
// financial code before a protected window opens.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "core/neighbours/IWalletWindows.h"
#include "core/windows/BusyState.h"

namespace Ui {
class TGetCode;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::wallet {

class TGetCode final : public QDialog {
  Q_OBJECT

 public:
  // `openChange` opens the code change on a tab, above this dialog.
  explicit TGetCode(std::function<void(core::neighbours::TPasswordTab)> openChange,
                    QWidget* parent = nullptr);
  ~TGetCode() override;

  // 1 login code, 2 financial code; true once the platform granted access.
  bool AccessGranted(int CodeType);
  // Everything before the modal show.
  void Prepare(int CodeType);

  Ui::TGetCode& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  void CheckAccess();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void Checked(const apps::TOperationReply& reply);
  void OpenChange();

  std::unique_ptr<Ui::TGetCode> ui_;
  core::windows::TBusyState busy_;
  std::function<void(core::neighbours::TPasswordTab)> openChange_;
  int codeType_ = 0;
  bool validated_ = false;
};

}  // namespace zr::wallet

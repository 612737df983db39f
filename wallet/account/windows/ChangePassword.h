// The "Passwords" window: the login password or the financial code, changed
// on the tab that is active when "Change" is pressed.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "core/neighbours/IWalletWindows.h"
#include "core/windows/BusyState.h"

namespace Ui {
class TChangePassword;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::wallet {

class TChangePassword final : public QDialog {
  Q_OBJECT

 public:
  explicit TChangePassword(QWidget* parent = nullptr);
  ~TChangePassword() override;

  // Modal; without a tab the last one stays active (the financial one first).
  void Open(std::optional<core::neighbours::TPasswordTab> tab);
  void SelectTab(core::neighbours::TPasswordTab tab);

  Ui::TChangePassword& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  // "Change": checks the active tab's fields and sends its change.
  void ActionChange();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void ClearEdits();
  void Changed(const apps::TOperationReply& reply);

  std::unique_ptr<Ui::TChangePassword> ui_;
  core::windows::TBusyState busy_;
};

}  // namespace zr::wallet

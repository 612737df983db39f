// "General privileges and alerts": the account-wide privilege flags and
// alert switches, shown once loaded and saved all at once.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "core/windows/BusyState.h"
#include "wallet/users/PrivilegeAlertSlots.h"
#include "wallet/users/windows/FlagBoxes.h"

namespace Ui {
class TAccountPrivAndAlerts;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::wallet {

class TAccountPrivAndAlerts final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountPrivAndAlerts(QWidget* parent = nullptr);
  ~TAccountPrivAndAlerts() override;

  // Returns at once; the window shows, modal, when the flags came.
  void LoadAccountPrivAlertsInfos(qint64 AccountID);
  // "Save": every press sends one update.
  void ActionUpdate();
  bool Loading() const { return loads_ > 0; }
  bool Saving() const { return saving_.Busy(); }
  Ui::TAccountPrivAndAlerts& Form() { return *ui_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Loaded(const std::optional<TFlagValues>& flags);
  void Saved(const apps::TOperationReply& reply);

  std::unique_ptr<Ui::TAccountPrivAndAlerts> ui_;
  TFlagBoxes boxes_;
  core::windows::TBusyState saving_;
  qint64 accountID_ = 0;
  int loads_ = 0;  // the window may still be hidden: no indicator to ask
};

}  // namespace zr::wallet

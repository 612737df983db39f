// "Settlements Settings": the account's settlement settings as a form. The
// platform offers no load or save for it yet, so nothing is sent.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TSettlementSettings;
}

namespace zr::wallet {

class TSettlementSettings final : public QDialog {
  Q_OBJECT

 public:
  explicit TSettlementSettings(QWidget* parent = nullptr);
  ~TSettlementSettings() override;

  Ui::TSettlementSettings& Form() { return *ui_; }
  // "Save": nothing to send; the indicator shows and hides again so later
  // presses still work.
  void ActionSave();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TSettlementSettings> ui_;
};

}  // namespace zr::wallet

// Holds the QR sign-in window's place after the splash until that window is
// built: its name, its no-connection panel and closing the program.
#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "core/threads/InternetBanner.h"

namespace Ui {
class ClientMain1StandIn;
}

namespace zr::core::startup {

class TClientMain1StandIn final : public QWidget, public INoConnectionMark {
  Q_OBJECT

 public:
  explicit TClientMain1StandIn(QWidget* parent = nullptr);
  ~TClientMain1StandIn() override;

  void ShowNoConnectionMark() override;
  void HideNoConnectionMark() override;
  bool NoConnectionMarkVisible() const override;

  // One tick after the window closed, the program ends.
  QTimer TimerTerminate;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<Ui::ClientMain1StandIn> ui_;
};

}  // namespace zr::core::startup

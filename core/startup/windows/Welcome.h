// The splash window: first window of the program and its main window; its
// one-shot timer finishes the start.
#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "core/startup/StartupContext.h"

namespace Ui {
class Welcome;
}

namespace zr::core::startup {

class TZRActivityIndicator;

class TWelcome final : public QWidget, public ISplashWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 390;
  static constexpr int kHeight = 250;
  static constexpr int kTimerCreatesMs = 1000;

  explicit TWelcome(QWidget* parent = nullptr);
  ~TWelcome() override;

  // Enabled from creation; the start-up handles its single tick.
  QTimer TimerCreates;
  TZRActivityIndicator* ImageLoading() const;

  QTimer& CreatesTimer() override { return TimerCreates; }
  // Shows and starts the activity indicator.
  void StartLoading() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<Ui::Welcome> ui_;
};

}  // namespace zr::core::startup

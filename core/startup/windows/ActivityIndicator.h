// A circular activity indicator: a ring of dots turning while it runs.
#pragma once

#include <QTimer>
#include <QWidget>

namespace zr::core::startup {

class TZRActivityIndicator final : public QWidget {
  Q_OBJECT

 public:
  explicit TZRActivityIndicator(QWidget* parent = nullptr);

  void Start();
  void Stop();
  bool IsRunning() const { return timer_.isActive(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer timer_;
  int step_ = 0;
};

}  // namespace zr::core::startup

// The splash: borderless, centred, a drawn background; dragged by it like
// every window, and closing it ends the program.
#include "core/startup/windows/Welcome.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "core/startup/ProgramEnd.h"
#include "core/startup/windows/ActivityIndicator.h"
#include "ui_Welcome.h"

namespace zr::core::startup {

TWelcome::TWelcome(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ui_(std::make_unique<Ui::Welcome>()) {
  ui_->setupUi(this);
  setFixedSize(kWidth, kHeight);
  // Hidden until StartLoading, which TStartup calls from the splash timer's tick.
  ui_->ImageLoading->hide();
  // Counts from construction but can fire only once events are processed. TStartup::Create then
  // sets its own interval, which restarts the count, and connects the timeout.
  TimerCreates.setSingleShot(true);
  TimerCreates.setInterval(kTimerCreatesMs);
  TimerCreates.start();
}

TWelcome::~TWelcome() = default;

TZRActivityIndicator* TWelcome::ImageLoading() const {
  return ui_->ImageLoading;
}

void TWelcome::StartLoading() {
  ui_->ImageLoading->show();
  ui_->ImageLoading->Start();
}

void TWelcome::showEvent(QShowEvent* event) {
  resize(kWidth, kHeight);
  if (const QScreen* target = screen()) {
    const QRect area = target->availableGeometry();
    // Uses the constants, not the current size, to find the top left corner from the centre of the
    // free area.
    move(area.center() - QPoint(kWidth / 2, kHeight / 2));
  }
  QWidget::showEvent(event);
}

void TWelcome::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient background(0, 0, 0, height());
  background.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
  background.setColorAt(1, QColor(0x0b, 0x1f, 0x3a));
  painter.fillRect(rect(), background);
  painter.setPen(QColor(255, 255, 255, 60));
  // A one-pixel outline is drawn along the right and bottom edges of its rectangle, one pixel
  // outside it; without the adjustment those two sides would be cut off.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Only a close comes through here. TStartup hides the splash when the QR window appears; closing
// it instead would end the program at that point.
void TWelcome::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  EndProgram();  // the main window: closing it ends the program
}

}  // namespace zr::core::startup

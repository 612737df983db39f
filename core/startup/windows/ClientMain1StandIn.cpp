// The mark is the red PanelNoInternet above the window's content.
#include "core/startup/windows/ClientMain1StandIn.h"

#include <QCloseEvent>
#include <QScreen>

#include "core/startup/ProgramEnd.h"
#include "ui_ClientMain1StandIn.h"

namespace zr::core::startup {

TClientMain1StandIn::TClientMain1StandIn(QWidget* parent)
    : QWidget(parent, Qt::Window), ui_(std::make_unique<Ui::ClientMain1StandIn>()) {
  ui_->setupUi(this);
  TimerTerminate.setSingleShot(true);
  TimerTerminate.setInterval(1000);
  // Fires one second after a close, leaving the event loop running until then; a further close
  // restarts the second.
  connect(&TimerTerminate, &QTimer::timeout, this, [] { EndProgram(); });
}

TClientMain1StandIn::~TClientMain1StandIn() = default;

void TClientMain1StandIn::ShowNoConnectionMark() {
  ui_->PanelNoInternet->show();
}

void TClientMain1StandIn::HideNoConnectionMark() {
  ui_->PanelNoInternet->hide();
}

bool TClientMain1StandIn::NoConnectionMarkVisible() const {
  // True also while the window itself is hidden, as long as the panel was switched on.
  return !ui_->PanelNoInternet->isHidden();
}

void TClientMain1StandIn::showEvent(QShowEvent* event) {
  // Placed before the base handler and at each showing, so a window moved by hand is centred again
  // when it is next shown.
  if (const QScreen* target = screen())
    move(target->availableGeometry().center() - rect().center());
  QWidget::showEvent(event);
}

void TClientMain1StandIn::closeEvent(QCloseEvent* event) {
  // Needed because the shell keeps the program running when its windows close.
  TimerTerminate.start();
  QWidget::closeEvent(event);
}

}  // namespace zr::core::startup

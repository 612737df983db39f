// Drives modal dialogs from tests: runs an action once a new modal window
// is up, from inside the dialog's own event loop.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zr::test {

// Calls `act` with the first visible modal window that is not `notThis`.
inline void WhenModal(std::function<void(QWidget*)> act, QWidget* notThis = nullptr) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QPointer<QWidget> skip = notThis;
  QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act), skip, notThis] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == notThis || (skip && modal == skip.data())) return;
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start();
}

}  // namespace zr::test

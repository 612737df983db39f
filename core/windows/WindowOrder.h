// The order in which the program's windows last came to the front: shown,
// raised by the program, or activated (a window manager raises the window
// the user clicks). Windows hidden together are shown again in that order;
// hidden by a click (a minimise button), as they stood before that click
// brought its window forward.
#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace zr::core::windows {

// Watches the windows of the application it filters for.
class TWindowOrder final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// `windows` from the back to the front; those never seen come first, in the
// order given.
QList<QWidget*> BackToFront(QList<QWidget*> windows);

}  // namespace zr::core::windows

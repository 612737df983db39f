// Common window frame.
#include "core/windows/DialogChrome.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QWidget>

#include "core/windows/WindowDragger.h"
#include "core/windows/WindowGeometry.h"

namespace zr::core::windows {
namespace {

// Attaches at the show event, before the window can take a press.
class TDragOnShow final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (IsProgramWindow(widget)) DragByBackground(widget);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

TWindowDragger& SharedDragger() {
  static TWindowDragger dragger;
  return dragger;
}

void DragByBackground(QWidget* window) {
  SharedDragger().Attach(window);
}

void PrepareDialogWindow(QWidget* dialog) {
  dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  DragByBackground(dialog);
}

QObject* DragEveryWindow(QCoreApplication& app) {
  auto* watcher = new TDragOnShow(&app);
  app.installEventFilter(watcher);
  return watcher;
}

void SetMemoFontSize(QPlainTextEdit* memo, int fontSize) {
  if (fontSize <= 0) return;
  QFont font = memo->font();
  font.setPixelSize(fontSize);
  memo->setFont(font);
}

}  // namespace zr::core::windows

// Common window frame.
#include "core/windows/DialogChrome.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>
#include <array>

#include "core/windows/BorderRoom.h"
#include "core/windows/StyleNames.h"
#include "core/windows/WindowDragger.h"
#include "core/windows/WindowGeometry.h"

namespace zr::core::windows {
namespace {

constexpr auto kBorderStyle = "ZRWindowBorder";
constexpr int kBorderWidth = 1;
constexpr auto kBorderName = "OwnBorder";

// Four strips along the rim rather than one layer over the window, so that
// nothing repaints the whole window for a line.
class TOwnBorder final : public QObject {
 public:
  explicit TOwnBorder(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QString::fromLatin1(kBorderName));
    for (QPointer<QWidget>& edge : edges_) {
      edge = new QWidget(window);
      edge->setAttribute(Qt::WA_TransparentForMouseEvents);
      ApplyStyleName(edge, QString::fromLatin1(kBorderStyle));
    }
    Place();
    window->installEventFilter(this);
    if (window->testAttribute(Qt::WA_WState_Polished)) KeepRowsOffTheBorder(*window);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    if (event->type() == QEvent::Resize) Place();
    // Once its code has built the window, and again for rows the fit to the
    // screen made as it showed.
    if (event->type() == QEvent::Polish || event->type() == QEvent::Show)
      KeepRowsOffTheBorder(*window_);
    // Controls made later would lie over the line.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::Show)
      for (QWidget* edge : edges_)
        if (edge) edge->raise();
    return false;
  }

 private:
  void Place() {
    const int w = window_->width();
    const int h = window_->height();
    const std::array<QRect, 4> rims = {
        QRect(0, 0, w, kBorderWidth), QRect(0, h - kBorderWidth, w, kBorderWidth),
        QRect(0, 0, kBorderWidth, h), QRect(w - kBorderWidth, 0, kBorderWidth, h)};
    for (std::size_t i = 0; i < edges_.size(); ++i)
      if (edges_[i]) edges_[i]->setGeometry(rims[i]);
  }

  QWidget* window_;
  std::array<QPointer<QWidget>, 4> edges_;
};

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
  DrawOwnBorder(dialog);
}

void DrawOwnBorder(QWidget* window) {
  if (HasOwnBorder(*window)) return;
  new TOwnBorder(window);
}

bool HasOwnBorder(const QWidget& window) {
  return window.findChild<QObject*>(QString::fromLatin1(kBorderName), Qt::FindDirectChildrenOnly);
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

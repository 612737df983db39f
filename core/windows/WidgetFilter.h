// An application-wide event filter that looks at widgets only.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace zr::core::windows {

class TWidgetFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Never consumes: the rules that watch every widget only act beside Qt.
  virtual void WidgetEvent(QWidget* widget, QEvent* event) = 0;

 private:
  bool eventFilter(QObject* watched, QEvent* event) final {
    if (watched->isWidgetType()) WidgetEvent(static_cast<QWidget*>(watched), event);
    return false;
  }
};

}  // namespace zr::core::windows

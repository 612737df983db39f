// Lets a window be dragged by pressing on its background (frameless windows
// have no title bar to drag).
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace zr::core::windows {

class TWindowDragger final : public QObject {
  Q_OBJECT

 public:
  explicit TWindowDragger(QObject* parent = nullptr);

  // Installs the drag on a window once; a second call changes nothing.
  void Attach(QWidget* window);
  bool IsAttached(const QWidget* window) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> dragged_;
  QPoint grabOffset_;
};

}  // namespace zr::core::windows

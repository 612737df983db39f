// Clicks on the page's labels and frames, which have no clicked signal: a
// release of the left button over the control runs its handler.
#pragma once

#include <QObject>
#include <functional>
#include <map>

class QWidget;

namespace zr::social::page {

class TPageClicks final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  // The handler runs inside the page's guard.
  void On(QWidget* control, std::function<void()> handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::map<QObject*, std::function<void()>> handlers_;
};

}  // namespace zr::social::page

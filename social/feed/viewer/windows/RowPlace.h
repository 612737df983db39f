// A place in a layout for a row that sets its own height, as the social
// block does while its comments come and go: a layout would hold the row at
// one height, and the box around it would scroll over the wrong length.
#pragma once

#include <QPointer>
#include <QWidget>

namespace zr::social::feed::viewer {

class TRowPlace final : public QWidget {
  Q_OBJECT

 public:
  // Beside `row`, in its parent: the place is as high as the row, never less
  // than `least`, and shown while the row is; the row stands where the
  // layout puts the place, as wide as it.
  TRowPlace(QWidget& row, int least);
  ~TRowPlace() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void TakeRowHeight();
  void PlaceRow();

  QPointer<QWidget> row_;
  int least_;
};

}  // namespace zr::social::feed::viewer

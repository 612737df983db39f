// Lays its items left to right and wraps them into rows, like the home
// window's tile flow; hidden items take no room.
#pragma once

#include <QLayout>
#include <QList>

namespace zr::core::home {

class TFlowLayout final : public QLayout {
 public:
  explicit TFlowLayout(QWidget* parent = nullptr, int spacing = 10);
  ~TFlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // The height the items need at the rectangle's width; places them unless
  // only measuring.
  int Arrange(const QRect& rect, bool measureOnly) const;

  QList<QLayoutItem*> items_;
};

}  // namespace zr::core::home

// A balloon with a pointer on its top or bottom edge, for hints.
#pragma once

#include <QWidget>

namespace zr::core::windows {

class TCalloutRectangle final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPointerLength = 8;

  explicit TCalloutRectangle(QWidget* parent = nullptr);

  // The pointer sits on the top edge (or the bottom one), `offset` units from
  // the left edge.
  void SetPointer(bool atBottom, qreal offset);
  bool PointerAtBottom() const { return atBottom_; }
  qreal PointerOffset() const { return offset_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool atBottom_ = false;
  qreal offset_ = 7;
};

}  // namespace zr::core::windows

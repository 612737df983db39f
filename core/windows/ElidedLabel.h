// A one-line label that cuts a text too long for its room with "…" instead
// of widening its layout; text() keeps the whole text.
#pragma once

#include <QLabel>

namespace zr::core::windows {

class TElidedLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit TElidedLabel(QWidget* parent = nullptr);

  // The text as drawn in the label's present width.
  QString ShownText() const;
  // Room for the ellipsis alone: the layout decides how much of the text shows.
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zr::core::windows

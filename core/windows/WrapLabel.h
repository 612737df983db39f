// A several-line label that breaks at spaces, and anywhere in a word longer
// than its line, so a long unbroken text (a link, "WWWW…") wraps instead of
// widening its layout; text() keeps the whole text.
#pragma once

#include <QLabel>
#include <QStringList>

namespace zr::core::windows {

class TWrapLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit TWrapLabel(QWidget* parent = nullptr);

  // The text's lines as drawn in a contents width of `width`.
  QStringList Lines(int width) const;

  // The widest letter: the layout decides how many fit on a line.
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Left, top, right and bottom room around the text.
  QMargins Room() const;
};

}  // namespace zr::core::windows

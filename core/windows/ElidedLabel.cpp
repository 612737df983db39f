// Eliding label.
#include "core/windows/ElidedLabel.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace zr::core::windows {

// Draws its text on one line, cut on the right to the width inside its margins, while text() stays
// whole.
TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent) {
  setWordWrap(false);
}

QString TElidedLabel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize TElidedLabel::minimumSizeHint() const {
  const QMargins margins = contentsMargins();
  const int ellipsis = fontMetrics().horizontalAdvance(QChar(0x2026));
  // The smaller of the two, so a text narrower than the ellipsis asks only for its own width.
  return {std::min(ellipsis, fontMetrics().horizontalAdvance(text())) + margins.left() +
              margins.right(),
          QLabel::minimumSizeHint().height()};
}

void TElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  // Draws ShownText() afresh at each paint, so the cut follows every resize.
  style()->drawItemText(&painter, contentsRect(),
                        QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                        isEnabled(), ShownText(), foregroundRole());
}

}  // namespace zr::core::windows

// Wrapping label: one text layout serves the sizes and the drawing.
#include "core/windows/WrapLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace zr::core::windows {
namespace {

// A label's preferred line, as QLabel's own: about eighty letters.
constexpr int kPreferredLetters = 80;

// Lays `layout` out in lines of `width` from the top; returns the height used.
qreal LayOut(QTextLayout& layout, int width, Qt::Alignment alignment) {
  // Only the horizontal part goes into the option; paintEvent places the block vertically, from
  // the height returned here.
  QTextOption option(alignment & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // Callers take the room off first, so a narrow label can ask for zero or less; the line then
    // still gets a width of 1.
    line.setLineWidth(std::max(width, 1));
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  return height;
}

// QTextLayout breaks lines at the line separator, not at "\n".
QString LayoutText(QString text) {
  // One character replaces one character, so positions in the laid-out text are also valid in
  // text().
  return text.replace(u'\n', QChar::LineSeparator);
}

}  // namespace

TWrapLabel::TWrapLabel(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  // The layouts here take text() as it stands, so tags in it are shown as characters.
  setTextFormat(Qt::PlainText);
}

QMargins TWrapLabel::Room() const {
  return contentsMargins() + QMargins(margin(), margin(), margin(), margin());
}

QStringList TWrapLabel::Lines(int width) const {
  const QString text = LayoutText(this->text());
  QTextLayout layout(text, font());
  LayOut(layout, width, alignment());
  QStringList lines;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    // The line positions index the string given to the layout, so the pieces are cut from that
    // same string.
    lines << text.mid(line.textStart(), line.textLength());
  }
  return lines;
}

int TWrapLabel::heightForWidth(int width) const {
  const QMargins room = Room();
  QTextLayout layout(LayoutText(text()), font());
  // Measured with the same routine and inner width as paintEvent uses, so the reserved height
  // matches the drawn lines.
  const qreal height = LayOut(layout, width - room.left() - room.right(), alignment());
  return int(std::ceil(height)) + room.top() + room.bottom();
}

QSize TWrapLabel::minimumSizeHint() const {
  const QMargins room = Room();
  const QFontMetrics metrics = fontMetrics();
  // A text narrower than the widest letter needs only its own width: with a widest letter of 20
  // and a text of 12, the width is 12 plus the room.
  const int width = std::min(metrics.maxWidth(), metrics.horizontalAdvance(text()));
  return {width + room.left() + room.right(), metrics.height() + room.top() + room.bottom()};
}

QSize TWrapLabel::sizeHint() const {
  const QMargins room = Room();
  const QFontMetrics metrics = fontMetrics();
  // Unlike horizontalAdvance, this honours "\n", so a text of several lines counts by its widest
  // one.
  const int oneLine = int(std::ceil(metrics.boundingRect(QRect(), 0, text()).width()));
  // With letters averaging 7 wide the cap is 560: a text of 900 gets 560 and wraps, one of 300
  // stays at 300. The room is added after the cap, since heightForWidth takes it off again.
  const int width = std::min(oneLine, metrics.averageCharWidth() * kPreferredLetters) +
                    room.left() + room.right();
  return {width, heightForWidth(width)};
}

void TWrapLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const QRect box = rect() - Room();
  QTextLayout layout(LayoutText(text()), font());
  const qreal height = LayOut(layout, box.width(), alignment());
  qreal top = box.top();
  // In a box 60 high, a text of 40 starts 10 down when centred and 20 down at the bottom. A text
  // higher than the box gives a negative shift and starts above it.
  if (alignment() & Qt::AlignVCenter) top += (box.height() - height) / 2;
  if (alignment() & Qt::AlignBottom) top += box.height() - height;
  // An enabled label keeps the active colour even when its window is inactive.
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  layout.draw(&painter, QPointF(box.left(), top));
}

}  // namespace zr::core::windows

// Each picture is drawn on an 18-unit square, at one and two pixels a unit,
// so it stays sharp on a scaled screen.
#include "social/relations/notifications/windows/BarPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace zr::social::relations {
namespace {

// Draws the bar's icons in code, so no image files are needed. BarPicture collects one pixmap per
// scale; Drawn prepares the transparent surface, pen and brush, and the flow then picks the shape.
// The shape functions depend on that painter state and use the same coordinates at both scales.
constexpr qreal kStroke = 1.4;
const QColor kOutline(0x1f, 0x35, 0x50);
const QColor kBody(0xff, 0xff, 0xff);
const QColor kStarBody(0xf2, 0xc1, 0x4e);

void Star(QPainter& p) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart, alternate between the outer and inner radius. Starting at -90
    // degrees puts a point on top: i = 0 gives (9, 1.6). The centre lies at 9.6 because the lowest
    // points reach only about 6.5 units down, against 8 up.
    const qreal radius = i % 2 == 0 ? 8.0 : 3.4;
    const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
    star << QPointF(9 + radius * qCos(angle), 9.6 + radius * qSin(angle));
  }
  p.setBrush(kStarBody);
  p.drawPolygon(star);
}

void Bell(QPainter& p) {
  QPainterPath bell;
  bell.moveTo(3, 13.5);
  bell.cubicTo(5, 11.5, 4.5, 9, 4.8, 7.2);
  bell.cubicTo(5.3, 4.2, 7, 2.8, 9, 2.8);
  bell.cubicTo(11, 2.8, 12.7, 4.2, 13.2, 7.2);
  bell.cubicTo(13.5, 9, 13, 11.5, 15, 13.5);
  bell.closeSubpath();
  // The small circle comes first so that the bell's lower outline covers its top.
  p.drawEllipse(QPointF(9, 15.3), 1.6, 1.6);
  p.drawPath(bell);
}

void PersonAdded(QPainter& p) {
  QPainterPath shoulders;
  shoulders.moveTo(1.5, 16);
  shoulders.cubicTo(1.5, 11.5, 4, 10, 7, 10);
  shoulders.cubicTo(10, 10, 12.5, 11.5, 12.5, 16);
  shoulders.closeSubpath();
  p.drawPath(shoulders);
  p.drawEllipse(QPointF(7, 5.5), 3, 3);
  QPainterPath plus;
  plus.addRect(QRectF(13.5, 2, 2, 8));
  plus.addRect(QRectF(10.5, 5, 8, 2));
  // Merging the two bars gives one cross. Unmerged, their outlines would run through the middle,
  // and the default odd-even rule would leave the overlap unfilled.
  p.drawPath(plus.simplified());
}

void Tag(QPainter& p) {
  QPainterPath tag;
  tag.moveTo(2, 3.5);
  tag.lineTo(9, 2);
  tag.lineTo(16.5, 9.5);
  tag.lineTo(9.5, 16.5);
  tag.lineTo(2, 9);
  tag.closeSubpath();
  p.drawPath(tag);
  p.drawEllipse(QPointF(6, 6), 1.3, 1.3);
}

void Bubble(QPainter& p) {
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(1.5, 2.5, 15, 10), 3, 3);
  QPainterPath tail;
  tail.moveTo(5, 12);
  tail.lineTo(4.5, 16.5);
  tail.lineTo(9, 12);
  // The tail starts at 12, inside the bubble's lower edge at 12.5, so the union is one shape with
  // no line between them.
  p.drawPath(bubble.united(tail));
}

QPixmap Drawn(TFlow flow, int scale) {
  QPixmap picture(kBarPictureSide * scale, kBarPictureSide * scale);
  // Set before the painter opens, this lets the 36-pixel picture of scale 2 still measure 18
  // units, so the shapes need no scaling of their own.
  picture.setDevicePixelRatio(scale);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kOutline, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kBody);
  switch (flow) {
    case TFlow::Sponsors:
      Star(p);
      break;
    case TFlow::Invitations:
      PersonAdded(p);
      break;
    case TFlow::Sales:
      Tag(p);
      break;
    case TFlow::Chats:
      Bubble(p);
      break;
    case TFlow::Notifications:
    case TFlow::None:
      Bell(p);
      break;
  }
  return picture;
}

}  // namespace

QIcon BarPicture(TFlow flow) {
  QIcon icon;
  // With both sizes in the icon, Qt can choose the one that suits the screen's pixel ratio.
  for (int scale : {1, 2}) icon.addPixmap(Drawn(flow, scale));
  return icon;
}

}  // namespace zr::social::relations

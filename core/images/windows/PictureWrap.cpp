// Fit and Center are painted here because a label itself only stretches;
// the label keeps the original bitmap, so readers of its picture see it whole.
#include "core/images/windows/PictureWrap.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <typeinfo>

namespace zr::core::windows {
namespace {

constexpr char kWrapProperty[] = "WrapMode";
constexpr char kPainterName[] = "PictureWrapPainter";

void DrawFrame(QLabel* label, QPainter& painter) {
  QStyleOptionFrame frame;
  frame.initFrom(label);
  frame.rect = label->frameRect();
  frame.frameShape = label->frameShape();
  frame.lineWidth = label->lineWidth();
  frame.midLineWidth = label->midLineWidth();
  if (label->frameShadow() == QFrame::Sunken) frame.state |= QStyle::State_Sunken;
  if (label->frameShadow() == QFrame::Raised) frame.state |= QStyle::State_Raised;
  label->style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, label);
}

// Draws the picture for the wraps a label cannot draw itself.
class TWrapPainter final : public QObject {
 public:
  explicit TWrapPainter(QLabel* label) : QObject(label) {
    setObjectName(QLatin1String(kPainterName));
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label || event->type() != QEvent::Paint) return false;
    // A label class of its own may draw its picture itself (the viewer's zoom).
    if (typeid(*label) != typeid(QLabel)) return false;
    const TPictureWrap wrap = PictureWrap(label);
    const QPixmap picture = label->pixmap();
    if ((wrap != TPictureWrap::Fit && wrap != TPictureWrap::Center) || picture.isNull())
      return false;
    QPainter painter(label);
    DrawFrame(label, painter);
    const QRect area = label->contentsRect();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize size = picture.deviceIndependentSize().toSize();
    painter.drawPixmap(WrappedPictureRect(size, area, wrap), picture);
    return true;
  }
};

// A form's label told to scale its picture is fitted at its first paint: only
// a label named Stretch keeps stretching.
class TShapeKeeper final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* label = qobject_cast<QLabel*>(watched);
    if (label && label->hasScaledContents() && PictureWrap(label) != TPictureWrap::Stretch)
      SetPictureWrap(label, PictureWrap(label));
    return false;
  }
};

}  // namespace

void SetPictureWrap(QLabel* label, TPictureWrap wrap) {
  label->setProperty(kWrapProperty, int(wrap));
  label->setScaledContents(wrap == TPictureWrap::Stretch);
  if (!label->findChild<QObject*>(QLatin1String(kPainterName), Qt::FindDirectChildrenOnly))
    label->installEventFilter(new TWrapPainter(label));
  label->update();
}

TPictureWrap PictureWrap(const QLabel* label) {
  const QVariant wrap = label->property(kWrapProperty);
  if (wrap.isValid()) return TPictureWrap(wrap.toInt());
  return label->hasScaledContents() ? TPictureWrap::Fit : TPictureWrap::Original;
}

QObject* KeepPictureShapes(QCoreApplication& app) {
  auto* keeper = new TShapeKeeper(&app);
  app.installEventFilter(keeper);
  return keeper;
}

QRect WrappedPictureRect(QSize picture, const QRect& area, TPictureWrap wrap) {
  if (wrap == TPictureWrap::Stretch) return area;
  if (wrap == TPictureWrap::Fit && !picture.isEmpty())
    picture = picture.scaled(area.size(), Qt::KeepAspectRatio);
  QRect drawn(QPoint(), picture);
  drawn.moveCenter(area.center());
  return drawn;
}

}  // namespace zr::core::windows

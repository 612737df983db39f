// Each picture control shows a plain picture of each shape for a moment, as
// the window's own picture would be drawn, then gets its own back.
#include "tools/window-shots/PictureShapeCheck.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

namespace zr::shots {
namespace {

// The picture controls that stretch their picture over themselves, and why:
// each is named by the row or form it sits in (class or object name) and its
// own name (or the start of it).
struct TStretched {
  const char* Form;
  const char* Control;
  const char* Why;
};
constexpr TStretched kStretched[] = {
    {"TDataRepeaterPhoto", "Photo", "the page's Photos tiles fill their tile"},
    {"TDataRepeaterAdsLeft", "Photo", "the left ads column's large ads fill their box"},
    {"TIconGroup", "Image1Proto", "an album tile's small pictures fill their square"},
    {"TIconGroup", "Image2Proto", "an album tile's small pictures fill their square"},
    {"TIconGroup", "Image3Proto", "an album tile's small pictures fill their square"},
    {"TIconGroup", "Image4Proto", "an album tile's small pictures fill their square"},
    {"TActorRowForm", "ImageCommon", "an actor row's common relations fill their square"},
    {"TDataRepeaterConnection", "ImageOnlineStatusProto", "a toast's online mark fills its dot"},
    {"TDataRepeaterSocialActitity", "ImageDisplay", "a feed item's pictures in view fill it"},
};

constexpr QRgb kInk = qRgb(255, 0, 255);
constexpr int kSmallest = 12;

bool InForm(const QWidget* control, const char* form) {
  for (const QWidget* w = control; w; w = w->parentWidget())
    if (w->objectName() == QLatin1String(form) ||
        QString::fromLatin1(w->metaObject()->className())
            .endsWith(QStringLiteral("::") + QLatin1String(form)))
      return true;
  return false;
}

bool StretchesByDesign(const QLabel* label) {
  for (const TStretched& s : kStretched)
    if (label->objectName().startsWith(QLatin1String(s.Control)) && InForm(label, s.Form))
      return true;
  return false;
}

bool IsPictureControl(const QLabel* label) {
  return label->isVisible() && label->width() >= kSmallest && label->height() >= kSmallest &&
         (!label->pixmap().isNull() || label->hasScaledContents() ||
          label->property("WrapMode").isValid());
}

// A plain picture of `across`:`down` that fits well inside the control, so a
// centred one is drawn whole.
QPixmap Plain(const QLabel* label, int across, int down) {
  const QSize room = label->contentsRect().size() * 3 / 4;
  const int unit = std::max(2, std::min(room.width() / across, room.height() / down));
  QPixmap picture(across * unit, down * unit);
  picture.fill(QColor::fromRgb(kInk));
  return picture;
}

// The box of the picture's pixels in the control as drawn.
QRect Drawn(QLabel* label) {
  const QImage shot = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QRect box;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb p = shot.pixel(x, y);
      if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) > 200) box |= QRect(x, y, 1, 1);
    }
  return box;
}

QString ShapeFault(QLabel* label, int across, int down) {
  label->setPixmap(Plain(label, across, down));
  const QRect box = Drawn(label);
  // Within a pixel of the picture's own ratio.
  if (!box.isEmpty() && std::abs(box.height() * across - box.width() * down) <= across) return {};
  return QStringLiteral("%1 (%2x%3 in %4) draws a %5:%6 picture %7x%8")
      .arg(label->objectName())
      .arg(label->width())
      .arg(label->height())
      .arg(QString::fromLatin1(label->parentWidget()->metaObject()->className()))
      .arg(across)
      .arg(down)
      .arg(box.width())
      .arg(box.height());
}

}  // namespace

QStringList PictureShapeFaults(QWidget& window) {
  QStringList faults;
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (!IsPictureControl(label) || StretchesByDesign(label)) continue;
    const QPixmap own = label->pixmap();
    const QString text = label->text();
    // The keyboard's ring covers a focused picture's edges: measure the picture alone.
    const bool focused = label->hasFocus();
    if (focused) label->clearFocus();
    for (const QString& fault : {ShapeFault(label, 4, 3), ShapeFault(label, 3, 4)})
      if (!fault.isEmpty()) faults << fault;
    if (focused) label->setFocus(Qt::OtherFocusReason);
    if (own.isNull())
      label->setText(text);
    else
      label->setPixmap(own);
  }
  return faults;
}

}  // namespace zr::shots

// A container draws no more than a background, which may run under the line;
// a label or check box shows its text, any other control the whole of itself.
#include "tools/window-shots/BorderCheck.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include "core/windows/BorderRoom.h"
#include "core/windows/DialogChrome.h"

namespace zr::shots {
namespace {

bool IsContainer(const QWidget& widget) {
  const QByteArray kind = widget.metaObject()->className();
  return kind == "QWidget" || kind == "QFrame" || kind == "QScrollArea" ||
         kind == "QStackedWidget" || kind == "QSplitter" || kind == "QGroupBox";
}

// What a label or a check box shows of itself: its text where its alignment
// puts it; empty when it shows nothing.
QRect ContentOf(const QWidget& control) {
  const auto* label = qobject_cast<const QLabel*>(&control);
  const bool mark =
      qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control);
  if (!label && !mark) return control.rect();
  if (label && label->text().isEmpty() && label->pixmap().isNull()) return {};
  const Qt::Alignment alignment = label ? label->alignment() : Qt::AlignLeft | Qt::AlignVCenter;
  const QRect room = label ? label->contentsRect() : control.rect();
  return QStyle::alignedRect(control.layoutDirection(), alignment,
                             control.sizeHint().boundedTo(room.size()), room);
}

// The part of `shown` (in the control's coordinates) its ancestors let show,
// in the window's coordinates.
QRect InWindow(const QWidget& control, QRect shown, const QWidget& window) {
  for (const QWidget* w = &control; w != &window; w = w->parentWidget()) {
    shown.translate(w->pos());
    shown &= w->parentWidget()->rect();
  }
  return shown;
}

}  // namespace

QStringList OnTheBorder(const QWidget& window) {
  if (!core::windows::HasOwnBorder(window)) return {};
  const int clear = core::windows::kBorderClearance;
  const QRect inside = window.rect().adjusted(clear, clear, -clear, -clear);
  QStringList faults;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->window() != &window || !control->isVisibleTo(&window) || IsContainer(*control))
      continue;
    const QRect shown = InWindow(*control, ContentOf(*control), window);
    if (shown.isEmpty() || inside.contains(shown)) continue;
    faults << QStringLiteral("%1 at %2,%3 %4x%5 within %6 px of the border of a %7x%8 window")
                  .arg(control->objectName().isEmpty()
                           ? QString::fromLatin1(control->metaObject()->className())
                           : control->objectName())
                  .arg(shown.x())
                  .arg(shown.y())
                  .arg(shown.width())
                  .arg(shown.height())
                  .arg(clear)
                  .arg(window.width())
                  .arg(window.height());
  }
  return faults;
}

}  // namespace zr::shots

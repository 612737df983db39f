// The window's own focused control is read, not the application's: an
// offscreen window may not be the active one yet.
#include "tools/window-shots/OpeningKeyboardCheck.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <utility>

#include "core/windows/OpeningKeyboard.h"

namespace zr::shots {
namespace {

// Windows of the table that open with the keyboard elsewhere, and why.
const std::pair<const char*, const char*> kOpenElsewhere[] = {
    {"notifications",
     "the centre is no window: its entry opens a flow, whose click takes the "
     "keyboard to the flow's list as a user's does"},
    {"notifications-invitations", "as notifications"},
    {"floating-icon",
     "the restore picture is what the icon is for; it takes the keyboard when "
     "the icon shows"},
    {"social-chrome", "the table presses the header's buttons to shoot them pressed"},
};

// Windows of the table that open with a box scrolled down, and why.
const std::pair<const char*, const char*> kScrolledDown[] = {
    {"photo-uploader",
     "each file added scrolls its rows to the last one; the fields above them stay in view"},
    {"photo-uploader-album", "as photo-uploader"},
    {"social-panels", "the table scrolls the left column down to shoot its panels"},
    {"social-chrome", "the table scrolls the feed down to shoot its pictures released"},
};

bool Listed(const auto& table, const QString& name) {
  for (const auto& [window, why] : table)
    if (name == QLatin1String(window)) return true;
  return false;
}

bool OpensElsewhere(const QString& name) {
  return Listed(kOpenElsewhere, name);
}

QString NameOf(const QWidget* w) {
  return w ? QStringLiteral("%1/%2").arg(QString::fromLatin1(w->metaObject()->className()),
                                         w->objectName())
           : QStringLiteral("(none)");
}

// Opening, keyboard and all, leaves every box at its top.
QStringList ScrolledAway(QWidget& window, const QString& name) {
  if (Listed(kScrolledDown, name)) return {};
  QStringList faults;
  for (const QAbstractScrollArea* box : window.findChildren<QAbstractScrollArea*>()) {
    const QScrollBar* bar = box->verticalScrollBar();
    if (box->isVisible() && bar->value() != bar->minimum())
      faults << QStringLiteral("opens with %1 scrolled down by %2 of %3")
                    .arg(NameOf(box))
                    .arg(bar->value() - bar->minimum())
                    .arg(bar->maximum() - bar->minimum());
  }
  return faults;
}

// As drawn: the control's rectangle inside what every box above it shows.
bool Drawn(const QWidget* control) {
  for (const QWidget* p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
    const auto* box = qobject_cast<const QAbstractScrollArea*>(p);
    if (!box || !box->viewport()->isAncestorOf(control)) continue;
    const QRect at(control->mapTo(box->viewport(), QPoint()), control->size());
    if (!box->viewport()->rect().contains(at)) return false;
  }
  return true;
}

}  // namespace

QStringList OpeningKeyboardFaults(QWidget& window, const QString& name) {
  QStringList faults = ScrolledAway(window, name);
  if (OpensElsewhere(name)) return faults;
  QWidget* expected = core::windows::OpeningStop(&window, &Drawn);
  QWidget* focused = window.focusWidget();
  // A control that hands its keyboard to a part of its own (a list's field).
  if (!expected || focused == expected || (focused && expected->isAncestorOf(focused)))
    return faults;
  return faults << QStringLiteral("opens on %1, not on %2%3")
                       .arg(NameOf(focused), NameOf(expected),
                            focused && core::windows::InWindowHeader(focused)
                                ? QStringLiteral(" (it is in the header)")
                                : QString());
}

}  // namespace zr::shots

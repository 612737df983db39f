// The window's own focused control is read, not the application's: an
// offscreen window may not be the active one yet.
#include "tools/window-shots/OpeningKeyboardCheck.h"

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

bool OpensElsewhere(const QString& name) {
  for (const auto& [window, why] : kOpenElsewhere)
    if (name == QLatin1String(window)) return true;
  return false;
}

QString NameOf(const QWidget* w) {
  return w ? QStringLiteral("%1/%2").arg(QString::fromLatin1(w->metaObject()->className()),
                                         w->objectName())
           : QStringLiteral("(none)");
}

}  // namespace

QStringList OpeningKeyboardFaults(QWidget& window, const QString& name) {
  if (OpensElsewhere(name)) return {};
  QWidget* expected = core::windows::OpeningStop(&window);
  QWidget* focused = window.focusWidget();
  // A control that hands its keyboard to a part of its own (a list's field).
  if (!expected || focused == expected || (focused && expected->isAncestorOf(focused))) return {};
  return {QStringLiteral("opens on %1, not on %2%3")
              .arg(NameOf(focused), NameOf(expected),
                   focused && core::windows::InWindowHeader(focused)
                       ? QStringLiteral(" (it is in the header)")
                       : QString())};
}

}  // namespace zr::shots

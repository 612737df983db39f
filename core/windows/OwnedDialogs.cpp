// A dialog's own dialogs come after it among its owner's children: walked
// from the end, the one in front closes before the one under it.
#include "core/windows/OwnedDialogs.h"

#include <QDialog>
#include <QList>
#include <QPointer>

namespace zr::core::windows {

void HideWithOwnedDialogs(QWidget* window) {
  QList<QPointer<QDialog>> owned;
  for (QDialog* dialog : window->findChildren<QDialog*>()) owned << dialog;
  // A rejected dialog may free others it owns.
  for (auto dialog = owned.rbegin(); dialog != owned.rend(); ++dialog)
    if (*dialog && (*dialog)->isVisible() && (*dialog)->isModal()) (*dialog)->reject();
  window->hide();
}

}  // namespace zr::core::windows

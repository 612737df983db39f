// Named like the window it stands for: the global's name is the class name
// without its "T".
#include "core/startup/windows/StandInWindow.h"

#include "core/login/Login.h"

namespace zr::core::startup {

TStandInWindow::TStandInWindow(const QString& className, QWidget* parent)
    : QWidget(parent, Qt::Window), className_(className) {
  setObjectName(className.startsWith('T') ? className.mid(1) : className);
  setWindowTitle(objectName());
}

void TStandInWindow::ActionMessagesExecute() {
  Login().Messages().ConsumeReady(this, [](const TZRMessagesQueue&) { return true; });
}

}  // namespace zr::core::startup

// Qt does not let exceptions cross its event dispatch: they stop here.
#include "app/ZRApplication.h"

TZRApplication::TZRApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TZRApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    handlerFailed_ = true;
    exit(1);
    return false;
  }
}

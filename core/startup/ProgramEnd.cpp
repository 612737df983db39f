/*
 * Stops the running event loop, which makes its exec() return 0 to the caller.
 */
#include "core/startup/ProgramEnd.h"

#include <QCoreApplication>

namespace zr::core::startup {

void EndProgram() {
  QCoreApplication::exit(0);
}

}  // namespace zr::core::startup

// Finds the database switch on the run's service object.
#include "script/services/ActiveDatabase.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

IActiveDatabase& ActiveDatabaseOf(interp::TRunState& Compiler) {
  auto* switcher = dynamic_cast<IActiveDatabase*>(Compiler.ServerObjectLight);
  if (!switcher) throw interp::EZRException(QStringLiteral("No database for this run"));
  return *switcher;
}

}  // namespace zr::builtins

// Finds the Bluetooth printing on the run's service object.
#include "script/services/BluetoothPrinting.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

IBluetoothPrinting& BluetoothPrintingOf(interp::TRunState& Compiler) {
  if (!Compiler.ServerObjectLight)
    throw interp::EZRException(QStringLiteral("No service object for this run"));
  auto* printing = dynamic_cast<IBluetoothPrinting*>(Compiler.ServerObjectLight);
  if (!printing) throw interp::EZRException(QStringLiteral("No Bluetooth printing for this run"));
  return *printing;
}

}  // namespace zr::builtins

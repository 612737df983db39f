// Registers the device tables and reports their caught failures.
#include "script/builtins/devices/DeviceBuiltins.h"

#include "script/builtins/devices/DeviceRows.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"

namespace zr::builtins {

// Turns the exception being handled into a quoted "0. " answer for the script, and adds the rows
// of the serial and receipt-printer tables to the registry.
void ReportDeviceFailure(TBuiltinCall& Call, const QString& Category) {
  const QString message = CurrentException().Message;
  Call.Result.ResultString = QStringLiteral("0. \"") + message + u'"';
  // Without a runtime layer the script still gets its answer; only the log entry is skipped.
  if (interp::IRuntimeLayer* layer = Call.Compiler.Host().RuntimeLayer)
    layer->LogObjectAdd(Category, message, 5, -1);
}

void RegisterDeviceBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, ComPortRows());
  RegisterRows(Registry, ReceiptPrinterRows());
}

}  // namespace zr::builtins

// The service object's Bluetooth receipt printing, as the print-job built-ins call it. Each
// operation answers in a fresh result; a printer that cannot be reached raises.
#pragma once

#include <QString>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

class IBluetoothPrinting {
 public:
  virtual ~IBluetoothPrinting() = default;
  virtual interp::TAllResultTypeExtended BTPrintText(const QString& PrintText,
                                                     const QString& PrinterName) = 0;
  virtual interp::TAllResultTypeExtended BTAddCommand(const QString& Command,
                                                      const QString& PrinterName) = 0;
  virtual interp::TAllResultTypeExtended BTPrintBarCode(const QString& BarcodeTypes,
                                                        const QString& Data,
                                                        const QString& PrinterName) = 0;
  virtual interp::TAllResultTypeExtended BTPrintImage(const QString& FileName,
                                                      const QString& PrinterName, int Width,
                                                      int Heigth) = 0;
};

// Raises EZRException when the run has no service object or it prints on no Bluetooth printer.
IBluetoothPrinting& BluetoothPrintingOf(interp::TRunState& Compiler);

}  // namespace zr::builtins

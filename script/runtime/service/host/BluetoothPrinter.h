// Receipt printing on paired Bluetooth ESC/POS printers: the printer (one connection per
// transmission) and the service object's five print operations.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/bluetooth/BluetoothLink.h"
#include "script/interpreter/Errors.h"
#include "script/interpreter/ResultRecord.h"

namespace zr::runtime {

class EBluetoothPrinter final : public interp::EZRException {
 public:
  using EZRException::EZRException;
};

class TBluetoothPrinter {
 public:
  explicit TBluetoothPrinter(std::shared_ptr<bluetooth::IBluetoothLink> Link)
      : link_(std::move(Link)) {}

  // Both raise EBluetoothPrinter: no paired device of exactly that name, no socket, no connection.
  void Imprimir(const QString& ATexto);  // sent as UTF-8
  void ImprimirByte(const QByteArray& ATexto);
  QStringList PairedNames() const;

  QString FPrinterName;

 private:
  std::shared_ptr<bluetooth::IBluetoothLink> link_;
};

// The printer object and the device names of a service object, made on first use.
class TBluetoothPrinting {
 public:
  // The print operations raise the transmission's error with its message.
  interp::TAllResultTypeExtended BTPrintText(const QString& PrintText, const QString& PrinterName);
  interp::TAllResultTypeExtended BTAddCommand(const QString& Command, const QString& PrinterName);
  interp::TAllResultTypeExtended BTPrintBarCode(const QString& BarcodeTypes, const QString& Data,
                                                const QString& PrinterName);
  interp::TAllResultTypeExtended BTPrintImage(const QString& FileName, const QString& PrinterName,
                                              int Width, int Heigth);
  void BTLoadDevices();

  std::unique_ptr<TBluetoothPrinter> FBTPrinter;
  std::unique_ptr<QStringList> FBTPrinterDevices;

 private:
  // The common frame: false with ResultString set when the call cannot go on.
  bool Ready(interp::TAllResultTypeExtended& Result, const QString& PrinterName,
             const QString& Payload, const char* EmptyPayload);
  void Transmit(const QByteArray& Bytes);
};

// The bytes of a named printer command, or the text itself for any other name.
QByteArray EscPosCommandBytes(const QString& Command);

}  // namespace zr::runtime

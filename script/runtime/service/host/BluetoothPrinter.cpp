// Finding the paired printer, sending, and the print operations' common frame.
#include "script/runtime/service/host/BluetoothPrinter.h"

#include <QHash>

#include "platform/settings/ScriptFolders.h"
#include "script/runtime/service/host/EscPosBitmap.h"

namespace zr::runtime {
namespace {

// Prints text, named commands, bar codes and images on a paired Bluetooth printer by turning each
// into ESC/POS bytes. Every print operation first passes a common check, which creates the printer
// object on first use, looks the name up in the cached device list and stores it in the printer;
// only then may bytes be transmitted. The transmission lists the paired devices afresh and sends
// to the one with the stored name. Bad arguments come back as a message in the result record,
// while transmission errors are raised as exceptions.
QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray out;
  // Appending one char at a time keeps zero bytes, as in 1B 45 00; a QByteArray made from a plain
  // C string would end before the first zero.
  for (int v : values) out += char(v);
  return out;
}

// The number goes into the bar code command as its type byte. The lookup is case-sensitive and
// falls back to 4, so "EAN_13" gives 2, while "ean_13" or an unknown type is printed as CODE_39.
int BarcodeSystem(const QString& type) {
  static const QHash<QString, int> kSystems{{"UPC_A", 0},  {"UPC_E", 1},   {"EAN_13", 2},
                                            {"EAN_8", 3},  {"CODE_39", 4}, {"ITF", 5},
                                            {"CODABAR", 6}};
  return kSystems.value(type, 4);
}

}  // namespace

QByteArray EscPosCommandBytes(const QString& Command) {
  static const QHash<QString, QByteArray> kCommands{
      {"escNewLine", Bytes({0x0A})},
      {"escUnerlineOn", Bytes({0x1B, 0x2D, 0x01})},
      {"escUnerlineOnx2", Bytes({0x1B, 0x2D, 0x02})},
      {"escUnerlineOff", Bytes({0x1B, 0x2D, 0x00})},
      {"escBoldOn", Bytes({0x1B, 0x45, 0x01})},
      {"escBoldOff", Bytes({0x1B, 0x45, 0x00})},
      {"escNegativeOn", Bytes({0x1D, 0x42, 0x01})},
      {"escNegativeOff", Bytes({0x1D, 0x42, 0x00})},
      {"esc8CpiOn", Bytes({0x1D, 0x21, 0x10})},
      {"esc8CpiOff", Bytes({0x1D, 0x21, 0x00})},
      {"esc16Cpi", Bytes({0x1B, 0x4D, 0x30})},
      {"esc20Cpi", Bytes({0x1B, 0x4D, 0x31})},
      {"escReset", Bytes({0x1B, 0x40})},
      {"escFeedAndCut", Bytes({0x1D, 0x56, 0x41})},
      {"escAlignLeft", Bytes({0x1B, 0x61, 0x30})},
      {"escAlignCenter", Bytes({0x1B, 0x61, 0x31})},
      {"escAlignRight", Bytes({0x1B, 0x61, 0x32})},
  };
  // Names match by exact case. "escBoldOn" becomes the bytes 1B 45 01, while "escboldon" is no
  // known name and goes out as its nine letters. This fallback also lets a script pass a raw
  // control sequence as the command.
  const auto found = kCommands.constFind(Command);
  return found != kCommands.cend() ? *found : Command.toUtf8();
}

void TBluetoothPrinter::Imprimir(const QString& ATexto) {
  ImprimirByte(ATexto.toUtf8());
}

void TBluetoothPrinter::ImprimirByte(const QByteArray& ATexto) {
  // The list is kept in a local because target points into it; it must stay alive and unchanged
  // until Send has returned.
  const std::vector<bluetooth::TPairedDevice> devices = link_->PairedDevices();
  const bluetooth::TPairedDevice* target = nullptr;
  for (const bluetooth::TPairedDevice& device : devices)
    if (device.Name == FPrinterName) target = &device;  // the last of that name
  if (!target)
    throw EBluetoothPrinter(QStringLiteral("Printing \"") + FPrinterName +
                            QStringLiteral("\" encountered an error."));
  // Returning normally means the link reported Sent; the callers rely on this when they set their
  // success flag after the call.
  switch (link_->Send(*target, ATexto)) {
    case bluetooth::TSendOutcome::Sent:
      return;
    case bluetooth::TSendOutcome::NoSocket:
      throw EBluetoothPrinter(QStringLiteral(" bluetooth socket error."));
    case bluetooth::TSendOutcome::NotConnected:
      throw EBluetoothPrinter(
          QStringLiteral("Unable to establish a connection with your Bleutooth."));
  }
}

QStringList TBluetoothPrinter::PairedNames() const {
  QStringList names;
  for (const bluetooth::TPairedDevice& device : link_->PairedDevices()) names << device.Name;
  return names;
}

void TBluetoothPrinting::BTLoadDevices() {
  // The list object is made once and then refilled in place. Without a printer object there is no
  // link to ask, so the list becomes empty rather than staying null.
  if (!FBTPrinterDevices) FBTPrinterDevices = std::make_unique<QStringList>();
  *FBTPrinterDevices = FBTPrinter ? FBTPrinter->PairedNames() : QStringList();
}

// Checks run from cheap to costly: both texts are tested before Bluetooth is touched.
// ResultBoolean is left alone here, so a caller that reports it must set it to false beforehand.
bool TBluetoothPrinting::Ready(interp::TAllResultTypeExtended& Result, const QString& PrinterName,
                               const QString& Payload, const char* EmptyPayload) {
  if (PrinterName.isEmpty()) {
    Result.ResultString = QStringLiteral("Device not found!");
    return false;
  }
  if (Payload.isEmpty()) {
    Result.ResultString = QString::fromLatin1(EmptyPayload);
    return false;
  }
  // The devices are read only when the printer object is created. A printer paired later is not
  // found by the check below until BTLoadDevices is called again.
  if (!FBTPrinter) {
    FBTPrinter = std::make_unique<TBluetoothPrinter>(bluetooth::CurrentBluetoothLink());
    BTLoadDevices();
  }
  if (!FBTPrinterDevices->contains(PrinterName, Qt::CaseInsensitive)) {
    Result.ResultString =
        QStringLiteral("Printer \"") + PrinterName + QStringLiteral("\" not found!");
    return false;
  }
  // ImprimirByte takes no name and reads this field, so it has to be set before Transmit. It stays
  // set until the next successful check replaces it.
  FBTPrinter->FPrinterName = PrinterName;
  return true;
}

void TBluetoothPrinting::Transmit(const QByteArray& Bytes) {
  FBTPrinter->ImprimirByte(Bytes);
}

interp::TAllResultTypeExtended TBluetoothPrinting::BTPrintText(const QString& PrintText,
                                                               const QString& PrinterName) {
  interp::TAllResultTypeExtended result;
  result.ResultBoolean = false;
  if (!Ready(result, PrinterName, PrintText, "Text to print cannot be empty!")) return result;
  // An error raised here skips the lines below, so true and "Sent to printer!" are returned only
  // after a completed transmission.
  Transmit(PrintText.toUtf8());
  result.ResultBoolean = true;
  result.ResultString = QStringLiteral("Sent to printer!");
  return result;
}

interp::TAllResultTypeExtended TBluetoothPrinting::BTAddCommand(const QString& Command,
                                                                const QString& PrinterName) {
  interp::TAllResultTypeExtended result;
  result.ResultBoolean = false;
  if (!Ready(result, PrinterName, Command, "Command cannot be empty!")) return result;
  // The command may be a known name or raw text; EscPosCommandBytes decides which, so no unknown
  // name is refused here.
  Transmit(EscPosCommandBytes(Command));
  result.ResultBoolean = true;
  result.ResultString = QStringLiteral("Sent to printer!");
  return result;
}

interp::TAllResultTypeExtended TBluetoothPrinting::BTPrintBarCode(const QString& BarcodeTypes,
                                                                  const QString& Data,
                                                                  const QString& PrinterName) {
  interp::TAllResultTypeExtended result;
  if (!Ready(result, PrinterName, Data, "Data to print cannot be empty!")) return result;
  // The data has no length field and is ended by the zero byte. "EAN_13" with "4006381333931"
  // gives 1D 6B 02, the thirteen digits, then 00.
  const QByteArray code =
      Bytes({0x1D, 0x6B, BarcodeSystem(BarcodeTypes)}) + Data.toUtf8() + QByteArray(1, '\0');
  // Order matters: the alignment and height commands must reach the printer before the code they
  // apply to, and the last step feeds paper past it. Each step is a transmission of its own, so an
  // error at the fourth leaves the first three sent and the rest unsent.
  for (const QByteArray& step :
       {Bytes({0x1B, 0x61, 0x00}), Bytes({0x1B, 0x64, 0x05}), Bytes({0x1B, 0x61, 0x31}),
        Bytes({0x1D, 0x68, 0x64}), code, Bytes({0x1B, 0x64, 0x05})})
    Transmit(step);
  return result;
}

interp::TAllResultTypeExtended TBluetoothPrinting::BTPrintImage(const QString& FileName,
                                                                const QString& PrinterName,
                                                                int Width, int Heigth) {
  interp::TAllResultTypeExtended result;
  if (!Ready(result, PrinterName, FileName, "Image file name cannot be empty!")) return result;
  // The script's file name is resolved before anything is opened, and a path outside the allowed
  // folders raises instead of filling the result. Rendering can raise as well, for a file that
  // cannot be opened; in both cases nothing has been sent yet.
  const std::optional<QString> path = settings::ResolveScriptPath(FileName);
  if (!path)
    throw EBluetoothPrinter(QStringLiteral("Path \"") + FileName +
                            QStringLiteral("\" is outside the folders open to scripts"));
  Transmit(TssESCPosPrintBitmap().RenderBitmap(*path, Width, Heigth));
  return result;
}

}  // namespace zr::runtime

// The ESC/POS back-end: a mapped device or a script file per handle.
#include <QFile>
#include <QMutexLocker>

#include "platform/receiptprinter/ReceiptPrinter.h"
#include "platform/settings/DeviceMap.h"
#include "platform/settings/ScriptFolders.h"
#include "platform/settings/Settings.h"

namespace zr::receiptprinter {
namespace {

// Builds ESC/POS byte sequences and writes them to the file behind an integer handle.
// POS_Port_OpenA resolves the target, opens it and stores it in ports_ under a fresh number; the
// print and drawer calls build their bytes and go through Send, which looks that number up;
// closing erases the entry. The mutex guards the map and the counter and stays held during a
// write, so the bytes of two calls do not mix.
constexpr char kEsc = 0x1B;
constexpr char kGs = 0x1D;

char Clamped(int value, int low, int high) {
  // Bounding comes before the narrowing: 300 in a range of 0 to 255 becomes 255, where a bare cast
  // would wrap it to 44.
  return char(qBound(low, value, high));
}

QByteArray Bytes(std::initializer_list<char> bytes) {
  return QByteArray(bytes.begin(), qsizetype(bytes.size()));
}

// The device file of the name, or the script file; nothing when neither resolves.
std::optional<QString> Target(const QByteArray& name, bool toFile, const QByteArray& file) {
  if (toFile) return settings::ResolveScriptPath(QString::fromLatin1(file));
  return settings::MappedDevice(
      settings::Settings::instance().Deployment(QString::fromLatin1(kReceiptPrinterPortsKey)),
      QString::fromLatin1(name));
}

}  // namespace

QByteArray FontStringBytes(int Font, int Thick, int Width, int Height, int UnderLine,
                           const QByteArray& Text) {
  // Width less one goes in the high four bits, height less one in the low: width 2 and height 3
  // give 0x12. A size of 0 counts as 1, and 9 as 8.
  const char size = char((Clamped(Width, 1, 8) - 1) << 4 | (Clamped(Height, 1, 8) - 1));
  QByteArray bytes;
  bytes += Bytes({kEsc, 'M', Clamped(Font, 0, 1)});
  bytes += Bytes({kEsc, 'E', char(Thick > 0 ? 1 : 0)});
  bytes += Bytes({kGs, '!', size});
  bytes += Bytes({kEsc, '-', Clamped(UnderLine, 0, 2)});
  bytes += Text;
  // Back to the normal font so that later plain prints are not affected.
  bytes += Bytes({kEsc, 'M', 0, kEsc, 'E', 0, kGs, '!', 0, kEsc, '-', 0});
  return bytes;
}

QByteArray CashDrawBytes(int Drawer, int Time1, int Time2) {
  // Only drawer 1 selects output 1; any other number, 2 included, selects output 0.
  return Bytes(
      {kEsc, 'p', char(Drawer == 1 ? 1 : 0), Clamped(Time1, 0, 255), Clamped(Time2, 0, 255)});
}

TEscPosPrinterSdk::TEscPosPrinterSdk() = default;
// The header only forward-declares QIODevice, and destroying ports_ needs the complete type, so
// the destructor is defined here.
TEscPosPrinterSdk::~TEscPosPrinterSdk() = default;

int TEscPosPrinterSdk::POS_Port_OpenA(const QByteArray& szName, int /*iPort*/, bool bFile,
                                      const QByteArray& szFile) {
  const std::optional<QString> target = Target(szName, bFile, szFile);
  if (!target) return kInvalidPara;
  auto file = std::make_unique<QFile>(*target);
  // A script file starts empty at each open, while a device is opened without truncation.
  const QIODevice::OpenMode mode =
      bFile ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::WriteOnly | QIODevice::Append;
  // Without a buffer in QFile, a failed write shows in the result of that very Send, not at some
  // later flush.
  if (!file->open(mode | QIODevice::Unbuffered)) return kWriteFail;
  QMutexLocker lock(&mutex_);
  const int handle = next_++;
  ports_[handle] = std::move(file);
  return handle;
}

int TEscPosPrinterSdk::Send(int Handle, const QByteArray& Bytes) {
  QMutexLocker lock(&mutex_);
  const auto port = ports_.find(Handle);
  if (port == ports_.end()) return kInvalidPara;
  // A short write counts as a failure too, though part of the bytes may already be out.
  return port->second->write(Bytes) == Bytes.size() ? 1 : kWriteFail;
}

int TEscPosPrinterSdk::POS_Output_PrintStringA(int Handle, const QByteArray& Text) {
  return Send(Handle, Text);
}

int TEscPosPrinterSdk::POS_Output_PrintFontStringA(int Handle, int Font, int Thick, int Width,
                                                   int Height, int UnderLine,
                                                   const QByteArray& Text) {
  return Send(Handle, FontStringBytes(Font, Thick, Width, Height, UnderLine, Text));
}

int TEscPosPrinterSdk::POS_Control_CashDraw(int Handle, int Drawer, int Time1, int Time2) {
  return Send(Handle, CashDrawBytes(Drawer, Time1, Time2));
}

int TEscPosPrinterSdk::POS_Port_Close(int Handle) {
  QMutexLocker lock(&mutex_);
  // Erasing destroys the QFile, which closes it; a second close of the same handle finds nothing
  // and gives -1.
  return ports_.erase(Handle) == 1 ? 1 : kInvalidPara;
}

}  // namespace zr::receiptprinter

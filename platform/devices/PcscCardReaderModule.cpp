// The card reader over pcsc-lite, built as a module of its own (see PcscCardReaderModule.h):
// the first listed reader, the card's UID through the get-data command, the reader's serial
// from its vendor attribute.
#include "platform/devices/PcscCardReaderModule.h"

#include <reader.h>
#include <winscard.h>

#include <QByteArray>
#include <vector>

namespace zr::devices {
namespace {

constexpr int kNoReader = 1;

// One pcsc-lite context for the length of a call.
class Context final {
 public:
  Context() {
    ok_ = SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &handle_) == SCARD_S_SUCCESS;
  }
  ~Context() {
    if (ok_) SCardReleaseContext(handle_);
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  bool ok() const { return ok_; }
  SCARDCONTEXT handle() const { return handle_; }

  // The first reader's name; empty when there is none.
  QByteArray FirstReader() const {
    DWORD size = 0;
    if (SCardListReaders(handle_, nullptr, nullptr, &size) != SCARD_S_SUCCESS || size < 2)
      return {};
    std::vector<char> names(size);
    if (SCardListReaders(handle_, nullptr, names.data(), &size) != SCARD_S_SUCCESS) return {};
    return QByteArray(names.data());
  }

 private:
  SCARDCONTEXT handle_ = 0;
  bool ok_ = false;
};

// A connection to a reader, released when it ends.
class Card final {
 public:
  Card(const Context& context, const QByteArray& reader, DWORD shareMode, DWORD protocols) {
    ok_ = SCardConnect(context.handle(), reader.constData(), shareMode, protocols, &handle_,
                       &protocol_) == SCARD_S_SUCCESS;
  }
  ~Card() {
    if (ok_) SCardDisconnect(handle_, SCARD_LEAVE_CARD);
  }
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  bool ok() const { return ok_; }
  SCARDHANDLE handle() const { return handle_; }
  const SCARD_IO_REQUEST* pci() const {
    return protocol_ == SCARD_PROTOCOL_T1 ? SCARD_PCI_T1 : SCARD_PCI_T0;
  }

 private:
  SCARDHANDLE handle_ = 0;
  DWORD protocol_ = 0;
  bool ok_ = false;
};

class PcscCardReader final : public ICardReader {
 public:
  int GetSerNum(ReaderSerialBuffer& buffer) override {
    buffer.fill(0);
    const Context context;
    if (!context.ok()) return kNoReader;
    const QByteArray reader = context.FirstReader();
    if (reader.isEmpty()) return kNoReader;
    const Card direct(context, reader, SCARD_SHARE_DIRECT, 0);
    if (!direct.ok()) return 0;  // the reader is there; its serial is unknown
    unsigned char serial[64] = {};
    DWORD size = sizeof serial;
    if (SCardGetAttrib(direct.handle(), SCARD_ATTR_VENDOR_IFD_SERIAL_NO, serial, &size) !=
        SCARD_S_SUCCESS)
      return 0;
    const DWORD count = size < 8 ? size : 8;
    buffer[0] = quint16(count);
    for (DWORD i = 0; i < count; ++i) buffer[i + 1] = serial[i];
    return 0;
  }

  QByteArray GetCardSN() override {
    const Context context;
    if (!context.ok()) return {};
    const QByteArray reader = context.FirstReader();
    if (reader.isEmpty()) return {};
    const Card card(context, reader, SCARD_SHARE_SHARED, SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1);
    if (!card.ok()) return {};
    // Get data, UID: FF CA 00 00 00; the answer ends with 90 00.
    const unsigned char getUid[] = {0xFF, 0xCA, 0x00, 0x00, 0x00};
    unsigned char answer[258] = {};
    DWORD size = sizeof answer;
    if (SCardTransmit(card.handle(), card.pci(), getUid, sizeof getUid, nullptr, answer, &size) !=
            SCARD_S_SUCCESS ||
        size < 3 || answer[size - 2] != 0x90 || answer[size - 1] != 0x00)
      return {};
    return QByteArray(reinterpret_cast<const char*>(answer), int(size - 2)).toHex().toUpper();
  }

  int ControlBuzzer(int, int) override { return 0; }
  int ControlLED(int, int) override { return 0; }
};

}  // namespace
}  // namespace zr::devices

extern "C" Q_DECL_EXPORT zr::devices::ICardReader* ZrCreatePcscCardReader() {
  return new zr::devices::PcscCardReader();
}

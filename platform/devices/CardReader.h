// The Mifare card reader: the four calls the card service needs, an
// implementation over pcsc-lite and the process's current reader.
#pragma once

#include <QByteArray>
#include <array>
#include <memory>

namespace zr::devices {

// Value 0 holds how many serial bytes follow; values 1 to 8 the bytes.
using ReaderSerialBuffer = std::array<quint16, 16>;

class ICardReader {
 public:
  virtual ~ICardReader() = default;

  // 0 when a reader answered and `buffer` holds its serial; another value
  // when none did.
  virtual int GetSerNum(ReaderSerialBuffer& buffer) = 0;
  // The serial number of the card on the reader as hexadecimal text; empty
  // when there is none.
  virtual QByteArray GetCardSN() = 0;
  // Status codes as the reader gives them; 0 is success.
  virtual int ControlBuzzer(int freq, int duration) = 0;
  virtual int ControlLED(int freq, int duration) = 0;
};

// The first reader pcsc-lite lists. Buzzer and LED commands are specific to
// each reader model, so both succeed without doing anything.
std::unique_ptr<ICardReader> MakePcscCardReader();

// The process's reader (any thread); pcsc-lite until another is set.
std::shared_ptr<ICardReader> CardReader();
// An empty pointer restores the pcsc-lite reader.
void SetCardReader(std::shared_ptr<ICardReader> reader);

}  // namespace zr::devices

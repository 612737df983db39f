// A card reader for tests: a reader and a card as the test sets them, and
// every signal it was asked for.
#pragma once

#include <QByteArray>
#include <utility>
#include <vector>

#include "platform/devices/CardReader.h"

namespace zr::devices {

class FakeCardReader final : public ICardReader {
 public:
  struct Signal {
    bool Led = false;
    int Freq = 0;
    int Duration = 0;
    bool operator==(const Signal&) const = default;
  };

  bool ReaderPresent = false;
  QByteArray ReaderSerial;  // bytes, at most 8 are reported
  QByteArray CardSerial;    // empty: no card on the reader
  std::vector<Signal> Signals;

  int GetSerNum(ReaderSerialBuffer& buffer) override {
    buffer.fill(0);
    if (!ReaderPresent) return 1;
    const int count = ReaderSerial.size() < 8 ? int(ReaderSerial.size()) : 8;
    buffer[0] = quint16(count);
    for (int i = 0; i < count; ++i) buffer[i + 1] = quint8(ReaderSerial[i]);
    return 0;
  }
  QByteArray GetCardSN() override { return ReaderPresent ? CardSerial : QByteArray(); }
  int ControlBuzzer(int freq, int duration) override {
    Signals.push_back({false, freq, duration});
    return 0;
  }
  int ControlLED(int freq, int duration) override {
    Signals.push_back({true, freq, duration});
    return 0;
  }
};

}  // namespace zr::devices

// The recording port of the tests.
#include "platform/serial/SerialPort.h"

namespace zr::serial {

// Keeps a caller's actions in public fields: a refused Open leaves the earlier state as it was,
// and Clear only counts, without emptying Written.
void TFakeSerialPort::Open(const TSerialSettings& Settings) {
  if (!FailOpen.isEmpty()) throw ESerialError(FailOpen);
  Used = Settings;
  Opened = true;
}

void TFakeSerialPort::Write(const QByteArray& Bytes) {
  if (!Opened) throw ESerialError(QStringLiteral("Port is not open"));
  Written += Bytes;
}

void TFakeSerialPort::Clear(bool Input, bool Output) {
  InputClears += Input ? 1 : 0;
  OutputClears += Output ? 1 : 0;
}

}  // namespace zr::serial

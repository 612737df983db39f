// The settings table of serial connections.
#include "script/builtins/devices/ComPortSettings.h"

#include <QStringList>

#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {
namespace {

using serial::TFlowControl;
using serial::TParity;
using serial::TStopBits;

// "Custom" selects the custom rate, which stays at 9600; anything unlisted gives 9600 too.
qint32 BaudRate(const QString& value) {
  // The text must equal an entry exactly before it is converted: "115200" gives 115200, while
  // "0300" is not listed and gives 9600.
  static const QStringList listed = {"110",   "300",   "600",    "1200",   "2400",
                                     "4800",  "9600",  "14400",  "19200",  "38400",
                                     "56000", "57600", "115200", "128000", "256000"};
  return listed.contains(value) ? value.toInt() : 9600;
}

bool Is(const QString& value, const char* accepted) {
  return value.compare(QLatin1StringView(accepted), Qt::CaseInsensitive) == 0;
}

// Any other text, the empty one included, sets no parity rather than keeping the former setting,
// unlike Flow.
TParity Parity(const QString& value) {
  if (Is(value, "Odd")) return TParity::Odd;
  if (Is(value, "Even")) return TParity::Even;
  if (Is(value, "Mark")) return TParity::Mark;
  if (Is(value, "Space")) return TParity::Space;
  return TParity::None;
}

TStopBits StopBits(const QString& value) {
  // Compared as text, not as a number: "2" gives two stop bits, but "2.0" falls through to one.
  if (value == u"1.5") return TStopBits::OneAndHalf;
  if (value == u"2") return TStopBits::Two;
  return TStopBits::One;
}

int DataBits(const QString& value) {
  static const QStringList listed = {"5", "6", "7", "8"};
  // "7" gives 7; "9", "07" and an empty text give 8.
  return listed.contains(value) ? value.toInt() : 8;
}

// "Custom" and any other text leave the flow settings as they are.
void Flow(serial::TSerialSettings& settings, const QString& value) {
  // A value equals at most one of these texts, so the order of the three tests does not matter.
  if (Is(value, "Hardware")) settings.Flow = TFlowControl::Hardware;
  if (Is(value, "Software")) settings.Flow = TFlowControl::Software;
  if (Is(value, "None")) settings.Flow = TFlowControl::None;
}

QString PortName(const QString& value) {
  // Built before the check so that the error can quote the whole name: "1/2" raises Invalid port
  // name "COM1/2".
  const QString name = QStringLiteral("COM") + value;
  // Both tests are needed, because isLetterOrNumber alone also accepts letters and digits outside
  // ASCII. An empty value never enters the loop.
  for (const QChar ch : value)
    if (ch.unicode() > 127 || !ch.isLetterOrNumber())
      throw interp::EZRException(QStringLiteral("Invalid port name \"") + name + u'"');
  return name;
}

}  // namespace

void ApplyComPortSetting(serial::TSerialSettings& Settings, const QString& Key,
                         const QString& Value) {
  const QString key = AsciiUpper(Key);
  if (key == u"BAUDRATE") Settings.BaudRate = BaudRate(Value);
  // PortName throws before the assignment takes place, so a refused name leaves the former port in
  // Settings.
  if (key == u"PORT") Settings.Port = PortName(Value);
  if (key == u"PARITYBIT") Settings.Parity = Parity(Value);
  if (key == u"STOPBITS") Settings.StopBits = StopBits(Value);
  if (key == u"DATABITS") Settings.DataBits = DataBits(Value);
  if (key == u"FLOWCONTROL") Flow(Settings, Value);
}

}  // namespace zr::builtins

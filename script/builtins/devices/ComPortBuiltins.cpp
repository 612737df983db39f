// COMPORT_CONNECTION, COMPORT_CLOSE, COMPORT_WRITE_STR, COMPORT_WRITE_DECIMAL and
// COMPORT_CLEARBUFFER over the process's named serial connections. Device failures are
// answered as "0. " + the message in double quotes and logged; the run goes on.
#include "script/builtins/devices/ComPortRegistry.h"
#include "script/builtins/devices/ComPortSettings.h"
#include "script/builtins/devices/DeviceRows.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinResults.h"

namespace zr::builtins {
namespace {

// Lets scripts open, write to, clear and close serial ports by a name of their own.
// ComportConnection alone creates a registry entry; the other calls only look one up, so a script
// must connect first. Each call keeps its entry alive through a shared pointer and holds the
// entry's mutex while it uses the port, so calls on one connection take turns. Success writes a
// text and the integer 1, and device exceptions become a reported failure.
void Succeeded(TBuiltinCall& c, const QString& text) {
  SetString(c, text);
  c.Result.ResultInteger = 1;
}

// Applies the array's rows in order; false after reporting the first row that fails.
bool ApplySettings(TBuiltinCall& c, TComPort& port, int array) {
  const QStringList& keys = ArrayDimension(c.Compiler, array, 0);
  const QStringList& values = ArrayDimension(c.Compiler, array, 1);
  // Stops at the first failing row; the rows before it have already been applied to the port's
  // settings. A key with no value in its row is applied with an empty text.
  for (qsizetype row = 0; row < keys.size(); ++row) {
    try {
      ApplyComPortSetting(port.Settings, keys[row], row < values.size() ? values[row] : QString());
    } catch (...) {
      ReportDeviceFailure(c, QStringLiteral("Comport_Setting [") + AsciiUpper(keys[row]) + u']');
      return false;
    }
  }
  return true;
}

void ComportConnection(TBuiltinCall& c) {
  c.Args[1].ElementValeur = ArrayStoreName(c.Text(1));
  const int array = FindArray(c.Compiler, c.Text(1));
  // Checked before the registry is touched, so an unknown array creates no connection and leaves
  // an existing one open.
  if (array < 0)
    return ResultFailure(c, QStringLiteral("0. Comport connection Array \"") + c.Text(1) +
                                QStringLiteral("\" not found"));
  const std::shared_ptr<TComPort> port = ComPortRegistry().FindOrCreate(c.Text(0));
  std::lock_guard lock(port->Mutex);
  // Closed before the settings change, so connecting again under the same name reopens the port
  // with the new values, and a bad setting leaves it closed.
  port->Port->Close();
  if (!ApplySettings(c, *port, array)) return;
  try {
    port->Port->Open(port->Settings);
  } catch (...) {
    c.Result.TypeResult = QStringLiteral("STRING");
    return ReportDeviceFailure(c, QStringLiteral("Comport_Connection [Connection]"));
  }
  // Open may return without an exception and still leave the port closed, so the state is asked
  // for separately.
  if (port->Port->IsOpen())
    return Succeeded(c, QStringLiteral("1, Comport connection successfull"));
  SetString(c, QStringLiteral("0, Comport connection Failed"));
  c.Result.ResultInteger = 0;
}

void ComportClose(TBuiltinCall& c) {
  const std::shared_ptr<TComPort> port = ComPortRegistry().Find(c.Text(0));
  if (!port) return ResultFailure(c, QStringLiteral("0. Comport connection not found"));
  // Written ahead of the attempt, so closing a port that is already closed counts as success; a
  // failure is reported afterwards. The entry stays in the registry with its settings.
  Succeeded(c, QStringLiteral("1, Done"));
  std::lock_guard lock(port->Mutex);
  try {
    if (port->Port->IsOpen()) port->Port->Close();
  } catch (...) {
    ReportDeviceFailure(c, QStringLiteral("Comport_Close"));
  }
}

// The connection under its lock, or null after failing the call with the connection's name as
// the script gave it.
template <typename Work>
void OnConnection(TBuiltinCall& c, const char* category, Work work) {
  const std::shared_ptr<TComPort> port = ComPortRegistry().Find(c.Text(0));
  if (!port)
    return ResultFailure(c, QStringLiteral("0. Comport connection Array \"") + c.Text(0) +
                                QStringLiteral("\" not found"));
  std::lock_guard lock(port->Mutex);
  // The work runs inside the try and under the lock, so whatever it throws, a failed argument
  // conversion included, is reported under the given category.
  try {
    work(*port->Port);
    Succeeded(c, QStringLiteral("1, Done"));
  } catch (...) {
    ReportDeviceFailure(c, QString::fromLatin1(category));
  }
}

// One byte per character: the low eight bits of its code.
QByteArray LowBytes(const QString& text) {
  // A character above 255 loses its high byte: U+20AC is sent as AC. One outside the 16-bit range
  // is two QChars and gives two bytes.
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar ch : text) bytes.append(char(ch.unicode() & 0xFF));
  return bytes;
}

void ComportWriteStr(TBuiltinCall& c) {
  OnConnection(c, "Comport_Write_Str [Write]",
               [&](serial::ISerialPort& port) { port.Write(LowBytes(c.Text(1))); });
}

// Sends one byte, the low eight bits of the number: 300 is sent as 44 and -1 as 255.
void ComportWriteDecimal(TBuiltinCall& c) {
  OnConnection(c, "Comport_Write_Decimal [Write]", [&](serial::ISerialPort& port) {
    port.Write(QByteArray(1, char(ArgToInt32(c.Text(1)) & 0xFF)));
  });
}

// A flag counts only if both arguments are "0" or "1". "1" and "0" clear the input alone; "1" and
// "2" clear nothing, as do two zeros, yet the call still answers Done on a known connection.
void ComportClearBuffer(TBuiltinCall& c) {
  const bool input = c.Text(1) == u"1" && (c.Text(2) == u"1" || c.Text(2) == u"0");
  const bool output = c.Text(2) == u"1" && (c.Text(1) == u"1" || c.Text(1) == u"0");
  OnConnection(c, "Comport_ClearBuffer [Clear]", [&](serial::ISerialPort& port) {
    if (input || output) port.Clear(input, output);
  });
}

// The exact count lets the functions above read their arguments without checking how many there
// are.
TBuiltinRow Row(const char* name, int count, const char* signature, TRowWork work) {
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, TCountRule::Exactly, count,
                               QString::fromLatin1(signature), TExceptionForm::ZeroComma, work);
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

}  // namespace

std::vector<TBuiltinRow> ComPortRows() {
  return {
      Row("COMPORT_CONNECTION", 2, "(ConnectionName : String,ComportParamsArray : Array)]",
          &ComportConnection),
      Row("COMPORT_CLOSE", 1, "(ConnectionName : String)]", &ComportClose),
      Row("COMPORT_WRITE_STR", 2, "(ConnectionName : String, Str : String)]", &ComportWriteStr),
      Row("COMPORT_WRITE_DECIMAL", 2, "(ConnectionName : String, Decimal : Integer)]",
          &ComportWriteDecimal),
      Row("COMPORT_CLEARBUFFER", 3, "(ConnectionName : String, Input, Output : Integer)]",
          &ComportClearBuffer),
  };
}

}  // namespace zr::builtins

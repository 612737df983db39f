// Print-session items and serial settings arrays from any text: local printing of any items on
// a fake link ends with one of its two status texts; added text lines are exactly as wide as
// asked; a settings array opens a port named only "COM" + letters and digits, or is refused.
// Input: a flag byte, then NUL-separated parts (items one per line, the text, the width,
// settings "KEY=VALUE" one per line).
#include <QRegularExpression>
#include <QStringList>

#include "fuzz/FuzzSupport.h"
#include "platform/bluetooth/BluetoothLink.h"
#include "platform/serial/SerialPort.h"
#include "script/builtins/btprint/BtPrintBuiltins.h"
#include "script/builtins/devices/ComPortRegistry.h"
#include "script/builtins/devices/DeviceBuiltins.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/BuiltinFrame.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/DispatchRegistry.h"
#include "script/runtime/service/host/BluetoothPrinter.h"
#include "script/services/BluetoothPrinting.h"
#include "tests/support/script/FakeRuntime.h"
#include "tests/support/script/ScreenProtocol.h"

namespace {

using namespace zr;
using interp::TAllResultTypeExtended;

// Drives three script built-ins with outside text against fake hardware. Each input passes through
// PrintItems, AddText and ConnectPort in turn; each fills a named array in the compiler's store,
// calls a built-in by name through the executor and checks the answer. This service hands its four
// print calls to TBluetoothPrinting, while the Bluetooth link and the serial port are fakes. One
// Run serves all inputs, so arrays and link records outlive an input, and the steps refill or
// clear what they use.
class PrintService final : public interp::test::FakeServiceObject,
                           public builtins::IBluetoothPrinting {
 public:
  PrintService() { UseProtocol(protocol); }
  TAllResultTypeExtended BTPrintText(const QString& t, const QString& p) override {
    return printing.BTPrintText(t, p);
  }
  TAllResultTypeExtended BTAddCommand(const QString& c, const QString& p) override {
    return printing.BTAddCommand(c, p);
  }
  TAllResultTypeExtended BTPrintBarCode(const QString& t, const QString& d,
                                        const QString& p) override {
    return printing.BTPrintBarCode(t, d, p);
  }
  TAllResultTypeExtended BTPrintImage(const QString& f, const QString& p, int w, int h) override {
    return printing.BTPrintImage(f, p, w, h);
  }
  builtins::test::ScreenProtocol protocol;
  runtime::TBluetoothPrinting printing;
};

struct Run {
  Run() : executor(registry) {
    builtins::RegisterBtPrintBuiltins(registry);
    builtins::RegisterDeviceBuiltins(registry);
    // Zero pause, so that an input spends no real time waiting between print steps.
    builtins::SetBluetoothPrintPause(std::chrono::milliseconds(0));
    // PrintItems asks for this paired name, "P1", as its third argument; the two must change
    // together.
    link->Paired = {{"P1", "AA:01"}};
    bluetooth::SetBluetoothLink(link);
    // The factory captures this Run, so the Run must outlive every later use of the registry.
    // lastPort is only a plain pointer to the port: ownership leaves with the returned unique_ptr.
    builtins::ComPortRegistry().SetFactory([this] {
      auto port = std::make_unique<serial::TFakeSerialPort>();
      lastPort = port.get();
      return port;
    });
    interp::TCompilerHost host;
    // The host receives plain pointers to members of this Run. They stay valid because compiler is
    // declared last and is therefore destroyed before the layer, the executor and the service.
    host.RuntimeLayer = &layer;
    host.BuiltinExecutor = &executor;
    host.ExecutableName = QStringLiteral("zandorel");
    compiler = std::make_unique<interp::TiCompiler>(host);
    compiler->ServerObjectLight = &service;
  }
  // Each text becomes one argument record, typed STRING except at position integerAt. With 2,
  // {"lines", text, width} gives STRING, STRING, INTEGER; the default -1 matches no position, so
  // all are strings.
  TAllResultTypeExtended Call(const char* name, const QStringList& texts, int integerAt = -1) {
    std::vector<interp::TiExpressionRecord> args;
    for (const QString& text : texts) {
      interp::TiExpressionRecord record;
      // The size is taken before the push, so it equals the index of the record being built.
      record.TypeVariable =
          int(args.size()) == integerAt ? QStringLiteral("INTEGER") : QStringLiteral("STRING");
      record.ElementValeur = text;
      args.push_back(record);
    }
    return executor.AssignFunctions(*compiler, QString::fromLatin1(name), args, false);
  }
  // The array Name holding exactly Column0 (and Column1 when given).
  void Fill(const QString& name, const QStringList& column0, const QStringList& column1 = {}) {
    // An array left by an earlier input is found again under the same name, so all three columns
    // are overwritten or cleared; otherwise old rows would mix with the new ones.
    const int index = builtins::FindOrCreateArray(*compiler, builtins::ArrayStoreName(name));
    builtins::ArrayDimension(*compiler, index, 0) = column0;
    builtins::ArrayDimension(*compiler, index, 1) = column1;
    builtins::ArrayDimension(*compiler, index, 2).clear();
  }

  // Members are initialised in declaration order, so the registry has to stand before the
  // executor, which is built from it.
  interp::TBuiltinRegistry registry;
  builtins::TFrameExecutor executor;
  interp::test::FakeRuntimeLayer layer;
  PrintService service;
  std::shared_ptr<bluetooth::TFakeBluetoothLink> link =
      std::make_shared<bluetooth::TFakeBluetoothLink>();
  serial::TFakeSerialPort* lastPort = nullptr;
  std::unique_ptr<interp::TiCompiler> compiler;
};

void PrintItems(Run& run, const QString& items, bool codeHost) {
  // The platform stays set on the shared compiler, so AddText and ConnectPort of the same input
  // run under it too.
  run.compiler->ZRPlatform =
      codeHost ? QStringLiteral("PF_CODEHOST") : QStringLiteral("PF_COUNTER_DESK");
  // Splitting keeps empty lines: an empty part still gives one empty item, and "a\n" gives "a" and
  // an empty item.
  run.Fill(QStringLiteral("job"), items.split(u'\n'));
  const QString answer = run.Call("BLUETOOTHPRINT", {"job", "", "P1"}).ResultString;
  ZR_FUZZ_CHECK(answer.startsWith(QStringLiteral("1, Response:")) ||
                answer.startsWith(QStringLiteral("0, Print Errors : ")));
  // The link lives as long as the Run, so its records would grow with each input if they were not
  // emptied here.
  run.link->Connections.clear();
  run.link->Targets.clear();
}

void AddText(Run& run, const QString& text, const QString& width) {
  // Starting from an empty array makes the line count below the work of this one call.
  run.Fill(QStringLiteral("lines"), {});
  const TAllResultTypeExtended r = run.Call("BLUETOOTHPRINTITEMADDTEXT", {"lines", text, width}, 2);
  const int index = builtins::FindArray(*run.compiler, QStringLiteral("LINES"));
  const QStringList lines = builtins::ArrayDimension(*run.compiler, index, 0);
  // The width is read by the built-in's own integer rule (no blanks around it).
  qint32 n = 0;
  // An empty width is taken as 32, so the lines are then expected to be 37 characters long.
  const bool ok = builtins::TryArgToInt32(width.isEmpty() ? QStringLiteral("32") : width, n);
  // Only an accepted call with a width from 1 to 4096 is checked further. The entry point passes
  // up to four characters, so "9999" can arrive here and is left unchecked.
  if (!r.ResultBoolean1 || !ok || n < 1 || n > 4096) return;
  ZR_FUZZ_CHECK(r.ResultString == QString::number(lines.size()));
  // Each line is five characters longer than the width asked: width 10 must give 15.
  for (const QString& line : lines) ZR_FUZZ_CHECK(line.size() == 5 + n);
}

void ConnectPort(Run& run, const QString& settings) {
  QStringList keys, values;
  for (const QString& line : settings.split(u'\n')) {
    // The key ends at the first equals sign and the value is all that follows: "A=B=C" gives "A"
    // and "B=C". A line without the sign becomes a key with an empty value, so both columns keep
    // the same length.
    keys << line.section(u'=', 0, 0);
    values << line.section(u'=', 1);
  }
  run.Fill(QStringLiteral("params"), keys, values);
  const QString answer = run.Call("COMPORT_CONNECTION", {"dev", "params"}).ResultString;
  static const QRegularExpression portName(QStringLiteral("^COM[A-Za-z0-9]*$"));
  if (answer == u"1, Comport connection successfull") {
    ZR_FUZZ_CHECK(run.lastPort && portName.match(run.lastPort->Used.Port).hasMatch());
    return;
  }
  // There is no third outcome: any answer but the exact success text must be the port name
  // refusal.
  ZR_FUZZ_CHECK(answer.startsWith(QStringLiteral("0. \"Invalid port name")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Built on the first non-empty input and never deleted, which keeps the factory's captured
  // pointer valid for the whole process.
  static Run* run = new Run;
  const uint8_t flags = data[0];
  QStringList parts;
  for (const QByteArray& part : zr::fuzz::Parts(data + 1, size - 1))
    parts << QString::fromUtf8(part);
  while (parts.size() < 4) parts << QString();
  PrintItems(*run, parts[0], (flags & 1) != 0);
  AddText(*run, parts[1], parts[2].left(4));
  ConnectPort(*run, parts[3]);
  return 0;
}

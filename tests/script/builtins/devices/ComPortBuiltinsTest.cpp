// The serial-port built-ins on a pseudo-terminal mapped as COM7 (bytes read on the master, line
// settings read back), and on the recording port where a pty cannot show the effect.
#include <gtest/gtest.h>

#include <thread>

#include "script/builtins/devices/ComPortSettings.h"
#include "tests/script/builtins/devices/DeviceFixture.h"
#include "tests/support/platform/serial/PtyPair.h"

namespace zr::builtins::test {
namespace {

using serial::TFlowControl;
using serial::TParity;
using serial::TSerialSettings;
using serial::TStopBits;

// Runs the built-ins against a real terminal device: SetUp maps COM7 to the slave side of the
// pair, Connect opens it through the script function, and the tests look at the master side for
// bytes and at the line for settings.
class ComPortOnPty : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.Valid());
    settings::Settings::instance().SetDeployment(QStringLiteral("SerialPorts"),
                                                 QStringLiteral("COM7=") + pty.SlavePath());
  }
  void TearDown() override {
    // The settings object is one per process, so the mapping is emptied here; otherwise later
    // tests would still find COM7 pointing at a pair that is gone.
    settings::Settings::instance().SetDeployment(QStringLiteral("SerialPorts"), QString());
  }
  // SettingsArray empties the array before filling it, so a call passes just the rows given here.
  // Any other setting in effect after a reconnect must come from the connection's own entry.
  QString Connect(const std::vector<std::pair<QString, QString>>& rows, const char* name = "c1") {
    f.SettingsArray("params", rows);
    return f.CallTexts("COMPORT_CONNECTION", {name, "params"}).ResultString;
  }

  // Declared before the device fixture and so destroyed after it: the fixture's destructor clears
  // the connections while the pseudo-terminal still exists.
  serial::test::PtyPair pty;
  DeviceFixture f;
};

TEST_F(ComPortOnPty, ConnectsWithTheArraysSettingsAndWritesBytes) {
  // A pseudo-terminal holds no parity (the kernel keeps it 8N1): parity is shown on the
  // recording port below, and a refused parity fails the connection with its name.
  EXPECT_EQ(Connect({{"PORT", "7"}, {"PARITYBIT", "even"}}),
            "0. \"COM7: the device refused the parity\"");
  // Same connection name as the failed attempt, so parity is stated as none to replace the refused
  // value. The lower-case "port" key is accepted, and the unknown key does not stop the
  // connection.
  EXPECT_EQ(Connect({{"BAUDRATE", "19200"},
                     {"port", "7"},
                     {"PARITYBIT", "none"},
                     {"FLOWCONTROL", "Software"},
                     {"UNKNOWN", "x"}}),
            "1, Comport connection successfull");
  const serial::test::TLineSettings line = pty.Line();
  EXPECT_EQ(line.Baud, 19200);
  EXPECT_TRUE(line.XonXoff);
  EXPECT_FALSE(line.RtsCts);
  EXPECT_EQ(line.DataBits, 8);

  // Worked values: U+20AC keeps its low byte AC, and decimal 256 is 0x100, whose low byte is 00.
  // That zero byte is built with a length, because a plain "\0" literal would convert to an empty
  // array.
  const struct {
    const char* function;
    const char* value;
    QByteArray bytes;
  } writes[] = {
      {"COMPORT_WRITE_STR", "AB", "AB"},
      {"COMPORT_WRITE_STR", "", ""},
      {"COMPORT_WRITE_STR", "é\u20ac", QByteArray("\xE9\xAC", 2)},  // low eight bits of each code
      {"COMPORT_WRITE_DECIMAL", "27", "\x1B"},
      {"COMPORT_WRITE_DECIMAL", "65", "A"},
      {"COMPORT_WRITE_DECIMAL", "256", QByteArray(1, '\0')},
  };
  for (const auto& w : writes) {
    // Connected as "c1" and written to as "C1": connection names are matched without regard to
    // case.
    const TAllResultTypeExtended r = f.CallTexts(w.function, {"C1", w.value});
    EXPECT_EQ(r.ResultString, "1, Done") << w.value;
    EXPECT_EQ(r.ResultInteger, 1);
    EXPECT_EQ(pty.Read(int(w.bytes.size()), w.bytes.isEmpty() ? 50 : 2000), w.bytes) << w.value;
  }
}

TEST_F(ComPortOnPty, FailuresAnswerInTheTextAndLog) {
  // 999 is no accepted rate. The connection succeeds all the same, with 9600 in its place.
  ASSERT_EQ(Connect({{"PORT", "7"}, {"BAUDRATE", "999"}}), "1, Comport connection successfull");
  EXPECT_EQ(pty.Line().Baud, 9600);

  // A value that is not a number counts as a completed call: the message comes back quoted after
  // "0. ", ResultBoolean1 stays true, Errors stays empty, and the log entry is the other trace of
  // it.
  TAllResultTypeExtended r = f.CallTexts("COMPORT_WRITE_DECIMAL", {"c1", "x"});
  EXPECT_TRUE(r.ResultString.startsWith("0. \"")) << r.ResultString.toStdString();
  EXPECT_TRUE(r.ResultString.endsWith(u'"'));
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_TRUE(r.Errors.isEmpty());
  EXPECT_TRUE(f.LastLog().startsWith("Comport_Write_Decimal [Write]|"))
      << f.LastLog().toStdString();

  // An unknown connection name takes the other route: the call itself fails, ResultBoolean1 is
  // false and the wrapped error follows the message.
  r = f.CallTexts("COMPORT_WRITE_STR", {"ghost", "x"});
  EXPECT_TRUE(
      r.ResultString.startsWith("0. Comport connection Array \"ghost\" not found. Error : "
                                "Unexpected error in function COMPORT_WRITE_STR. [ 0."));
  EXPECT_FALSE(r.ResultBoolean1);

  r = f.CallTexts("COMPORT_CONNECTION", {"c1", "nope"});
  EXPECT_TRUE(
      r.ResultString.startsWith("0. Comport connection Array \"NOPE\" not found. Error : "
                                "Unexpected error in function COMPORT_CONNECTION."))
      << r.ResultString.toStdString();

  // A path as port: refused before anything is opened; the connection stays closed.
  EXPECT_EQ(Connect({{"PORT", "../x"}}), "0. \"Invalid port name \"COM../x\"\"");
  EXPECT_EQ(f.LastLog(), "Comport_Setting [PORT]|Invalid port name \"COM../x\"|5");
  // c1 was open since the start of this test. After the refused reconnect it answers as closed, so
  // a failed connection does not leave the earlier line usable.
  r = f.CallTexts("COMPORT_WRITE_STR", {"c1", "A"});
  EXPECT_EQ(r.ResultString, "0. \"Port is not open\"");

  // Unmapped ports do not open.
  EXPECT_EQ(Connect({{"PORT", "9"}}, "other"), "0. \"Port COM9 is not mapped to a device\"");
  EXPECT_EQ(f.LastLog(), "Comport_Connection [Connection]|Port COM9 is not mapped to a device|5");

  r = f.CallTexts("COMPORT_CLOSE", {"never"});
  EXPECT_TRUE(r.ResultString.startsWith("0. Comport connection not found. Error : "));
  // A wrong argument count is reported without the "0. " that starts the other failures here.
  r = f.CallTexts("COMPORT_CONNECTION", {"c1"});
  EXPECT_EQ(r.ResultString,
            "Invalid parameters count for function call [COMPORT_CONNECTION"
            "(ConnectionName : String,ComportParamsArray : Array)]. Error : "
            "Unexpected error in function COMPORT_CONNECTION. [Invalid parameters "
            "count for function call [COMPORT_CONNECTION(ConnectionName : "
            "String,ComportParamsArray : Array)]]");
}

TEST_F(ComPortOnPty, CloseKeepsTheEntryAndReconnectKeepsEarlierSettings) {
  ASSERT_EQ(Connect({{"PORT", "7"}, {"BAUDRATE", "19200"}, {"FLOWCONTROL", "Software"}}),
            "1, Comport connection successfull");
  // Closing twice gives the same answer, since the entry outlives the close; an error is kept for
  // names that were never connected.
  EXPECT_EQ(f.CallTexts("COMPORT_CLOSE", {"C1"}).ResultString, "1, Done");
  EXPECT_EQ(f.CallTexts("COMPORT_CLOSE", {"c1"}).ResultString, "1, Done");
  EXPECT_EQ(ComPortRegistry().NBComPorts(), 1);
  // Only the baud rate changes: port and flow control stay as they were.
  ASSERT_EQ(Connect({{"BAUDRATE", "38400"}}, "C1"), "1, Comport connection successfull");
  EXPECT_EQ(pty.Line().Baud, 38400);
  EXPECT_TRUE(pty.Line().XonXoff);
  // Still one entry after connecting as "C1": the upper-case name found the closed "c1" and
  // reopened it instead of adding a second.
  EXPECT_EQ(ComPortRegistry().NBComPorts(), 1);
}

// Two runs writing on one connection at once: every write arrives whole.
TEST_F(ComPortOnPty, TwoThreadsShareOneConnection) {
  // Must be made before Connect, because its constructor clears the connections shared by the
  // whole process and would drop c1.
  DeviceFixture other;  // a second interpreter of the same process
  ASSERT_EQ(Connect({{"PORT", "7"}}), "1, Comport connection successfull");
  constexpr int kWrites = 20;
  const auto writer = [](DeviceFixture& fixture, const char* block) {
    for (int i = 0; i < kWrites; ++i) fixture.CallTexts("COMPORT_WRITE_STR", {"c1", block});
  };
  std::thread a(writer, std::ref(f), "AAAAAAAA");
  std::thread b(writer, std::ref(other), "BBBBBBBB");
  // 2 writers x 20 writes x 8 bytes = 320 bytes, read while the threads are still writing.
  const QByteArray got = pty.Read(2 * kWrites * 8);
  // Both threads are joined before the size assertion: a failed ASSERT returns from the test, and
  // destroying a thread that is still joinable ends the process.
  a.join();
  b.join();
  ASSERT_EQ(got.size(), 2 * kWrites * 8);
  // Steps by one block. The order of the two writers is free, but a block mixing A and B would
  // mean that one write was cut into by the other.
  for (qsizetype at = 0; at < got.size(); at += 8)
    EXPECT_TRUE(got.mid(at, 8) == "AAAAAAAA" || got.mid(at, 8) == "BBBBBBBB") << at;
}

TEST(ComPortOnFake, SettingsReachThePortAndClearsFollowTheTable) {
  DeviceFixture f;
  serial::TFakeSerialPort* port = nullptr;
  // The registry owns the port that the factory makes; the raw pointer is kept only to inspect it.
  // The factory has to be in place before the first connection, and the fixture's destructor
  // removes it again.
  ComPortRegistry().SetFactory([&] {
    auto made = std::make_unique<serial::TFakeSerialPort>();
    port = made.get();
    return made;
  });
  f.SettingsArray("p", {{"BAUDRATE", "19200"},
                        {"PARITYBIT", "even"},
                        {"FLOWCONTROL", "Software"},
                        {"STOPBITS", "1.5"},
                        {"DATABITS", "7"}});
  ASSERT_EQ(f.CallTexts("COMPORT_CONNECTION", {"fake", "p"}).ResultString,
            "1, Comport connection successfull");
  // No PORT row was given, so the name expected here is the default, COM1.
  EXPECT_EQ(port->Used, (TSerialSettings{"COM1", 19200, 7, TStopBits::OneAndHalf, TParity::Even,
                                         TFlowControl::Software}));
  // Both values must be 0 or 1 for anything to be cleared: "1" with "2" clears neither buffer,
  // although the first value alone asks for the input. The answer is "1, Done" in every case, so
  // just the counters tell the cases apart.
  const struct {
    const char* input;
    const char* output;
    int inputs;
    int outputs;
  } cases[] = {{"1", "1", 1, 1}, {"0", "1", 0, 1}, {"1", "0", 1, 0},
               {"1", "2", 0, 0}, {"0", "0", 0, 0}, {"", "1", 0, 0}};
  for (const auto& c : cases) {
    // The same port object serves all cases, so the counters start again from zero for each.
    port->InputClears = port->OutputClears = 0;
    EXPECT_EQ(f.CallTexts("COMPORT_CLEARBUFFER", {"fake", c.input, c.output}).ResultString,
              "1, Done");
    EXPECT_EQ(port->InputClears, c.inputs) << c.input << c.output;
    EXPECT_EQ(port->OutputClears, c.outputs) << c.input << c.output;
  }
  // The failure is set on the port made earlier, so getting "busy" back also shows that
  // reconnecting reuses that object rather than asking the factory for a new one.
  port->FailOpen = QStringLiteral("busy");
  EXPECT_EQ(f.CallTexts("COMPORT_CONNECTION", {"FAKE", "p"}).ResultString, "0. \"busy\"");
}

// Each expected value names one field and leaves the rest at their defaults, so the comparison
// also catches a key that changes a second field. Values outside the accepted ones fall back: 1234
// baud gives 9600, 9 data bits give 8, 3 stop bits give 1.
TEST(ComPortSettings, EachKeyAndItsFallback) {
  const struct {
    const char* key;
    const char* value;
    TSerialSettings expected;
  } cases[] = {
      {"BAUDRATE", "115200", {.BaudRate = 115200}},
      {"baudrate", "Custom", {.BaudRate = 9600}},
      {"BAUDRATE", "1234", {.BaudRate = 9600}},
      {"DATABITS", "7", {.DataBits = 7}},
      {"DATABITS", "9", {.DataBits = 8}},
      {"STOPBITS", "2", {.StopBits = TStopBits::Two}},
      {"STOPBITS", "3", {.StopBits = TStopBits::One}},
      {"PARITYBIT", "sPaCe", {.Parity = TParity::Space}},
      {"PARITYBIT", "weird", {.Parity = TParity::None}},
      {"FLOWCONTROL", "Custom", {.Flow = TFlowControl::Software}},
      {"FLOWCONTROL", "other", {.Flow = TFlowControl::Software}},
      {"FLOWCONTROL", "none", {.Flow = TFlowControl::None}},
      {"PORT", "12", {.Port = "COM12"}},
      {"COLOUR", "red", {}},
  };
  for (const auto& c : cases) {
    TSerialSettings settings;
    // Flow control starts from Software so that "left as it is" shows.
    if (QByteArray(c.key) == "FLOWCONTROL") settings.Flow = TFlowControl::Software;
    ApplyComPortSetting(settings, c.key, c.value);
    EXPECT_EQ(settings, c.expected) << c.key << " " << c.value;
  }
  TSerialSettings settings;
  // A port must be a plain number after "COM". The refusal comes before the assignment, so the
  // last check still finds the default name.
  EXPECT_THROW(ApplyComPortSetting(settings, "PORT", "/dev/tty0"), std::exception);
  EXPECT_THROW(ApplyComPortSetting(settings, "PORT", "1;COM2"), std::exception);
  EXPECT_EQ(settings.Port, "COM1");
}

}  // namespace
}  // namespace zr::builtins::test

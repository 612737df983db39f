// Print sessions built by the adders, local printing through the service object's Bluetooth
// printing on a fake link, and terminal printing as one print-job item.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/bluetooth/BluetoothLink.h"
#include "script/builtins/btprint/BtPrintBuiltins.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/runtime/service/host/BluetoothPrinter.h"
#include "script/services/BluetoothPrinting.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {
namespace {

// The terminal screens' service object with the runtime's Bluetooth printing.
class PrintServiceObject final : public interp::test::FakeServiceObject, public IBluetoothPrinting {
 public:
  // The body runs once all members are built, so the fake is handed a finished screenProtocol even
  // though that member is declared further down.
  PrintServiceObject() { UseProtocol(screenProtocol); }
  // Each of the four overrides only forwards to the runtime's printing object. The tests thus run
  // the real conversion of an item to bytes, and only the link underneath is replaced.
  TAllResultTypeExtended BTPrintText(const QString& text, const QString& printer) override {
    return printing.BTPrintText(text, printer);
  }
  TAllResultTypeExtended BTAddCommand(const QString& command, const QString& printer) override {
    return printing.BTAddCommand(command, printer);
  }
  TAllResultTypeExtended BTPrintBarCode(const QString& types, const QString& data,
                                        const QString& printer) override {
    return printing.BTPrintBarCode(types, data, printer);
  }
  TAllResultTypeExtended BTPrintImage(const QString& file, const QString& printer, int width,
                                      int height) override {
    return printing.BTPrintImage(file, printer, width, height);
  }

  ScreenProtocol screenProtocol;
  runtime::TBluetoothPrinting printing;
};

// Sends until Failing connections have gone, then finds the printer switched off.
class FailingLink final : public bluetooth::IBluetoothLink {
 public:
  // The paired name is the same P1 that the fixture's own link has, so a test can swap the links
  // and keep its print call.
  std::vector<bluetooth::TPairedDevice> PairedDevices() override { return {{"P1", "AA:01"}}; }
  // The limit is checked before the bytes are stored, so a refused send leaves no trace in sent.
  // With failAfter at 1, the first send finds sent empty and is stored; the second finds one entry
  // and gets NotConnected.
  bluetooth::TSendOutcome Send(const bluetooth::TPairedDevice&, const QByteArray& bytes) override {
    if (sent.size() >= failAfter) return bluetooth::TSendOutcome::NotConnected;
    sent.push_back(bytes);
    return bluetooth::TSendOutcome::Sent;
  }
  // Left at zero, the very first send is refused.
  std::size_t failAfter = 0;
  std::vector<QByteArray> sent;
};

void RegisterPrintFamilies(interp::TBuiltinRegistry& registry) {
  RegisterBtPrintBuiltins(registry);
}

// Gives each test its own fake link, interpreter and session store. The link and the pause are set
// through free functions and outlive the object, so the constructor sets them and the destructor
// puts them back.
class BtPrint : public ::testing::Test {
 protected:
  // The link and f are declared below but already exist here, because members are initialised
  // before the constructor body runs.
  BtPrint() {
    link->Paired = {{"P1", "AA:01"}};
    bluetooth::SetBluetoothLink(link);
    // Without this each sent item would cost the normal pause, which the destructor sets back to
    // 100 ms.
    SetBluetoothPrintPause(std::chrono::milliseconds(0));
    // The platform also decides how the barcode adder joins its fields, so a test that needs the
    // other form changes this value itself.
    f.run.compiler->ZRPlatform = QStringLiteral("PF_COUNTER_DESK");
  }
  // Without this a later test in the same process would inherit this test's link and its zero
  // pause.
  ~BtPrint() override {
    bluetooth::SetBluetoothLink(nullptr);
    SetBluetoothPrintPause(std::chrono::milliseconds(100));
  }
  QString Call(const char* name, const std::vector<Arg>& args) {
    return f.Call(name, args).ResultString;
  }
  // Looks the session up without creating it. A missing session therefore reads as an empty list,
  // and the store stays as the built-in under test left it.
  QStringList Items(const char* session) {
    const int index = FindArray(*f.run.compiler, ArrayStoreName(session));
    return index < 0 ? QStringList() : ArrayDimension(*f.run.compiler, index, 0);
  }
  // A session holding exactly these items, as the array built-ins could leave it.
  void Session(const char* name, const QStringList& items) {
    const int index = FindOrCreateArray(*f.run.compiler, ArrayStoreName(name));
    // Dimension 0 is assigned as a whole, so items from an earlier use of the same name do not
    // remain.
    ArrayDimension(*f.run.compiler, index, 0) = items;
  }

  std::shared_ptr<bluetooth::TFakeBluetoothLink> link =
      std::make_shared<bluetooth::TFakeBluetoothLink>();
  TerminalFixtureOf<PrintServiceObject> f{&RegisterPrintFamilies};
};

TEST_F(BtPrint, TextLinesAreCutAndPadded) {
  const QString blank32 = QString(32, u' ');
  // The answer is the number of items in the session. The first text of a new session is preceded
  // by a blank line of the same width, and the empty text itself becomes a second one, hence 2.
  EXPECT_EQ(Call("BLUETOOTHPRINTITEMADDTEXT", {S("r"), S(""), I("32")}), "2");
  EXPECT_EQ(Items("R"), (QStringList{"Text:" + blank32, "Text:" + blank32}));

  // 25 letters at width 10 give lines of 10, 10 and 5, the last filled with five spaces. Three
  // items on top of two make 5. The session is named R here and r above, so case does not matter.
  EXPECT_EQ(Call("BLUETOOTHPRINTITEMADDTEXT", {S("R"), S("abcdefghijklmnopqrstuvwxy"), I("10")}),
            "5");
  EXPECT_EQ(Items("r").mid(2),
            (QStringList{"Text:abcdefghij", "Text:klmnopqrst", "Text:uvwxy     "}));
  // 20 letters fill exactly two lines. The count goes from 5 to 7, which shows that no empty third
  // line is added.
  EXPECT_EQ(Call("BLUETOOTHPRINTITEMADDTEXT", {S("r"), S("abcdefghijklmnopqrst"), I("10")}), "7");
  // An empty width falls back to 32. The CR LF pair turns into one space while the lone LF stays
  // inside the item, so the text is still a single line and the count rises by one.
  EXPECT_EQ(Call("BLUETOOTHPRINTITEMADDTEXT", {S("r"), S("ab\r\ncd\ne"), I("")}), "8");
  EXPECT_EQ(Items("r").last(), "Text:" + QString("ab cd\ne").leftJustified(32));
  // The accented letter loses its accent and the exclamation mark becomes a dot. That leaves five
  // characters, and one space fills the width of 6.
  Call("BLUETOOTHPRINTITEMADDTEXT", {S("r"), S("Café!"), I("6")});
  EXPECT_EQ(Items("r").last(), "Text:Cafe. ");
}

TEST_F(BtPrint, OtherItemsOpenNoBlankLine) {
  // An image as the first item answers 1, so it gets no blank line in front. The text after it
  // adds one item too, because the session is no longer empty.
  EXPECT_EQ(Call("BLUETOOTHPRINTITEMADDIMAGE", {S("s"), S("a"), S("i"), S("t")}), "1");
  EXPECT_EQ(Call("BLUETOOTHPRINTITEMADDTEXT", {S("s"), S("hi"), I("4")}), "2");
  // The fifth argument 3 is stored as 1, the empty sixth falls back to 100, the seventh is kept as
  // 50 and the eighth is ignored. Below, a 4 is stored unchanged, and leaving the argument out
  // gave 2 above.
  EXPECT_EQ(Call("BLUETOOTHPRINTITEMADDIMAGE",
                 {S("s"), S("a"), S("i"), S("t"), S("3"), S(""), S("50"), S("more")}),
            "3");
  EXPECT_EQ(Call("BLUETOOTHPRINTITEMADDIMAGE", {S("s"), S("a"), S("i"), S("t"), S("4")}), "4");
  // An empty command is still stored, as a kind with nothing after its colon.
  EXPECT_EQ(Call("BLUETOOTHPRINTITEMADDCOMMAND", {S("s"), S("")}), "5");
  EXPECT_EQ(Items("s"), (QStringList{"Image:a-i-t-2-100-100", "Text:hi  ", "Image:a-i-t-1-100-50",
                                     "Image:a-i-t-4-100-100", "Command:"}));

  const QStringList fields{"EAN_13", "100", "2", "590123"};
  Call("BLUETOOTHPRINTITEMADDBARCODE", {S("b"), S("EAN_13"), S("100"), S("2"), S("590123")});
  // The platform is read when the item is added, so the same call made twice leaves two
  // differently joined barcodes in one session.
  f.run.compiler->ZRPlatform = QStringLiteral("PF_HUBHOST");
  Call("BLUETOOTHPRINTITEMADDBARCODE", {S("b"), S("EAN_13"), S("100"), S("2"), S("590123")});
  EXPECT_EQ(Items("b"), (QStringList{"Barcode:" + fields.join("**1ZREOLZR1**"),
                                     "Barcode:" + fields.join(":::::")}));
}

TEST_F(BtPrint, AdderFailuresAddNothing) {
  // A width of zero cannot cut a text into lines and is answered as an exception, not as a
  // parameter error.
  TAllResultTypeExtended r = f.Call("BLUETOOTHPRINTITEMADDTEXT", {S("w"), S("text"), I("0")});
  EXPECT_TRUE(r.Errors.startsWith("Compiler function [Exception] BLUETOOTHPRINTITEMADDTEXT :"))
      << r.Errors.toStdString();
  // The argument has the integer type but its text is no number, and this ends in the same kind of
  // exception. The next call passes a readable 10 with the string type and is refused for its type
  // alone.
  r = f.Call("BLUETOOTHPRINTITEMADDTEXT", {S("w"), S("text"), I("wide")});
  EXPECT_TRUE(r.ResultString.startsWith("0,Compiler function [Exception]"));
  r = f.Call("BLUETOOTHPRINTITEMADDTEXT", {S("w"), S("text"), S("10")});
  EXPECT_EQ(r.Errors,
            "Unexpected error in function BLUETOOTHPRINTITEMADDTEXT. [Invalid parameters type on "
            "\"PrinterMaxLineLength\" for function call [BLUETOOTHPRINTITEMADDTEXT"
            "(PrintSessionName : String; Text : String; PrinterMaxLineLength : Integer)]]");
  // Four arguments are one short, since the barcode adder takes the session and four fields.
  r = f.Call("BLUETOOTHPRINTITEMADDBARCODE", {S("w"), S("a"), S("b"), S("c")});
  EXPECT_FALSE(r.ResultBoolean1);
  // None of the four calls left anything behind, not even the blank line that opens a new session.
  EXPECT_TRUE(Items("w").isEmpty());
}

TEST_F(BtPrint, LocalPrintingAnswersEachItemsResponse) {
  const QString s = "**1ZREOLZR1**";
  Session("job", {"Text:AB", "Barcode:EAN_13" + s + "100" + s + "2" + s + "590123", "Text:C:D"});
  // The responses are joined with semicolons in item order. A barcode answers with an empty text
  // even when it was sent, which leaves the two semicolons side by side.
  EXPECT_EQ(Call("BLUETOOTHPRINT", {S("job"), S(""), S("P1")}),
            "1, Response:Sent to printer!;;Sent to printer!");
  // Each text takes one connection and the barcode takes six, so 1 + 6 + 1 = 8.
  ASSERT_EQ(link->Connections.size(), 8u);
  EXPECT_EQ(link->Connections[0], "AB");
  const std::vector<QByteArray> barcode(link->Connections.begin() + 1,
                                        link->Connections.begin() + 7);
  // The barcode goes out as separate commands. The second field, 100, appears as the byte 64 in
  // hexadecimal, and the data ends with a zero byte that has to be appended explicitly, since a
  // plain literal would stop before it.
  EXPECT_EQ(barcode,
            (std::vector<QByteArray>{QByteArray::fromHex("1b6100"), QByteArray::fromHex("1b6405"),
                                     QByteArray::fromHex("1b6131"), QByteArray::fromHex("1d6864"),
                                     QByteArray::fromHex("1d6b02") + "590123" + QByteArray(1, '\0'),
                                     QByteArray::fromHex("1b6405")}));
  // Only the first colon separates the kind from the content, so the text keeps its own.
  EXPECT_EQ(link->Connections[7], "C:D");

  // An unknown printer, an empty name and a name left out, which falls back to a default, each
  // give their own text. Here the barcode answers as well, so there are three responses, and the
  // job still starts with 1.
  const struct {
    std::vector<Arg> args;
    QString answer;
  } cases[] = {
      {{S("job"), S("h"), S("P9")},
       "1, Response:Printer \"P9\" not found!;Printer \"P9\" not found!;Printer \"P9\" not found!"},
      {{S("job"), S("h"), S("")},
       "1, Response:Device not found!;Device not found!;Device not found!"},
      {{S("job"), S("h")},
       "1, Response:Printer \"Zandorel\" not found!;Printer \"Zandorel\" not found!;Printer "
       "\"Zandorel\" not found!"},
  };
  for (const auto& c : cases) EXPECT_EQ(Call("BLUETOOTHPRINT", c.args), c.answer);
  // The count is still the 8 of the first job, so none of these calls reached the link.
  EXPECT_EQ(link->Connections.size(), 8u);

  // A barcode with two of its four fields ends the job with 0, and the text after it adds no
  // response.
  Session("odd", {"Barcode:EAN_13" + s + "100", "Text:never"});
  EXPECT_EQ(Call("BLUETOOTHPRINT", {S("odd"), S(""), S("P1")}), "0, Print Errors : ");
  // Empty responses before the first real one add no semicolon, unlike the empty one in the middle
  // of the first job. The barcode, the empty command and the unknown kind therefore leave no trace
  // in the answer.
  Session("lead", {"Barcode:x" + s + "1" + s + "2" + s + "9", "Command:", "Nokind", "Text:T"});
  EXPECT_EQ(Call("BLUETOOTHPRINT", {S("lead"), S(""), S("P1")}), "1, Response:Sent to printer!");
}

TEST_F(BtPrint, AnUnreachablePrinterStopsTheJob) {
  auto failing = std::make_shared<FailingLink>();
  // One send succeeds, so the second text is the one that finds the printer gone.
  failing->failAfter = 1;
  bluetooth::SetBluetoothLink(failing);
  Session("job", {"Text:one", "Text:two", "Text:three"});
  const TAllResultTypeExtended r = f.Call("BLUETOOTHPRINT", {S("job"), S(""), S("P1")});
  // The answer starts with 0 but keeps the responses gathered before the stop. ResultBoolean1
  // stays true, so a caller has to read the text to notice the failure.
  EXPECT_EQ(r.ResultString, "0, Print Errors : Sent to printer!");
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_EQ(failing->sent, (std::vector<QByteArray>{"one"}));
}

TEST_F(BtPrint, EachSentItemIsFollowedByThePause) {
  // The fixture's zero pause is replaced for this test only; its destructor sets the normal value
  // again.
  SetBluetoothPrintPause(std::chrono::milliseconds(30));
  Session("job", {"Text:a", "Command:", "Text:b"});
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(Call("BLUETOOTHPRINT", {S("job"), S(""), S("P1")}),
            "1, Response:Sent to printer!;;Sent to printer!");
  // The empty command answers nothing, so two sent texts with 30 ms each give at least 60 ms. Only
  // a lower bound is checked, so a slow machine cannot fail the test.
  EXPECT_GE(clock.elapsed(), 60);
}

TEST_F(BtPrint, SessionChecksBeforePrinting) {
  // The name is quoted in upper case in the answer, whatever case the script used.
  TAllResultTypeExtended r = f.Call("BLUETOOTHPRINT", {S("none"), S("")});
  EXPECT_TRUE(r.ResultString.startsWith("0. PrintSessionName \"NONE\" not found. Error : "));
  EXPECT_FALSE(r.ResultBoolean1);
  // Printing only looks the session up; a failed call must not create an empty one under that
  // name.
  EXPECT_EQ(FindArray(*f.run.compiler, "NONE"), -1);
  r = f.Call("BLUETOOTHPRINT", {S(""), S("")});
  EXPECT_EQ(r.Errors,
            "Unexpected error in function BLUETOOTHPRINT. [Invalid parameters "
            "PrintSessionName for function call [BLUETOOTHPRINT(PrintSessionName : "
            "String; PrinterWindowHeader : String)]]");
  // A session that exists without items is no error: the answer is empty and the result true,
  // unlike the missing session above.
  Session("empty", {});
  r = f.Call("BLUETOOTHPRINT", {S("empty"), S("")});
  EXPECT_EQ(r.ResultString, "");
  EXPECT_TRUE(r.ResultBoolean1);
}

TEST_F(BtPrint, TerminalPrintingSendsOneJobItem) {
  f.OnTerminalRoad();
  f.service.session.GUIType = 1;
  Session("job", {"Text:AB", "Command:escBoldOn"});
  // The print call waits for the terminal's answer, so the answer has to come from a second thread
  // that is started first. It is joined before the screen is read.
  std::thread terminal = f.AnswerNext("printed");
  const TAllResultTypeExtended r = f.Call("BLUETOOTHPRINT", {S("job"), S("")});
  terminal.join();
  EXPECT_EQ(r.ResultString, "printed");
  const QStringList parts = f.LastScreen().split("**1ZREOLZR1**");
  // One item: its columns of texts, raw texts, kinds and alignments.
  ASSERT_GE(parts.size(), 11);
  EXPECT_EQ(parts[1], "1");
  // The empty header argument is replaced by this default title.
  EXPECT_EQ(parts[2], "Bluetooth Printing`");
  // Both session items travel inside one column, joined by their own marker, which is why the item
  // count above is 1 and not 2.
  EXPECT_EQ(parts[3], "Text:AB+-ZR-+-TBTPT-+-ZR-+Command:escBoldOn`");
  EXPECT_EQ(parts[6], "47`");
  EXPECT_EQ(parts[10], "center`");
  // The fixture's link is still installed, so an empty list shows that the job went to the
  // terminal alone.
  EXPECT_TRUE(link->Connections.empty());

  f.service.session.IsActiveSession = 0;
  EXPECT_EQ(f.Call("BLUETOOTHPRINT", {S("job"), S("")}).Errors,
            "Unexpected error in function BLUETOOTHPRINT. [Function \"BLUETOOTHPRINT\" execute on "
            "real user session only]");
  // The session is made active again so that the next refusal can only come from the production
  // flag.
  f.service.session.IsActiveSession = 1;
  f.run.compiler->InProduction = false;
  EXPECT_TRUE(f.Call("BLUETOOTHPRINT", {S("job"), S("")})
                  .ResultString.startsWith("Alerte : BLUETOOTHPRINT works only on production"));
}

TEST_F(BtPrint, SecondPrinterCallPrintsTheSameRoutineUnderItsOwnName) {
  const QString s = "**1ZREOLZR1**";
  Session("p2", {"Text:Total: 500", "Command:escBoldOn",
                 "Barcode:EAN_13" + s + "100" + s + "2" + s + "590123"});
  // The closing semicolon belongs to the barcode, whose response is empty here too.
  EXPECT_EQ(Call("BLUETOOTHPRINT2", {S("p2"), S(""), S("P1")}),
            "1, Response:Sent to printer!;Sent to printer!;");
  // One connection for the text, one for the command and six for the barcode.
  ASSERT_EQ(link->Connections.size(), 8u);
  // Colons after the kind's belong to the text.
  EXPECT_EQ(link->Connections[0], "Total: 500");
  // The command's name is translated to printer bytes; the word itself is never sent.
  EXPECT_EQ(link->Connections[1], QByteArray::fromHex("1b4501"));
  EXPECT_EQ(Call("BLUETOOTHPRINT2", {S("p2"), S(""), S("")}),
            "1, Response:Device not found!;Device not found!;Device not found!");
  const TAllResultTypeExtended r = f.Call("BLUETOOTHPRINT2", {S("nope"), S("")});
  EXPECT_TRUE(r.ResultString.startsWith("0. PrintSessionName \"NOPE\" not found"));
  EXPECT_FALSE(r.ResultBoolean1);

  // The same fixture now moves from the local link to the terminal, so both ways are covered under
  // the second name.
  f.OnTerminalRoad();
  f.service.session.GUIType = 1;
  Session("t2", {"Text:AB", "Command:escBoldOn"});
  std::thread terminal = f.AnswerNext("done");
  EXPECT_EQ(Call("BLUETOOTHPRINT2", {S("t2"), S("Receipt")}), "done");
  terminal.join();
  const QStringList parts = f.LastScreen().split("**1ZREOLZR1**");
  ASSERT_GE(parts.size(), 7);
  // A header that is given is kept, where the empty one in the earlier test became the default
  // title.
  EXPECT_EQ(parts[2], "Receipt`");
  EXPECT_EQ(parts[3], "Text:AB+-ZR-+-TBTPT-+-ZR-+Command:escBoldOn`");
  // This kind number is what tells the two built-ins apart on the terminal: 81 here, 47 for
  // BLUETOOTHPRINT, with the same item text.
  EXPECT_EQ(parts[6], "81`");
  f.service.session.IsActiveSession = 0;
  EXPECT_EQ(f.Call("BLUETOOTHPRINT2", {S("t2"), S("")}).Errors,
            "Unexpected error in function BLUETOOTHPRINT2. [Function \"BLUETOOTHPRINT2\" "
            "execute on real user session only]");
}

}  // namespace
}  // namespace zr::builtins::test

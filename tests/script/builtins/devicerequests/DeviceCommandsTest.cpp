// GETBARCODE and EXEZRCMD: the screens the device gets, the waits, the answer returned as sent,
// and the gates in order.
#include <gtest/gtest.h>

#include "tests/script/builtins/devicerequests/DeviceRequestsFixture.h"

namespace zr::builtins::test {
namespace {

using interp::TUssdMenu;

// Raw text of the item of kind 14; it begins with the fixture's account 12 and user 5, so it
// changes with them.
const QString kProfile = QStringLiteral("12,5,00,01,02,000,2.0.0.0,0,0,*141*5#");
// How a line break looks in an item's raw text: 13 and 10 are the codes of CR and LF.
const QString kCrLfRaw = QStringLiteral("**ZREOL13****ZREOL10**");
// Handed to the device unchanged; the test never takes it apart.
const char* kScan = "1:::0:::1:::0:::0:::Scan:::500:::QR_CODE:::portrait:::0:::0";

class DeviceCommandsTest : public ::testing::Test {
 protected:
  // Asking for a screen that was not sent gives an empty text instead of a crash, so the
  // comparison fails with a readable message.
  QStringList Column(int screen, TUssdMenu::Column column) const {
    return ScreenColumn(f.terminal.screens.value(screen), column);
  }
  DeviceRequestsFixture f;
};

TEST_F(DeviceCommandsTest, BarcodeScreenCarriesTheParametersAndNoContext) {
  // Set to show that it is left out: the location requests end their screens with this value as an
  // item of kind 48, the barcode screen does not.
  f.ReturnedValue("ignored");
  const TAllResultTypeExtended r =
      f.Ask("GETBARCODE", {S(kScan), S("img:4")}, {"QR:https://example.test/a?b=1"});
  ASSERT_EQ(f.terminal.screens.size(), 1);
  const QList<ScreenItem> screen{
      {"36", "BarCode Request", QString::fromLatin1(kScan)},
      {"", kCrLfRaw, ""},
      {"", "1) OK", "OK"},
      {"", kCrLfRaw, ""},
      {"", "00) Go Back", "Go Back"},
  };
  // The whole list is compared, so an added item of kind 14, 19 or 48 would fail here.
  EXPECT_EQ(f.Items(0), screen);
  EXPECT_EQ(Column(0, TUssdMenu::ColTextAlign).value(0), "center");
  // The second argument travels in the image column of the request item, not in its text.
  EXPECT_TRUE(Column(0, TUssdMenu::ColImageNEngAndClick).value(0).contains("img:4"))
      << Column(0, TUssdMenu::ColImageNEngAndClick).value(0).toStdString();
  // One screen was sent, so there is one wait, here the default of 10.
  EXPECT_EQ(f.terminal.timeOuts, QList<int>{10});
  EXPECT_EQ(r.ResultString, "QR:https://example.test/a?b=1");
  EXPECT_EQ(r.TypeResult, "STRING");
  EXPECT_TRUE(r.ResultBoolean1);

  // No argument: the request goes out with empty parameters.
  f.Ask("GETBARCODE", {}, {"x"});
  EXPECT_EQ(f.Items(0).value(0), (ScreenItem{"36", "BarCode Request", ""}));
  EXPECT_EQ(Column(0, TUssdMenu::ColImageNEngAndClick).value(0), "");
}

TEST_F(DeviceCommandsTest, CommandScreenAndItsWait) {
  f.ReturnedValue("ignored");
  // Well above the waits asked for, so that the channel does not shorten them until the table
  // below lowers it.
  f.run.layer.timing.InputsTimeOutTerminal = 180;
  TAllResultTypeExtended r = f.Ask("EXEZRCMD", {S("CAM"), S("front")}, {"photo:77"});
  ASSERT_EQ(f.terminal.screens.size(), 1);
  // The command identifier goes in as raw text and its parameters as text. There is no menu and,
  // although a returned value is set, no item of kind 48.
  EXPECT_EQ(f.Items(0),
            (QList<ScreenItem>{{"14", kProfile, ""}, {"19", "0", ""}, {"79", "CAM", "front"}}));
  EXPECT_EQ(r.ResultString, "photo:77");
  EXPECT_TRUE(r.ResultBoolean1);

  // The wait is the third argument, or 10 without one, but never more than the channel's time-out:
  // 30 asked on a channel of 20 waits 20.
  const struct {
    std::vector<Arg> args;
    int channel, wait;
  } waits[] = {
      {{S("CAM"), S("front")}, 180, 10},
      {{S("CAM"), S("front"), S("30")}, 180, 30},
      {{S("CAM"), S("front"), S("30")}, 20, 20},  // the channel's time-out caps the wait
  };
  for (const auto& w : waits) {
    f.run.layer.timing.InputsTimeOutTerminal = w.channel;
    f.Ask("EXEZRCMD", w.args, {"ok"});
    EXPECT_EQ(f.terminal.timeOuts, QList<int>{w.wait}) << w.channel;
  }

  // A first prompt with a short wait is a closing message: sent, nothing awaited, run aborted.
  f.run.layer.timing.InputsTimeOutTerminal = 180;
  // This list keeps the screens of earlier calls, so the closing message shows as one more than
  // before.
  const qsizetype delivered = f.service.screenProtocol.screens.size();
  r = f.Ask("EXEZRCMD", {S("CAM"), S("front"), S("7")}, {"ok"});
  EXPECT_EQ(f.service.screenProtocol.screens.size(), delivered + 1);
  // The message went out through the protocol without a request for input, so the terminal double
  // has nothing to record.
  EXPECT_TRUE(f.terminal.screens.isEmpty());
  EXPECT_EQ(r.ResultString, "");
  EXPECT_TRUE(f.run.compiler->Aborted);
  // The flag stays on the compiler after the call; left set, it would carry over into the next
  // one.
  f.run.compiler->Aborted = false;

  // A wait that is not a number: the frame's exception form, nothing sent.
  r = f.Ask("EXEZRCMD", {S("CAM"), S("front"), S("x")}, {"ok"});
  EXPECT_TRUE(f.terminal.screens.isEmpty());
  // The conversion's own text follows the colon and is left open.
  EXPECT_TRUE(r.Errors.startsWith("Compiler function [Exception] EXEZRCMD :"))
      << r.Errors.toStdString();
  // An exception gives "0," and the error, unlike the refusals below, which put ". Error : "
  // between result and error.
  EXPECT_EQ(r.ResultString, "0," + r.Errors);
}

TEST_F(DeviceCommandsTest, CommandRoadsBeyondGraphicProduction) {
  interp::TTerminalUserSession& s = f.service.session;
  // A virtual-account USSD session passes; its text screen has no line to send.
  s.GUIType = 0;
  s.VirtualAccountID = 3;
  TAllResultTypeExtended r = f.Ask("EXEZRCMD", {S("CAM"), S("front")}, {"done"});
  ASSERT_EQ(f.terminal.screens.size(), 1);
  // A screen is still sent and its answer awaited; it is merely empty.
  EXPECT_EQ(f.terminal.screens[0], "");
  EXPECT_EQ(r.ResultString, "done");

  // The stand-alone engine with a database counts as production.
  s.GUIType = 1;
  // With InProduction off, the next three settings together have to open the production gate.
  // RefusalsInOrder shows that the same platform without a database stays shut.
  f.run.compiler->InProduction = false;
  f.run.compiler->StandAloneEngineType = 1;
  f.run.compiler->ZRPlatform = QStringLiteral("PF_STAND_ALONE");
  f.run.compiler->DatabaseEnabled = true;
  r = f.Ask("EXEZRCMD", {S("CAM"), S("front")}, {"done"});
  EXPECT_EQ(r.ResultString, "done");
  EXPECT_TRUE(r.ResultBoolean1);
}

TEST_F(DeviceCommandsTest, RefusalsInOrder) {
  const QString barcodeSimulation = QStringLiteral(
      "Alerte : GetBarcode works only on production With real user session... Simulation can not "
      "work due to lack of user authorization.");
  const QString count = QStringLiteral(
      "Invalid parameters count for function call [EXEZRCMD(CmdID, Params, WaitResponseTimeOut : "
      "String)]");
  // Rows of one function open the gates one by one, so each row meets the next refusal. GETBARCODE
  // checks the active session, the graphic session, then production. EXEZRCMD checks the argument
  // count, production, the active session, simulation, then native USSD. Simulation is refused
  // with the same words as missing production, which is why that text also appears with production
  // set to true.
  const struct {
    const char* name;
    std::vector<Arg> args;
    int active, simulation, guiType;
    qint64 virtualAccount;
    const char* platform;
    bool production, database;
    // The text before ". Error : " in the result: GETBARCODE repeats its message there, while
    // EXEZRCMD does so just for a wrong count and otherwise leaves it empty.
    QString errors, result;
  } cases[] = {
      {"GETBARCODE",
       {},
       0,
       0,
       0,
       0,
       "PF_HUBHOST",
       false,
       false,
       "This is not an active user session",
       "This is not an active user session"},
      {"GETBARCODE",
       {},
       1,
       0,
       0,
       0,
       "PF_HUBHOST",
       false,
       false,
       "Alerte : GetBarcode is supported only on graphical session.",
       "Alerte : GetBarcode is supported only on graphical session."},
      {"GETBARCODE",
       {},
       1,
       0,
       1,
       0,
       "PF_HUBHOST",
       false,
       false,
       barcodeSimulation,
       barcodeSimulation},
      {"EXEZRCMD", {S("CAM")}, 0, 1, 0, 0, "PF_HUBHOST", false, false, count, count},
      {"EXEZRCMD",
       {S("CAM"), S("")},
       0,
       1,
       0,
       0,
       "PF_HUBHOST",
       false,
       true,
       "Function works only in production",
       ""},
      {"EXEZRCMD",
       {S("CAM"), S("")},
       0,
       1,
       0,
       0,
       "PF_STAND_ALONE",
       false,
       false,
       "Function works only in production",
       ""},
      {"EXEZRCMD",
       {S("CAM"), S("")},
       0,
       1,
       0,
       0,
       "PF_STAND_ALONE",
       false,
       true,
       "Function works only in active user session",
       ""},
      {"EXEZRCMD",
       {S("CAM"), S("")},
       1,
       1,
       0,
       0,
       "PF_HUBHOST",
       true,
       false,
       "Function works only in production",
       ""},
      {"EXEZRCMD",
       {S("CAM"), S("")},
       1,
       0,
       0,
       0,
       "PF_HUBHOST",
       true,
       false,
       "Function do not works on native ussd",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.errors.toStdString());
    // The fixture is shared by all rows, so each row sets every state the gates read.
    interp::TTerminalUserSession& s = f.service.session;
    s.IsActiveSession = c.active;
    s.IsSimulationSession = c.simulation;
    s.GUIType = c.guiType;
    s.VirtualAccountID = c.virtualAccount;
    f.run.compiler->ZRPlatform = QString::fromLatin1(c.platform);
    f.run.compiler->InProduction = c.production;
    f.run.compiler->DatabaseEnabled = c.database;
    const TAllResultTypeExtended r = f.Ask(c.name, c.args, {"x"});
    const QString wrapped = Wrapped(c.name, c.errors);
    EXPECT_EQ(r.Errors, wrapped);
    // With an empty result the text starts directly with ". Error : ".
    EXPECT_EQ(r.ResultString, c.result + ". Error : " + wrapped);
    EXPECT_FALSE(r.ResultBoolean1);
    // An answer was ready, so a gate that let the call through would show as a recorded screen.
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
}

}  // namespace
}  // namespace zr::builtins::test

// MESSAGEBOX: the terminal screens per layout and language, its argument checks, the time-out, and
// the desktop road through the real input dialog.
#include <gtest/gtest.h>

#include <QTimer>

#include "tests/script/builtins/dialogs/DialogsFixture.h"

namespace zr::builtins::test {
namespace {

// Drives MESSAGEBOX along its two roads. Terminal tests go through Ask, which queues the answers
// first, and compare the screen text or its item columns. The desktop test switches the
// interpreter's mode and platform, and acts on the real dialog from a step that must be scheduled
// before the blocking call.
class MessageBoxTest : public ::testing::Test {
 protected:
  // Runs `step` once the dialog's modal loop has started.
  void ThenInDialog(std::function<void()> step) {
    // A zero timer fires only when an event loop runs, which here is the dialog's own loop inside
    // the later Call. Naming the dialog as context cancels the step if the dialog is destroyed
    // first.
    QTimer::singleShot(0, &f.dialog, std::move(step));
  }
  DialogsFixture f;
};

// Header, body, then the switches for Yes, No and Cancel, all on.
const std::vector<Arg> kPay = {S("Payer?"), S("Total 500"), I("1"), I("1"), I("1")};

TEST_F(MessageBoxTest, PlainUssdScreenPerLanguageAndChoice) {
  f.service.session.GUIType = 0;
  // Choice lines and the go-back line depend on the language separately: an empty language loses
  // the choices but keeps "00) Go Back", while DE loses both. Numbers belong to the buttons, so
  // Cancel alone is still "3)".
  const struct {
    const char* language;
    std::vector<Arg> args;
    QString screen;
  } cases[] = {
      {"FR", kPay,
       "Payer?\r\n\r\nTotal 500\r\n\r\n1) Oui\r\n2) Non\r\n3) Annuler\r\n\r\n00) Retour"},
      {"", kPay, "Payer?\r\n\r\nTotal 500\r\n\r\n\r\n00) Go Back"},
      {"DE", kPay, "Payer?\r\n\r\nTotal 500\r\n\r\n"},
      // Only the exact "1" shows a choice; the text screen goes through the USSD filter.
      {"EN",
       {S("Prêt!"), S("Café"), I("0"), I("2"), I("1")},
       "Pret.\r\n\r\nCafe\r\n\r\n3) Cancel\r\n\r\n00) Go Back"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    f.service.session.LanguageID = QString::fromLatin1(c.language);
    const TAllResultTypeExtended r = f.Ask("MESSAGEBOX", c.args, {"2"});
    ASSERT_EQ(f.terminal.screens.size(), 1);
    EXPECT_EQ(f.terminal.screens[0], c.screen);
    EXPECT_EQ(r.ResultString, "2");
    EXPECT_EQ(r.TypeResult, "STRING");
    EXPECT_TRUE(r.ResultBoolean1);
  }
}

TEST_F(MessageBoxTest, GraphicScreenEndsWithContextItemsUnfiltered) {
  f.service.session.AppID = 44;
  TAllResultTypeExtended r =
      f.Ask("MESSAGEBOX", {S("Prêt"), S("b"), I("1"), I("0"), I("0")}, {"1"});
  EXPECT_EQ(r.ResultString, "1");
  ASSERT_EQ(f.terminal.screens.size(), 1);
  QString screen = f.terminal.screens[0];
  // The first seven items are the visible lines and have an empty type; the context items 14 and
  // 19 follow them.
  EXPECT_EQ(DialogsFixture::Column(screen, 6),
            (QStringList{"", "", "", "", "", "", "", "14", "19"}));
  // Line breaks travel as markers for the characters 13 and 10. "Prêt" keeps its accent here,
  // while the text screen reduces it to "Pret".
  EXPECT_EQ(DialogsFixture::Column(screen, 3).mid(0, 7),
            (QStringList{"Prêt", "**ZREOL13****ZREOL10**", "b", "**ZREOL13****ZREOL10**", "1) Yes",
                         "**ZREOL13****ZREOL10**", "00) Go Back"}));
  // With the script's returned value the screen carries it as the last item.
  f.run.compiler->iMainExpression->Variables.push_back({"EXTERNALRETURNEDVALUE", "r9", "STRING"});
  r = f.Ask("MESSAGEBOX", {S("h"), S("b"), I("1"), I("0"), I("0")}, {"1"});
  screen = f.terminal.screens.value(0);
  EXPECT_EQ(DialogsFixture::Column(screen, 6).mid(7), (QStringList{"14", "19", "48"}));
  // The texts follow the types one by one: 14 carries the session values, 19 the application
  // number 44 set above, and 48 the returned value.
  EXPECT_EQ(DialogsFixture::Column(screen, 3).mid(7),
            (QStringList{"12,5,00,01,02,000,2.0.0.0,0,0,*141*5#", "44", "r9"}));
}

TEST_F(MessageBoxTest, ArgumentChecksShowNothing) {
  const QString count = QStringLiteral(
      "Invalid parameters count for function call [MESSAGEBOX(MessageHeader : String, MessageBody "
      ": "
      "String, YesButton : Integer(0 or 1), NoButton : Integer(0 or 1), CancelButton : Integer(0 "
      "or 1))]");
  const QString type = QStringLiteral("Invalid parameters type for function call [MESSAGEBOX");
  // One argument too few and one too many give the same count message. A wrong type names the
  // parameter concerned, and the string "1" is not accepted for a button although its text would
  // fit.
  const struct {
    std::vector<Arg> args;
    QString errors;
  } cases[] = {
      {{S("h"), S("b"), I("1"), I("1")}, count},
      {{S("h"), S("b"), I("1"), I("1"), I("1"), I("1")}, count},
      {{I("5"), S("b"), I("1"), I("1"), I("1")}, type + "(MessageHeader : String)]"},
      {{S("h"), D("1.5"), I("1"), I("1"), I("1")}, type + "(MessageBody : String)]"},
      {{S("h"), S("b"), S("1"), I("1"), I("1")}, type + "(YesButton : Integer (0 or 1))]"},
      {{S("h"), S("b"), I("1"), I("1"), S("1")}, type + "(CancelButton : Integer (0 or 1))]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors.toStdString());
    const TAllResultTypeExtended r = f.Ask("MESSAGEBOX", c.args, {"1"});
    EXPECT_EQ(r.Errors, Wrapped("MESSAGEBOX", c.errors));
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty());
    EXPECT_TRUE(f.service.screenProtocol.screens.isEmpty());
  }
}

TEST_F(MessageBoxTest, UnansweredTerminalTimesOutAndAborts) {
  // No answers are queued, so the terminal never replies. Only the first 11 characters, "0,
  // TimeOut.", are compared, which leaves the rest of the text free.
  const TAllResultTypeExtended r = f.Ask("MESSAGEBOX", kPay);
  EXPECT_EQ(r.ResultString.left(11), "0, TimeOut.");
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_TRUE(f.run.compiler->Aborted);
}

TEST_F(MessageBoxTest, DesktopDialogTakesTheTypedChoice) {
  // Leaving production on this platform sends the call to the input dialog instead of the
  // terminal.
  f.run.compiler->InProduction = false;
  f.run.compiler->ZRPlatform = QStringLiteral("PF_COUNTER_DESK");
  QString header, caption, title;
  // Header, caption and title are read while the dialog is open, because its rows are gone once
  // the call returns.
  ThenInDialog([&] {
    header = f.DialogHeader();
    caption = f.dialog.RowCaption(0);
    // Ticking by hand spares the test a real second of waiting and leaves 4999 in the title.
    f.dialog.CountdownTick();
    title = f.dialog.windowTitle();
    f.dialog.SetRowValue(0, QStringLiteral("3"));
    f.dialog.PressSend();
  });
  const TAllResultTypeExtended r =
      f.Call("MESSAGEBOX", {S("Hdr"), S("Body"), I("1"), I("0"), I("1")});
  EXPECT_EQ(header, "Hdr\r\n\r\nBody\r\n\r\n1. Yes\r\n3. Cancel");
  EXPECT_EQ(caption, "Select");
  EXPECT_EQ(f.dialog.RowCount(), 0);
  EXPECT_EQ(title, "Input (4999 seconds left)");
  // Typing 3 chooses the Cancel button and is an ordinary answer, so the script goes on. Closing
  // the dialog with PressCancel, below, aborts it.
  EXPECT_EQ(r.ResultString, "3");
  EXPECT_EQ(r.TypeResult, "STRING");
  EXPECT_FALSE(f.run.compiler->Aborted);
  EXPECT_TRUE(f.terminal.screens.isEmpty());

  ThenInDialog([&] { f.dialog.PressCancel(); });
  const TAllResultTypeExtended cancelled =
      f.Call("MESSAGEBOX", {S("Hdr"), S("Body"), I("0"), I("0"), I("0")});
  EXPECT_EQ(cancelled.ResultString, "Inputs cancelled");
  EXPECT_TRUE(f.run.compiler->Aborted);
}

}  // namespace
}  // namespace zr::builtins::test

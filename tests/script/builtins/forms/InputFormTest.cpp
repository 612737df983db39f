// INPUT on the desktop dialog and on native, virtual and graphic terminals: the screens sent,
// the separators handed to the dialog, the background image check and every refusal.
#include <gtest/gtest.h>

#include "tests/script/builtins/forms/FormsFixture.h"

namespace zr::builtins::test {
namespace {

// The raw text of the graphic item that stands for a line break, with CR as 13 and LF as 10.
const QString kCrLfRaw = QStringLiteral("**ZREOL13****ZREOL10**");

// Without further set-up INPUT goes to the desktop dialog. OnTerminalRoad() switches to a native
// terminal, and Graphical() to a graphic or virtual session depending on its arguments.
class InputFormTest : public ::testing::Test {
 protected:
  FormsFixture f;
};

TEST_F(InputFormTest, NativeScreenIsFilteredTextAndTheAnswerComesBackAsSent) {
  f.OnTerminalRoad();
  f.service.session.LanguageID = QStringLiteral("FR");
  // The go-back line disappears just for readable JSON with the value "1". With the closing brace
  // missing, or with "0", it stays.
  const struct {
    std::vector<Arg> tail;
    QString screen;
  } cases[] = {
      {{}, "Facture reglee\r\n\r\nNom*Montant\r\n\r\n00) Retour"},
      {{S(""), S("0"), S(""), S(""), S(":"), S("{\"HideGoBack\":\"1\"}")},
       "Facture reglee\r\n\r\nNom*Montant"},
      {{S(""), S("0"), S(""), S(""), S(":"), S("{\"HideGoBack\":1")},
       "Facture reglee\r\n\r\nNom*Montant\r\n\r\n00) Retour"},
      {{S(""), S("0"), S(""), S(""), S(":"), S("{\"HideGoBack\":\"0\"}")},
       "Facture reglee\r\n\r\nNom*Montant\r\n\r\n00) Retour"},
  };
  for (const auto& c : cases) {
    // The three required arguments come first; the tail supplies the optional ones from the field
    // options onwards. In the sent screen the comma list becomes "Nom*Montant", with the blank
    // after the comma dropped and the accents removed.
    std::vector<Arg> args{S("Facture réglée"), S("Nom, Montant"), I("30")};
    args.insert(args.end(), c.tail.begin(), c.tail.end());
    const TAllResultTypeExtended r = f.Ask("INPUT", args, {"Ama*500"});
    ASSERT_EQ(f.terminal.screens.size(), 1);
    EXPECT_EQ(f.terminal.screens[0], c.screen);
    EXPECT_EQ(r.ResultString, "Ama*500");
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_EQ(r.TypeResult, "STRING");
  }
}

TEST_F(InputFormTest, GraphicScreenCarriesEnvelopeFieldsAndSession) {
  f.Graphical();
  f.UseImages();
  f.ReturnedValue("ev");
  // The field options hold one group per field, separated by commas, with colons between the
  // properties. The menu puts "1:" in front of a group, so "1:0:Ann::left::Send::" becomes
  // "1:1:0:Ann::left::Send::".
  const TAllResultTypeExtended r = f.Ask(
      "INPUT",
      {S("Hdr"), S("Name,Age"), I("30"), S("1:0:Ann::left::Send::,1:0:::left::Send::"), S("7")});
  ASSERT_EQ(f.terminal.screens.size(), 1);
  // The order of the items is part of the check. The returned value and the image come before the
  // header, while the session items close the screen, starting with account 12 and user 5 from
  // Graphical().
  const QList<ScreenItem> expected{
      {"48", "ev", ""},
      {"26", "20:7", ""},
      {"", "Hdr", ""},
      {"1:1:0:Ann::left::Send::", "Name", ""},
      {"1:1:0:::left::Send::", "Age", ""},
      {"", kCrLfRaw, ""},
      {"", "00) Go Back", "Go Back"},
      {"14", "12,5,00,01,02,000,2.0.0.0,0,0,*141*5#", ""},
      {"19", "70", ""},
  };
  EXPECT_EQ(FormsFixture::Items(f.terminal.screens[0]), expected);
  EXPECT_EQ(r.ResultString, "ok");
}

TEST_F(InputFormTest, FieldKindsFollowTheArgumentsGiven) {
  f.Graphical();
  // A kind without properties is completed by the menu with its own field defaults.
  const QString completed = QStringLiteral("1:1:0::0:center::Send:::0:0:0");
  // Leaving the options out differs from passing an empty string. When they are empty, the first
  // field gets a bare "1:" and the second a default group. In the last row the property separator
  // is empty, so "1" and "x" join into "1x", which the menu then completes like a kind without
  // properties.
  const struct {
    std::vector<Arg> args;
    QStringList kinds;
  } cases[] = {
      {{S("H"), S("a,b"), I("30")}, {completed, completed}},
      {{S("H"), S("a,b"), I("30"), S("")}, {"1:", "1:1:0:::left::Send::"}},
      {{S("H"), S("a,b"), I("30"), S("x|y"), S(""), S("|")}, {"1:x", "1:y"}},
      {{S("H"), S("a,b"), I("30"), S("x;y"), S(""), S(";"), S(""), S("")},
       {"1x" + completed.mid(1), "1y" + completed.mid(1)}},
  };
  for (const auto& c : cases) {
    f.Ask("INPUT", c.args);
    ASSERT_EQ(f.terminal.screens.size(), 1);
    QStringList fieldKinds;
    // Fields are picked out by their names, since the header, go-back and session items have kinds
    // of their own.
    for (const ScreenItem& item : FormsFixture::Items(f.terminal.screens[0]))
      if (item.raw == u"a" || item.raw == u"b") fieldKinds.append(item.kind);
    EXPECT_EQ(fieldKinds, c.kinds) << c.args.size();
  }
}

TEST_F(InputFormTest, SeparatorItemsCarryTheArgumentsThemselves) {
  f.Graphical();
  // An empty property separator still produces its item, with empty raw text, and the return
  // separator "," is sent as given.
  f.Ask("INPUT", {S("H"), S("a"), I("30"), S(""), S("0"), S(""), S(","), S("")});
  const QList<ScreenItem> items = FormsFixture::Items(f.terminal.screens.value(0));
  // The property separator's item moves to the front of the screen.
  ASSERT_GE(items.size(), 3);
  EXPECT_EQ(items[0], (ScreenItem{"49", "", ""}));
  EXPECT_EQ(items[1], (ScreenItem{"39", "", ""}));
  EXPECT_EQ(items[2], (ScreenItem{"38", ",", ""}));
}

TEST_F(InputFormTest, VirtualSessionShowsTheNamesLineUnfiltered) {
  // GUI type 0 together with a virtual account selects this road: plain text in which the accents
  // survive. The names are still joined with "*", and the returned value does not show up.
  f.Graphical(0, 33);
  f.ReturnedValue("ev");
  f.Ask("INPUT", {S("Reçu"), S("Name, Âge"), I("30")});
  EXPECT_EQ(f.terminal.screens.value(0), "Reçu\r\n\r\nName*Âge\r\n\r\n00) Go Back");
}

TEST_F(InputFormTest, BackgroundImageMustBeTheOwnersOfTheRightType) {
  f.Graphical();
  f.UseImages();
  // Image 12 does not exist, 8 has another type and 9 another owner. The last id contains quotes
  // and is looked up as a plain value, so it matches no row.
  for (const char* image : {"12", "8", "9", "7' OR '1'='1"}) {
    const TAllResultTypeExtended r = f.Ask("INPUT", {S("H"), S("a"), I("30"), S(""), S(image)});
    const QString missing = QStringLiteral("Background Image (") + image + ") not found";
    EXPECT_EQ(r.ResultString, "0, " + missing);
    // The message stands here without the "Unexpected error in function" wrapping that refused
    // arguments get, and ResultBoolean1 stays true.
    EXPECT_EQ(r.Errors, missing);
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty()) << image;
  }
}

TEST_F(InputFormTest, NoImageLookUpWithoutImageOrOutsideProduction) {
  f.Graphical();  // no database: a look-up would fail the call
  // An empty id and "0" both mean no image, so no item of kind 26 is sent.
  for (const char* image : {"", "0"}) {
    const TAllResultTypeExtended r = f.Ask("INPUT", {S("H"), S("a"), I("30"), S(""), S(image)});
    EXPECT_EQ(r.ResultString, "ok");
    EXPECT_FALSE(FormsFixture::Kinds(f.terminal.screens.value(0)).contains("26"));
  }
  // With these two settings the image id goes out unchecked: 12 is shown as "20:12" although there
  // is no database to find it in.
  f.run.compiler->InProduction = false;
  f.run.compiler->StandAloneEngineType = 1;
  const TAllResultTypeExtended r = f.Ask("INPUT", {S("H"), S("a"), I("30"), S(""), S("12")});
  EXPECT_EQ(r.ResultString, "ok");
  EXPECT_EQ(FormsFixture::Items(f.terminal.screens.value(0)).value(0),
            (ScreenItem{"26", "20:12", ""}));
}

TEST_F(InputFormTest, RefusalsSendNothing) {
  f.Graphical();
  const QString typeText =
      "Invalid parameters type for function call [INPUT(String, String, Integer(Timeout in ms), "
      "String(FieldsOptions)), ImageID : String]";
  const QString countText =
      "Invalid parameters count for function call [INPUT(Header, Fields : String, Timeout : "
      "Integer, FieldsOptions, ImageID, FieldsSeperator, ReturnValuesSeperator, "
      "PropertiesSeperator, Options : String]";
  const QString matchText =
      "Invalid parameters: Input fields count and Input FieldsOptions count MUST Match.";
  // Body and errors are listed apart because a wrong argument count leaves the body empty, and the
  // final text then starts with ". Error : ". The first row has two fields but one group of
  // options.
  const struct {
    std::vector<Arg> args;
    QString body;    // the body's ResultString
    QString errors;  // the body's Errors
  } cases[] = {
      {{S("H"), S("a,b"), I("30"), S("1:0:::left::Send::")}, matchText, matchText},
      {{S("H"), S("a"), S("30")}, typeText, typeText},
      {{S("H"), S("a"), I("30"), I("1")}, typeText, typeText},
      {{S("H"), S("a"), I("30"), S(""), I("7")}, typeText, typeText},
      {{S("H"), S("a")}, "", countText},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r = f.Ask("INPUT", c.args);
    const QString wrapped = WrappedError("INPUT", c.errors);
    EXPECT_EQ(r.Errors, wrapped);
    EXPECT_EQ(r.ResultString, c.body + ". Error : " + wrapped);
    // False here, whereas a missing background image leaves it true.
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
}

TEST_F(InputFormTest, DesktopDialogGetsTheResolvedSeparators) {
  // Omitted separators become ",", "*" and ":". An empty field separator also falls back to ",",
  // but an empty property separator is handed on empty. A return separator of "," reaches the
  // dialog as "*", while "#" passes unchanged.
  const struct {
    std::vector<Arg> tail;
    ScriptedDialog::Asked asked;
  } cases[] = {
      {{}, {"Hdr", "a,b", 30, "", ",", "*", ":"}},
      {{S("x;y"), S(""), S(";"), S(","), S("")}, {"Hdr", "a,b", 30, "x;y", ";", "*", ""}},
      {{S("x,y"), S(""), S(""), S("#"), S("=")}, {"Hdr", "a,b", 30, "x,y", ",", "#", "="}},
  };
  for (const auto& c : cases) {
    std::vector<Arg> args{S("Hdr"), S("a,b"), I("30")};
    args.insert(args.end(), c.tail.begin(), c.tail.end());
    const TAllResultTypeExtended r = f.Ask("INPUT", args);
    ASSERT_EQ(f.dialog.asked.size(), 1);
    const ScriptedDialog::Asked& a = f.dialog.asked[0];
    EXPECT_EQ(a.header, c.asked.header);
    EXPECT_EQ(a.inputs, c.asked.inputs);
    EXPECT_EQ(a.timeOut, c.asked.timeOut);
    EXPECT_EQ(a.options, c.asked.options);
    EXPECT_EQ(a.fieldSeparator, c.asked.fieldSeparator);
    EXPECT_EQ(a.returnSeparator, c.asked.returnSeparator);
    EXPECT_EQ(a.propertySeparator, c.asked.propertySeparator);
    EXPECT_EQ(r.ResultString, "v1*v2");
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
}

TEST_F(InputFormTest, SilentTerminalTimesOutAndShortCapAbortsAfterSending) {
  f.Graphical();
  // With no answers queued the terminal stays silent, and the run is marked as aborted.
  TAllResultTypeExtended r = f.Ask("INPUT", {S("H"), S("a"), I("30")}, {});
  EXPECT_EQ(r.ResultString.left(11), "0, TimeOut.");
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_TRUE(f.run.compiler->Aborted);

  // The first call set this flag; clearing it makes the last check speak for the second call.
  f.run.compiler->Aborted = false;
  // The cap of 7 lies below the requested 30. The screen is still sent, but the run aborts with an
  // empty result and the queued "late" is not returned.
  f.run.layer.timing.InputsTimeOutTerminal = 7;
  f.service.screenProtocol.screens.clear();
  r = f.Ask("INPUT", {S("H"), S("a"), I("30")}, {"late"});
  EXPECT_EQ(f.service.screenProtocol.screens.size(), 1);
  EXPECT_EQ(r.ResultString, "");
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_TRUE(f.run.compiler->Aborted);
}

}  // namespace
}  // namespace zr::builtins::test

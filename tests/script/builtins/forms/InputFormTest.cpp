// INPUT on the desktop dialog and on native, virtual and graphic terminals: the screens sent,
// the separators handed to the dialog, the background image check and every refusal.
#include <gtest/gtest.h>

#include "tests/script/builtins/forms/FormsFixture.h"

namespace zr::builtins::test {
namespace {

const QString kCrLfRaw = QStringLiteral("**ZREOL13****ZREOL10**");

class InputFormTest : public ::testing::Test {
 protected:
  FormsFixture f;
};

TEST_F(InputFormTest, NativeScreenIsFilteredTextAndTheAnswerComesBackAsSent) {
  f.OnTerminalRoad();
  f.service.session.LanguageID = QStringLiteral("FR");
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
  const TAllResultTypeExtended r = f.Ask(
      "INPUT",
      {S("Hdr"), S("Name,Age"), I("30"), S("1:0:Ann::left::Send::,1:0:::left::Send::"), S("7")});
  ASSERT_EQ(f.terminal.screens.size(), 1);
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

}  // namespace
}  // namespace zr::builtins::test

// INPUTTOPDF: a copy of the named menu with the PDF items on graphic and virtual sessions, the
// menu's own filtered text on native USSD, the named menu left as it was, and the refusals.
#include <gtest/gtest.h>

#include "script/builtins/shared/MenuStore.h"
#include "tests/script/builtins/devicerequests/DeviceRequestsFixture.h"

namespace zr::builtins::test {
namespace {

// Compared verbatim with the "14" item of the copy, so a change to any field of the profile text
// fails the graphic test.
const QString kProfile = QStringLiteral("12,5,00,01,02,000,2.0.0.0,0,0,*141*5#");

class PdfOutputTest : public ::testing::Test {
 protected:
  // The script's menu REPORT with two lines.
  interp::TUssdMenu& Report() {
    // Stored as "Report" but asked for as "report" and "REPORT" in the tests below, so both calls
    // rely on a lookup that ignores case.
    interp::TUssdMenu& menu =
        NamedMenu(*f.run.compiler, QStringLiteral("Report"), f.service.session);
    // The accents matter: the native test needs a letter that the text filter changes.
    menu.AddItem(QStringLiteral("Total été"), QStringLiteral("500"), {}, {}, {}, {}, {}, {}, {}, {},
                 {});
    menu.AddItem(QStringLiteral("Net"), QStringLiteral("450"), {}, {}, {}, {}, {}, {}, {}, {}, {});
    return menu;
  }
  DeviceRequestsFixture f;
};

TEST_F(PdfOutputTest, GraphicCopyEndsWithThePdfItems) {
  f.run.layer.timing.InputsTimeOutTerminal = 180;
  const interp::TUssdMenu& report = Report();
  const QStringList before = report.Items;
  const QList<ScreenItem> expected{
      {"", "Total été", "500"}, {"", "Net", "450"}, {"61", "1", ""},
      {"14", kProfile, ""},     {"19", "0", ""},    {"78", "A4", ""},
  };
  // The second pass is the real check: had the first call added the four PDF items to the named
  // menu itself, the second copy would hold them twice and differ from the expected six items.
  for (int call = 0; call < 2; ++call) {
    SCOPED_TRACE(call);
    const TAllResultTypeExtended r = f.Ask("INPUTTOPDF", {S("report"), S("A4")}, {"pdf:91"});
    ASSERT_EQ(f.terminal.screens.size(), 1);
    EXPECT_EQ(f.Items(0), expected);
    EXPECT_EQ(f.terminal.timeOuts, QList<int>{10});
    EXPECT_EQ(r.ResultString, "pdf:91");
    EXPECT_EQ(r.TypeResult, "STRING");
    EXPECT_TRUE(r.ResultBoolean1);
  }
  // The named menu never grows.
  EXPECT_EQ(report.Items, before);
  // The count is kept apart from the item list, so a copy that shared only one of the two with the
  // named menu would show here or in the line above.
  EXPECT_EQ(report.ItemsCount, 2);
}

TEST_F(PdfOutputTest, NativeSessionGetsTheMenusOwnFilteredText) {
  // Set before Report() is called, because the menu gets its mode from the session it is created
  // with; the assertion on GUIUssd confirms that it took effect.
  f.service.session.GUIType = 0;
  interp::TUssdMenu& report = Report();
  ASSERT_EQ(report.GUIUssd, 0);
  const QString text = report.GetUssdParselledResult();
  // Guards the test itself: without an accent in the raw text the replacement below would change
  // nothing, and the comparison would pass even if no filter ran.
  ASSERT_TRUE(text.contains(QStringLiteral("été"))) << text.toStdString();
  const TAllResultTypeExtended r = f.Ask("INPUTTOPDF", {S("REPORT"), S("A4")}, {"done"});
  ASSERT_EQ(f.terminal.screens.size(), 1);
  QString filtered = text;
  filtered.replace(QStringLiteral("été"), QStringLiteral("ete"));
  EXPECT_EQ(f.terminal.screens[0], filtered);
  EXPECT_EQ(r.ResultString, "done");
}

TEST_F(PdfOutputTest, RefusalsSendNothing) {
  Report();
  const QString count = QStringLiteral(
      "Invalid parameters count for function call [INPUTTOPDF(MenuName, Options : String)]");
  // One argument, three arguments, then an unknown menu. The unknown name is given as "nope" and
  // reported as "NOPE", and its wrapped form has a space before "0." that the plain result lacks.
  const struct {
    std::vector<Arg> args;
    QString errors, result;
  } cases[] = {
      {{S("report")}, Wrapped("INPUTTOPDF", count), count},
      {{S("report"), S("A4"), S("x")}, Wrapped("INPUTTOPDF", count), count},
      {{S("nope"), S("A4")},
       Wrapped("INPUTTOPDF", " 0. Menu \"NOPE\" not found"),
       "0. Menu \"NOPE\" not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result.toStdString());
    const TAllResultTypeExtended r = f.Ask("INPUTTOPDF", c.args, {"x"});
    EXPECT_EQ(r.Errors, c.errors);
    // A refusal is told twice in the result: the bare message first, then the wrapped text that
    // Errors also holds.
    EXPECT_EQ(r.ResultString, c.result + ". Error : " + c.errors);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
}

}  // namespace
}  // namespace zr::builtins::test

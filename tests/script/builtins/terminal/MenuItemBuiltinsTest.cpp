// The named-menu built-ins: item identifiers, the kinds' columns on a graphic screen, the plain
// text, emptying with renumbering, and the count failures.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "script/builtins/shared/MenuStore.h"
#include "script/interpreter/UssdMenu.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {
namespace {

// The "*GUI*" rendering cut at its column separator: 1 the count, 2 Text ... 13 the identifiers.
QStringList GuiParts(const interp::TUssdMenu& menu) {
  // Positions are fixed: column n of the table below is part 2 + n. A backtick closes each item
  // inside a column, so a column with one item reads as its value and a backtick.
  return menu.GetUssdParselledResult().split(menu.csExtended);
}

// A test starts on a graphic session, so the menus it makes render as columns. A test that wants
// plain text has to reset GUIType before its first add, because a menu keeps the session it was
// made with.
class MenuItemBuiltinsTest : public ::testing::Test {
 protected:
  void SetUp() override { f.service.session.GUIType = 1; }
  interp::TUssdMenu& Menu(const char* name) {
    // Names match whatever their case: "M" finds a menu added as "m", and "main" one added as
    // "Main".
    interp::TUssdMenu* menu = FindNamedMenu(*f.run.compiler, QString::fromLatin1(name));
    // The exception is reported by gtest as a failure of this test, where returning through a null
    // pointer would bring the whole binary down.
    if (!menu) throw std::runtime_error("no such menu");
    return *menu;
  }
  TerminalFixture f;
};

TEST_F(MenuItemBuiltinsTest, ItemsOfTwoKindsInOneMenuThenClearedAndRenumbered) {
  // The backtick separates items, and the two built-ins treat one in their text differently:
  // MENUITEMADD drops it, so T`ea is stored as Tea, while MENUITEMADD2 lets C`x through unchanged.
  const TAllResultTypeExtended first =
      f.Call("MENUITEMADD",
             {S("Main"), S("1) Tea"), S("T`ea"), S("7"), S(""), S(""), S(""), S(""), S("RIGHT")});
  const TAllResultTypeExtended second =
      f.Call("MENUITEMADD2", {S("MAIN"), S("x"), S("C`x"), S("8"), S(""), S(""), S(""), S(""),
                              S("left"), S(""), S("2:x")});
  // Group 1 is the part both items share, 32 upper-case hexadecimal digits and one to five more
  // digits. Group 2 is the item's number within the menu.
  const QRegularExpression id(QStringLiteral("^([0-9A-F]{32}\\d{1,5})_(\\d+)$"));
  const QRegularExpressionMatch one = id.match(first.ResultString);
  const QRegularExpressionMatch two = id.match(second.ResultString);
  ASSERT_TRUE(one.hasMatch()) << first.ResultString.toStdString();
  ASSERT_TRUE(two.hasMatch()) << second.ResultString.toStdString();
  EXPECT_EQ(one.captured(1), two.captured(1));
  EXPECT_EQ(one.captured(2), "1");
  EXPECT_EQ(two.captured(2), "2");
  EXPECT_EQ(first.ResultInteger, 1);
  EXPECT_EQ(first.TypeResult, "STRING");
  // "Main" and "MAIN" must reach the same menu, so the second call adds to it and creates nothing.
  EXPECT_EQ(f.run.compiler->NBMenus, 1);

  interp::TUssdMenu& menu = Menu("main");
  const QStringList parts = GuiParts(menu);
  EXPECT_EQ(parts[1], "2");
  EXPECT_EQ(parts[2], "Tea`C`x`");
  // MENUITEMADD completes a bare 7 to 7:1:0:0: while MENUITEMADD2 stores its 8 as given.
  EXPECT_EQ(parts[4], "7:1:0:0:`8`");
  EXPECT_EQ(parts[6], "`97`");
  // An empty height gets a default that depends on the built-in: 11:1:11:7 for the first item,
  // 0:1:0:7 for the second.
  EXPECT_EQ(parts[9], "11:1:11:7`0:1:0:7`");
  EXPECT_EQ(parts[10], "right`left`");
  EXPECT_EQ(parts[12], "`2:x`");
  // Only the first item shows here: MENUITEMADD2 fills the columns but adds nothing to the plain
  // text.
  EXPECT_EQ(menu.RawUssdText, "1) Tea");

  // Clearing empties the menu in place. The reference taken earlier is read again below and shows
  // the new item, and the next identifier has the old first part with the number back at 1.
  const TAllResultTypeExtended cleared = f.Call("MENUITEMCLEAR", {S("main")});
  EXPECT_EQ(cleared.ResultString, "1");
  EXPECT_EQ(cleared.ResultInteger, 1);
  const TAllResultTypeExtended again =
      f.Call("MENUITEMADD",
             {S("main"), S("2) Cake"), S("Cake"), S("3"), S(""), S(""), S(""), S(""), S("")});
  EXPECT_EQ(again.ResultString, one.captured(1) + "_1");
  EXPECT_EQ(GuiParts(menu)[1], "1");
  EXPECT_EQ(GuiParts(menu)[2], "Cake`");
  EXPECT_EQ(menu.RawUssdText, "2) Cake");
}

TEST_F(MenuItemBuiltinsTest, EachKindStoresItsColumns) {
  // The built-ins put their arguments in different columns. The uploader's IP goes to Text, its
  // port to SelectID as 443:1:0:0:, its script number to Hint, its share key to Color and its
  // margins to Height. The Input column tells the kinds apart: empty, 97, 101, 105 and 69 in the
  // order of the rows.
  const struct {
    const char* name;
    std::vector<Arg> args;
    // Text, RawText, SelectID, Hint, Input, Color, Blink, Height, TextAlign, Image, Others
    QStringList columns;
    QString plain;
  } cases[] = {
      {"MENUITEMADD",
       {S("m"), S("r`a"), S("t`x"), S("3"), S(""), S("c"), S("b"), S(""), S("CENTER")},
       {"tx", "ra", "3:1:0:0:", "", "", "c", "b", "11:1:11:7", "center", "", ""},
       "ra"},
      {"MENUITEMADD2",
       {S("m"), S("r`a"), S("t`x"), S("3"), S(""), S(""), S(""), S("5:1:5:7"), S(""), S("i"),
        S("o"), S("ignored")},
       {"t`x", "r`a", "3", "", "97", "", "", "5:1:5:7", "", "i", "o"},
       ""},
      {"MENUITEMADDINPUT",
       {S("m"), S("r"), S("t`x"), S("3:9"), S(""), S(""), S(""), S(""), S(""), S("")},
       {"t`x", "r", "3:9", "", "101", "", "", "11:1:11:7", "", "", ""},
       ""},
      {"MENUITEMADDFILEUPLOADER",
       {S("m"), S("r"), S("10.0.0.1"), S("443"), S("77"), S("k`ey"), S("1:x"), S("2:2:2:2")},
       {"10.0.0.1", "r", "443:1:0:0:", "77", "105", "k`ey", "", "2:2:2:2", "", "", "1:x"},
       ""},
      {"MENUITEMADDNULL",
       {S("m")},
       {"Null", "Null", "Null:1:0:0:", "Null", "69", "Null", "Null", "Null", "Null", "Null",
        "Null"},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case uses the menu name m and expects item number 1 and a plain text of its own, so the
    // cases can't share a fixture.
    TerminalFixture fresh;
    fresh.service.session.GUIType = 1;
    const TAllResultTypeExtended r = fresh.Call(c.name, c.args);
    EXPECT_TRUE(r.ResultString.endsWith("_1")) << r.ResultString.toStdString();
    interp::TUssdMenu& menu = *FindNamedMenu(*fresh.run.compiler, QStringLiteral("M"));
    const QStringList parts = GuiParts(menu);
    // The eleven columns fill parts 2 to 12. Part 13, the identifiers, is left out, as the
    // returned identifier is checked above by its ending.
    for (int column = 0; column < c.columns.size(); ++column)
      EXPECT_EQ(parts[2 + column], c.columns[column] + u'`') << "column " << column;
    EXPECT_EQ(menu.RawUssdText, c.plain);
  }
}

TEST_F(MenuItemBuiltinsTest, CountFailuresCreateNoMenu) {
  // MENUITEMADD and MENUITEMADDINPUT answer with the same signature, although they are called
  // elsewhere with nine and ten arguments.
  const QString ordinary =
      "(MenuName : String; RawText : String; Text : String; SelectID : String; Hint : String; "
      "Color : String; Blink : String; Height : String; TextAlign : String; ImageNEngAndClick : "
      "String = '; Others : String = ')]";
  const struct {
    const char* name;
    std::vector<Arg> args;
    QString signature;
  } cases[] = {
      {"MENUITEMADD", {S("m"), S(""), S(""), S(""), S(""), S(""), S(""), S("")}, ordinary},
      {"MENUITEMADDINPUT", {S("m")}, ordinary},
      {"MENUITEMADDFILEUPLOADER",
       {S("m"), S(""), S(""), S(""), S(""), S(""), S("")},
       "(MenuName, RawText, IP, Port, ScriptID, ScriptShareKey, Others, Margins : String)]"},
      {"MENUITEMADDNULL", {S("m"), S("x")}, "(MenuName : String)]"},
      {"MENUITEMCLEAR", {}, "(MenuName : String)]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    EXPECT_FALSE(r.ResultBoolean1);
    // The message opens two brackets. The signature brings the one that closes the inner bracket,
    // and the last one here closes the outer.
    EXPECT_EQ(r.Errors, QStringLiteral("Unexpected error in function ") + c.name +
                            ". [Invalid parameters count for function call [" + c.name +
                            c.signature + "]");
  }
  // All the calls ran on one fixture, so a menu created before the count was checked, by whichever
  // of them, would show here.
  EXPECT_EQ(f.run.compiler->NBMenus, 0);
}

TEST_F(MenuItemBuiltinsTest, ClearingAnUnknownMenuFailsEveryTime) {
  // The second round shows that the failed clear did not leave a menu behind under that name. The
  // message gives the name in upper case.
  for (int i = 0; i < 2; ++i) {
    const TAllResultTypeExtended r = f.Call("MENUITEMCLEAR", {S("nope")});
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_EQ(r.Errors,
              "Unexpected error in function MENUITEMCLEAR. [MENUITEMCLEAR MenuName \"NOPE not "
              "found\"]");
  }
  EXPECT_EQ(f.run.compiler->NBMenus, 0);
}

TEST_F(MenuItemBuiltinsTest, MenuKeepsTheSessionItWasMadeWith) {
  f.service.session.GUIType = 0;
  f.Call("MENUITEMADD", {S("m"), S("a"), S(""), S(""), S(""), S(""), S(""), S(""), S("")});
  f.service.session.GUIType = 1;
  f.Call("MENUITEMADD", {S("m"), S("b"), S(""), S(""), S(""), S(""), S(""), S(""), S("")});
  // Neither the second add nor this rendering happens on a text session any more, yet the result
  // is plain: the type in force at the first add decides. Items are joined by a line break, with
  // none after the last.
  EXPECT_EQ(Menu("M").GetUssdParselledResult(), "a\r\nb");
}

}  // namespace
}  // namespace zr::builtins::test

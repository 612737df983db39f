// INPUTMENU over the run's named menus: the placeholder of a new menu, the list, search and
// session items, items piling up over calls, the native text and the desktop dialog.
#include <gtest/gtest.h>

#include "script/builtins/shared/MenuStore.h"
#include "tests/script/builtins/forms/FormsFixture.h"

namespace zr::builtins::test {
namespace {

// Menus live in the run under their upper-case names and keep their items between calls, so a test
// that needs a fresh menu has to use a new name.
class InputMenuTest : public ::testing::Test {
 protected:
  // Gives null for a menu that does not exist, which the refusals rely on.
  interp::TUssdMenu* Menu(const char* name) {
    return FindNamedMenu(*f.run.compiler, QString::fromLatin1(name));
  }
  FormsFixture f;
};

TEST_F(InputMenuTest, NewGraphicMenuGetsPlaceholderAndEveryItemInOrder) {
  f.Graphical();
  const std::vector<Arg> args{S("shop"), I("60"), S("10:1"), S("Find"), S("0"), S("2"), S("adv")};
  const TAllResultTypeExtended r = f.Ask("INPUTMENU", args, {"3"});
  ASSERT_EQ(f.terminal.screens.size(), 1);
  const QString screen = f.terminal.screens[0];
  EXPECT_TRUE(screen.startsWith(QStringLiteral("*GUI*")));
  EXPECT_EQ(FormsFixture::ItemCount(screen), 9);
  // Has to stop the test on null, as the expected list below reads the menu's generated header id.
  ASSERT_NE(Menu("SHOP"), nullptr);
  const QList<ScreenItem> expected{
      {"64", "adv", ""},
      {"37", "Find", ""},
      {"27", "10:1", ""},
      {"69", "Null", "Null"},
      {"", "00) Go Back", "Go Back"},
      {"90", "*#ZRMHID#*=" + Menu("SHOP")->MenuHeaderID, ""},
      {"61", "2", ""},
      {"14", "12,5,00,01,02,000,2.0.0.0,0,0,*141*5#", ""},
      {"19", "70", ""},
  };
  EXPECT_EQ(FormsFixture::Items(screen), expected);
  EXPECT_EQ(r.ResultString, "3");
  EXPECT_TRUE(r.ResultBoolean1);

  // The items stay on the menu: the same call shows them again beside the new ones.
  f.Ask("INPUTMENU", args, {"3"});
  // Nine items remain from the first call and eight are added, which makes 17. The placeholder is
  // not repeated, because the menu is no longer new.
  EXPECT_EQ(FormsFixture::ItemCount(f.terminal.screens.value(0)), 17);
}

TEST_F(InputMenuTest, OptionalItemsOnlyFromReadableArguments) {
  f.Graphical();
  f.ReturnedValue("ev");
  // The options yield an item of kind 27 when they start with two numbers, as "10:1:;" does; "10"
  // and "ten:1" are passed over. An empty search text or advanced option adds nothing. The go-back
  // item, the one with the empty kind, goes away for "1" but not for "yes".
  const struct {
    const char* menu;  // a new menu each
    std::vector<Arg> tail;
    QStringList kinds;
  } cases[] = {
      {"m1", {}, {"69", "", "90", "61", "14", "19", "48"}},
      {"m2", {S("10")}, {"69", "", "90", "61", "14", "19", "48"}},
      {"m3", {S("ten:1")}, {"69", "", "90", "61", "14", "19", "48"}},
      {"m4", {S("10:1:;"), S("")}, {"27", "69", "", "90", "61", "14", "19", "48"}},
      {"m5", {S(""), S(""), S("1")}, {"69", "90", "61", "14", "19", "48"}},
      {"m6", {S(""), S(""), S("yes"), S("4"), S("")}, {"69", "", "90", "61", "14", "19", "48"}},
  };
  for (const auto& c : cases) {
    // Each row names its own menu, since items left by an earlier row would otherwise appear in
    // the kinds.
    std::vector<Arg> args{S(c.menu), I("60")};
    args.insert(args.end(), c.tail.begin(), c.tail.end());
    f.Ask("INPUTMENU", args);
    EXPECT_EQ(FormsFixture::Kinds(f.terminal.screens.value(0)), c.kinds) << c.menu;
  }
}

TEST_F(InputMenuTest, NamesAreUpperCasedAndNativeTextIsFiltered) {
  f.OnTerminalRoad();
  f.service.session.LanguageID = QStringLiteral("FR");
  // The menu is created as "main" and shown as "MAIN". That the call finds it can be seen from the
  // screen, which has the added item.
  interp::TUssdMenu& main = NamedMenu(*f.run.compiler, QStringLiteral("main"), f.service.session);
  main.AddItem(QStringLiteral("1) Café"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
  const TAllResultTypeExtended r = f.Ask("INPUTMENU", {S("MAIN"), I("30")}, {"1"});
  EXPECT_EQ(f.terminal.screens.value(0), "1) Cafe\r\n00) Retour");
  // The filtered text is also kept on the menu, not just sent to the terminal.
  EXPECT_EQ(main.Text, "1) Cafe\r\n00) Retour");
  EXPECT_EQ(r.ResultString, "1");
}

TEST_F(InputMenuTest, DesktopDialogTakesTheRenderedMenu) {
  f.Ask("INPUTMENU", {S("pick"), I("15"), S("10:1")});
  ASSERT_EQ(f.dialog.asked.size(), 1);
  const ScriptedDialog::Asked& a = f.dialog.asked[0];
  // The placeholder has a kind, so only the go-back is a line of text.
  EXPECT_EQ(a.header, "00) Go Back");
  // The dialog receives the rendered text twice, as header and as inputs, together with the
  // default separators.
  EXPECT_EQ(a.inputs, a.header);
  EXPECT_EQ(a.timeOut, 15);
  EXPECT_EQ(a.fieldSeparator, ",");
  EXPECT_EQ(a.returnSeparator, "*");
  EXPECT_EQ(a.propertySeparator, ":");
}

TEST_F(InputMenuTest, RefusalsAddNoMenu) {
  f.Graphical();
  const QString typeText =
      "Invalid parameters type for function call [INPUTMENU(String, String, Integer(Timeout in "
      "ms), String(FieldsOptions))]";
  const QString countText =
      "Invalid parameters count for function call [INPUTMENU(MenuName : String, Timeout : Integer "
      "(in sec), Options : String (Max:Min:Separator:Caption:Color:Blink), SearchMode : String "
      "(Search PlaceHolder), HideSystemGoback : Integer = 0, DeepCatching : Integer = 1, "
      "AdvancedOptions : String = ')]";
  // One argument too few, a number as the name and text as the timeout. Unlike INPUT, a wrong
  // count puts its message into the body's result as well.
  const struct {
    std::vector<Arg> args;
    QString errors;
  } cases[] = {
      {{S("m")}, countText},
      {{I("1"), I("30")}, typeText},
      {{S("m"), S("30")}, typeText},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r = f.Ask("INPUTMENU", c.args);
    const QString wrapped = WrappedError("INPUTMENU", c.errors);
    EXPECT_EQ(r.Errors, wrapped);
    EXPECT_EQ(r.ResultString, c.errors + ". Error : " + wrapped);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
  // The arguments are checked before the menu is created, so the two refused calls for "m" leave
  // none behind.
  EXPECT_EQ(Menu("M"), nullptr);
}

}  // namespace
}  // namespace zr::builtins::test

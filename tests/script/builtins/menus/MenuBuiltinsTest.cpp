// The menu-item family without a database: each row's count rule and item layout read back from
// the menu, the checks before the menu, menu names, and the identifier readers of the look-ups.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "script/builtins/menus/MenuIdList.h"
#include "tests/support/script/MenuFixture.h"

namespace zr::builtins::test {
namespace {

// Drives the menu-item built-ins from tables of cases, on an interpreter that has no database.
// Each call goes through MenuFixture, which runs the built-in and lets the test read back the menu
// and its items. One table gives the argument count of each row and also supplies the default
// arguments for the layout table, so the two must agree on names. A third table sets up sessions
// in which a check must refuse the call before a menu exists. The remaining tests cover how menus
// are named and shared, look-ups that fail for want of a database, and the two readers of
// identifier lists.
enum class Mode { Desktop, Production, Engine };

// The count includes the menu name. A row that is not exact accepts further arguments, so only a
// shorter call is refused.
struct CountCase {
  const char* name;
  int count;
  bool exact;
};

// Every row: fewer arguments than it needs, and for the exact ones one more, are refused before
// any menu exists.
const CountCase kCounts[] = {
    {"MENUITEMADDCONTACT", 9, false},
    {"MENUITEMADDLASTCHATP2P", 9, false},
    {"MENUITEMADDLASTCHATGROUP", 9, false},
    {"MENUITEMADDSOCIALNOTIFICATION", 9, false},
    {"MENUITEMADDAPPLETNOTIFICATION", 9, false},
    {"MENUITEMADDGROUP", 9, false},
    {"MENUITEMADDACTIVITYLINK", 9, false},
    {"MENUITEMADDAPPLICATION", 9, false},
    {"MENUITEMADDADVANCED", 9, false},
    {"MENUITEMADDPAGES", 3, false},
    {"MENUITEMADDTAGSITEMS", 6, false},
    {"MENUITEMADDTAGSITEMS2", 4, false},
    {"MENUITEMADDTAGSITEMS3", 5, false},
    {"MENUITEMADDBIGTAG", 4, false},
    {"MENUITEMADDGROUPBLOCKS", 3, false},
    {"MENUITEMADDRATEBLOCK", 3, false},
    {"MENUITEMADDSCRIPT", 4, false},
    {"MENUITEMADDGRID", 3, false},
    {"MENUITEMADDCATEGORIES", 3, false},
    {"MENUITEMADDGRID2", 3, false},
    {"MENUITEMADDSTATUS", 7, false},
    {"MENUITEMADDCONTACTS", 3, false},
    {"MENUITEMADDGROUPS", 3, false},
    {"MENUITEMADDMEDIAS", 3, false},
    {"MENUITEMADDRICHMEDIAS", 5, false},
    {"MENUITEMADDWEBLINK", 9, false},
    {"MENUITEMADDCHART", 8, false},
    {"MENUITEMADDSEARCH", 6, false},
    {"MENUITEMADDUSERFORM", 4, false},
    {"MENUITEMADDGOOGLEMAPINTERACTIVE", 6, false},
    {"MENUITEMADDGOOGLEMAPPOINT", 6, true},
    {"MENUITEMADDGOOGLEMAPAREA", 6, true},
    {"MENUITEMADDIFRAMEAREA", 3, true},
    {"MENUITEMADDBACKGROUNDIMAGE", 2, true},
    {"MENUITEMADDPENDINGDISPLAY", 14, false},
    {"MENUITEMADDPENDINGDISPLAYADVANCED", 3, false},
    {"MEDIAS_GALERY", 2, false},
    {"MEDIAS_GALERY_SYSTEM", 2, false},
    {"MEDIAS_GALERY_EXT", 2, false},
    {"MEDIAS_GALERY_EXT2", 5, false},
    {"MENUITEMADDMODULE", 2, false},
    {"MESSENGERBOX_CALL", 4, true},
};

// "A1" ... for the arguments after the menu name.
QStringList Texts(int count) {
  // The count takes in the menu name, so Texts(3) gives m, A1, A2.
  QStringList texts{QStringLiteral("m")};
  for (int i = 1; i < count; ++i) texts.append(QStringLiteral("A") + QString::number(i));
  return texts;
}

QString Wrapped(const QString& name, const QString& message) {
  // The frame puts around a refusal its function name and brackets, so a check's text X comes back
  // as "Unexpected error in function NAME. [X]".
  return QStringLiteral("Unexpected error in function ") + name + QStringLiteral(". [") + message +
         u']';
}

TEST(MenuBuiltinsTest, EveryRowRefusesAWrongCountBeforeAnyMenu) {
  // One fixture serves the whole table, so the menu count at the end speaks for every call made in
  // the loop.
  MenuFixture f;
  for (const CountCase& c : kCounts) {
    const QString name = QString::fromLatin1(c.name);
    // For an exact row of 6 this tries 5 and 7; for an open row of 9 only 8.
    QList<int> wrong{c.count - 1};
    if (c.exact) wrong.append(c.count + 1);
    for (int count : wrong) {
      const TAllResultTypeExtended r = f.Call(c.name, Texts(count));
      EXPECT_FALSE(r.ResultBoolean1) << c.name << " " << count;
      // Only the start is compared, since the parameter list after the bracket differs from row to
      // row.
      const QString start = QStringLiteral("Unexpected error in function ") + name +
                            QStringLiteral(". [Invalid parameters count for function call [") +
                            name + u'(';
      EXPECT_TRUE(r.Errors.startsWith(start)) << r.Errors.toStdString();
    }
  }
  EXPECT_EQ(f.Compiler().NBMenus, 0);
}

TEST(MenuBuiltinsTest, CountTextsThatDifferFromTheirNeighbours) {
  MenuFixture f;
  const QString count = QStringLiteral("Invalid parameters count for function call [");
  TAllResultTypeExtended r = f.Call("MENUITEMADDCHART", Texts(7));
  // This message carries a remark after its closing bracket, so its end is checked rather than its
  // start.
  EXPECT_TRUE(r.Errors.endsWith("(0-1))]//Coordonate Seperator is \":\"]"))
      << r.Errors.toStdString();
  r = f.Call("MENUITEMADDCATEGORIES", Texts(2));
  EXPECT_EQ(r.Errors, Wrapped("MENUITEMADDCATEGORIES",
                              count + "MENUITEMADDCATEGORIES(MenuName : String; Grid : String; "
                                      "Margins : String)]"));
  // The search box also answers its count text.
  r = f.Call("MENUITEMADDSEARCH", Texts(5));
  const QString search =
      count +
      "MENUITEMADDSEARCH(MenuName, SearchHint, ZRScriptID, Colors, Margins, TextAlign, "
      "Options : String)]";
  // The answer is the check's own text followed by the wrapped error, so the same text appears
  // twice.
  EXPECT_EQ(r.ResultString, search + ". Error : " + Wrapped("MENUITEMADDSEARCH", search));
  r = f.Call("MENUITEMADDCONTACT", Texts(8));
  // Here nothing stands before ". Error : ", because this row does not copy its count text into
  // the answer.
  EXPECT_EQ(r.ResultString, ". Error : " + r.Errors);
  EXPECT_TRUE(
      r.Errors.contains("MENUITEMADDCONTACT(MenuName : String; RawText : String; Text : "
                        "String; UserID : String; Hint : String;"));
}

// One call and the item it must leave. The mode is part of the case because some rows are refused
// outside production or, for an account, outside the engine.
struct LayoutCase {
  const char* name;
  Mode mode;
  QStringList args;  // after the menu name; empty: "A1" ... up to the row's count
  // RawText|Text|SelectID|Hint|Input|Color|Blink|Height|TextAlign|ImageNEngAndClick|Others
  const char* item;
};

// Gives the default argument count for a layout case. A name that is not in kCounts gives 0, so
// the call would go out with the menu name alone and the layout check would fail.
int CountOf(const char* name) {
  for (const CountCase& c : kCounts)
    if (QLatin1StringView(c.name) == QLatin1StringView(name)) return c.count;
  return 0;
}

// Bars separate the fields of an item, while longer marks such as :::: join several arguments
// inside one field. Take the contact row with its own texts: 42 becomes 42:0:0:0:, Left is lowered
// to left, and the last argument is dropped. The search row, by contrast, keeps Center as written.
// Where margins are missing the height field gets a default, 11:1:11:7 in many rows but 0:1:0:7
// for MEDIAS_GALERY_EXT2. An optional argument can also have a default: the chart's raw text ends
// in 1 unless the call passes 0.
const LayoutCase kLayouts[] = {
    {"MENUITEMADDCONTACT", Mode::Desktop, {}, "A1|A2|A3:0:0:0:|A4|56|A5|A6|A7|a8||"},
    {"MENUITEMADDLASTCHATP2P", Mode::Desktop, {}, "A1|A2|A3:0:0:0:|A4|83|A5|A6|A7|a8||"},
    {"MENUITEMADDLASTCHATGROUP", Mode::Desktop, {}, "A1|A2|A3:0:0:0:|A4|84|A5|A6|A7|a8||"},
    {"MENUITEMADDSOCIALNOTIFICATION", Mode::Desktop, {}, "A1|A2|A3:0:0:0:|A4|85|A5|A6|A7|a8||"},
    {"MENUITEMADDAPPLETNOTIFICATION", Mode::Desktop, {}, "A1|A2|A3:0:0:0:|A4|86|A5|A6|A7|a8||"},
    {"MENUITEMADDGROUP", Mode::Desktop, {}, "A1|A2|A3:0:0:0:|A4|57|A5|A6|A7|a8||"},
    {"MENUITEMADDACTIVITYLINK", Mode::Desktop, {}, "A1|A2|A3:0:0:0:|A4|58|A5|A6|A7|a8||"},
    {"MENUITEMADDAPPLICATION", Mode::Desktop, {}, "A1|A2|A3:0:0:0:|A4|59|A5|A6|A7|a8||"},
    {"MENUITEMADDADVANCED", Mode::Desktop, {}, "A1|A2|A3|A4|60|A5|A6|A7|a8||"},
    {"MENUITEMADDCONTACT",
     Mode::Desktop,
     {"r", "t", "42", "h", "c", "b", "ht", "Left", "img", "oth", "ignored"},
     "r|t|42:0:0:0:|h|56|c|b|ht|left|img|oth"},
    {"MENUITEMADDPAGES", Mode::Desktop, {}, "A1::::A2::::||||42|||11:1:11:7|||"},
    {"MENUITEMADDPAGES", Mode::Desktop, {"T", "1,2", "3"}, "T::::1,2::::3||||42|||11:1:11:7|||"},
    {"MENUITEMADDTAGSITEMS",
     Mode::Desktop,
     {"1,2", "a,b", "x,y", "l1,l2", "5"},
     "1,2:+:+:a,b:+:+:x,y:+:+:l1,l2||||53|||5|center||"},
    {"MENUITEMADDTAGSITEMS2", Mode::Desktop, {}, "A1||||65|||A3|A2||"},
    {"MENUITEMADDTAGSITEMS3", Mode::Desktop, {}, "A1|A2|||88|||A4|A3||"},
    {"MENUITEMADDBIGTAG", Mode::Desktop, {}, "A1||||91|||A3|A2||"},
    {"MENUITEMADDGROUPBLOCKS", Mode::Desktop, {}, "A1||||98|||A2|||"},
    {"MENUITEMADDRATEBLOCK", Mode::Desktop, {}, "A1||||99|||A2|||"},
    {"MENUITEMADDSCRIPT", Mode::Engine, {"A1", "A2", "0"}, "A1|A2|||92|||11:1:11:7|||"},
    {"MENUITEMADDSCRIPT", Mode::Engine, {"A1", "A2", ""}, "A1|A2|||92|||11:1:11:7|||"},
    {"MENUITEMADDGRID", Mode::Desktop, {}, "A1||||95|||A2|||"},
    {"MENUITEMADDCATEGORIES", Mode::Desktop, {}, "A1||||103|||A2|||"},
    {"MENUITEMADDGRID2", Mode::Desktop, {}, "A1||||102|||A2|||"},
    {"MENUITEMADDSTATUS", Mode::Desktop, {}, "A1::::A3::::A4::::A6|A2|||50|||A5|center||"},
    {"MENUITEMADDCONTACTS", Mode::Desktop, {}, "A1::::A2::::||||40|||11:1:11:7|||"},
    {"MENUITEMADDGROUPS", Mode::Desktop, {}, "A1::::A2::::||||41|||11:1:11:7|||"},
    {"MENUITEMADDMEDIAS", Mode::Desktop, {}, "A1|57|||67|||A2|||"},
    {"MENUITEMADDRICHMEDIAS", Mode::Desktop, {}, "A1|57|A2:1:0:0:|A3|68|||A4|||"},
    {"MENUITEMADDWEBLINK", Mode::Desktop, {}, "A1||A3:1:0:0:|A4|3::A2::A3|A5|A6|A7|a8||"},
    {"MENUITEMADDWEBLINK",
     Mode::Desktop,
     {"r", "w", "5", "h", "c", "b", "ht", "Center", "i", "o"},
     "r||5:1:0:0:|h|3::w::5|c|b|ht|center|i|o"},
    {"MENUITEMADDCHART", Mode::Desktop, {}, "A1::::A2::::A3::::A4::::A5::::A6::::1||||23|||A7|||"},
    {"MENUITEMADDCHART",
     Mode::Desktop,
     {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "0", "0.5"},
     "A1::::A2::::A3::::A4::::A5::::A6::::0||||23|||A7|||0:0.5"},
    {"MENUITEMADDSEARCH", Mode::Desktop, {}, "A1|A2|||55|A3||A4|A5||"},
    {"MENUITEMADDSEARCH",
     Mode::Desktop,
     {"A1", "A2", "A3", "A4", "Center", "5"},
     "A1|A2|5||55|A3||A4|Center||"},
    {"MENUITEMADDGOOGLEMAPINTERACTIVE",
     Mode::Desktop,
     {},
     "A1::::A2::::A3::::A4::::::::::::::::||||33|||A5|||"},
    {"MENUITEMADDGOOGLEMAPINTERACTIVE",
     Mode::Desktop,
     {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"},
     "A1::::A2::::A3::::A4::::A6::::A7::::A8::::A9||||33|||A5|||"},
    {"MENUITEMADDGOOGLEMAPPOINT", Mode::Desktop, {}, "A1::::A2::::A3::::A4||||25|||A5|||"},
    {"MENUITEMADDGOOGLEMAPAREA", Mode::Desktop, {}, "A1::::A2::::A3::::A4||||44|||A5|||"},
    {"MENUITEMADDIFRAMEAREA", Mode::Desktop, {}, "A1||||45|||A2|||"},
    {"MENUITEMADDBACKGROUNDIMAGE", Mode::Desktop, {}, "57:A1||||26|||11:1:11:7|||"},
    {"MENUITEMADDPENDINGDISPLAY",
     Mode::Desktop,
     {},
     "A1::::A2::::A3::::A4::::A5::::A6::::A7::::A8::::A9::::A10::::A11::::A12||||28|||A13|||"},
    {"MENUITEMADDPENDINGDISPLAYADVANCED", Mode::Desktop, {}, "A1||||52|||A2|center||"},
    {"MEDIAS_GALERY_EXT", Mode::Production, {}, "A1||||43|||11:1:11:7|||0:"},
    {"MEDIAS_GALERY_EXT",
     Mode::Production,
     {"A1", "A2", "A3", "A4", "A5", "A6", "0.5"},
     "A1||A2:1:0:0:|A3|43|A4|A5|A6|||0:0.5"},
    {"MEDIAS_GALERY_EXT2", Mode::Production, {}, "A1|A2|||94|||A3|||A4"},
    {"MEDIAS_GALERY_EXT2", Mode::Production, {"", "", "", "0.5"}, "||||94|||0:1:0:7|||0.5"},
    {"MESSENGERBOX_CALL", Mode::Production, {"A1", "", "77"}, "A1|:77|||22|||11:1:11:7|||"},
};

TEST(MenuBuiltinsTest, EachRowLaysOutItsItem) {
  for (const LayoutCase& c : kLayouts) {
    // A new fixture for each case keeps the item alone in its menu, which the _1 ending and the
    // reading of "m" depend on.
    MenuFixture f;
    f.Compiler().InProduction = c.mode == Mode::Production;
    // MENUITEMADDSCRIPT is laid out in engine mode because account 57 is refused it in production.
    f.Compiler().StandAloneEngineType = c.mode == Mode::Engine ? 1 : 0;
    // The given arguments leave out the menu name, so it is put in front; the default texts
    // already contain it.
    QStringList texts = c.args.isEmpty() ? Texts(CountOf(c.name)) : QStringList{"m"} + c.args;
    const TAllResultTypeExtended r = f.Call(c.name, texts);
    EXPECT_TRUE(r.ResultBoolean1) << c.name << ": " << r.Errors.toStdString();
    EXPECT_EQ(r.ResultInteger, 1) << c.name;
    EXPECT_EQ(r.TypeResult, "STRING") << c.name;
    EXPECT_TRUE(r.ResultString.endsWith("_1")) << c.name << ": " << r.ResultString.toStdString();
    EXPECT_EQ(f.Item("m"), QString::fromUtf8(c.item)) << c.name;
  }
}

TEST(MenuBuiltinsTest, ContactOnAFreshInterpreterThenAGroupInTheSameMenu) {
  MenuFixture f;
  const TAllResultTypeExtended r =
      f.Call("MENUITEMADDCONTACT", {"home", "r", "t", "42", "h", "c", "b", "ht", "Left"});
  ASSERT_EQ(f.Compiler().NBMenus, 1);
  // The name is stored in capitals, which is how "Home" finds the same menu further down.
  EXPECT_TRUE(f.Compiler().MenusNames[0] == QStringLiteral("HOME"));
  // The answer is the menu's identifier, 32 hexadecimal digits and a short number, followed by an
  // underscore and the item's number.
  const QRegularExpressionMatch id =
      QRegularExpression(QStringLiteral("^[0-9A-F]{32}(\\d{1,5})_1$")).match(r.ResultString);
  ASSERT_TRUE(id.hasMatch()) << r.ResultString.toStdString();
  EXPECT_LE(id.captured(1).toInt(), 19820);
  EXPECT_EQ(r.ResultInteger, 1);
  EXPECT_TRUE(r.Errors.isEmpty());
  const TAllResultTypeExtended second =
      f.Call("MENUITEMADDGROUP", {"Home", "r", "t", "7", "h", "c", "b", "ht", "x"});
  // Cutting the last two characters removes "_1", so this shows the same menu identifier with the
  // next item number.
  EXPECT_EQ(second.ResultString, r.ResultString.chopped(2) + "_2");
  EXPECT_EQ(f.Compiler().NBMenus, 1);
}

TEST(MenuBuiltinsTest, MenuNamesMatchByLatinLettersAndKeepTheirMenu) {
  MenuFixture f;
  // A very long name, used twice below, shows that it is matched as reliably as a short one.
  const QString longName(200, u'n');
  // Eight calls make five menus: the two spellings of menu1 share one, the two accented names get
  // one each because only unaccented letters ignore case, and the empty and the long name are each
  // used twice.
  for (const QString& name :
       {QStringLiteral("menu1"), QStringLiteral("MENU1"), QStringLiteral("\u00e9t\u00e9"),
        QStringLiteral("\u00c9T\u00c9"), QString(), QString(), longName, longName})
    f.Call("MENUITEMADDGRID", {name, "g", ""});
  // menu1, été, ÉTÉ, the empty name and the long name: the long one keeps its menu, so the
  // screen its items were added to is the one a later display finds.
  ASSERT_EQ(f.Compiler().NBMenus, 5);
  // Both items must be in the one menu, and it is found under a third spelling of the name.
  EXPECT_EQ(f.Menu("Menu1")->ItemsCount, 2);
  EXPECT_EQ(f.Menu(QString())->ItemsCount, 2);
  EXPECT_EQ(f.Menu(longName)->ItemsCount, 2);
}

// The defaults describe an active, real desktop session of account 57, so a row states only what
// it changes to reach its check.
struct GateCase {
  const char* name;
  QStringList args;
  const char* message;  // the check's own text
  bool copied;          // the text also stands in ResultString
  Mode mode = Mode::Desktop;
  int active = 1;
  int simulation = 0;
  qint64 owner = 57;
};

// The rows also fix the order of the checks. MEDIAS_GALERY_EXT with no media ids is refused for
// the parameter even outside production, so that check comes before the production one.
// MESSENGERBOX_CALL looks at its two ids, then at production, then at the session, and its last
// row has to pass the first two to reach the third. MENUITEMADDSCRIPT in production refuses
// account 57, while owner 9 on the desktop gets past the access check and is stopped by the
// production one.
const GateCase kGates[] = {
    {"MENUITEMADDMEDIAS",
     {"m", "o", ""},
     "MENUITEMADDMEDIAS works only on real session",
     true,
     Mode::Desktop,
     0},
    {"MENUITEMADDRICHMEDIAS",
     {"m", "o", "c", "h", ""},
     "MENUITEMADDRICHMEDIAS works only on real session",
     true,
     Mode::Desktop,
     0},
    {"MENUITEMADDGOOGLEMAPINTERACTIVE",
     {"m", "1", "2", "3", "4", ""},
     "Function \"MENUITEMADDGOOGLEMAPINTERACTIVE\" execute on real user session only",
     false,
     Mode::Desktop,
     0},
    {"MENUITEMADDGOOGLEMAPPOINT",
     {"m", "1", "2", "d", "4", ""},
     "Function \"MENUITEMADDGOOGLEMAPPOINT\" execute on real user session only",
     false,
     Mode::Desktop,
     0},
    {"MENUITEMADDIFRAMEAREA",
     {"m", "u", ""},
     "Function \"MENUITEMADDIFRAMEAREA\" execute on real user session only",
     false,
     Mode::Desktop,
     0},
    {"MENUITEMADDUSERFORM",
     {"m", "c", "42", "1"},
     "Function works only in active and real user session",
     false,
     Mode::Desktop,
     2},
    {"MENUITEMADDPENDINGDISPLAYADVANCED",
     {"m", "p", ""},
     "Function works only in active and real user session",
     false,
     Mode::Desktop,
     0},
    {"MENUITEMADDPENDINGDISPLAYADVANCED",
     {"m", "p", ""},
     "Function works only in production",
     false,
     Mode::Desktop,
     1,
     1},
    {"MENUITEMADDSCRIPT",
     {"m", "s", "t", "0"},
     "Your account has no access to this Function \"MENUITEMADDSCRIPT\".",
     true,
     Mode::Production},
    {"MENUITEMADDSCRIPT",
     {"m", "s", "t", "0"},
     "\"MENUITEMADDSCRIPT\" works only on production.",
     true,
     Mode::Desktop,
     1,
     0,
     9},
    {"MENUITEMADDCHART",
     {"", "t", "c", "th", "x", "y", "1", ""},
     "Invalid MenuName paramameter for function call [MENUITEMADDCHART(MenuName : String; "
     "ChartTitle : String; ChatType : String; ChartTheme : String; XCoordinates : String; "
     "YCoordinates : String; Animation : Integer; Margins : String; interactivity : Integer; "
     "Transparency : String (0-1))]",
     true},
    {"MENUITEMADDWEBLINK",
     {"", "r", "w", "s", "h", "c", "b", "ht", "ta"},
     "Invalid MenuName paramameter for function call [MENUITEMADDWEBLINKMenuName : String; "
     "RawText : String; WebLink : String; SelectID : String; Hint : String; Color : String; "
     "Blink : String; Height : String; TextAlign : String; ImageNEngAndClick : String = '; "
     "Others : String = ')]",
     true},
    {"MENUITEMADDSEARCH",
     {"", "h", "1", "c", "m", "l"},
     "Invalid MenuName paramameter for function call [MENUITEMADDSEARCH(MenuName, SearchHint, "
     "ZRScriptID, Colors, Margins, TextAlign, Options : String)]",
     true},
    {"MEDIAS_GALERY",
     {"m", ""},
     "Invalid parameter MediaIDs for function call [MEDIAS_GALERY(MenuName : String; MediaIDs : "
     "String)]",
     false},
    {"MEDIAS_GALERY", {"m", "1"}, "Function \"Medias_Galery\" execute on production only", false},
    {"MEDIAS_GALERY_SYSTEM",
     {"m", ""},
     "Invalid parameter MediaNEngs for function call [MEDIAS_GALERY_SYSTEM(MenuName : String; "
     "MediaNEngs : String)]",
     false,
     Mode::Production},
    {"MEDIAS_GALERY_SYSTEM",
     {"m", "1"},
     "Function \"Medias_Galery_System\" execute on production only",
     false},
    {"MEDIAS_GALERY_EXT",
     {"m", ""},
     "Invalid parameter MediaIDs for function call [MEDIAS_GALERY_EXT(MenuName : String; "
     "MediaIDs : String)]",
     false},
    {"MEDIAS_GALERY_EXT",
     {"m", "1"},
     "Function \"MEDIAS_GALERY_EXT\" execute on production only",
     false},
    {"MEDIAS_GALERY_EXT2",
     {"m", "", "", "", ""},
     "Function \"MEDIAS_GALERY_EXT2\" execute on production only",
     false},
    {"MENUITEMADDMODULE",
     {"", "5"},
     "Invalid parameter MenuName for function call [MENUITEMADDMODULE(MenuName : String; "
     "ScriptID : String, Margins, DeepCaching, Params : String)]",
     false,
     Mode::Production},
    {"MENUITEMADDMODULE",
     {"m", "0"},
     "Invalid parameter ScriptID for function call [MENUITEMADDMODULE(MenuName : String; "
     "ScriptID : String, Margins, DeepCaching, Params : String)]",
     false,
     Mode::Production},
    {"MENUITEMADDMODULE",
     {"m", "5"},
     "Function \"MENUITEMADDMODULE\" execute on production only",
     false},
    {"MESSENGERBOX_CALL",
     {"m", "t", "", ""},
     "Invalid parameter UserID and GroupID for function call [MESSENGERBOX_CALL(MenuName : "
     "String; TagName : String; UserID : String; GroupID : String)]",
     false,
     Mode::Production},
    {"MESSENGERBOX_CALL",
     {"m", "t", "5", ""},
     "Function \"MessengerBox_Call\" execute on production only",
     false},
    {"MESSENGERBOX_CALL",
     {"m", "t", "5", ""},
     "Function \"MessengerBox_Call\" execute on real user session only",
     false,
     Mode::Production,
     0},
};

// No database here: a check that let the call through would fail on the look-up instead.
TEST(MenuBuiltinsTest, ChecksBeforeTheMenuRefuseWithTheirTexts) {
  for (const GateCase& c : kGates) {
    // A new fixture for each row, so neither session settings nor a menu from an earlier row can
    // change the outcome.
    MenuFixture f;
    f.Compiler().InProduction = c.mode == Mode::Production;
    f.service.session.IsActiveSession = c.active;
    f.service.session.IsSimulationSession = c.simulation;
    f.service.session.OwnerAccountID = c.owner;
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    const QString wrapped = Wrapped(c.name, QString::fromUtf8(c.message));
    EXPECT_FALSE(r.ResultBoolean1) << c.name;
    EXPECT_EQ(r.Errors, wrapped) << c.name;
    // Rows marked as copied answer with the check's text in front of the error; the others begin
    // directly with ". Error : ".
    EXPECT_EQ(r.ResultString,
              (c.copied ? QString::fromUtf8(c.message) : QString()) + ". Error : " + wrapped)
        << c.name;
    // A refused call must leave no empty menu behind.
    EXPECT_EQ(f.Compiler().NBMenus, 0) << c.name;
  }
}

TEST(MenuBuiltinsTest, ChecksLetOtherSessionsThrough) {
  MenuFixture f;
  f.service.session.IsActiveSession = 2;  // not 0: a map is allowed
  EXPECT_TRUE(f.Call("MENUITEMADDGOOGLEMAPPOINT", {"m", "1", "2", "d", "4", ""}).ResultBoolean1);
  // With no active session the background image is still accepted, so this row has no session
  // check, unlike the maps.
  f.service.session.IsActiveSession = 0;
  f.service.session.OwnerAccountID = 9;  // the platform's own medias go out as owner 0
  EXPECT_TRUE(f.Call("MENUITEMADDBACKGROUNDIMAGE", {"b", "7"}).ResultBoolean1);
  // The background image keeps the real owner id in front of the media id, even for owner 9.
  EXPECT_EQ(f.Only("b", interp::TUssdMenu::ColRawText), "9:7");
  // The medias row does need an active session, so it is restored before the call.
  f.service.session.IsActiveSession = 1;
  EXPECT_TRUE(f.Call("MENUITEMADDMEDIAS", {"md", "o", ""}).ResultBoolean1);
  // For owner 9 the medias item holds 0, where account 57 gets its own id.
  EXPECT_EQ(f.Only("md", interp::TUssdMenu::ColText), "0");
}

// Look-ups without a database end through the frame's handler; the group, notification and user
// checks come after the menu, which stays, while the user card comes before it.
TEST(MenuBuiltinsTest, LookUpsWithoutADatabase) {
  MenuFixture f;
  // Production is switched on so that the calls are not stopped earlier by a mode check and do
  // reach the look-up.
  f.Compiler().InProduction = true;
  TAllResultTypeExtended r =
      f.Call("MENUITEMADDLASTCHATGROUP", {"g", "r", "t", "5", "h", "c", "b", "ht", "x"});
  EXPECT_EQ(r.Errors,
            "Compiler function [Exception] MENUITEMADDLASTCHATGROUP :No database for "
            "this run");
  // An exception gives "0," and the error text, a different form from the ". Error : " of a
  // refused check.
  EXPECT_EQ(r.ResultString, "0," + r.Errors);
  ASSERT_NE(f.Menu("g"), nullptr);
  // The menu was created before the look-up failed, so it exists but holds no item.
  EXPECT_EQ(f.Menu("g")->ItemsCount, 0);
  r = f.Call("MENUITEMADDUSERFORM", {"u", "c", "42", "1"});
  EXPECT_TRUE(r.Errors.startsWith("Compiler function [Exception] MENUITEMADDUSERFORM :"));
  // The user is looked up before the menu is created, so the failure leaves no menu.
  EXPECT_EQ(f.Menu("u"), nullptr);
}

TEST(MenuIdListTest, WholeNumbersOfAList) {
  // The reader splits at commas and keeps only whole numbers. A blank, a leading zero or a minus
  // sign is accepted, so 012 gives 12, while +4 and 1.0 are dropped. A repeated number is kept
  // once. The last row shows the upper limit: 9223372036854775807 is the largest 64-bit value, and
  // one more is dropped instead of wrapping round.
  const struct {
    const char* list;
    QList<qint64> numbers;
  } cases[] = {
      {"1,2,3", {1, 2, 3}},
      {"12, 34", {12, 34}},
      {"5,5", {5}},
      {"0", {0}},
      {",,", {}},
      {"abc", {}},
      {"1' OR '1'='1", {}},
      {"012,-3,+4,1.0", {12, -3}},
      {"123456789012345678901234567890", {}},
      {"9223372036854775807,9223372036854775808", {9223372036854775807LL}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IdListNumbers(QString::fromLatin1(c.list)), c.numbers) << c.list;
}

TEST(MenuIdListTest, FoundEntriesKeepTheScriptsTextsAndOrder) {
  // Entries are compared as texts, ignoring case, and come back in the script's spelling and
  // order, so found 3 and 1 still give 1, 3. Repeats stay and empty entries go. Blanks and zeros
  // count: " 34" does not match 34 and 012 does not match 12, although the number reader above
  // accepts both. A 0 is dropped even when it was found.
  const struct {
    const char* list;
    QStringList found;
    QStringList kept;
  } cases[] = {
      {"1,2,3", {"3", "1"}, {"1", "3"}},
      {"12, 34", {"12", "34"}, {"12"}},
      {"5,5", {"5"}, {"5", "5"}},
      {"0", {"0"}, {}},
      {"012", {"12"}, {}},
      {"a,B", {"b", "A"}, {"a", "B"}},
      {"1,,1", {"1"}, {"1", "1"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FoundEntries(QString::fromLatin1(c.list), c.found), c.kept) << c.list;
}

}  // namespace
}  // namespace zr::builtins::test

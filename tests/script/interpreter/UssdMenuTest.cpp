// Menu model: item normalisation, front-moving kinds, renderings and the list helpers.
#include <gtest/gtest.h>

#include "script/interpreter/ListText.h"
#include "script/interpreter/UssdMenu.h"

namespace zr::interp {
namespace {

// Closes each field of the graphical rendering, the last one included. Inside a field, each item's
// value ends with an accent instead.
const QString S = QStringLiteral("**1ZREOLZR1**");

// Members stand in the parameter order of AddItem, because the tests fill them by position: {"a",
// "A", {}, {}, "49"} sets RawText, Text and Input. Members left out are empty strings, so a new
// one in the middle would shift the values of the existing cases.
struct ItemArgs {
  QString RawText{}, Text{}, SelectID{}, Hint{}, Input{}, Color{}, Blink{}, Height{}, TextAlign{},
      ImageNEngAndClick{}, Others{};
};

// Returns the new item's identifier, made of the menu's MenuHeaderID, an underscore and the item's
// number.
QString Add(TUssdMenu& menu, const ItemArgs& a) {
  return menu.AddItem(a.RawText, a.Text, a.SelectID, a.Hint, a.Input, a.Color, a.Blink, a.Height,
                      a.TextAlign, a.ImageNEngAndClick, a.Others);
}

// The single item's stored value of one column (without its trailing accent).
QString Stored(const TUssdMenu& menu, int column) {
  // Valid only for a menu with one item, since a column joins the values of all its items. Just
  // the last accent is cut; splitting at accents would break a value such as a`b, which some kinds
  // keep.
  QString text = menu.Items.at(column);
  EXPECT_TRUE(text.endsWith(u'`')) << text.toStdString();
  text.chop(1);
  return text;
}

TEST(UssdMenu, GraphicalMenuWithTwoPlainItemsRendersFourteenFields) {
  // The third argument picks the rendering: 1 gives the graphical form and 0, used in the next
  // test, the raw lines.
  TUssdMenu menu(QString(), 0, 1);
  Add(menu, {QStringLiteral("1. Balance"), QStringLiteral("Balance"), QStringLiteral("1")});
  Add(menu, {QStringLiteral("2. Transfer"), QStringLiteral("Transfer"), QStringLiteral("2")});
  const QString h = menu.MenuHeaderID;
  const QString expected =
      QStringLiteral("*GUI*") + S + QStringLiteral("2") + S + QStringLiteral("Balance`Transfer`") +
      S + QStringLiteral("1. Balance`2. Transfer`") + S + QStringLiteral("1:1:0:0:`2:1:0:0:`") + S +
      QStringLiteral("``") + S + QStringLiteral("``") + S + QStringLiteral("``") + S +
      QStringLiteral("``") + S + QStringLiteral("11:1:11:7`11:1:11:7`") + S + QStringLiteral("``") +
      S + QStringLiteral("``") + S + QStringLiteral("``") + S + h + QStringLiteral("_1`") + h +
      QStringLiteral("_2`") + S;
  EXPECT_EQ(menu.GetUssdParselledResult(), expected);
  // The closing separator leaves an empty part at the end of the split, hence 15 for 14 fields.
  EXPECT_EQ(menu.GetUssdParselledResult().split(S).size(), 15);  // 14 fields, each closed
}

// The rendering depends on the order of the items. A bare line break adds nothing while the text
// is empty, but after the first line it gives a blank one. The item with input kind 14 leaves no
// trace, and the leading 2&nbsp; of the last item comes out as one blank.
TEST(UssdMenu, NativeMenuRendersRawLinesAndSkipsSpecialItems) {
  TUssdMenu menu(QStringLiteral("FR"), 7, 0);
  Add(menu, {QStringLiteral("\r\n")});  // first line: nothing added
  Add(menu, {QStringLiteral("1. Solde")});
  Add(menu, {QStringLiteral("ignored"), {}, {}, {}, QStringLiteral("14")});
  Add(menu, {QStringLiteral("\r\n")});  // later: an empty line
  Add(menu, {QStringLiteral("2&nbsp;Fin")});
  EXPECT_EQ(menu.GetUssdParselledResult(), QStringLiteral("1. Solde\r\n\r\n Fin"));
  EXPECT_EQ(menu.LanguageID, QStringLiteral("FR"));
}

struct NormalisationCase {
  // Also becomes the test's name in the suite, where gtest takes only letters, digits and
  // underscores and wants no duplicates.
  const char* name;
  ItemArgs args;
  // Index into the menu's Items list, one of the Col constants of TUssdMenu.
  int column;
  QString expected;
};

// Readable, stable test names in CTest instead of the case's raw bytes.
void PrintTo(const NormalisationCase& c, std::ostream* out) {
  *out << c.name;
}

class AddItemNormalisation : public ::testing::TestWithParam<NormalisationCase> {};

// A fresh menu for each case keeps the column down to the single value that Stored can read.
TEST_P(AddItemNormalisation, StoresTheNormalisedValue) {
  TUssdMenu menu(QString(), 0, 1);
  Add(menu, GetParam().args);
  EXPECT_EQ(Stored(menu, GetParam().column), GetParam().expected);
}

using M = TUssdMenu;
INSTANTIATE_TEST_SUITE_P(
    Cases, AddItemNormalisation,
    ::testing::Values(
        NormalisationCase{"InputKindGetsDefaultOptions",
                          {{}, {}, {}, {}, "1"},
                          M::ColInput,
                          "1:1:0::0:center::Send:::0:0:0"},
        NormalisationCase{"InputWithColonUnchanged",
                          {{}, {}, {}, {}, "1:1:1::5:center::Send:::0:0:4"},
                          M::ColInput,
                          "1:1:1::5:center::Send:::0:0:4"},
        NormalisationCase{"KindCodeUnchanged", {{}, {}, {}, {}, "27"}, M::ColInput, "27"},
        NormalisationCase{"KindCodeKeepsAccents", {{}, "a`b", {}, {}, "27"}, M::ColText, "a`b"},
        NormalisationCase{"PlainItemLosesAccents", {"r`aw", "t`xt"}, M::ColText, "txt"},
        NormalisationCase{"LeadingZeroIsNoKindCode",
                          {{}, {}, {}, {}, "010"},
                          M::ColInput,
                          "010:1:0::0:center::Send:::0:0:0"},
        NormalisationCase{"SelectIdGetsFourFields", {{}, {}, "5"}, M::ColSelectID, "5:1:0:0:"},
        NormalisationCase{"SelectIdKind55Unchanged", {{}, {}, "5", {}, "55"}, M::ColSelectID, "5"},
        NormalisationCase{"SelectIdKind60Unchanged", {{}, {}, "5", {}, "60"}, M::ColSelectID, "5"},
        NormalisationCase{"SelectIdKind97Unchanged", {{}, {}, "5", {}, "97"}, M::ColSelectID, "5"},
        NormalisationCase{"SelectIdWithColonUnchanged", {{}, {}, "5:2"}, M::ColSelectID, "5:2"},
        NormalisationCase{"HeightDefaultEmptyOthers", {}, M::ColHeight, "11:1:11:7"},
        NormalisationCase{"HeightDefaultOthersZero",
                          {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, "0:x"},
                          M::ColHeight,
                          "11:1:11:7"},
        NormalisationCase{"HeightDefaultOthersEmptyFirst",
                          {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, ":1"},
                          M::ColHeight,
                          "11:1:11:7"},
        NormalisationCase{"HeightDefaultOthersOne",
                          {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, "1"},
                          M::ColHeight,
                          "0:1:0:7"},
        NormalisationCase{
            "HeightGivenKept", {{}, {}, {}, {}, {}, {}, {}, "1:2:3:4"}, M::ColHeight, "1:2:3:4"},
        NormalisationCase{"HintSevenFields",
                          {{}, {}, {}, "a:b:c:d:e:f:g"},
                          M::ColHint,
                          "a:b:c:d:*zr*2*1194*f*g#::"},
        NormalisationCase{
            "HintSixFields", {{}, {}, {}, "a:b:c:d:e:f"}, M::ColHint, "a:b:c:d:*zr*2*1194*f#:"},
        NormalisationCase{"HintLeadingEmptyFieldDropped", {{}, {}, {}, ":b:c"}, M::ColHint, "b:c"},
        NormalisationCase{
            "HintJsonUnchanged", {{}, {}, {}, "{a:b:c:d:e:f:g}"}, M::ColHint, "{a:b:c:d:e:f:g}"},
        NormalisationCase{
            "ImageHttpLink",
            {{}, {}, {}, {}, {}, {}, {}, {}, {}, " 0:0:http://img.example/a.png:M:go "},
            M::ColImageNEngAndClick,
            "1:5:zrweblinkimage//img.example/a.png:M:go"},
        NormalisationCase{"ImageHttpsLink",
                          {{}, {}, {}, {}, {}, {}, {}, {}, {}, "0:0:https://img.example/a.png:F:x"},
                          M::ColImageNEngAndClick,
                          "1:5:zrweblinksecuredimage//img.example/a.png:F:x"},
        NormalisationCase{"ImageShortLinkKeepsWhatWasBuilt",
                          {{}, {}, {}, {}, {}, {}, {}, {}, {}, "0:http://x"},
                          M::ColImageNEngAndClick,
                          "1:5"},
        NormalisationCase{"ImageJsonUnchanged",
                          {{}, {}, {}, {}, {}, {}, {}, {}, {}, "{\"u\":\"http://x\"}"},
                          M::ColImageNEngAndClick,
                          "{\"u\":\"http://x\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

// An item of kind 49 moves to the front only if two items are already there: C, added third, gives
// C, A, B, while B, added second, stays behind A. The identifier column must move in the same way
// as the text column, or values and identifiers would no longer match. The moved item keeps the
// number of its creation, not of its place.
TEST(UssdMenu, FrontMovingKindComesFirstOnlyAfterTwoItems) {
  TUssdMenu menu(QString(), 0, 1);
  Add(menu, {"a", "A"});
  Add(menu, {"b", "B"});
  const QString id = Add(menu, {"c", "C", {}, {}, "49"});
  EXPECT_EQ(menu.Items.at(M::ColText), QStringLiteral("C`A`B`"));
  EXPECT_EQ(menu.Items.at(M::ColItemID),
            id + u'`' + menu.MenuHeaderID + "_1`" + menu.MenuHeaderID + "_2`");

  TUssdMenu second(QString(), 0, 1);
  Add(second, {"a", "A"});
  Add(second, {"b", "B", {}, {}, "49"});
  EXPECT_EQ(second.Items.at(M::ColText), QStringLiteral("A`B`"));
}

// Clear empties the 14 columns but keeps them, so they can still be indexed. Numbering goes on, so
// the next item gets _2 and no identifier from before the call is given out again.
TEST(UssdMenu, ClearKeepsTheItemCounter) {
  TUssdMenu menu(QString(), 0, 1);
  EXPECT_EQ(menu.LanguageID, QStringLiteral("EN"));
  EXPECT_EQ(Add(menu, {"a"}), menu.MenuHeaderID + "_1");
  menu.Clear();
  EXPECT_EQ(menu.Items.size(), 14);
  EXPECT_TRUE(menu.RawUssdText.isEmpty());
  EXPECT_EQ(Add(menu, {"b"}), menu.MenuHeaderID + "_2");
  // The second field shows the running counter, not the items present: it reads 2 although one
  // item is left. The lone accent after it is that item's empty text.
  EXPECT_TRUE(
      menu.GetUssdParselledResult().startsWith(QStringLiteral("*GUI*") + S + "2" + S + "`" + S));
}

// Each character of the line break gets its own mark, 13 for the carriage return and 10 for the
// line feed, so CR LF becomes two marks in a row.
TEST(UssdMenu, GraphicalRenderingEscapesLineBreaks) {
  TUssdMenu menu(QString(), 0, 2);
  Add(menu, {"x", "line1\r\nline2"});
  EXPECT_TRUE(
      menu.GetUssdParselledResult().contains(QStringLiteral("line1**ZREOL13****ZREOL10**line2`")));
}

// The rendering kind is copied with the content, so the copy, built as graphical, now renders raw
// lines. The item identifiers come over unchanged and still start with the source's MenuHeaderID,
// not with the one the copy keeps.
TEST(UssdMenu, CopyMenuTakesContentButKeepsItsIdentifier) {
  TUssdMenu source(QStringLiteral("FR"), 9, 0);
  Add(source, {"1. Oui"});
  TUssdMenu copy(QString(), 0, 1);
  const QString ownId = copy.MenuHeaderID;
  copy.CopyMenu(source);
  EXPECT_EQ(copy.MenuHeaderID, ownId);
  EXPECT_EQ(copy.GetUssdParselledResult(), QStringLiteral("1. Oui"));
  EXPECT_EQ(copy.ItemsCount, 1);
  EXPECT_EQ(copy.VitualAccountID, 9);
  EXPECT_EQ(copy.Items, source.Items);
}

// Empty text gives one empty entry, not an empty list, unless denyEmpty is set; denyZero does the
// same for a lone 0. An empty separator means a comma, a longer one such as :: is matched whole,
// and a closing separator yields a last empty entry.
TEST(ListText, GetIDListDynCases) {
  struct Case {
    QString text;
    QString sep;
    bool denyEmpty, denyZero, trim;
    QStringList expected;
  };
  const Case cases[] = {
      {"", ",", false, false, false, {""}},
      {"", ",", true, false, false, {}},
      {"0", ",", false, false, false, {"0"}},
      {"0", ",", false, true, false, {}},
      {"a`b`", "`", false, false, false, {"a", "b", ""}},
      {" a , b ", "", false, false, true, {"a", "b"}},
      {"a::b", "::", false, false, false, {"a", "b"}},
      {"a,,b", ",", false, false, false, {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    // Starts with an old entry to show that the call replaces the list instead of appending to it.
    QStringList list{QStringLiteral("stale")};
    GetIDListDyn(c.text, list, c.sep, c.denyEmpty, c.denyZero, c.trim);
    EXPECT_EQ(list, c.expected) << c.text.toStdString();
  }
}

TEST(ListText, DelimitedJoins) {
  // Without quotes an empty first entry disappears together with its separator; with quotes, as in
  // the next check, it stays as a quoted empty string. There the empty separator falls back to a
  // comma.
  EXPECT_EQ(ZRGetDelimitedText({"", "b", "c"}, ":", ""), QStringLiteral("b:c"));
  EXPECT_EQ(ZRGetDelimitedText({"", "b"}, "", "'"), QStringLiteral("'','b'"));
  // Only entries that need it are quoted: those with a blank or a quote, and the empty one, which
  // would otherwise be invisible. Inner quotes are doubled.
  EXPECT_EQ(DelimitedText({"ID", "Full Name", "say \"hi\"", ""}),
            QStringLiteral("ID,\"Full Name\",\"say \"\"hi\"\"\",\"\""));
  // The search ignores case and returns the first match, so Abs at 0 wins over ABS at 1.
  EXPECT_EQ(IndexOfText({"Abs", "ABS"}, "abs"), 0);
}

}  // namespace
}  // namespace zr::interp

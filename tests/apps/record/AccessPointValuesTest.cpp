// The record's value encodings and readers, as tables of cases.
#include <gtest/gtest.h>

#include "apps/record/AccessPointSlots.h"
#include "apps/record/AccessPointValues.h"
#include "apps/record/ItemIdentifiers.h"

namespace zr::apps {
namespace {

TEST(AccessPointValues, SetsEncodeInTheirOrder) {
  TRequirements namePin{};
  // Codes are the index plus one after a leading "0", so indexes 0 and 5 give "0,1,6" and an empty
  // set gives just "0".
  namePin[0] = namePin[5] = true;
  EXPECT_EQ(RequirementsText(namePin), "0,1,6");
  EXPECT_EQ(RequirementsText(TRequirements{}), "0");
  TRequirements nameMail{};
  nameMail[0] = nameMail[4] = true;
  EXPECT_EQ(RequirementsText(nameMail), "0,1,5");
  TDisplayOptions options;
  options.fill(true);
  // Options are written by place rather than by code: all five are listed, with "0" at index 3.
  options[3] = false;
  EXPECT_EQ(DisplayOptionsText(options), "1,1,1,0,1");
}

TEST(AccessPointValues, RequirementsReadOnlyTheirCodes) {
  // Codes 2 and 5 switch on indexes 1 and 4; the leading "0" switches on nothing.
  const TRequirements cityMail = ReadRequirements("0,2,5");
  EXPECT_EQ(cityMail, (TRequirements{false, true, false, false, true, false}));
  EXPECT_EQ(ReadRequirements(""), TRequirements{});
  // "12" is read whole and lies outside the codes; it is not taken as 1 and 2.
  EXPECT_EQ(ReadRequirements("12,x"), TRequirements{});
}

TEST(AccessPointValues, DisplayOptionsTurnOffOnlyOnZero) {
  struct Case {
    QString text;
    TDisplayOptions expected;
  };
  // A place that is missing, empty or unreadable stays on, so "1,0" turns off only the second
  // option. A sixth value is ignored.
  const Case cases[] = {
      {"1,0", {true, false, true, true, true}},
      {"", {true, true, true, true, true}},
      {"0,0,0,0,0,0", {false, false, false, false, false}},
      {"x,,0", {true, true, false, true, true}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadDisplayOptions(c.text), c.expected) << c.text.toStdString();
}

TEST(AccessPointValues, FlagsAndIndexes) {
  EXPECT_EQ(FlagText(true), "1");
  EXPECT_EQ(FlagText(false), "0");
  EXPECT_TRUE(ReadFlag("1"));
  // The text must be exactly "1"; it is not read as a number, or "01" would count as on.
  EXPECT_FALSE(ReadFlag("01"));
  // Reply slot 4: "x" is public; slot 70: empty is on, only "0" off.
  EXPECT_TRUE(ReadFlagUnlessZero("x"));
  EXPECT_TRUE(ReadFlagUnlessZero(""));
  EXPECT_FALSE(ReadFlagUnlessZero("0"));
  // The second argument is an exclusive limit: with 3, index 2 is the last one accepted.
  EXPECT_EQ(ReadIndex("2", 3), 2);
  EXPECT_EQ(ReadIndex("3", 3), std::nullopt);
  EXPECT_EQ(ReadIndex("-1", 3), std::nullopt);
  EXPECT_EQ(ReadIndex("99999999999", 3), std::nullopt);
  EXPECT_EQ(ReadIndex("a", 3), std::nullopt);
}

TEST(AccessPointValues, ColoursTravelAsUpperCaseHexThrough64Bits) {
  EXPECT_EQ(ColourText(-1), "$FFFFFFFF");
  // The cast gives a negative number, as the top bit is set; the text must show its bits and no
  // minus sign.
  EXPECT_EQ(ColourText(qint32(0xFFCFB8B8u)), "$FFCFB8B8");
  EXPECT_EQ(ColourText(0x0000FF), "$000000FF");
  struct Case {
    QString text;
    std::optional<qint32> expected;
  };
  // Hex is taken in either case and after "$" or "0x". "$1FFFFFFFF" needs 33 bits, and its low 32
  // are all ones, hence -1. In "$:0" the colon follows "9" in the character table, so a loose
  // digit test would accept it.
  const Case cases[] = {
      {"$FFFFFFFF", -1},
      {"$ffcfb8b8", qint32(0xFFCFB8B8u)},
      {"0x10", 16},
      {"255", 255},
      {"-1", -1},
      {"$1FFFFFFFF", -1},  // narrowed to 32 bits
      {"zz", std::nullopt},
      {"", std::nullopt},
      {"$", std::nullopt},
      {"$:0", std::nullopt},
      {"$10000000000000000", std::nullopt},  // past 64 bits
  };
  for (const Case& c : cases) EXPECT_EQ(ReadColour(c.text), c.expected) << c.text.toStdString();
}

TEST(AccessPointValues, MarginsNeedAllFourFields) {
  EXPECT_EQ(MarginsText({"11", "1", "11", "7"}), "11:1:11:7");
  // One empty field drops the whole text, and a text with three or five fields reads back as four
  // empty ones.
  EXPECT_EQ(MarginsText({"11", "1", "11", ""}), "");
  EXPECT_EQ(ReadMargins("11:1:11:7"), (TMargins{"11", "1", "11", "7"}));
  EXPECT_EQ(ReadMargins("1:2:3"), TMargins{});
  EXPECT_EQ(ReadMargins("1:2:3:4:5"), TMargins{});
}

TEST(AccessPointValues, PerItemListsKeepEveryPlace) {
  // The empty first value keeps its comma; without it "x" would move to the first item.
  EXPECT_EQ(PerItemList({"", "x", "y"}, 3), ",x,y");
  EXPECT_EQ(PerItemList({"a", "", "c"}, 3), "a,,c");
  EXPECT_EQ(PerItemList({"a"}, 3), "a,,");  // a short column never read past its end
  EXPECT_EQ(PerItemList({"a", "b"}, 0), "");
  // 99999999999 does not fit 32 bits and becomes "0", as a word does.
  EXPECT_EQ(IntegerList({"None", "99999999999", "7"}, 3), "0,0,7");
  // The lowest 32-bit value passes. " 5" counts as an integer and is written with its space, while
  // "1.5" is not one.
  EXPECT_EQ(IntegerList({"-2147483648", " 5", "1.5"}, 3), "-2147483648, 5,0");
  // The empty text means no items, not one empty item.
  EXPECT_EQ(ReadList(""), QStringList());
  EXPECT_EQ(ReadList("0"), QStringList{"0"});
  EXPECT_EQ(ReadList(" a,,b "), (QStringList{" a", "", "b "}));
}

TEST(AccessPointValues, ExpressionEntriesRoundTrip) {
  const QString expression = "IF(a,b)\r\nELSE c";
  const QString entry = ExpressionEntry(expression);
  // The comma becomes "{$}" and the line break "[$]", so the entry can stand in a comma-separated
  // list and be turned back without loss.
  EXPECT_EQ(entry, "IF(a{$}b)[$]ELSE c");
  EXPECT_FALSE(entry.contains(','));
  EXPECT_EQ(ReadExpressionEntry(entry), expression);
}

TEST(AccessPointValues, DatesAndTimes) {
  // The day comes first, and neither it nor the month is padded when written; the padded form is
  // still read.
  EXPECT_EQ(DateText(QDate(2024, 3, 5)), "5/3/2024");
  EXPECT_EQ(ReadDate("05/03/2024"), QDate(2024, 3, 5));
  EXPECT_EQ(ReadDate("soon"), std::nullopt);
  EXPECT_EQ(TimeText(QTime(7, 5, 9)), "07:05:09");
  EXPECT_EQ(ReadTime("07:05:09"), QTime(7, 5, 9));
  EXPECT_EQ(ReadTime("25:00:00"), std::nullopt);
}

TEST(AccessPointValues, AccessCodeAndCurrencyChoice) {
  const QStringList codes{"*555#", "*556#"};
  // "*556" finds "*556#" although the closing "#" is missing. The last argument decides what
  // happens without a match: true falls back to the first code, if there is one, and false gives
  // nothing.
  EXPECT_EQ(ChooseAccessCode(codes, "*556", true), 1);
  EXPECT_EQ(ChooseAccessCode(codes, "*9", true), 0);
  EXPECT_EQ(ChooseAccessCode(codes, "*9", false), std::nullopt);
  EXPECT_EQ(ChooseAccessCode(codes, "", false), std::nullopt);
  EXPECT_EQ(ChooseAccessCode({}, "*9", true), std::nullopt);
  const QStringList currencies{"", "XAF - CFA Franc", "EUR - Euro"};
  // The choice compares the code before " - " and ignores case. The empty first entry counts, so
  // the euro is index 2.
  EXPECT_EQ(ChooseCurrency(currencies, "eur"), 2);
  EXPECT_EQ(ChooseCurrency(currencies, "USD"), std::nullopt);
  EXPECT_EQ(CurrencyText(currencies, 1), "XAF");
  EXPECT_EQ(CurrencyText(currencies, std::nullopt), "");
}

TEST(ItemIdentifiers, QuotedOnlyWhenNeeded) {
  struct Case {
    QStringList ids;
    QString text;
  };
  // A space, comma, tab or quote brings quotes, and an inner quote is doubled. A single empty
  // identifier is written as two quotes because the empty text already means an empty list;
  // between others, as in "1,,3", it needs none.
  const Case cases[] = {
      {{"a b", "c"}, "\"a b\",c"},
      {{""}, "\"\""},
      {{"1", "", "3"}, "1,,3"},
      {{}, ""},
      {{"x,y", "say \"hi\""}, "\"x,y\",\"say \"\"hi\"\"\""},
      {{"tab\there"}, "\"tab\there\""},
      {{"1:1:0:0:*zr*5*1#"}, "1:1:0:0:*zr*5*1#"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeItemIdentifiers(c.ids), c.text);
    EXPECT_EQ(DecodeItemIdentifiers(c.text), c.ids) << c.text.toStdString();
  }
}

TEST(ItemIdentifiers, ForeignTextsDecodeWithoutLoss) {
  // Text after a closing quote joins the same identifier, and an unclosed quote runs to the end of
  // the text.
  EXPECT_EQ(DecodeItemIdentifiers("\"ab\"c,d"), (QStringList{"abc", "d"}));
  EXPECT_EQ(DecodeItemIdentifiers("\"open"), QStringList{"open"});
  EXPECT_EQ(DecodeItemIdentifiers(","), (QStringList{"", ""}));
  EXPECT_EQ(DecodeItemIdentifiers("0"), QStringList{"0"});
}

TEST(AccessPointSlots, ReadBackPairsAreDistinctAndInRange) {
  QSet<int> saves, replies;
  for (const TReadBack& pair : InquiryReadBack()) {
    EXPECT_TRUE(pair.SaveSlot >= 0 && pair.SaveSlot < TAccessPointSlots::kCount);
    // Reply slot 0 is left out since it carries the "OK". A slot used twice would make two values
    // overwrite each other or read the same answer.
    EXPECT_TRUE(pair.ReplySlot > 0 && pair.ReplySlot <= 121);
    EXPECT_FALSE(saves.contains(pair.SaveSlot)) << pair.SaveSlot;
    EXPECT_FALSE(replies.contains(pair.ReplySlot)) << pair.ReplySlot;
    saves.insert(pair.SaveSlot);
    replies.insert(pair.ReplySlot);
  }
  EXPECT_EQ(NewAccessPointSlots().size(), 132);
}

}  // namespace
}  // namespace zr::apps

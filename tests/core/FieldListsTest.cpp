// Slot list helpers: column unpacking, terminated items and identifier lists.
#include <gtest/gtest.h>

#include <limits>

#include "core/request/ServerObject.h"
#include "core/wire/FieldLists.h"
#include "core/wire/Guid.h"

namespace zr::core {
namespace {

struct ColumnCase {
  const char* slot;
  int rows;
  QStringList expected;
};

// The row count comes from the reply and is an upper limit when the column has separators:
// "a`b`c`" with 2 rows gives two items, with 5 rows only the three present.
TEST(FieldLists, GetStringFieldsAsListTable) {
  const ColumnCase cases[] = {
      {"a`b`c`", 3, {"a", "b", "c"}},
      {"a`b`c`", 5, {"a", "b", "c"}},  // fewer rows than announced
      {"a`b`c`", 2, {"a", "b"}},
      {"abc", 3, {"abc", "abc", "abc"}},  // no separator: the whole text each row
      {"", 2, {"", ""}},
      {"``", 2, {"", ""}},
      {"a`tail", 3, {"a"}},  // text after the last separator is no row
  };
  for (const ColumnCase& c : cases) {
    // The old item shows that the list is replaced, not appended to.
    QStringList rows{"stale"};
    GetStringFieldsAsList(QString::fromUtf8(c.slot), c.rows, rows);
    EXPECT_EQ(rows, c.expected) << c.slot << " / " << c.rows;
  }
  // A row count of 0 is the exception: the list is left as it was.
  QStringList untouched{"keep"};
  GetStringFieldsAsList(u"a`b`", 0, untouched);
  EXPECT_EQ(untouched, QStringList{"keep"});
  // A reply's false row count allocates no more than the column holds, or the bound.
  QStringList rows;
  GetStringFieldsAsList(u"a`b`", std::numeric_limits<int>::max(), rows);
  EXPECT_EQ(rows, (QStringList{"a", "b"}));
  // Without a separator the text is repeated once per row, so the column sets no limit and
  // kMaxRepeatedFields has to.
  GetStringFieldsAsList(u"x", std::numeric_limits<int>::max(), rows);
  EXPECT_EQ(rows.size(), kMaxRepeatedFields);
}

TEST(FieldLists, GetFieldsListFromStringDropsTailAndKeepsListOnEmptyInput) {
  QStringList items{"keep"};
  GetFieldsListFromString(u"", items, u"**1ZREOLZR1**");
  EXPECT_EQ(items, QStringList{"keep"});
  // Unlike an empty input, a text without the separator does clear the list.
  GetFieldsListFromString(u"no separator", items, u"**1ZREOLZR1**");
  EXPECT_TRUE(items.isEmpty());
  // Two separators end two items, "a" and an empty one; "b" has no separator after it and is
  // dropped.
  GetFieldsListFromString(u"a**1ZREOLZR1****1ZREOLZR1**b", items, u"**1ZREOLZR1**");
  EXPECT_EQ(items, (QStringList{"a", ""}));
  GetFieldsListFromString(u"x`y`", items, u"");  // empty separator: the field separator
  EXPECT_EQ(items, (QStringList{"x", "y"}));
}

// Ending each item with the separator keeps empty items through a round trip. The row count has to
// travel separately: an empty text read with 2 rows gives two empty items, not an empty list.
TEST(FieldLists, FieldListAsStringTerminatesEveryItem) {
  EXPECT_EQ(GetFieldListAsString({"a", "", "b"}), "a``b`");
  EXPECT_EQ(GetFieldListAsString({}), "");
  QStringList rows;
  GetStringFieldsAsList(GetFieldListAsString({"a", "", "b"}), 3, rows);
  EXPECT_EQ(rows, (QStringList{"a", "", "b"}));
}

struct IdCase {
  const char* text;
  const char* separator;
  bool denyEmpty, denyZero, trim;
  QStringList expected;
};

// Items are separated here, not terminated, so "1,2," yields a third, empty item, where a column
// would yield two. An empty separator falls back to the comma.
TEST(FieldLists, GetIDListDynTable) {
  const IdCase cases[] = {
      {"", ",", false, false, false, {""}},
      {"", ",", true, false, false, {}},
      {"0", ",", false, false, false, {"0"}},
      {"0", ",", false, true, false, {}},
      {"1,2,3", "", false, false, false, {"1", "2", "3"}},
      {" 1 , 2 ", ",", false, false, true, {"1", "2"}},
      {" 1 , 2 ", ",", false, false, false, {" 1 ", " 2 "}},
      {"1,2,", ",", false, false, false, {"1", "2", ""}},
      {"7;;8", ";", false, false, false, {"7", "", "8"}},
      {"0,0", ",", false, true, false, {"0", "0"}},  // only the whole text "0" is refused
  };
  for (const IdCase& c : cases) {
    // A refused text must empty the list as well, so the old item may not survive in any case.
    QStringList out{"stale"};
    GetIDListDyn(QString::fromUtf8(c.text), out, QString::fromUtf8(c.separator), c.denyEmpty,
                 c.denyZero, c.trim);
    EXPECT_EQ(out, c.expected) << '"' << c.text << '"';
  }
}

TEST(FieldLists, InitializeDataBufferSizesTheSlotList) {
  QStringList slotList{"old"};
  // Both spellings of the name are callable; each call discards the old slots and leaves the
  // requested number of empty ones.
  TServerObject::InitializeiDataBuffer(slotList, 4);
  EXPECT_EQ(slotList, (QStringList{"", "", "", ""}));
  TServerObject::InitializeDataBuffer(slotList, 0);
  EXPECT_TRUE(slotList.isEmpty());
}

// The length check rules out hyphens and braces.
TEST(FieldLists, CreateGuidIsThirtyTwoUpperHexDigits) {
  const QString a = wire::CreateGuid();
  EXPECT_EQ(a.size(), 32);
  for (QChar c : a) EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'));
  EXPECT_NE(a, wire::CreateGuid());
}

}  // namespace
}  // namespace zr::core

// The access points list without windows: the request slots, the rows as
// the grid shows them, the duplicate's answer and each kind's look.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "apps/list/UssdListRequests.h"

namespace zr::apps {
namespace {

// Checks, with no window or server, the slots that the list, delete and duplicate requests send
// and the way their replies are read. A list reply is stored by column: one slot holds that
// column's text for the rows, each text ended by a backtick. Col writes such a slot, and ListReply
// joins the slots with the row count in slot 0. ReadUssdList turns the columns back into rows of
// grid cells, with kNames giving the application names for their ids.
QString Col(const QStringList& values) {
  QString text;
  for (const QString& v : values) text += v + u'`';
  return text;
}

// A reply whose column slots each hold the rows' texts; pages in slot 19.
core::Reply ListReply(const std::vector<std::map<int, QString>>& rows, int pages) {
  QStringList reply(28);
  reply[0] = QString::number(rows.size());
  reply[19] = QString::number(pages);
  // The slots that hold a column; the highest is 27, hence the 28 slots of the reply.
  for (int slot : {1, 2, 3, 5, 6, 7, 8, 10, 11, 15, 22, 23, 24, 25, 26, 27}) {
    QStringList column;
    // A slot the row does not mention is filled with "0". A test can then name just the cells it
    // cares about, and a column still has one text per row; a missing text would shift the later
    // rows up.
    for (const auto& row : rows) column << (row.count(slot) ? row.at(slot) : QStringLiteral("0"));
    reply[slot] = Col(column);
  }
  return core::Reply(reply);
}

// Ids and names go by position, so 902 reads as "Customer survey".
const TUssdListNames kNames{{"901", "902"}, {"Shop payments", "Customer survey"}, u'.'};

TEST(UssdListRequestsTest, TheListAsksForTheChosenApplicationKindTypeAndPage) {
  TUssdListQuery query{1001, 1, "", false, "902", 0, -1};
  // Slots that are not set below must be sent empty, including slot 5 for file type 0.
  QStringList expected(22);
  expected[0] = "1001";
  expected[1] = "1";
  expected[3] = "0";
  expected[4] = "902";
  expected[12] = "-1";
  EXPECT_EQ(UssdListSlots(query), expected);
  // Type 0 sends an empty slot, and the other types send their position less one, so position 14
  // sends "13".
  for (const auto& [type, slot] :
       std::vector<std::pair<int, QString>>{{0, ""}, {1, "0"}, {2, "1"}, {14, "13"}}) {
    query.FileType = type;
    EXPECT_EQ(UssdListSlots(query)[5], slot) << qPrintable(UssdFileTypes()[type]);
  }
  query.ShowSystem = true;
  query.Search = "quiz";
  query.Block = 2;
  const QStringList s = UssdListSlots(query);
  EXPECT_EQ(s[2], "quiz");
  EXPECT_EQ(s[3], "1");
  EXPECT_EQ(s[12], "2");
  EXPECT_EQ(UssdDeleteSlots("5102"),
            (QStringList{"5102", "", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(UssdDuplicateSlots("5301", 1001), (QStringList{"5301", "1001", "", "", ""}));
}

TEST(UssdListRequestsTest, RowsShowTheirCellsAsTheGridDoes) {
  const TUssdListPage page =
      ReadUssdList(ListReply({{{1, "5101"},
                               {2, "Care"},
                               {25, "1"},
                               {24, "2048"},
                               {10, "1"},
                               {8, "0"},
                               {7, "1"},
                               {22, "0"},
                               {23, "902"},
                               {27, "01/03/2024"}},
                              {{1, "5102"}, {2, "Quiz"}, {25, "0"}, {24, "0"}, {23, "999"}}},
                             2),
                   kNames);
  // The row count comes from slot 0 and the page count from slot 19 of the reply.
  EXPECT_EQ(page.Rows, 2);
  EXPECT_EQ(page.Pages, 2);
  ASSERT_EQ(page.List.size(), 2u);
  const QStringList& a = page.List[0].Cells;
  EXPECT_EQ(page.List[0].Key, "5101");
  // Cells do not follow the slot numbers: column 3 is the file type of slot 25, where 1 reads as
  // html, and column 4 is the size of slot 24, where 2048 reads as 2 Ko.
  EXPECT_EQ(a[3], "html");
  EXPECT_EQ(a[4], "2 Ko");
  EXPECT_EQ(a[7], "01/03/2024");
  EXPECT_EQ(a[8], "On");
  EXPECT_EQ(a[9], "False");
  EXPECT_EQ(a[11], "True");
  EXPECT_EQ(a[14], "Customer survey");
  const QStringList& b = page.List[1].Cells;
  // In a row, file type 0 is a real type, zr. This differs from type 0 in the query, which sends
  // no type.
  EXPECT_EQ(b[3], "zr");
  EXPECT_EQ(b[4], "0 Octets");
  EXPECT_EQ(b[14], "");  // not one of the session's applications
  EXPECT_EQ(b[15], "0");
}

TEST(UssdListRequestsTest, ACellThatDoesNotReadEmptiesTheRestOfItsRowOnly) {
  // A row is filled from left to right and stops at the first text that does not read, so that
  // column and those after it stay empty. A size of "big" in slot 24 stops at column 4, for
  // example, and leaves columns 0 to 3 filled.
  const struct {
    int slot;
    QString text;
    int firstEmpty;  // the first column left empty
  } cases[] = {
      {25, "14", 3},   // past the file types
      {24, "big", 4},  // no size
      {10, "2", 8},    // neither off nor on
      {22, "x", 12},
  };
  for (const auto& c : cases) {
    const TUssdListPage page = ReadUssdList(
        ListReply({{{1, "5101"}, {2, "Care"}, {c.slot, c.text}}, {{1, "5102"}}}, 1), kNames);
    ASSERT_EQ(page.List.size(), 2u);
    const QStringList& cells = page.List[0].Cells;
    EXPECT_EQ(cells[0], "5101");
    // The column just before must hold a text, which shows that the reading did not stop too
    // early.
    EXPECT_FALSE(cells[c.firstEmpty - 1].isEmpty()) << c.slot;
    for (int col = c.firstEmpty; col < cells.size(); ++col)
      EXPECT_EQ(cells[col], "") << c.slot << " column " << col;
    EXPECT_EQ(page.List[1].Cells[0], "5102");
    // The next row is read to its last column, so a bad text in one row does not move or shorten
    // another.
    EXPECT_EQ(page.List[1].Cells[15], "0");
  }
}

TEST(UssdListRequestsTest, DuplicateAnswersAndLooks) {
  EXPECT_EQ(ReadDuplicateReply(core::Reply({"OK", "5305"})), 5305);
  // An id comes back when the first slot is OK and the second reads as a number. A refusal, a text
  // that is no number and a failed request all give an empty result.
  EXPECT_FALSE(ReadDuplicateReply(core::Reply({"NO", "5305"})));
  EXPECT_FALSE(ReadDuplicateReply(core::Reply({"OK", "copy"})));
  EXPECT_FALSE(ReadDuplicateReply(core::RequestError{}));
  // Of these four kinds, 3 is the one without editing and the one with sorting; 4 and 5 differ in
  // their caption alone among the values compared here.
  const struct {
    int type;
    QString caption;
    bool editing, extras, sort;
  } looks[] = {{1, "Application Files", true, true, false},
               {3, "Application Files (Vote Service)", false, true, true},
               {4, "Cash Collect Service", true, false, false},
               {5, "Market Service", true, false, false}};
  for (const auto& l : looks) {
    const std::optional<TUssdListLook> look = UssdListLook(l.type);
    ASSERT_TRUE(look) << l.type;
    EXPECT_EQ(look->Caption, l.caption);
    EXPECT_EQ(std::tuple(look->Editing, look->Extras, look->Sort),
              std::tuple(l.editing, l.extras, l.sort));
  }
  // Kind 2 has no look, so a caller has to check the result before using it.
  EXPECT_FALSE(UssdListLook(2));
}

}  // namespace
}  // namespace zr::apps

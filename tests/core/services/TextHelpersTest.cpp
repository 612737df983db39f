// The shared text, list, link and grid helpers.
#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTemporaryDir>

#include "core/services/GridHelpers.h"
#include "core/services/PickerFilters.h"
#include "core/services/TextHelpers.h"
#include "core/services/UrlHelpers.h"
#include "core/windows/logic/DialogProvider.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"

namespace zr::core::services {
namespace {

// Puts the shared helpers through small tables of inputs and results: prefix search, list
// splitting, e-mail, date and number reading, picker filters, link repair and grid export. Most
// calls stand alone and need no set-up, and many hand their result back by replacing the list
// passed in. The relation tests share one sample list and the export tests one sample grid, while
// the save test also needs a temporary directory and scripted dialogs. Edge inputs such as empty
// text, null lists and indexes out of range sit beside the ordinary ones, because their results
// are part of what callers rely on.
TEST(PrefixSearch, IgnoresCaseAfterTheSingleByteCodePage) {
  const QStringList items{"banana", "Écrou", "apple", "Apricot"};
  EXPECT_EQ(LocateItemIndexFromPrefix(items, "AP"), 2);
  EXPECT_EQ(LocateItemIndexFromPrefix(items, "apR"), 3);
  EXPECT_EQ(LocateItemIndexFromPrefix(items, "écr"), 1);
  EXPECT_EQ(LocateItemIndexFromPrefix(items, "x"), -1);
  EXPECT_EQ(LocateItemIndexFromPrefix(items, ""), -1);
  EXPECT_EQ(LocateItemIndexFromPrefix({}, "a"), -1);
}

// The list passed in is replaced, never added to. The count is an upper limit: 2 drops "c", 5
// simply stops after the third field, and 0 leaves the list empty.
TEST(Splitting, GetIDListStopsAtTheFieldCount) {
  QStringList list{"old"};
  GetIDList("a,b,c", 2, list, ",");
  EXPECT_EQ(list, (QStringList{"a", "b"}));
  GetIDList("a,b,c", 3, list, ",");
  EXPECT_EQ(list, (QStringList{"a", "b", "c"}));
  GetIDList("a,b,c", 5, list, ",");
  EXPECT_EQ(list, (QStringList{"a", "b", "c"}));
  GetIDList("a,b,c", 0, list, ",");
  EXPECT_TRUE(list.isEmpty());
}

// Quotes do not protect a separator here: the quoted "a;b" comes out as two fields and the quotes
// vanish, so the line gives four entries instead of three.
TEST(Splitting, CsvLineDropsQuotesAndSplitsQuotedSeparators) {
  QStringList list;
  ExtractCSVLine(R"(x;"a;b";z)", list, ";");
  EXPECT_EQ(list, (QStringList{"x", "a", "b", "z"}));
  ExtractCSVLine("", list, ";");
  EXPECT_TRUE(list.isEmpty());
}

TEST(Email, Table) {
  const std::vector<std::pair<QString, bool>> cases{
      {"a@bc.de", true},     {"a@b.cd", false},  {"a b@cd.ef", false}, {"@bc.de", false},
      {"ab.cde", false},     {"a@bcdef", false}, {"a@bcd.e", false},   {"a_b-c.d@x-y.org", true},
      {"a@bc.de@fg", false}, {"é@bc.de", false}};
  for (const auto& [address, valid] : cases)
    EXPECT_EQ(IsValidEmail(address), valid) << address.toStdString();
}

TEST(Dates, ZRDateHasNoLeadingZerosAndAFourDigitYear) {
  EXPECT_EQ(ZRDate(QDate(2023, 3, 5)), "5/3/2023");
  // Years given with one or two digits are put in this century: 23 becomes 2023 and, below, 5
  // becomes 2005. An invalid date gives an empty text.
  EXPECT_EQ(ZRDate(QDate(23, 3, 5)), "5/3/2023");
  EXPECT_EQ(ZRDate(QDate(5, 12, 31)), "31/12/2005");
  EXPECT_EQ(ZRDate(QDate()), "");
  // The reading follows the format passed in, so the caller decides which number is the day; text
  // that doesn't fit gives no date.
  settings::FormatSettings fs;
  fs.ShortDateFormat = "dd/MM/yyyy";
  EXPECT_EQ(ReadShortDate("05/03/2023", fs), QDate(2023, 3, 5));
  EXPECT_FALSE(ReadShortDate("next week", fs));
}

TEST(Dates, PlatformDatesAndTimesReadTheirOwnFormsOnly) {
  // The day always comes first, so "3/5/2024" is 3 May. Leading zeros, surrounding blanks and a
  // two-digit year are accepted. A day the calendar lacks, a month name, or a missing or extra
  // part gives no value rather than a corrected one.
  const std::pair<QString, std::optional<QDate>> dates[] = {{"5/3/2024", QDate(2024, 3, 5)},
                                                            {"05/03/2024", QDate(2024, 3, 5)},
                                                            {" 31/12/30 ", QDate(2030, 12, 31)},
                                                            {"3/5/2024", QDate(2024, 5, 3)},
                                                            {"31/2/2024", std::nullopt},
                                                            {"5 Mar 2024", std::nullopt},
                                                            {"5/3", std::nullopt},
                                                            {"5/3/2024/1", std::nullopt},
                                                            {"5/-3/2024", std::nullopt},
                                                            {"", std::nullopt}};
  for (const auto& [text, date] : dates) EXPECT_EQ(ReadZRDate(text), date) << text.toStdString();
  // Seconds may be left out, but anything after the time, such as "UTC" or "PM", makes it
  // unreadable, and hour 24 is out of range.
  const std::pair<QString, std::optional<QTime>> times[] = {
      {"08:00:00", QTime(8, 0)},  {"8:05", QTime(8, 5)},        {"20:00:00 UTC", std::nullopt},
      {"24:00:00", std::nullopt}, {"8:00:00 PM", std::nullopt}, {"", std::nullopt}};
  for (const auto& [text, time] : times) EXPECT_EQ(ReadZRTime(text), time) << text.toStdString();
  // Unlike ZRDate, the time keeps its leading zeros.
  EXPECT_EQ(ZRTime(QTime(8, 5, 9)), "08:05:09");
  EXPECT_EQ(ZRTime(QTime()), "");
}

TEST(Numbers, StrToFloatZRReadsBothSeparators) {
  EXPECT_DOUBLE_EQ(*StrToFloatZR("1,5"), 1.5);
  EXPECT_DOUBLE_EQ(*StrToFloatZR("1.5"), 1.5);
  EXPECT_FALSE(StrToFloatZR("one"));
}

TEST(Lists, ReplaceReverseAndPictureFiles) {
  QStringList lines{"1,5", "2", "3,5,5"};
  // The result is 1 although two lines change, so it is not the number of lines. It is -1 when
  // nothing matches, when the search text is empty and when the list is null.
  EXPECT_EQ(ReplaceStrFromList(&lines, ",", "."), 1);
  EXPECT_EQ(lines, (QStringList{"1.5", "2", "3.5.5"}));
  EXPECT_EQ(ReplaceStrFromList(&lines, "x", "y"), -1);
  EXPECT_EQ(ReplaceStrFromList(&lines, "", "y"), -1);
  EXPECT_EQ(ReplaceStrFromList(nullptr, ",", "."), -1);
  DoItemsOrderExchage(lines);
  EXPECT_EQ(lines, (QStringList{"3.5.5", "2", "1.5"}));
  // Endings pass in all small or all capital letters, but the mixed "c.Jpg" is dropped, along with
  // the GIF and the name without an ending.
  QStringList files{"a.jpg", "b.JPEG", "c.Jpg", "d.png", "e.gif", "f", "g.BMP"};
  CheckFilesList(files);
  EXPECT_EQ(files, (QStringList{"a.jpg", "b.JPEG", "d.png", "g.BMP"}));
}

// Four relations whose user numbers follow their index, 2100 to 2103, so an index and a number are
// easy to tell apart. "an" occurs in the first three names but not in "Boris".
std::vector<TZRUserHeader> Relations() {
  std::vector<TZRUserHeader> list(4);
  const char* names[] = {"Anna Market", "Banana Hub", "Joanna Crafts", "Boris"};
  for (int i = 0; i < 4; ++i) {
    list[i].AccountHolderName = names[i];
    list[i].UserID = 2100 + i;
    list[i].Country = "Cameroon";
    list[i].City = "Douala";
  }
  return list;
}

TEST(Relations, TagsInACommentAreMatchedWithoutCase) {
  const auto result =
      ExtractTagsFromComment("Hi <anna market> and <x<BORIS>, <nobody>", Relations());
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_EQ(result.ResultString, "0,3,");
  EXPECT_EQ(result.ResultString1, "2100,2103,");
  EXPECT_EQ(result.Comment, "Hi anna market and <xBORIS, <nobody>");
  EXPECT_FALSE(ExtractTagsFromComment("open <Boris", Relations()).ResultBoolean);
  EXPECT_EQ(GetRelationIndex(2102, Relations()), 2);
  EXPECT_EQ(GetRelationIndex(9, Relations()), -1);
}

TEST(Relations, PickerFilterMatchesAnyCaseMinusExclusions) {
  EXPECT_EQ(FilterRelations(Relations(), "an", {}), (std::vector<int>{0, 1, 2}));
  // Exclusions are positions in the list, written as text, not user numbers: "1" takes out Banana
  // Hub. An empty search text finds nobody, so the picker starts empty.
  EXPECT_EQ(FilterRelations(Relations(), "AN", {"1"}), (std::vector<int>{0, 2}));
  EXPECT_TRUE(FilterRelations(Relations(), "zz", {}).empty());
  EXPECT_TRUE(FilterRelations(Relations(), "", {}).empty());
  EXPECT_EQ(RelationPlace(Relations()[0]), "Cameroon -> Douala");
}

TEST(Items, FilterKeepsEachCaptionsOwnIdentifier) {
  const QStringList captions{"Shop front", "Market day", "SHOPPING"};
  const QStringList ids{"71", "72", "73"};
  // Captions and identifiers are filtered together, so the third caption keeps "73" although it
  // moves to second place. Here an empty text keeps the whole list, unlike the relation filter.
  const TFilteredItems shown = FilterItems(captions, ids, "sHo");
  EXPECT_EQ(shown.Captions, (QStringList{"Shop front", "SHOPPING"}));
  EXPECT_EQ(shown.IDs, (QStringList{"71", "73"}));
  EXPECT_EQ(FilterItems(captions, ids, "").IDs, ids);
}

TEST(Links, Table) {
  // The page address supplies what a link lacks: only the scheme for "//", the host for "/", and
  // for verifierHttp the folder "/news/2023/". A link that is already complete stays as it is.
  const QString page = "http://shop.example/news/2023/page.html";
  EXPECT_EQ(VerifierSlash(page, "//cdn.example/a.jpg"), "http://cdn.example/a.jpg");
  EXPECT_EQ(VerifierSlash(page, "/img/a.jpg"), "http://shop.example/img/a.jpg");
  EXPECT_EQ(VerifierSlash(page, "img/a.jpg"), "img/a.jpg");
  EXPECT_EQ(verifierHttp(page, "a.jpg"), "http://shop.example/news/2023/a.jpg");
  EXPECT_EQ(verifierHttp(page, "https://x/a.jpg"), "https://x/a.jpg");
  EXPECT_EQ(ExtractUrlFilePath("no-slash"), "no-slash");
  EXPECT_EQ(CountNB_RelatifPath("../../a.jpg"), 2);
  // Each "../" removes one folder: two of them lead from "/news/2023/" to the root of the host.
  // The part from "?" on is cut off as well. Without "../" the link stays relative.
  EXPECT_EQ(BuilImageUrlIntegrity(page, "../../img/a.jpg?v=3"), "http://shop.example/img/a.jpg");
  EXPECT_EQ(BuilImageUrlIntegrity(page, "img/a.jpg?v=3"), "img/a.jpg");
  EXPECT_EQ(ExtractHTMLElement("<title>", "</title>", "<title>Café</title>"), "Café");
  EXPECT_EQ(ExtractHTMLElement("<title>", "</title>", "<title>Café"), "");
  QStringList pictures;
  // The marks around the value are passed in, so the value lies between src=" and the next quote.
  // Relative links are completed from the page, absolute ones are kept.
  ExtractHTMLElementAttribut("src=\"", "", "\"", R"(<img src="a.png"><img src="http://x/b.png">)",
                             pictures, page);
  EXPECT_EQ(pictures, (QStringList{"http://shop.example/news/2023/a.png", "http://x/b.png"}));
}

// One cell contains a line break, to make the export quote it. The model takes ownership of the
// items it is given.
void Fill(QStandardItemModel& grid) {
  grid.setRowCount(2);
  grid.setColumnCount(2);
  grid.setHorizontalHeaderLabels({"Name", "Note"});
  grid.setItem(0, 0, new QStandardItem("Rice"));
  grid.setItem(0, 1, new QStandardItem("two\r\nlines"));
  grid.setItem(1, 0, new QStandardItem("Oil"));
  grid.setItem(1, 1, new QStandardItem("5 L"));
}

TEST(Grids, CsvBytes) {
  QStandardItemModel grid;
  Fill(grid);
  // Fields are parted by semicolons and rows by CRLF, with none after the last row. Only the cell
  // with the line break is quoted.
  EXPECT_EQ(GridCsvText(grid), QByteArray("Name;Note\r\nRice;\"two\r\nlines\"\r\nOil;5 L"));
}

TEST(Grids, SaveAddsCsvToTheChosenNameAndReplacesAFile) {
  QTemporaryDir dir;
  auto dialogs = std::make_shared<windows::TScriptedDialogProvider>();
  windows::TScopedDialogProvider scope(dialogs);
  const QString chosen = dir.filePath("x.csv");
  // The ending is added even when the chosen name already has it, so "x.csv" is saved as
  // "x.csv.csv". The old file there is longer than the grid, so a tail left from it would break
  // the comparison.
  QFile old(chosen + ".csv");
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an older and much longer file than the grid");
  old.close();
  // Only one answer is queued. The first save uses it up, and the second therefore counts as
  // cancelled.
  dialogs->QueueSaveFileName(chosen);
  QStandardItemModel grid;
  Fill(grid);
  ASSERT_TRUE(GridSaveToCSV(&grid));
  QFile saved(chosen + ".csv");
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), GridCsvText(grid));
  EXPECT_FALSE(QFile::exists(chosen));
  EXPECT_FALSE(GridSaveToCSV(&grid));  // cancelled: nothing asked of the disk
  EXPECT_FALSE(GridSaveToCSV(nullptr));
}

TEST(Grids, DeleteRowMovesTheRowsBelowUp) {
  QStandardItemModel grid(3, 2);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c)
      grid.setItem(r, c, new QStandardItem(QString("%1%2").arg(r).arg(c)));
  // The cells are named by row and column, so after row 0 is gone the text "11" stands in row 0
  // and "20" in row 1.
  DeleteRow(0, &grid);
  ASSERT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.item(0, 1)->text(), "11");
  EXPECT_EQ(grid.item(1, 0)->text(), "20");
  DeleteRow(2, &grid);  // the row count: the last row goes
  ASSERT_EQ(grid.rowCount(), 1);
  EXPECT_EQ(grid.item(0, 0)->text(), "10");
  // An index beyond the row count changes nothing, unlike one equal to it.
  DeleteRow(5, &grid);
  EXPECT_EQ(grid.rowCount(), 1);
}

}  // namespace
}  // namespace zr::core::services

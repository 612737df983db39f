// The applications' request slots and reply readers.
#include <gtest/gtest.h>

#include "apps/folders/AppActivationRequests.h"
#include "apps/folders/AppFolderRequests.h"
#include "apps/folders/AppletFilesRequests.h"

namespace zr::apps {
namespace {

QStringList Empty(int count) {
  return QStringList(count, QString());
}

// The list is taken by value, so the caller's stays unchanged and calls can be nested. Each slot
// named must lie within the list, as it is not made longer.
QStringList With(QStringList slotList, std::initializer_list<std::pair<int, QString>> values) {
  for (const auto& [slot, value] : values) slotList[slot] = value;
  return slotList;
}

TEST(AppFolderRequests, SlotsOfEachRequest) {
  EXPECT_EQ(FoldersListSlots(1001, "sho", -1),
            With(Empty(22), {{0, "1001"}, {2, "sho"}, {12, "-1"}}));
  EXPECT_EQ(FolderDeleteSlots(904), With(Empty(12), {{0, "904"}}));
  EXPECT_EQ(FolderLoadSlots(0, 1001), (QStringList{"0", "1001", "1", ""}));
  EXPECT_EQ(ActivationListSlots(901, 1001, 0),
            With(Empty(22), {{0, "901"}, {1, "1001"}, {12, "0"}}));
  EXPECT_EQ(AppletFilesLoadSlots(1001, 2001, 901, 0),
            With(Empty(22), {{0, "1001"}, {1, "2001"}, {2, "0"}, {3, "0"}, {4, "901"}, {10, "0"}}));
  EXPECT_EQ(GalleryRemoveSlots(7001), (QStringList{"7001", ""}));
}

TEST(AppFolderRequests, SavedRecordHasThirtyTwoSlots) {
  // Fields not set here keep their defaults, and the record's own id stays 0, as for an
  // application not stored yet.
  TAppletRecord record;
  record.AccountID = 1001;
  record.Name = "Quiz";
  record.Description = "Questions";
  record.CategoryID = "12";
  record.Version = "1.0.0.1";
  record.VersionNotes = "notes";
  record.LaunchMode = 1;
  record.OuterTranslation = true;
  // Slots 0 to 13 are filled, with unset numbers and flags going out as 0 and not empty. The
  // remaining 18 stay empty.
  EXPECT_EQ(FolderSaveSlots(record), With(Empty(32), {{0, "0"},
                                                      {1, "1001"},
                                                      {2, "Quiz"},
                                                      {3, "Questions"},
                                                      {4, "0"},
                                                      {5, "12"},
                                                      {6, "1.0.0.1"},
                                                      {7, "notes"},
                                                      {8, "0"},
                                                      {9, "0"},
                                                      {10, "0"},
                                                      {11, "0"},
                                                      {12, "1"},
                                                      {13, "1"}}));
}

TEST(AppFolderRequests, ListRowsShowFlagsAndFileTypes) {
  QStringList reply = Empty(22);
  // Three backquotes make three empty values, so these columns have as many rows as the ones under
  // test.
  for (const int column : {3, 5, 6, 7}) reply[column] = "```";
  reply[0] = "3";
  reply[19] = "5";
  reply[1] = "901`902`903`";
  reply[2] = "A`B`C`";
  // A flag that is neither 1 nor 0 gives an empty text and its row is kept, so one odd value does
  // not end this list.
  reply[4] = "1`0`x`";
  // The number is a position in the list of file types: 2 is js, 0 is zr, and 7 lies outside.
  reply[21] = "2`7`0`";
  const TAppFoldersPage page = ReadAppFolders(core::Reply(reply));
  ASSERT_EQ(page.List.size(), 3u);
  EXPECT_EQ(page.Pages, 5);
  EXPECT_EQ(page.List[0].Disabled, "True");
  EXPECT_EQ(page.List[1].Disabled, "False");
  EXPECT_EQ(page.List[2].Disabled, "");
  EXPECT_EQ(page.List[0].FileType, "js");
  EXPECT_EQ(page.List[1].FileType, "");  // outside the list
  EXPECT_EQ(page.List[2].FileType, "zr");
  EXPECT_EQ(page.List[2].Name, "C");
}

TEST(AppFolderRequests, DetailsFillOnlyOnOk) {
  QStringList reply = Empty(21);
  reply[0] = "OK";
  reply[1] = "Shop";
  // The empty piece between the two commas is skipped and does not become an id of 0.
  reply[8] = "5,,6";
  reply[13] = "x";
  reply[14] = "2";
  reply[15] = "0";
  const TAppDetails details = ReadAppDetails(core::Reply(reply));
  EXPECT_TRUE(details.Found);
  EXPECT_EQ(details.GalleryIDs, (std::vector<qint64>{5, 6}));
  EXPECT_FALSE(details.DisplayType.has_value());  // no number: the chooser is skipped
  EXPECT_EQ(details.Density, 2);
  // 0 means there is no video; another number, such as the 77 below, means there is one.
  EXPECT_FALSE(details.HasVideo);
  reply[15] = "77";
  EXPECT_TRUE(ReadAppDetails(core::Reply(reply)).HasVideo);
  reply[0] = "NO";
  EXPECT_FALSE(ReadAppDetails(core::Reply(reply)).Found);
  // The slots still hold the name Shop, but without OK none of them is read.
  EXPECT_TRUE(ReadAppDetails(core::Reply(reply)).Name.isEmpty());
}

TEST(AppFolderRequests, ActivationRowsJoinAmountAndCurrency) {
  QStringList reply = Empty(22);
  reply[0] = "1";
  reply[19] = "2";
  reply[2] = "01/02/2024`";
  reply[3] = "25000`";
  reply[4] = "XAF`";
  reply[5] = "01/02/2025`";
  reply[6] = "1`";
  const TActivationsPage page = ReadActivations(core::Reply(reply));
  ASSERT_EQ(page.List.size(), 1u);
  // The amount of slot 3 and the currency of slot 4 are joined with a space into one text.
  EXPECT_EQ(page.List[0].Amount, "25000 XAF");
  EXPECT_EQ(page.List[0].Disabled, "True");
  EXPECT_EQ(page.Pages, 2);
}

TEST(AppActivationRequests, OrderAndVersionSlots) {
  // The currency chooser shows a code and a name; the part before the dash, here XAF, is what the
  // request needs.
  EXPECT_EQ(ActivationDetailsSlots(901, 1001, CurrencyCode("XAF - CFA franc")),
            (QStringList{"901", "1001", "XAF", ""}));
  TActivationOrder order{901, 1001, "25000", "XAF", "10", "123", 2001};
  // The order fills the first seven of eleven slots, and the last four go out empty.
  EXPECT_EQ(ActivationDoSlots(order),
            (QStringList{"901", "1001", "25000", "XAF", "10", "123", "2001", "", "", "", ""}));
  // The four version parts are joined with dots into a single slot, 2.4.0.7.
  EXPECT_EQ(VersionSaveSlots(901, {"2", "4", "0", "7"}, "First release", 1001),
            With(Empty(11), {{0, "901"}, {1, "2.4.0.7"}, {2, "First release"}, {3, "1001"}}));
}

TEST(AppActivationRequests, VersionParts) {
  struct Case {
    QString text;
    std::vector<int> parts;
  };
  // An empty piece is skipped, so 1..2 gives 1 and 2, while a piece that is no number ends the
  // reading, so 1.x.2 gives just 1. Pieces after the fourth are left out.
  const Case cases[] = {
      {"2.3.0.7", {2, 3, 0, 7}},   {"2.3", {2, 3}}, {"1..2", {1, 2}}, {"1.x.2", {1}},
      {"1.2.3.4.5", {1, 2, 3, 4}}, {"", {}}};
  for (const Case& c : cases) {
    const TAppVersionInfo info = ReadAppVersion(core::Reply(QStringList{"OK", c.text, "notes"}));
    EXPECT_EQ(info.Parts, c.parts) << c.text.toStdString();
  }
  // Without OK the version is not accepted, even when its text could be read.
  EXPECT_FALSE(ReadAppVersion(core::Reply(QStringList{"NO", "2.3.0.7"})).Ok);
}

TEST(AppletFilesRequests, RowsPicturesAndLargeIdentifiers) {
  QStringList reply = Empty(22);
  reply[0] = "3";
  reply[1] = "3";
  reply[2] = "7001`3000000000`7003`";
  // The x stands in this column and not among the file ids of slot 2: a bad value here ends the
  // list too, leaving two of the three rows.
  reply[3] = "901`901`x`";
  reply[5] = "photo.JPG`a b.png`report.PDF`";
  reply[7] = ".JPG`.png`.PDF`";
  reply[8] = "2048`1`2`";
  const TAppletFilesPage page = ReadAppletFiles(core::Reply(reply));
  ASSERT_TRUE(page.Ok);
  EXPECT_EQ(page.Pages, 3);
  // 64-bit identifiers read whole; a row that is no number ends the list.
  ASSERT_EQ(page.List.size(), 2u);
  // 3000000000 is above 2147483647, the largest 32-bit int, so a narrower read would lose this
  // row.
  EXPECT_EQ(page.List[1].NEng, 3000000000LL);
  EXPECT_TRUE(AppletFileText(page.List[0]).contains("2048 octeds"));
  // The extension is matched whatever its case, since .JPG counts as a picture.
  EXPECT_TRUE(IsPictureExtension(".JPG"));
  EXPECT_FALSE(IsPictureExtension(".PDF"));
  // The file name is escaped as one part of the path. A space becomes %20, and the slash in ../x
  // becomes %2F, so the name cannot lead to another folder. For a bare .. the dots are escaped as
  // well, because plain ones would be taken as a step up.
  EXPECT_EQ(AppletFilePictureUrl("http://img", 901, "a b.png"),
            "http://img/zandorel/Pictures/ZRApplets/Applet_901/External/a%20b.png");
  EXPECT_EQ(AppletFilePictureUrl("http://img", 901, "../x"),
            "http://img/zandorel/Pictures/ZRApplets/Applet_901/External/..%2Fx");
  EXPECT_EQ(AppletFilePictureUrl("http://img", 901, ".."),
            "http://img/zandorel/Pictures/ZRApplets/Applet_901/External/%2E%2E");
  // A first slot that is no number makes the whole reply fail, which differs from a valid reply
  // without files.
  EXPECT_FALSE(ReadAppletFiles(core::Reply(QStringList{"x", "1"})).Ok);
}

TEST(AppletFilesRequests, RegistrationJoinsNamesAndSizesWithBackquotes) {
  // Names and sizes travel as two columns in the same order, each value ended by a backquote, the
  // last one too. Slot 1 tells how many there are, here 2.
  const QStringList slotList =
      AppletFilesSaveSlots(77, {{"a.pdf", 1024}, {"b.png", 2048}}, 1001, 2001);
  EXPECT_EQ(
      slotList,
      With(
          Empty(11),
          {{0, "77"}, {1, "2"}, {2, "a.pdf`b.png`"}, {3, "1024`2048`"}, {4, "1001"}, {5, "2001"}}));
}

}  // namespace
}  // namespace zr::apps

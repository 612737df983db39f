// Serial-number tracking between a load and a save: new, corrected and
// deleted rows, the import's columns, and the save's separated lists.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "market/catalogue/SerialNumberRequests.h"
#include "tests/wallet/ExpectSlots.h"

namespace zr::market {
namespace {

using wallet::test::ExpectSlots;

// Checks the list that gathers serial-number edits and the request built from them. Display loads
// a server page; Insert, BeginCorrect, Delete and Import change it; Changes then sorts the result
// into new, corrected and deleted rows, which SaveSerialNumbersSlots joins into texts. Insert has
// two roles: it adds a row, or after BeginCorrect it overwrites the row being corrected. The last
// test reads the replies to the load and the save.
core::TSessionIdentity SerialSession() {
  core::TSessionIdentity s;
  s.AccountID = 1001;
  s.UserID = 2001;
  s.UserLogin = "demo";
  return s;
}

// Two loaded rows with nothing changed yet, so whatever Changes reports later comes from the test
// itself. The columns run in parallel, so even the empty expiries need one entry per row.
TSerialNumberList ServerRows() {
  TSerialNumberPage page;
  page.Count = 2;
  page.References = {"A1", "A2"};
  page.SerialNumbers = {"S501", "S502"};
  page.Expiries = {"", ""};
  page.ServerIDs = {"501", "502"};
  TSerialNumberList list;
  list.Display(page);
  return list;
}

TEST(SerialNumberList, AddCorrectAndDeleteMakeOneSave) {
  TSerialNumberList list = ServerRows();
  // An empty serial number is refused and adds no row, so "R0" is missing from the save below.
  EXPECT_FALSE(list.Insert("R0", "", ""));
  EXPECT_TRUE(list.Insert("R1", "S1", ""));
  EXPECT_TRUE(list.Insert("R2", "S2", ""));
  // From here the next Insert replaces row 0: "A1" becomes "R9", and the row keeps its server
  // identifier 501.
  ASSERT_TRUE(list.BeginCorrect(0));
  EXPECT_TRUE(list.Insert("R9", "S501", ""));
  EXPECT_TRUE(list.Rows()[0].Corrected);
  list.Delete(1);
  // Each group starts with its count: 2 new rows, 1 corrected, 1 deleted. Every value ends with a
  // separator, even an empty one, so two empty expiries give two backticks and the columns stay
  // aligned.
  ExpectSlots(SaveSerialNumbersSlots(SerialSession(), 601, list.Changes()), 16,
              {{0, "601"},
               {1, "2001"},
               {2, "demo"},
               {3, "2"},
               {4, "R1`R2`"},
               {5, "S1`S2`"},
               {6, "``"},
               {7, "1"},
               {8, "R9`"},
               {9, "S501`"},
               {10, "`"},
               {11, "501`"},
               {12, "1"},
               {13, "502`"}});
}

TEST(SerialNumberList, CorrectionsThatChangeNothingOrVanishAreHandled) {
  TSerialNumberList list = ServerRows();
  ASSERT_TRUE(list.BeginCorrect(1));
  // The same values as loaded, so the row does not count as corrected.
  list.Insert("A2", "S502", "");
  EXPECT_TRUE(list.Changes().CorrectedIDs.isEmpty());

  // Corrected, then deleted: sent among both, the correction empty.
  ASSERT_TRUE(list.BeginCorrect(1));
  list.Insert("A2", "S999", "");
  list.Delete(1);
  const TSerialNumberChanges c = list.Changes();
  EXPECT_EQ(c.CorrectedIDs, QStringList{"502"});
  EXPECT_EQ(c.CorrectedSerialNumbers, QStringList{""});
  EXPECT_EQ(c.DeletedIDs, QStringList{"502"});

  // A row added here and deleted sends an empty identifier.
  list.Insert("N", "SN", "");
  // The last index is the row just added. It never had a server identifier, so an empty one
  // follows "502".
  list.Delete(int(list.Rows().size()) - 1);
  EXPECT_EQ(list.Changes().DeletedIDs, (QStringList{"502", ""}));
}

TEST(SerialNumberList, ASingleRowIsNotTakenBackAndKeysOnlyGrow) {
  TSerialNumberList list;
  list.Insert("R", "S", "");
  // With a single row in the list, a correction is refused.
  EXPECT_FALSE(list.BeginCorrect(0));
  const int key = list.Rows()[0].LocalKey;
  // An empty page clears the rows but not the key counter, so a key remembered from before cannot
  // match a new row.
  list.Display({});
  list.Insert("R", "S", "");
  EXPECT_GT(list.Rows()[0].LocalKey, key);
}

TEST(SerialNumberList, TheSeparatorNeverReachesAValue) {
  TSerialNumberList list;
  // A backtick kept in "R`1" would split it in two on the wire and shift the values after it, so
  // it is dropped.
  list.Insert("R`1", "S`1", "1`2");
  // Each text is a column, not a row, and the last one names the columns. The trailing commas make
  // a second, empty row that is not sent, so slot 3 counts one typed and one imported row.
  list.Import({"I`1,", "J`1,", ",", "Reference,SerialNumber,Expiry"},
              settings::FormatSettings::Invariant());
  const QStringList s = SaveSerialNumbersSlots(SerialSession(), 1, list.Changes());
  EXPECT_EQ(s[3], "2");
  EXPECT_EQ(s[4], "R1`I1`");
  EXPECT_EQ(s[5], "S1`J1`");
}

TEST(SerialNumberList, TheImportMapsColumnsByNameAndDropsBadExpiries) {
  TSerialNumberList list;
  // Columns chosen in another order: expiry, serial number, reference.
  list.Import({"01/02/2030,31/02/2030,", "S1,S2,", "R1,R2,", "Expiry,SerialNumber,Reference"},
              settings::FormatSettings::Invariant());
  ASSERT_EQ(list.Rows().size(), 3u);  // the trailing "," gives one empty row
  EXPECT_EQ(list.Rows()[0].Reference, "R1");
  EXPECT_EQ(list.Rows()[0].SerialNumber, "S1");
  EXPECT_EQ(list.Rows()[0].Expiry, "01/02/2030");
  // There is no 31 February, so the expiry is blanked, but the row and its serial number are kept.
  EXPECT_EQ(list.Rows()[1].Expiry, "");
  // The empty third row is in the list but is not among the changes.
  EXPECT_EQ(list.Changes().NewSerialNumbers, (QStringList{"S1", "S2"}));
  list.Import({"", "", ""}, settings::FormatSettings::Invariant());
  EXPECT_EQ(list.Rows().size(), 3u);
}

TEST(SerialNumberList, ImportedExpiriesAreKeptOnlyInTheLocalShortDateForm) {
  for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                QLocale(QLocale::French, QLocale::France)}) {
    const settings::FormatSettings fs = settings::FormatSettings::FromLocale(locale);
    // Written in the same format the import receives, so this text must survive. The other two
    // name the same day in other forms and must come out blank without losing their rows.
    const QString local = QDate(2030, 2, 1).toString(fs.ShortDateFormat);
    TSerialNumberList list;
    list.Import({"S1,S2,S3,", local + ",2030-02-01,1 Feb 2030,", "R1,R2,R3,",
                 "SerialNumber,Expiry,Reference"},
                fs);
    ASSERT_EQ(list.Rows().size(), 4u) << locale.name().toStdString();
    EXPECT_EQ(list.Rows()[0].Expiry, local) << locale.name().toStdString();
    EXPECT_EQ(list.Rows()[1].Expiry, "");
    EXPECT_EQ(list.Rows()[2].Expiry, "");
  }
}

TEST(SerialNumberRequests, ARefusedListIsTellingAndAPageIsBoundedByItsColumns) {
  // The "NO" in slot 9 marks a refusal. It is still a reply that could be read, so the result
  // holds a value of the refused type, not an error.
  const auto refused =
      ReadSerialNumbers(core::Reply(QStringList{"0", "", "", "", "", "", "", "", "", "NO", "0"}));
  ASSERT_TRUE(refused);
  EXPECT_TRUE(std::holds_alternative<TSerialNumbersRefused>(*refused));

  // Slot 0 claims 1000000 rows but the columns hold two, so Count comes out as 2. The number of
  // pages is taken from the last slot.
  const auto read = ReadSerialNumbers(core::Reply(
      QStringList{"1000000", "R1`R2`", "S1`S2`", "``", "501`502`", "", "", "", "", "OK", "2"}));
  ASSERT_TRUE(read);
  const auto& page = std::get<TSerialNumberPage>(*read);
  EXPECT_EQ(page.Count, 2);
  EXPECT_EQ(page.Pages, 2);
  EXPECT_EQ(page.ServerIDs, (QStringList{"501", "502"}));
  ExpectSlots(SerialNumbersSlots(SerialSession(), 601, 1, -1), 11,
              {{0, "1001"}, {1, "601"}, {2, "1"}, {10, "-1"}});

  const auto saved = ReadSerialNumbersSaved(core::Reply(QStringList{"NO", "Saved 1", "2", "a`b`"}));
  ASSERT_TRUE(saved);
  EXPECT_FALSE(saved->Ok);
  // The returned values are added straight after the message, each separator turned into a line
  // break, so "a" follows "Saved 1" with nothing between.
  EXPECT_EQ(saved->Message, "Saved 1a\nb\n");
}

}  // namespace
}  // namespace zr::market

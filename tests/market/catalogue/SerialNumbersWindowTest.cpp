// The serial-number window offscreen against the simulator: the first page
// opens it, local changes go out in one save with their separators, a
// product without serial numbers is refused, and imports are mapped by name.
#include <gtest/gtest.h>

#include <QTableWidget>

#include "market/catalogue/SerialNumberRequests.h"
#include "market/catalogue/windows/ProductSNList.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/PinnedRegional.h"
#include "tests/wallet/ExpectSlots.h"
#include "ui_ProductSNList.h"
#include "wallet/neighbours/CsvImporter.h"

namespace zr::market {
namespace {

using wallet::test::ExpectSlots;
using zr::test::WaitUntil;

// Answers the import dialog with fixed column texts.
class TFixedImporter final : public wallet::neighbours::ICsvImporter {
 public:
  explicit TFixedImporter(QStringList texts) : texts_(std::move(texts)) {}
  // The asked field names come in through fields and the answer goes out through it, so the names
  // are copied into Asked before the canned texts overwrite them. Returning true reports an import
  // that was carried out.
  bool DoImport(QStringList& fields, QStringList&, int ImportID, qint64, bool) override {
    Asked = fields;
    Kind = ImportID;
    fields = texts_;
    return true;
  }
  QStringList Asked;
  int Kind = -1;

 private:
  QStringList texts_;
};

class SerialNumbersWindowTest : public zr::test::AppsSimTest {
 protected:
  // The importer is registered globally, so it is taken out here; otherwise the next test would
  // still get this one's column texts.
  void TearDown() override {
    wallet::neighbours::SetCsvImporter(nullptr);
    zr::test::AppsSimTest::TearDown();
  }
  // ShowModal is replaced by a plain show, which returns at once, so the test keeps control while
  // the window is up. LoadProductSN returns false even for a product that opens, so success is
  // judged after the wait, by whether the window is visible.
  void Open(TProductSNList& window, qint64 prod) {
    window.ShowModal = [](TProductSNList& w) { w.show(); };
    EXPECT_FALSE(window.LoadProductSN(prod, "Palm oil 5 L"));
    ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  }
};

TEST_F(SerialNumbersWindowTest, LocalChangesGoOutInOneSaveWithTheirSeparators) {
  TProductSNList window;
  Open(window, 601);
  ASSERT_TRUE(window.isVisible());
  auto& f = window.Form();
  ASSERT_EQ(f.StringGridList->rowCount(), 2);
  EXPECT_FALSE(f.ListBoxBlocks->isVisible());  // the two fit on one page
  ExpectSlots(RequestsOf(kSerialNumbersCommand).back().slotList, 11,
              {{0, "1001"}, {1, "601"}, {2, "0"}, {10, "-1"}});

  // Both pairs go in without an expiry date, which is why slot 6 of the save below holds two bare
  // separators.
  for (const auto& [ref, sn] : {std::pair{"R1", "S1"}, std::pair{"R2", "S2"}}) {
    f.EditReference->setText(ref);
    f.EditSN->setText(sn);
    f.BInsert->click();
  }
  // Puts the first loaded row into the edit fields. The next BInsert click then changes that row
  // instead of adding one, so the save lists it among the corrections, with its number 501 and its
  // unchanged SN-0001.
  window.ActionCorrect(0);
  EXPECT_TRUE(f.BCancel->isVisibleTo(&window));
  f.EditReference->setText("R9");
  f.BInsert->click();
  EXPECT_FALSE(f.BCancel->isVisibleTo(&window));
  // Row 1 is the second loaded row: its number 502 comes out in slot 13.
  f.StringGridList->setCurrentCell(1, 2);
  f.BDelete->click();
  f.BSave->click();
  ASSERT_TRUE(WaitUntil([&] { return !RequestsOf(kSaveSerialNumbersCommand).empty(); }));
  // Three groups follow the product and the user: new rows in slots 3 to 6, corrected ones in 7 to
  // 11, deleted ones in 12 and 13. Each group starts with its count, and a separator closes each
  // value, the last one included.
  ExpectSlots(RequestsOf(kSaveSerialNumbersCommand).back().slotList, 16,
              {{0, "601"},
               {1, "2001"},
               {2, "demo"},
               {3, "2"},
               {4, "R1`R2`"},
               {5, "S1`S2`"},
               {6, "``"},
               {7, "1"},
               {8, "R9`"},
               {9, "SN-0001`"},
               {10, "31/12/2026`"},
               {11, "501`"},
               {12, "1"},
               {13, "502`"}});
  // "OK" reloads the first page.
  ASSERT_TRUE(
      WaitUntil([&] { return RequestsOf(kSerialNumbersCommand).size() == 2 && !window.Busy(); }));
  // Only the first two texts, message and title, are compared.
  const auto shown = Dialogs().CallsOf("ShowMessage").back().Texts.mid(0, 2);
  EXPECT_EQ(shown, (QStringList{"Serial numbers saved.Rows checked.\n", "Server response"}));
  window.reject();
}

TEST_F(SerialNumbersWindowTest, AProductWithoutSerialNumbersIsRefusedWithoutAWindow) {
  TProductSNList window;
  Open(window, 999);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage").back().Texts.mid(0, 2),
            (QStringList{"Product do not support serial numbers. Check product settings...",
                         "Information"}));
}

TEST_F(SerialNumbersWindowTest, ImportedRowsAreMappedByFieldNameAndSavedAsNew) {
  zr::test::TPinnedRegional pinned(QLocale::c());
  // One text per column, the last one naming the columns in another order than the window asks
  // for, so a mapping by position would fail. The backtick in the first serial number would split
  // the saved list and has to go, giving S7; 31 February does not exist, so that expiry is saved
  // empty.
  auto importer = std::make_shared<TFixedImporter>(
      QStringList{"S`7,S8,", "31/02/2030,01/01/2031,", "R7,R8,", "SerialNumber,Expiry,Reference"});
  wallet::neighbours::SetCsvImporter(importer);
  TProductSNList window;
  Open(window, 601);
  window.ActionImport();
  EXPECT_EQ(importer->Asked, (QStringList{"Reference", "SerialNumber", "Expiry"}));
  EXPECT_EQ(importer->Kind, 2);
  EXPECT_EQ(window.Form().StringGridList->rowCount(), 5);
  window.ActionSave();
  ASSERT_TRUE(WaitUntil([&] { return !RequestsOf(kSaveSerialNumbersCommand).empty(); }));
  const QStringList s = RequestsOf(kSaveSerialNumbersCommand).back().slotList;
  EXPECT_EQ(s[3], "2");
  EXPECT_EQ(s[4], "R7`R8`");
  EXPECT_EQ(s[5], "S7`S8`");
  EXPECT_EQ(s[6], "`01/01/2031`");
  // The save reloads the list, so the test lets that finish before it closes the window.
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  window.reject();
}

}  // namespace
}  // namespace zr::market

// The product editor offscreen against the simulator: a new product saved
// with its picture sent to the new identifier, an update loaded and saved,
// the checks before saving, the caption mapping and the delivery switches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QListWidget>

#include "apps/neighbours/IPhotoWindows.h"
#include "market/catalogue/ProductRequests.h"
#include "market/catalogue/windows/NewProduct.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/LateReply.h"
#include "tests/support/apps/RecordingPhotoWindows.h"
#include "tests/wallet/ExpectSlots.h"
#include "ui_NewProduct.h"

namespace zr::market {
namespace {

using zr::test::WaitUntil;

// Takes the product editor from opening to saving or closing. Prepare chooses between a new
// product, a loaded one and an imported one; the tests then fill the form, save, and read the
// request that reached the simulator. Loads and saves finish later, so tests wait on Busy() after
// a load and on Validated() after a save. Setup puts the album and the currency in the shared
// login and installs a recorder for the photo windows, which teardown removes before the base
// fixture goes.
class ProductEditorTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    // No test picks an album or a currency, so the 702 in the picture call and the "XAF" in slot 6
    // rest on these values.
    core::Login().Identity.Edit([](core::TSessionIdentity& s) {
      s.ProfilesAlbumIDProducts = 702;
      s.DefaultCurrency = "XAF";
    });
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) {
      p.Account.CanCreateProduct = p.User.CanCreateProduct = 1;
    });
    apps::neighbours::SetPhotoWindows(photos);
  }
  void TearDown() override {
    apps::neighbours::SetPhotoWindows(nullptr);
    zr::test::AppsSimTest::TearDown();
  }
  QStringList LastMessage() {
    const auto calls = Dialogs().CallsOf("ShowMessage");
    return calls.empty() ? QStringList() : calls.back().Texts.mid(0, 2);
  }
  // InsertCaption takes both values from the form, so they are set first. The language is a row of
  // the popup box: 0 gives "EN" and 1 gives "FR".
  static void AddCaption(TNewProduct& window, const QString& caption, int language) {
    window.Form().EditTagName->setText(caption);
    window.Form().PopupBoxLanguage->setCurrentIndex(language);
    window.InsertCaption();
  }
  // GoogleTest builds a new fixture for each test, so the recorded calls start empty. The fixture
  // keeps its own reference to read them after the window has used the recorder.
  std::shared_ptr<apps::neighbours::TRecordingPhotoWindows> photos =
      std::make_shared<apps::neighbours::TRecordingPhotoWindows>();
};

// The replied identifier is 2^53 + 1. A double would round it to 9007199254740992, so comparing
// the text of the picture call shows any detour through floating point.
TEST_F(ProductEditorTest, ANewProductIsSavedAndItsPictureGoesToTheNewIdentifier) {
  // An identifier past 2^53 must reach the picture save whole.
  Sim().SetReply(kNewProductCommand, {"OK", "Saved", "9007199254740993"});
  TNewProduct window;
  window.Prepare(0, false);
  window.show();
  auto& f = window.Form();
  f.EditProductName->setText("Palm oil 5 L");
  f.ComboBoxFamilies->setCurrentText("Palm oil");
  // In a box that cannot be edited, setCurrentText does nothing when the entry is missing.
  // Stopping here tells an unfilled family list apart from a wrong save.
  ASSERT_EQ(f.ComboBoxFamilies->currentText(), "Palm oil");
  f.EditCategory->setText("Retail pack");
  f.ComboBoxUnitName->setCurrentText("Kg");
  f.EditPrice->setText("6500");
  AddCaption(window, "Pa,y", 0);
  AddCaption(window, "Payer", 1);
  Dialogs().QueueOpenFileName("/tmp/palm.png");
  window.ActionChoosePicture();
  // Queued before the save, which asks for the resized picture; that file, not the chosen one, is
  // what must be sent on.
  Dialogs().QueueResizeImage("/tmp/palm-small.png");
  f.BSave->click();
  ASSERT_TRUE(WaitUntil([&] { return window.Validated(); }));
  const QStringList s = RequestsOf(kNewProductCommand).back().slotList;
  ASSERT_EQ(s.size(), 50);
  // The delivery boxes are not touched here, so "1" in slot 20 and "0" in slot 21 are the state a
  // new product starts with.
  const std::map<int, QString> expected{{0, "1001"},
                                        {2, "Palm oil"},
                                        {3, "32"},
                                        {5, "6500"},
                                        {6, "XAF"},
                                        {17, "Demo Shop"},
                                        {19, ""},
                                        {20, "1"},
                                        {21, "0"},
                                        {22, ""},
                                        {25, "Pay:EN,Payer:FR"},
                                        {26, "0"}};
  for (const auto& [slot, text] : expected) EXPECT_EQ(s[slot], text) << slot;
  ASSERT_EQ(photos->calls.size(), 1);
  // Only the start of the call is compared: the resized file, the whole identifier from the save's
  // reply, then 3 and the album.
  EXPECT_TRUE(photos->calls[0].startsWith("SavePhotos /tmp/palm-small.png 9007199254740993 3 702"))
      << photos->calls[0].toStdString();
  EXPECT_EQ(LastMessage(), (QStringList{"Saved", "Alert"}));
  EXPECT_FALSE(window.isVisible());
}

TEST_F(ProductEditorTest, AnUpdateLoadsTheRecordAndSendsItsIdentifierAndAZeroWeight) {
  TNewProduct window;
  window.Prepare(601, false);
  window.show();
  auto& f = window.Form();
  // The fields are read and changed only once the load is over, as its reply fills the same
  // fields.
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  EXPECT_EQ(f.EditProductName->text(), "Palm oil 5 L");
  EXPECT_EQ(f.ComboBoxFamilies->currentText(), "Palm oil");
  EXPECT_EQ(f.ComboBoxUnitName->currentText(), "Unit");
  EXPECT_TRUE(f.CheckBoxRequestCustomID1->isChecked());
  EXPECT_EQ(f.ListBoxTagNames->model()->rowCount(), 2);
  // Emptied so that the save has to supply the "0" an update sends for a missing weight.
  f.EditWeight->clear();
  f.BSave->click();
  ASSERT_TRUE(WaitUntil([&] { return window.Validated(); }));
  const QStringList s = RequestsOf(kUpdateProductCommand).back().slotList;
  EXPECT_EQ(s[19], "601");
  EXPECT_EQ(s[22], "0");
  // The loaded record has the first custom box ticked, so its text is sent; with the box off the
  // slot would be empty.
  EXPECT_EQ(s[14], "Bottle colour");
  EXPECT_TRUE(photos->calls.isEmpty());
}

TEST_F(ProductEditorTest, AnImportedRecordIsSavedAsANewProduct) {
  TNewProduct window;
  window.Prepare(601, true);
  window.show();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  EXPECT_EQ(window.Form().EditProductName->text(), "Palm oil 5 L");
  // The import takes the fields of 601 but not its identifier. With 0 the save goes out as a new
  // product and leaves 601 as it was.
  EXPECT_EQ(window.ProdID(), 0);
  window.Form().BSave->click();
  ASSERT_TRUE(WaitUntil([&] { return window.Validated(); }));
  EXPECT_TRUE(RequestsOf(kUpdateProductCommand).empty());
  EXPECT_EQ(RequestsOf(kNewProductCommand).back().slotList[19], "");
}

TEST_F(ProductEditorTest, ClosingClearsTheProductButKeepsItsOptions) {
  TNewProduct window;
  window.Prepare(601, false);
  window.show();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  auto& f = window.Form();
  ASSERT_TRUE(f.CheckBoxPhysicalDelevery->isChecked());  // as the demo record has it
  // The record had this box on, so the click turns it off. Closing must keep that choice and the
  // message typed below, while the name, family, custom box and captions are cleared.
  f.CheckBoxPhysicalDelevery->click();
  f.MemoOrderingReceivedMessage->setPlainText("On its way");
  window.reject();
  EXPECT_EQ(window.ProdID(), 0);
  EXPECT_TRUE(f.EditProductName->text().isEmpty());
  // -1 means no entry is chosen, which differs from falling back to the first family.
  EXPECT_EQ(f.ComboBoxFamilies->currentIndex(), -1);
  EXPECT_FALSE(f.CheckBoxRequestCustomID1->isChecked());
  EXPECT_EQ(f.ListBoxTagNames->model()->rowCount(), 0);
  EXPECT_FALSE(f.CheckBoxPhysicalDelevery->isChecked());
  EXPECT_TRUE(f.CheckBoxElectronicDelivery->isChecked());
  EXPECT_EQ(f.MemoOrderingReceivedMessage->toPlainText(), "On its way");
}

TEST_F(ProductEditorTest, MissingValuesAndUnsavedProductsAreRefusedBeforeSending) {
  TNewProduct window;
  window.Prepare(0, false);
  auto& f = window.Form();
  f.EditProductName->setText("Palm oil 5 L");
  f.ComboBoxFamilies->setCurrentIndex(0);
  f.EditCategory->setText("Retail pack");
  f.EditPrice->setText("6500");
  // Ticked without giving the text that goes with it, so the product is not complete enough to
  // save.
  f.CheckBoxRequestCustomID1->setChecked(true);
  window.ActionSave();
  EXPECT_EQ(LastMessage(), (QStringList{"Field value missing...", "Alert"}));
  // The product still has identifier 0, so serial numbers and gallery have nothing to attach to;
  // each refuses with its own wording.
  window.ActionSerialNumbers();
  EXPECT_EQ(LastMessage(), (QStringList{"Save Product first...", "Information"}));
  window.ActionGallery();
  EXPECT_EQ(LastMessage(), (QStringList{"Save product first.", "Alert"}));
  // A request sent by mistake could still be running on a pool thread. Without this wait the check
  // below might pass before it arrived.
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_TRUE(RequestsOf(kNewProductCommand).empty());
}

TEST_F(ProductEditorTest, DeliverySwitchesEndOppositeAndCategoriesAreSuggested) {
  TNewProduct window;
  window.Prepare(0, false);
  window.show();
  auto& f = window.Form();
  f.CheckBoxElectronicDelivery->setChecked(true);
  f.CheckBoxPhysicalDelevery->setChecked(true);
  // Whatever the two calls above leave in the electronic box, this click turns physical delivery
  // off, and electronic must then be on.
  f.CheckBoxPhysicalDelevery->click();
  EXPECT_FALSE(f.CheckBoxPhysicalDelevery->isChecked());
  EXPECT_TRUE(f.CheckBoxElectronicDelivery->isChecked());

  f.ComboBoxFamilies->setCurrentText("Palm oil");
  f.EditCategory->setText("Re");
  // Called directly, because setText does not emit textEdited as typing does.
  window.SuggestCategories("Re");
  ASSERT_TRUE(WaitUntil([&] { return f.ListBoxProductsCategories->count() == 2; }));
  EXPECT_TRUE(f.ListBoxProductsCategories->isVisible());
  wallet::test::ExpectSlots(RequestsOf(kProductCategoriesCommand).back().slotList, 5,
                            {{0, "Palm oil"}, {1, "Re"}});
}

// The request for "R" goes out first but is answered last. Its empty reply no longer matches the
// box, so it must not clear the two names shown for "Re".
TEST_F(ProductEditorTest, ALateCategoryReplyForAnOlderTextLeavesTheListOfTheBoxsText) {
  TNewProduct window;
  window.Prepare(0, false);
  window.show();
  // Qt gives keyboard focus only within the active window, so the window is made active before
  // text is typed.
  QApplication::setActiveWindow(&window);
  auto& f = window.Form();
  f.ComboBoxFamilies->setCurrentText("Palm oil");
  QListWidget* list = f.ListBoxProductsCategories;
  // "R" is answered with no names, after "Re" has shown its two.
  ASSERT_TRUE(zr::test::TypeWithFirstAnswerLate(Sim(), *f.EditCategory, kProductCategoriesCommand,
                                                1, "R", "e", [&] { return list->count() == 2; }));
  EXPECT_EQ(f.EditCategory->text(), "Re");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "Retail pack");
  EXPECT_TRUE(list->isVisible());
}

}  // namespace
}  // namespace zr::market

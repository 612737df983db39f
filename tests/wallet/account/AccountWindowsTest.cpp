// The registration, basic information and additional details windows
// offscreen against the simulator: what each save sends and what its answer
// does to the window, the session and the logo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>

#include "apps/neighbours/IPhotoWindows.h"
#include "core/images/ImageHeader.h"
#include "core/login/Login.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/LateReply.h"
#include "ui_AccountSettingsDetails.h"
#include "ui_NewAccount.h"
#include "wallet/account/AccountRequests.h"
#include "wallet/account/windows/AccountSettingsDetails.h"
#include "wallet/account/windows/NewAccount.h"

namespace zr::wallet {
namespace {

using zr::test::WaitUntil;

// Slots by position, every other one empty.
QStringList Filled(int size, const std::map<int, QString>& filled) {
  // Starts as size empty strings; the positions given must be below size, as indexing does not
  // grow the list.
  QStringList s(size);
  for (const auto& [i, text] : filled) s[i] = text;
  return s;
}

// Stands in for the photo windows and keeps one text per upload: files, item ID, item type, album
// and profile flag, in that order. The logo test compares this text as a whole, so a change of the
// order changes its expectation.
class SavedPhotos final : public apps::neighbours::IPhotoWindows {
 public:
  bool SavePhotos(core::TZRImageHeader& h) override {
    calls << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(h.FilesList->join(u','))
                 .arg(h.ItemID)
                 .arg(h.ItemType)
                 .arg(h.AlbumID)
                 .arg(h.SetAsProfile);
    // Reports success, so the window under test goes on as after a finished upload.
    return true;
  }
  void ShowGallery(qint64, qint64, qint64, qint64) override {}
  apps::neighbours::TZRImageDescription UpdatePhotDescription(
      const apps::neighbours::TZRImageDescription& d) override {
    return d;
  }
  QStringList calls;
};

// Prepares the session the account windows read from and collects what they do to the outside:
// messages, uploads and sign-ins. The session and the installed photo windows are global, so
// TearDown has to put back what SetUp changed, or the next test would start from it.
class AccountWindowsTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    // The signed-in account starts out certified, which blocks updates of its basic information.
    // Album 701 is where the logo must end up.
    core::Login().Identity.Edit([](core::TSessionIdentity& s) {
      s.AccountType = 1;
      s.AccountCertified = 1;
      s.ProfilesAlbumID = 701;
    });
    // A new registration takes its country and time zone from this connection place.
    core::Login().Locations.Edit([](core::TSessionLocations& l) {
      l.ZRClientConnectionLocationInfos.CountryName = "Cameroon";
      l.ZRClientConnectionLocationInfos.TIMEZONE = "+01:00";
    });
    // Decides what follows a registration: a sign-in when false, a request to reconnect when true.
    core::Login().UserConnected = false;
    apps::neighbours::SetPhotoWindows(photos);
  }
  void TearDown() override {
    // Takes the recorder out of the global registration, which would otherwise still hold it after
    // the test.
    apps::neighbours::SetPhotoWindows({});
    core::Login().UserConnected = false;
    zr::test::AppsSimTest::TearDown();
  }
  std::vector<core::windows::TDialogCall> Messages() { return Dialogs().CallsOf("ShowMessage"); }
  // With no message yet this gives an empty list, so a comparison fails cleanly where back() on an
  // empty vector would be undefined.
  QStringList LastMessage() { return Messages().empty() ? QStringList() : Messages().back().Texts; }

  // A registration opened and its lists and regions loaded.
  void OpenRegistration(TNewAccount& window) {
    // Account 0 means a new one. The -1 leaves the kind open, and the window then shows the
    // business fields; a test further down passes 0 for a personal account.
    window.Prepare(0, -1, 0);
    window.show();
    // Also waits for the four regions, so a test does not start typing while that list is still to
    // come.
    ASSERT_TRUE(WaitUntil(
        [&] { return !window.Busy() && window.Form().ComboBoxCountryRegions->count() == 4; }));
  }
  // Types the account's own data but neither country, currency nor telephone code. Those reach the
  // request from what the window has set itself, so OpenRegistration must have run first for a
  // business account.
  void FillMboa(Ui::TNewAccount& ui) {
    ui.EditAccountName->setText("Mboa Foods");
    ui.EditCity->setText("Douala");
    ui.EditBirthDate->setDate(QDate(2020, 2, 1));
    ui.ComboBoxBusinessSector->setCurrentText("Food and drinks");
    ui.ComboBoxTimeZones->setCurrentText("UTC");
    ui.EditLogin->setText("mboa");
    ui.EditPassword->setText("p1");
    ui.EditPasswordRetype->setText("p1");
    ui.EditSMS->setText("699001122");
    ui.EditEMail->setText("a@mboa.cm");
  }

  std::shared_ptr<SavedPhotos> photos = std::make_shared<SavedPhotos>();
  // Holds "user/password" for each sign-in asked for; empty means the hook was not called.
  QStringList signIns;
  // Captures the fixture, so a window given this hook must not outlive it.
  TSignInHook hook = [this](const QString& u, const QString& p) { signIns << u + "/" + p; };
};

TEST_F(AccountWindowsTest, ALateCityReplyForAnOlderTextLeavesTheListOfTheBoxsText) {
  // The rules answer by the text in slot 1: "D" brings one city and "Dou" two, so the length of
  // the list tells which answer is showing.
  Sim().SetRules(kCountryCitiesCommand,
                 {{{{1, "D"}}, {"1", "Dschang`"}}, {{{1, "Dou"}}, {"2", "Douala`Doume`"}}});
  TNewAccount window(hook);
  OpenRegistration(window);
  // Qt gives keyboard focus to a widget in the active window, and this test types into the box.
  QApplication::setActiveWindow(&window);
  auto& ui = window.Form();
  ui.EditCity->clear();
  QListWidget* cities = ui.ListBoxCities;
  // The answer for "D" is held back until after "ou" has been typed. If answers were taken in
  // order of arrival, the list would end up with Dschang alone.
  ASSERT_TRUE(zr::test::TypeWithFirstAnswerLate(Sim(), *ui.EditCity, kCountryCitiesCommand, 1, "D",
                                                "ou", [&] { return cities->count() == 2; }));
  ASSERT_EQ(cities->count(), 2);
  EXPECT_EQ(cities->item(1)->text(), "Doume");
}

TEST_F(AccountWindowsTest, ARegistrationResetsToTheConnectionPlaceChecksThenSignsIn) {
  TNewAccount window(hook);
  OpenRegistration(window);
  Ui::TNewAccount& ui = window.Form();
  EXPECT_EQ(ui.TextTitle->text(), "Registration (free)");
  EXPECT_EQ(ui.ComboBoxCountries->currentText(), "Cameroon");
  EXPECT_EQ(ui.ComboBoxTelCodes->currentText(), "237");
  EXPECT_EQ(ui.ComboBoxTimeZones->currentText(), "UTC+01:00");
  // The regions are loaded but none is chosen, and the registration below goes through without
  // one.
  EXPECT_EQ(ui.ComboBoxCountryRegions->currentIndex(), -1);
  EXPECT_TRUE(ui.PanelBusiness->isVisible());
  EXPECT_EQ(ui.EditPassword->echoMode(), QLineEdit::Password);

  FillMboa(ui);
  // Five characters, one short of the minimum.
  ui.EditAccountName->setText("Mboas");
  window.ActionSave();
  EXPECT_EQ(LastMessage(),
            (QStringList{"Account name must contain at least 6 characters", "Alert"}));
  ui.EditAccountName->setText("Mboa Foods");
  ui.EditPasswordRetype->setText("p2");
  window.ActionSave();
  EXPECT_EQ(LastMessage(), (QStringList{"Password entered are different...", "Alert"}));
  // Covers both refusals above: the checks run before anything is sent.
  EXPECT_TRUE(RequestsOf(kAccountRegistrationCommand).empty());

  ui.EditPasswordRetype->setText("p1");
  window.ActionSave();
  ASSERT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
  const auto sent = RequestsOf(kAccountRegistrationCommand);
  ASSERT_EQ(sent.size(), 1u);
  // Compares the whole list, so an extra filled slot fails too. Slot 3 is empty because no region
  // was chosen; slot 16 is "0" because UTC replaced the preset UTC+01:00.
  EXPECT_EQ(sent[0].slotList, Filled(32, {{0, "Mboa Foods"},
                                          {1, "Cameroon"},
                                          {2, "CM"},
                                          {4, "Douala"},
                                          {5, "XAF"},
                                          {6, "1/2/2020"},
                                          {7, "738986"},
                                          {8, "a@mboa.cm"},
                                          {10, "1"},
                                          {11, "Food and drinks"},
                                          {12, "3"},
                                          {13, "mboa"},
                                          {14, "p1"},
                                          {15, "699001122"},
                                          {16, "0"},
                                          {17, "0"},
                                          {18, "237"}}));
  EXPECT_EQ(LastMessage(),
            (QStringList{"Mboa Foods, You are welcome to the zandorel...", "Alert"}));
  // The hook gets the typed login and password although the boxes are empty afterwards, so the
  // password must be handed over before they are cleared.
  EXPECT_EQ(signIns, QStringList{"mboa/p1"});
  EXPECT_TRUE(window.Validated());
  EXPECT_TRUE(ui.EditPassword->text().isEmpty() && ui.EditPasswordRetype->text().isEmpty());
}

TEST_F(AccountWindowsTest, ARegistrationWhileSignedInAsksToReconnectAndATypedOneReturnsTheAccount) {
  // With someone signed in, the new account must not replace the session: the user is told to
  // reconnect and the hook stays unused.
  core::Login().UserConnected = true;
  {
    TNewAccount window(hook);
    OpenRegistration(window);
    FillMboa(window.Form());
    window.ActionSave();
    ASSERT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
    EXPECT_EQ(LastMessage(), (QStringList{"Disconnect and connect to the new account", "Alert"}));
    EXPECT_TRUE(signIns.isEmpty());
  }
  TNewAccount typed(hook);
  // The middle 0 fixes the kind to personal, which hides the business panel and changes the date's
  // label.
  typed.Prepare(0, 0, 0);
  typed.show();
  ASSERT_TRUE(WaitUntil([&] { return !typed.Busy(); }));
  EXPECT_FALSE(typed.Form().PanelBusiness->isVisible());
  EXPECT_EQ(typed.Form().LabelBirthDate->text(), "Date of birth*");
  // A person of her own: the name, login and phone above are taken now.
  FillMboa(typed.Form());
  typed.Form().EditAccountName->setText("Mboa Ngono");
  typed.Form().EditLogin->setText("mboa.ngono");
  typed.Form().EditSMS->setText("699004455");
  typed.Form().EditBirthDate->setDate(QDate(1990, 5, 4));
  typed.ActionSave();
  ASSERT_TRUE(WaitUntil([&] { return !typed.isVisible(); }));
  // The last request, because the first window in this test has registered an account as well.
  const QStringList s = RequestsOf(kAccountRegistrationCommand).back().slotList;
  EXPECT_EQ(s[10], "0");
  // FillMboa chose a sector and a time zone, yet neither is sent for a personal account.
  EXPECT_TRUE(s[11].isEmpty() && s[16].isEmpty());
  EXPECT_TRUE(signIns.isEmpty());
}

TEST_F(AccountWindowsTest, TheCertifiedAccountIsShownButNotUpdated) {
  TNewAccount window(hook);
  window.Prepare(1001, -1, 0);
  window.show();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  Ui::TNewAccount& ui = window.Form();
  EXPECT_EQ(RequestsOf(kAccountBasicInfosCommand).back().slotList,
            (QStringList{"1001", "0", "", ""}));
  EXPECT_EQ(ui.TextTitle->text(), "Account informations");
  EXPECT_EQ(ui.EditAccountName->text(), "Demo Shop");
  EXPECT_EQ(ui.ComboBoxCountryRegions->currentText(), "Littoral");
  EXPECT_EQ(ui.ComboBoxTimeZones->currentText(), "UTC+01:00");
  EXPECT_EQ(ui.EditBirthDate->date(), QDate(2019, 3, 14));
  // With the user's fields hidden, the update below has to go out without user data.
  EXPECT_FALSE(ui.GroupBoxRootUser->isVisible());
  // The window may show a certified account; the refusal comes at the save, before any request.
  window.ActionSave();
  EXPECT_EQ(LastMessage(),
            (QStringList{"This Account is certified. Basic informations can not be updated",
                         "Server response"}));
  EXPECT_TRUE(RequestsOf(kUpdateAccountBasicInfosCommand).empty());

  // The window stays open while the flag changes in the session. The next save passes, so
  // certification is looked up at save time and not remembered from the opening.
  core::Login().Identity.Edit([](core::TSessionIdentity& s) { s.AccountCertified = 0; });
  window.ActionSave();
  ASSERT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
  const QStringList s = RequestsOf(kUpdateAccountBasicInfosCommand).back().slotList;
  // Slots 16 to 19 are the offset, the account ID, the 1 and the user's place, which is empty
  // because the user's fields were hidden.
  EXPECT_EQ(s.mid(16, 4), (QStringList{"+01:00", "1001", "1", ""}));
  EXPECT_EQ(s[0], "Demo Shop");
  // An update never signs in.
  EXPECT_TRUE(signIns.isEmpty());
}

TEST_F(AccountWindowsTest, DetailsLoadSaveAndUploadTheChosenLogoOnlyAfterOk) {
  QTemporaryDir dir;
  const QString logo = dir.filePath("logo.png");
  // Writes a real picture, so the chosen path points to an existing image file.
  QImage(4, 4, QImage::Format_RGB32).save(logo);
  int basicsOpened = 0;
  TAccountSettingsDetails window([&] { ++basicsOpened; });
  // Replaces the loading of the logo with a step that does nothing, so no picture has to be
  // fetched.
  window.SetLogoLoader([](QLabel*, qint64, qint64) {});
  window.Prepare(1001);
  window.show();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  Ui::TAccountSettingsDetails& ui = window.Form();
  EXPECT_EQ(RequestsOf(kAccountAdditionalCommand).back().slotList,
            (QStringList{"1001", "", "", ""}));
  EXPECT_EQ(ui.EditPoBox->text(), "BP 1234");
  EXPECT_EQ(ui.EditAbreviation->maxLength(), kShortNameLength);
  EXPECT_TRUE(ui.EditAbreviation->isVisible());
  // A second opening while shown changes nothing.
  EXPECT_FALSE(window.LoadAccountBasicInfosAdditional(1001));

  // Queued first, because choosing a logo asks for a file name at once.
  Dialogs().QueueOpenFileName(logo);
  window.ActionChooseLogo();
  // A refused save keeps the window open, shows no message box and must not upload the logo;
  // otherwise the picture would change while the details did not.
  Sim().SetReply(kUpdateAccountAdditionalCommand, {"NO", "refused"});
  window.ActionSave();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(photos->calls.isEmpty());

  // The logo is not chosen again: the choice made before the refusal has to last until this save.
  Sim().SetReply(kUpdateAccountAdditionalCommand, {"OK", "Details saved"});
  ui.EditTelephone2->setText("677000000");
  window.ActionSave();
  ASSERT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
  // The second telephone is the one field typed here; the other texts go back as they were loaded.
  EXPECT_EQ(RequestsOf(kUpdateAccountAdditionalCommand).back().slotList,
            Filled(25, {{0, "shop@demo.cm"},
                        {1, "BP 1234"},
                        {2, "12 Rue Joss"},
                        {3, "Akwa"},
                        {4, "233401122"},
                        {5, "677000000"},
                        {6, "DEMO"},
                        {17, "1001"}}));
  EXPECT_EQ(LastMessage(), (QStringList{"Details saved", "Server response"}));
  // One upload for two saves: file, account 1001, type 1, album 701 from the session, and 1 to
  // make it the profile picture.
  EXPECT_EQ(photos->calls, QStringList{logo + " 1001 1 701 1"});
  EXPECT_TRUE(window.Validated());

  // Opens the basic information even for a certified account, and says as well that it can't be
  // changed.
  window.ActionDetails();
  EXPECT_EQ(basicsOpened, 1);
  // value(0) gives an empty text when there is no message, so a missing one fails the check
  // without an index error.
  EXPECT_EQ(LastMessage().value(0),
            "This Account has been certified. Basic informations can not be updated");
}

}  // namespace
}  // namespace zr::wallet

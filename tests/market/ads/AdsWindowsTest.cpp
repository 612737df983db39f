// The advertisement editor and list offscreen against the simulator: what a
// new ad sends on every locale, tags, the picker, a load, and the list's
// reload after a save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include "apps/common/windows/PagedGrid.h"
#include "core/windows/FormButtons.h"
#include "market/ads/AdsRequests.h"
#include "market/ads/windows/AccountAdvitisingsList.h"
#include "market/ads/windows/AccountAdvitisingsNew.h"
#include "market/ads/windows/AdsTag.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/LateReply.h"
#include "tests/support/core/PinnedRegional.h"
#include "tests/wallet/ExpectSlots.h"
#include "ui_AccountAdvitisingsList.h"
#include "ui_AccountAdvitisingsNew.h"
#include "ui_AdsTag.h"

namespace zr::market::ads {
namespace {

using wallet::test::ExpectSlots;
using zr::test::WaitUntil;

const QDate kToday(2024, 3, 15);        // "740493"
const QDate kAdsRunning(2026, 12, 20);  // "741504": every demo ad runs on it

// Runs the editor and the list against the simulator's recorded requests. The countries are
// published before a test builds its editor and cleared before the base fixture is torn down, so
// they do not carry over to the next test.
class AdsWindowsTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    core::Login().ReferenceLists.Publish(
        {{core::TRefList::CountriesAll, {"Cameroon", "Chad", "Gabon"}}});
  }
  void TearDown() override {
    core::Login().ReferenceLists.ClearAll();
    zr::test::AppsSimTest::TearDown();
  }
  template <class Window>
  bool Sent(Window& window, const char* command, size_t count) {
    // Waits for an idle window and an exact total of requests for the command, counted over the
    // whole test and not since the last call. One request too many therefore fails as surely as
    // one too few.
    return WaitUntil([&] { return !window.Busy() && RequestsOf(command).size() == count; });
  }
  // The message and its title from the latest ShowMessage call, or an empty list when there was
  // none.
  QStringList LastMessage() {
    const auto calls = Dialogs().CallsOf("ShowMessage");
    return calls.empty() ? QStringList() : calls.back().Texts.mid(0, 2);
  }
  // The day is set before Prepare() because a new ad takes its begin and end from it. An AdsID of
  // 0 means a new ad and sends no load request.
  void Open(TAccountAdvitisingsNew& editor, qint64 AdsID) {
    editor.SetToday(kToday);
    editor.Prepare(AdsID);
    editor.show();
  }
  static void ChooseCountry(TAccountAdvitisingsNew& editor, const QString& name) {
    QComboBox* box = editor.Form().ComboBoxCountries;
    const int index = box->findText(name);
    box->setCurrentIndex(index);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex(), so the signal
    // is sent by hand.
    emit box->activated(index);
  }
  std::vector<std::pair<qint64, int>> pictures;
  // Records what would be loaded and sets no picture. The function keeps a pointer to the fixture,
  // so an editor using it must not outlive the test.
  core::home::TPictureLoader Pictures() {
    return [this](QLabel*, const core::home::TPictureAsk& ask) {
      pictures.emplace_back(ask.ItemID, ask.ItemType);
    };
  }
};

// Each pass builds a new editor under the pinned locale. The dates in slots 3 and 4 must read
// 15/3/2024 every time, whatever the locale's own order or separators.
TEST_F(AdsWindowsTest, ANewAdSendsItsAudienceAndPlatformDatesOnEveryLocale) {
  for (const QLocale& locale : zr::test::RoundTripLocales()) {
    zr::test::TPinnedRegional pinned(locale);
    const std::string name = locale.name().toStdString();
    TAccountAdvitisingsNew editor(Pictures());
    Open(editor, 0);
    auto& ui = editor.Form();
    ui.MemoDescription->setPlainText("Fresh fish");
    EXPECT_EQ(ui.TextBanner->text(), "Fresh fish");
    ChooseCountry(editor, "Cameroon");
    ChooseCountry(editor, "Gabon");
    // The chosen country's entry is blanked and not removed, so the other entries keep their
    // index.
    EXPECT_EQ(ui.ComboBoxCountries->itemText(0), "");  // taken, left blank
    editor.AddCity("Douala");
    // The second Douala is refused with a message, and the save below must carry the city once.
    editor.AddCity("Douala");
    EXPECT_EQ(LastMessage(), (QStringList{"City already selected.", "Alerte"})) << name;
    // Requests pile up over the locales, so the expected total is counted from here.
    const size_t before = RequestsOf(kAdsSaveCommand).size();
    ui.BSave->click();
    ASSERT_TRUE(Sent(editor, kAdsSaveCommand, before + 1)) << name;
    ExpectSlots(RequestsOf(kAdsSaveCommand).back().slotList, 25,
                {{0, "0"},
                 {1, "1001"},
                 {2, "2000"},
                 {3, "15/3/2024"},
                 {4, "15/3/2024"},
                 {5, "Demo Shop"},
                 {6, "Fresh fish"},
                 {7, "Cameroon,Gabon"},
                 {8, "0"},
                 {9, "Douala"},
                 {10, "0"},
                 {11, "0"},
                 {12, "0"},
                 {13, "0"},
                 {14, "12"},
                 {15, "100"},
                 {18, "0"},
                 {21, "$FFFFFFFF"},
                 {22, "$FFFFFFFF"}});
    EXPECT_EQ(LastMessage(), (QStringList{"Ads saved.", "Server Repport"})) << name;
    EXPECT_TRUE(editor.Validated()) << name;
    EXPECT_TRUE(RequestsOf(kAdsLoadCommand).empty());  // a new ad loads nothing
  }
}

// The countries come from the text the tags hold: emptying a tag's edit takes its name out of
// Countries() at once, and the duplicate check then lets the same name in again.
TEST_F(AdsWindowsTest, AClearedTagStopsCountingAndTheSameNameComesBack) {
  TAccountAdvitisingsNew editor(Pictures());
  Open(editor, 0);
  editor.AddCountry("Chad");
  editor.AddCountry("Chad");  // silently ignored
  ASSERT_EQ(editor.Countries(), QStringList{"Chad"});
  // Only one tag exists at this point, so the first child found is Chad's.
  editor.findChild<TAdsTag*>()->Form().EditMemberProto->clear();
  EXPECT_TRUE(editor.Countries().isEmpty());
  editor.AddCountry("Chad");
  EXPECT_EQ(editor.Countries(), QStringList{"Chad"});
  // Already shown: prepared again, not shown a second time.
  editor.Form().MemoDescription->setPlainText("draft");
  // False here means that the window was already visible. The editor was still reset, so "draft"
  // is gone and the save below stops at the missing description.
  EXPECT_FALSE(editor.LoadAdsInfos(0));
  editor.Form().BSave->click();
  EXPECT_EQ(LastMessage(), (QStringList{"Description missing...", "Alert"}));
  // Gives a request that was wrongly queued the chance to show up before the check that there is
  // none.
  QCoreApplication::processEvents();
  EXPECT_TRUE(RequestsOf(kAdsSaveCommand).empty());
}

// The picker's answers are queued before each click, because the click itself opens the picker and
// takes the next answer.
TEST_F(AdsWindowsTest, TheRedirectsSetTheLinkAndACancelledPickerKeepsIt) {
  TAccountAdvitisingsNew editor(Pictures());
  Open(editor, 0);
  auto& ui = editor.Form();
  ui.RadioWebSite->click();
  EXPECT_EQ(ui.EditLinkText->text(), "https://www.example.com");
  Dialogs().QueueGetItemID({"Palm oil 5 L", "9000000000001"});
  ui.BGetProd->click();
  // The product button also selects the matching redirect, so the link and the radio button agree.
  EXPECT_TRUE(ui.RadioProduct->isChecked());
  EXPECT_EQ(ui.EditLinkText->text(), "Palm oil 5 L");
  EXPECT_EQ(editor.LinkID(), 9000000000001);
  const auto picks = Dialogs().CallsOf("GetItemID");
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_TRUE(picks[0].Texts.contains("Only published products can be inserted in an ads."));
  // An empty answer stands for a cancelled picker. The radio button still moves to Publication,
  // but the text and ID of the earlier pick remain.
  Dialogs().QueueGetItemID({});
  ui.RadioPublication->click();
  EXPECT_TRUE(ui.RadioPublication->isChecked());
  EXPECT_EQ(ui.EditLinkText->text(), "Palm oil 5 L");
  EXPECT_EQ(editor.LinkID(), 9000000000001);
}

// A load first resets the editor and then fills it from the reply, which is why the refused load
// below ends with an empty editor and not with ad 78 still showing.
TEST_F(AdsWindowsTest, ALoadFillsTheEditorAndARefusedOneChangesNothing) {
  TAccountAdvitisingsNew editor(Pictures());
  Open(editor, 78);
  ASSERT_TRUE(Sent(editor, kAdsLoadCommand, 1));
  EXPECT_EQ(RequestsOf(kAdsLoadCommand)[0].slotList, (QStringList{"78", "", "", ""}));
  auto& ui = editor.Form();
  EXPECT_EQ(ui.MemoDescription->toPlainText(), "Palm oil 5 L at 6500");
  EXPECT_EQ(editor.Cities(), (QStringList{"Douala", "Yaounde"}));
  EXPECT_TRUE(ui.RadioProduct->isChecked());
  EXPECT_EQ(editor.LinkID(), 8101);
  EXPECT_EQ(ui.PopupBoxCategory->currentText(), "Standard");
  // Comparing the whole list also proves that the picture was asked for once only.
  EXPECT_EQ(pictures, (std::vector<std::pair<qint64, int>>{{2001, 2}}));

  // Prepare() alone sends the load here, since the window is already open.
  editor.Prepare(12345);  // the platform answers "NO"
  ASSERT_TRUE(Sent(editor, kAdsLoadCommand, 2));
  EXPECT_EQ(ui.MemoDescription->toPlainText(), "");
  EXPECT_EQ(ui.PopupBoxCategory->currentIndex(), 0);
}

TEST_F(AdsWindowsTest, CitySuggestionsShowOnlyWhileTheCityEditHasTheFocus) {
  TAccountAdvitisingsNew editor(Pictures());
  Open(editor, 0);
  // A widget reports focus only inside the active window, so without this the suggestions would
  // stay hidden.
  QApplication::setActiveWindow(&editor);
  auto& ui = editor.Form();
  ui.EditCity->setFocus();
  ui.EditCity->setText("Dou");
  ASSERT_TRUE(Sent(editor, kCountryCitiesCommand, 1));
  // No country has been chosen, so slot 0 is empty; slot 1 holds the typed text.
  EXPECT_EQ(RequestsOf(kCountryCitiesCommand)[0].slotList, (QStringList{"", "Dou"}));
  ASSERT_TRUE(ui.EditCity->hasFocus());
  ASSERT_EQ(ui.ListBoxCities->count(), 2);
  // Choosing a name adds it as a city, empties the edit and hides the list.
  emit ui.ListBoxCities->itemClicked(ui.ListBoxCities->item(1));
  EXPECT_EQ(editor.Cities(), QStringList{"Doume"});
  EXPECT_EQ(ui.EditCity->text(), "");
  EXPECT_TRUE(ui.ListBoxCities->isHidden());
  // The focus leaves before the text changes. The request still goes out, but its reply must not
  // open the list under an edit the user has left.
  ui.MemoDescription->setFocus();
  ui.EditCity->setText("Ya");
  ASSERT_TRUE(
      WaitUntil([&] { return RequestsOf(kCountryCitiesCommand).size() >= 2 && !editor.Busy(); }));
  EXPECT_TRUE(ui.ListBoxCities->isHidden());
}

// Replies can arrive out of order, so a reply counts only if it belongs to the text now in the
// box. Otherwise the late, empty answer for "D" would wipe the two names found for "Dou".
TEST_F(AdsWindowsTest, ALateCityReplyForAnOlderTextLeavesTheListOfTheBoxsText) {
  TAccountAdvitisingsNew editor(Pictures());
  Open(editor, 0);
  QApplication::setActiveWindow(&editor);
  auto& ui = editor.Form();
  // "D" is answered with no names, after "Dou" has shown its two.
  ASSERT_TRUE(zr::test::TypeWithFirstAnswerLate(Sim(), *ui.EditCity, kCountryCitiesCommand, 1, "D",
                                                "ou",
                                                [&] { return ui.ListBoxCities->count() == 2; }));
  EXPECT_EQ(ui.ListBoxCities->count(), 2);
  EXPECT_FALSE(ui.ListBoxCities->isHidden());
  // The outdated reply must still end its request, or the editor would stay busy.
  EXPECT_FALSE(editor.Busy());
}

// The list hands the ad's ID to the function given to it and reloads only when that returns true.
// The locale is pinned because the amount is shown in the local form, here "2,500.0".
TEST_F(AdsWindowsTest, TheListShowsCaptionsAndAmountsAndReloadsAfterASave) {
  zr::test::TPinnedRegional pinned(QLocale(QLocale::English, QLocale::UnitedStates));
  std::vector<qint64> opened;
  bool saved = false;
  // Both variables are captured by reference, so changing saved later alters what the list is
  // told, and both must outlive the list.
  TAccountAdvitisingsList list([&](qint64 AdsID) {
    opened.push_back(AdsID);
    return saved;
  });
  list.SetToday(kAdsRunning);
  list.ActionLoad(-1);
  ASSERT_TRUE(Sent(list, kAdsListCommand, 1));
  EXPECT_EQ(RequestsOf(kAdsListCommand)[0].slotList,
            (QStringList{"1001", "2000", "741504", "741504", "", "", "", "0", "0", "0", "-1", ""}));
  EXPECT_EQ(list.Grid().Model().Cell(0, 4), "Silver");
  EXPECT_EQ(list.Grid().Model().Cell(0, 9), "2,500.0");
  list.Form().BOpen->click();  // nothing chosen
  EXPECT_TRUE(opened.empty());
  list.Grid().SelectRow(2);
  list.Form().BOpen->click();
  // The function returned false for ad 79, so even after pending events have run there must be no
  // second list request.
  QCoreApplication::processEvents();
  EXPECT_EQ(RequestsOf(kAdsListCommand).size(), 1u);
  saved = true;
  // Create opens the editor with ID 0, a new ad; this time the function reports a save and the
  // list reloads.
  list.Form().BCreate->click();
  ASSERT_TRUE(Sent(list, kAdsListCommand, 2));
  EXPECT_EQ(opened, (std::vector<qint64>{79, 0}));
}

// After a save the list must ask again for the page the user was on and not jump back to the first
// one.
TEST_F(AdsWindowsTest, ASaveReloadsThePageShown) {
  // Three pages of three ads: more than the demo account holds.
  QStringList pages(25, QStringLiteral("```"));
  pages[0] = "3";
  pages[1] = "77`78`79`";
  pages[2] = "Demo Shop`Demo Shop`Demo Shop`";
  pages[3] = "Fresh fish`Palm oil`Web shop`";
  pages[5] = "1/12/2026`10/12/2026`20/12/2026`";
  pages[6] = "31/12/2026`15/1/2027`20/1/2027`";
  pages[10] = "2500`1500`4000`";
  for (int slot = 21; slot < 24; ++slot) pages[slot].clear();
  pages[24] = "3";
  // The simulator gives this same reply for whichever page is asked for; only the request and the
  // pager tell the pages apart.
  Sim().SetReply(kAdsListCommand, pages);
  TAccountAdvitisingsList list([](qint64) { return true; });
  list.SetToday(kToday);
  list.Form().BLoad->click();
  ASSERT_TRUE(Sent(list, kAdsListCommand, 1));
  auto& pager = list.Grid().Pager();
  // The index is set first so that whatever handles the click finds page 2.
  pager.SetPageIndex(2);
  emit pager.clicked();
  ASSERT_TRUE(Sent(list, kAdsListCommand, 2));
  // The row is chosen after the page has loaded, because a reload brings new rows.
  list.Grid().SelectRow(1);
  list.Form().BOpen->click();
  ASSERT_TRUE(Sent(list, kAdsListCommand, 3));
  // Slot 10 carries the page; the plain load in the test above sent "-1" there.
  EXPECT_EQ(RequestsOf(kAdsListCommand)[2].slotList.value(10), "2");
  EXPECT_EQ(pager.PageIndex(), 2);
  EXPECT_TRUE(pager.DisplayText().startsWith("2 / 3 Pages")) << pager.DisplayText().toStdString();
}

// The banner repeats the description, so a label that asked for its text's full width would push
// the whole window wider. The texts run from one short word to 400 letters without a space, which
// can only fit if the word itself is broken.
TEST_F(AdsWindowsTest, ALongDescriptionWrapsInTheBannerAndLeavesTheEditorItsWidth) {
  TAccountAdvitisingsNew editor(Pictures());
  Open(editor, 0);
  ASSERT_TRUE(WaitUntil([&] { return !editor.Busy(); }));
  // Measured once the editor is idle, so that a late reply cannot change the width being compared.
  const int width = editor.width();
  auto& ui = editor.Form();
  for (const QString& text : {QStringLiteral("Ama"), "Ama" + QString(40, 'W'),
                              QString("Fresh palm oil ").repeated(30), QString(400, 'W')}) {
    ui.MemoDescription->setPlainText(text);
    // Layout changes are applied through events, so the widths are current only after this.
    QApplication::processEvents();
    EXPECT_EQ(editor.width(), width) << text.size();
    // The width alone could hold by chance; the minimum hint shows that the layout does not demand
    // more room either.
    EXPECT_LE(editor.minimumSizeHint().width(), width) << text.size();
    EXPECT_LE(ui.TextBanner->width(), ui.RectangleBannerProto->width()) << text.size();
  }
}

}  // namespace
}  // namespace zr::market::ads

// The vote editor offscreen against the simulator: a new vote service saved
// in its application, a stored one's fallbacks and scripts, and a reused
// editor that never saves over a record it did not load.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "apps/record/AccessPointRequests.h"
#include "apps/record/AccessPointSlots.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/apps/FakeScriptEditor.h"
#include "tests/support/core/PinnedRegional.h"
#include "ui_UssdVoteForm.h"
#include "votes/editor/windows/UssdVoteForm.h"

namespace zr::votes {
namespace {

using apps::kLoadCommand;
using apps::kSaveCommand;
using test::WaitUntil;

// Drives one vote editor window against the simulator and compares the slots it sends with the
// widgets it fills. A test puts its canned reply in place first, then OpenOn loads a record and
// Save sends it back. Both helpers count the recorded requests before and after, so an earlier
// request of the same kind can't pass for the new one. The openers write a line to a shared list
// instead of opening windows, so a test reads the order and arguments of the calls from it.
class UssdVoteFormTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    // IDs and names pair by position, so application 904 is "Market day votes". The currency order
    // matters too: index 1 is XAF.
    core::Login().ReferenceLists.Publish(
        {{core::TRefList::APFoldersIDs, {"902", "904"}},
         {core::TRefList::APFoldersNames, {"Customer survey", "Market day votes"}},
         {core::TRefList::CurrenciesAll, {"EUR", "XAF"}}});
    core::Login().Locations.Edit(
        [](core::TSessionLocations& l) { l.ZRClientResidentLocationInfos.AREACODE = "+237"; });
    // The openers must be passed at construction. The third one gets an extra leading ID that is
    // left out of the recorded text.
    form = std::make_unique<TUssdVoteForm>(
        TUssdVoteFormOpeners{[this](qint64 id, int type) {
                               opened << QStringLiteral("billing %1 %2").arg(id).arg(type);
                             },
                             [this] { opened << "codes"; },
                             [this](qint64, qint64 id, int type) {
                               opened << QStringLiteral("activate %1 %2").arg(id).arg(type);
                             }});
    // A fixed clock makes date defaults repeatable; the stored-service test counts its stop date
    // from 13 December 2026.
    form->SetClock([] { return QDateTime(QDate(2026, 12, 13), QTime(11, 30)); });
  }
  void TearDown() override {
    // The form goes first, while the session lists it was built on still exist.
    form.reset();
    core::Login().ReferenceLists.ClearAll();
    AppsSimTest::TearDown();
  }
  // Returns void because gtest's ASSERT macros need a void function. An ID of 0 opens a new
  // service, and app is the application it will belong to.
  void OpenOn(qint64 id, qint64 app = 0) {
    const size_t before = RequestsOf(kLoadCommand).size();
    form->Prepare(id, app);
    form->show();
    // Waiting for the request count as well as for Busy matters: right after show the form may not
    // be busy yet, and the test would read unfilled widgets.
    ASSERT_TRUE(
        WaitUntil([&] { return RequestsOf(kLoadCommand).size() > before && !form->Busy(); }));
  }
  // The save's slots, or none when nothing was sent.
  std::optional<QStringList> Save() {
    const size_t before = RequestsOf(kSaveCommand).size();
    form->ActionSave();
    // The result is left unchecked because running out of time is the normal course of a refused
    // save. A sent request ends the wait early.
    WaitUntil([&] { return RequestsOf(kSaveCommand).size() > before; }, 300);
    // Waits for the answer to be handled too, so that callers can look at messages and visibility.
    EXPECT_TRUE(WaitUntil([&] { return !form->Busy(); }));
    if (RequestsOf(kSaveCommand).size() == before) return std::nullopt;
    return RequestsOf(kSaveCommand).back().slotList;
  }
  // The demo vote service's reply with some slots changed.
  void ReplyWith5301(const std::vector<std::pair<int, QString>>& changes) {
    // Read once per test and then copied, so a second call starts from the plain demo slots and
    // not from the changes of the first.
    if (demo5301.isEmpty()) demo5301 = LoadDemo(5301, apps::TServiceType::Vote).Slots();
    QStringList reply = demo5301;
    // Indexing does not grow the list, so a changed slot must already exist in the demo reply.
    for (const auto& [slot, text] : changes) reply[slot] = text;
    Sim().SetReply(kLoadCommand, reply);
  }
  Ui::TUssdVoteForm& ui() { return form->Form(); }

  QStringList opened, demo5301;
  std::unique_ptr<TUssdVoteForm> form;
};

TEST_F(UssdVoteFormTest, ANewVoteServiceIsSavedInItsApplication) {
  OpenOn(0, 904);
  EXPECT_EQ(RequestsOf(kLoadCommand)[0].slotList, (QStringList{"0", "1001", "3", "", ""}));
  EXPECT_EQ(ui().ComboBoxApplication->currentText(), "Market day votes");
  EXPECT_EQ(ui().ComboBoxAccessCode->count(), 2);
  // Codes are offered but none is preselected, which is why the first save below is refused.
  EXPECT_EQ(ui().ComboBoxAccessCode->currentIndex(), -1);
  EXPECT_EQ(ui().TabControlMain->currentWidget(), ui().TabItems);
  EXPECT_TRUE(ui().BActivate->isHidden());
  EXPECT_TRUE(ui().BRequest->isHidden());

  ui().EditName->setText("Best Song");
  ui().EditRate->setText("abc");
  ui().ComboBoxCurrency->setCurrentIndex(1);
  EXPECT_FALSE(Save());  // no code chosen
  // The missing code is refused without a message, unlike the empty name further down.
  EXPECT_TRUE(Dialogs().CallsOf("ShowMessage").empty());

  // Now a code is chosen and the name is empty, so the refusal can only be about the name.
  ui().EditName->clear();
  ui().ComboBoxAccessCode->setCurrentIndex(0);
  EXPECT_FALSE(Save());
  ASSERT_EQ(Dialogs().CallsOf("ShowMessage").size(), 1u);
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Invalid Vote name...", "Alert"}));

  // Forgets the name warning, so the count of one at the end covers the save's own message.
  Dialogs().Clear();
  ui().EditName->setText("Best Song");
  Sim().SetReply(kSaveCommand, {"OK", "Saved"});
  const std::optional<QStringList> s = Save();
  ASSERT_TRUE(s);
  ASSERT_EQ(s->size(), 132);
  // Slot 63 follows from currency index 1 and slot 81 from the application given to OpenOn.
  const std::pair<int, QString> expected[] = {{0, "0"},    {1, "1001"}, {2, "Best Song"},
                                              {15, "3"},   {16, "0"},   {24, "*805#"},
                                              {63, "XAF"}, {81, "904"}};
  for (const auto& [slot, text] : expected) EXPECT_EQ((*s)[slot], text) << slot;
  // The unreadable rate "abc" is replaced in the box itself, not just in what is sent.
  EXPECT_EQ(ui().EditRate->text(), "0");
  ASSERT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
  ASSERT_EQ(Dialogs().CallsOf("ShowMessage").size(), 1u);
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts, (QStringList{"Saved", "Server response"}));
  EXPECT_TRUE(form->Validated());
}

TEST_F(UssdVoteFormTest, AStoredVoteServiceTakesTheFallbacksAndAsksAboutBackquotes) {
  // Set before the load, these two indexes must come through it unchanged: the boxes still show 2
  // and 3 afterwards.
  ui().ComboBoxDuplicate->setCurrentIndex(2);
  ui().ComboBoxGateway->setCurrentIndex(3);
  // The changes mix empty slots, text that is no number and a backquote. Load and save number
  // their slots differently: "a`b" arrives in slot 101 and leaves as "ab" in slot 93.
  ReplyWith5301({{3, "abc"}, {45, "x"}, {99, "2"}, {108, "1,0"}, {5, ""}, {4, ""}, {101, "a`b"}});
  OpenOn(5301);
  EXPECT_EQ(ui().TextTitle->text(), "Best product");
  EXPECT_EQ(ui().ComboBoxNumberOfVotes->currentText(), "1");
  EXPECT_EQ(ui().ComboBoxDuplicate->currentIndex(), 2);
  EXPECT_EQ(ui().ComboBoxGateway->currentIndex(), 3);
  EXPECT_FALSE(ui().CheckBoxAccountImageHeader->isChecked());
  for (QCheckBox* on : {ui().CheckBoxNavigationBar, ui().CheckBoxAccountImageHeaderDetails,
                        ui().CheckBoxSocialCounters, ui().CheckBoxSocialActivity})
    EXPECT_TRUE(on->isChecked()) << on->objectName().toStdString();
  // 36135 is 99 times 365, so leap days are not made up for: the date is 19 November 2125, not 13
  // December.
  EXPECT_EQ(ui().DateEditStop->date(), QDate(2026, 12, 13).addDays(36135));
  // OpenOn got no application here, so the choice does not come from Prepare's argument.
  EXPECT_EQ(ui().ComboBoxApplication->currentText(), "Market day votes");

  // The answer must be queued before the save asks. Declining sends nothing and leaves the form
  // open for another try.
  Dialogs().QueueSelectAction(false);
  EXPECT_FALSE(Save());
  ASSERT_EQ(Dialogs().CallsOf("SelectAction").size(), 1u);
  EXPECT_EQ(Dialogs().CallsOf("SelectAction")[0].Texts,
            (QStringList{"Backquotes (`) are removed when these settings are saved. Save anyway?",
                         "Confirmation"}));
  Dialogs().QueueSelectAction(true);
  const std::optional<QStringList> s = Save();
  ASSERT_TRUE(s);
  EXPECT_EQ((*s)[7], "1");
  EXPECT_EQ((*s)[93], "ab");
  EXPECT_EQ((*s)[5], "1");
  EXPECT_EQ((*s)[0], "5301");
  EXPECT_EQ((*s)[24], "*813#");
  EXPECT_EQ((*s)[8], "Shoes,Bags,Watches");
}

TEST_F(UssdVoteFormTest, AReusedEditorSavesOnlyOverARecordItLoaded) {
  ReplyWith5301({});
  OpenOn(5301);
  EXPECT_TRUE(ui().BSave->isEnabled());
  // The same form now fails to load 5302 while it has just held 5301. If saving stayed possible,
  // fields of one record could be stored over another.
  Sim().SetReply(kLoadCommand, {"NO"});
  OpenOn(5302);
  EXPECT_FALSE(ui().BSave->isEnabled());
  // Save calls ActionSave directly and so goes past the disabled button; the action has to refuse
  // by itself.
  EXPECT_FALSE(Save());
  // A name unlike the demo's proves that the boxes were filled by this load and not left from the
  // first one.
  ReplyWith5301({{1, "Second"}});
  form->ActionLoad();
  ASSERT_TRUE(WaitUntil([&] { return ui().EditName->text() == "Second" && !form->Busy(); }));
  EXPECT_TRUE(ui().BSave->isEnabled());
}

TEST_F(UssdVoteFormTest, AnUntouchedSaveSendsTheLoadedDatesInEveryLocale) {
  using S = apps::TAccessPointSlots;
  // Loaded as "01/01/2024", "31/12/2030", "08:00:00", "20:00:00".
  const std::pair<int, QString> sent[] = {{S::StartDate, "1/1/2024"},
                                          {S::StopDate, "31/12/2030"},
                                          {S::StartTime, "08:00:00"},
                                          {S::StopTime, "20:00:00"}};
  ReplyWith5301({});
  for (const QLocale& locale : test::RoundTripLocales()) {
    SCOPED_TRACE(locale.name().toStdString());
    // Lives until the end of the loop turn, so reading the reply and writing the slots both run
    // under this locale.
    const test::TPinnedRegional pinned(locale);
    OpenOn(5301);
    const std::optional<QStringList> saved = Save();
    ASSERT_TRUE(saved);
    // The start date arrives as 01/01/2024 and leaves without leading zeros, while the times keep
    // theirs.
    for (const auto& [slot, text] : sent) EXPECT_EQ((*saved)[slot], text) << "slot " << slot;
    test::ExpectNoLocaleDateTexts(*saved);
  }
}

TEST_F(UssdVoteFormTest, ScriptsListsAndButtonsReachTheirWindows) {
  test::FakeScriptEditor editor;
  OpenOn(5301);
  // The first argument says whether the editor was accepted; the second is the text it hands back.
  editor.Queue(true, "RETURN 1;");
  ui().BOpenAfterVote->click();
  EXPECT_EQ(ui().MemoAfterVote->toPlainText(), "RETURN 1;");
  // A cancelled editor must leave the memo as it was, even though it hands back a text.
  editor.Queue(false, "ignored");
  ui().BOpenControl->click();
  EXPECT_NE(ui().MemoControlExpression->toPlainText(), "ignored");

  ui().EditContact->setText("+237");
  // The box holds just the area code, which must not become a phone entry.
  form->AddContactEntry();
  form->AddContact("+237611");
  form->AddContact("+237611");
  form->ActionLoad();
  ASSERT_TRUE(WaitUntil([&] { return !form->Busy(); }));
  // Three additions leave one number: the bare area code is dropped and the repeated number is
  // kept once.
  EXPECT_EQ(form->Record().Phones.Visible(), QStringList{"+237611"});

  ui().BBillingList->click();
  form->Activate();
  EXPECT_EQ(opened, (QStringList{"billing 5301 3", "activate 5301 3"}));
}

}  // namespace
}  // namespace zr::votes

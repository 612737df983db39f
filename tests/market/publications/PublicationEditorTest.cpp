// The publication editor offscreen against the simulator: a new publication
// saved as created then updated, the details of an existing one, the tags,
// the checks before saving and the activity sent at every close.
#include <gtest/gtest.h>

#include <QListView>

#include "market/publications/PublicationLineRequests.h"
#include "market/publications/PublicationRequests.h"
#include "market/publications/windows/ProductPublishNew.h"
#include "market/publications/windows/PublicationLines.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/LateReply.h"
#include "tests/support/core/PinnedRegional.h"
#include "tests/wallet/ExpectSlots.h"
#include "ui_ProductPublishNew.h"

namespace zr::market {
namespace {

using wallet::test::ExpectSlots;
using zr::test::WaitUntil;

// Drives the publication editor through Prepare, edits of its form and a save, then compares the
// slots the simulator received with the values shown. Saving a new publication sends a creation
// and then an update carrying the id that came back, while an existing publication sends the
// update alone. Closing a saved publication also sends its activity. The fixture grants the
// publishing privilege beforehand, and the tests wait on Saving(), Loading() or Validated()
// because the answers come later.
class PublicationEditorTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    // This album id comes back in slot 3 of the activity request sent when the editor closes.
    core::Login().Identity.Edit([](core::TSessionIdentity& s) { s.ProfilesAlbumIDProducts = 702; });
    SetPublish(1);
  }
  // Sets the account's and the user's privilege together, so a test grants or withdraws both with
  // one value.
  static void SetPublish(int granted) {
    core::Login().Privileges.Edit([granted](core::TSessionPrivileges& p) {
      p.Account.CanPublishProduct = p.User.CanPublishProduct = granted;
    });
  }
  // Gives the text and title of the latest message, or an empty list when none was shown, so a
  // comparison fails cleanly instead of reading past the end.
  QStringList LastMessage() {
    const auto calls = Dialogs().CallsOf("ShowMessage");
    return calls.empty() ? QStringList() : calls.back().Texts.mid(0, 2);
  }
  // Called before Prepare, so that a new publication takes its starting date from the fixed day,
  // 15/3/2024.
  static void Pin(TProductPublishNew& window) {
    window.Today = [] { return QDate(2024, 3, 15); };
  }
};

TEST_F(PublicationEditorTest, ANewPublicationIsCreatedThenUpdatedUnderEveryLocale) {
  for (const QLocale& locale : zr::test::RoundTripLocales()) {
    zr::test::TPinnedRegional pinned(locale);
    // Each round starts with an empty record; otherwise back() and the wait for the activity could
    // be met by the requests of the previous locale.
    Sim().ClearRequests();
    TProductPublishNew window;
    Pin(window);
    window.Prepare(0);
    window.show();
    auto& f = window.Form();
    EXPECT_FALSE(f.GroupProducts->isVisible());
    EXPECT_EQ(f.ComboBoxStoptHours->currentText(), "23");
    EXPECT_EQ(f.ComboBoxStopMins->currentText(), "59");
    EXPECT_TRUE(f.CheckBoxDisabled->isChecked());
    EXPECT_EQ(f.EditMaxBookingDay->text(), "7");
    // The dates are kept as the current locale shows them. The creation sends them in one fixed
    // form under every locale, while the update sends the shown texts.
    const QString shownStart = f.EditStartDate->text();
    const QString shownStop = f.EditStopDate->text();
    f.EditPublishText->setText("Saturday market");
    // Six days are cleared and one is left on. It comes out as the single "1" in slots 9 to 15, at
    // slot 12, so a day written to the wrong slot would show.
    for (QCheckBox* day : {f.CheckBoxMon, f.CheckBoxTursDay, f.CheckBoxWednesDay, f.CheckBoxFriday,
                           f.CheckBoxSaturDay, f.CheckBoxSunDay})
      day->setChecked(false);
    f.BValidate->click();
    ASSERT_TRUE(WaitUntil([&] { return !window.Saving() && window.Validated(); }))
        << locale.name().toStdString();
    // The stop date is 4015 days, or 11 * 365, after the start. The leap days of 2028 and 2032 are
    // not added, which is why it falls on 13 March and not 15 March 2035.
    ExpectSlots(RequestsOf(kNewPublicationCommand).back().slotList, 32,
                {{0, "1001"},      {1, "Demo Shop"}, {2, "Saturday market"},
                 {3, "15/3/2024"}, {4, "13/3/2035"}, {5, "0"},
                 {6, "23"},        {7, "0"},         {8, "59"},
                 {9, "0"},         {10, "0"},        {11, "0"},
                 {12, "1"},        {13, "0"},        {14, "0"},
                 {15, "0"},        {17, "0"},        {26, "0"},
                 {27, "7"},        {28, "0"},        {29, "0"},
                 {30, "0"}});
    const QStringList update = RequestsOf(kUpdatePublicationCommand).back().slotList;
    // The id is taken from the update, which shows that the creation's answer was used for it. It
    // must match PubID() and the activity's first slot.
    const QString created = RequestsOf(kUpdatePublicationCommand).back().slotList[1];
    EXPECT_GT(created.toLongLong(), 503);
    EXPECT_EQ(update[3], shownStart);
    EXPECT_EQ(update[4], shownStop);
    EXPECT_EQ(LastMessage(), (QStringList{"Publication saved.", "Response"}));
    EXPECT_EQ(QString::number(window.PubID()), created);
    EXPECT_TRUE(f.GroupProducts->isVisible());

    window.reject();
    ASSERT_TRUE(WaitUntil([&] { return !RequestsOf(kPublishActivityCommand).empty(); }));
    ExpectSlots(RequestsOf(kPublishActivityCommand).back().slotList, 5,
                {{0, created}, {1, "2000"}, {2, "1001"}, {3, "702"}});
  }
}

TEST_F(PublicationEditorTest, TagsKeepTheirThreeListsAligned) {
  TProductPublishNew window;
  Pin(window);
  window.Prepare(0);
  auto& f = window.Form();
  f.EditTagName1->setText("VIP");
  // A cost that is not a number inserts nothing in either list, while the empty cost tried next is
  // stored as "0".
  f.EditTagCost1->setText("abc");
  window.InsertTag(1);
  EXPECT_EQ(f.ListBoxTagNames1->model()->rowCount(), 0);
  f.EditTagCost1->clear();
  window.InsertTag(1);
  // The comma is taken out of the name because the lists are sent joined by commas; left in, it
  // would split one tag in two and shift the costs.
  f.EditTagName1->setText("St,d");
  f.EditTagCost1->setText("1500");
  window.InsertTag(1);
  ASSERT_EQ(f.ListBoxTagCosts1->model()->rowCount(), 2);
  EXPECT_EQ(f.ListBoxTagNames1->model()->index(1, 0).data().toString(), "Std");
  EXPECT_EQ(f.ListBoxTagCosts1->model()->index(0, 0).data().toString(), "0");

  // Taken back and replaced in place; a taken-back remove only empties the boxes.
  window.TakeBackTag(1, 0);
  EXPECT_EQ(f.EditTagName1->text(), "VIP");
  f.EditTagCost1->setText("900");
  window.InsertTag(1);
  EXPECT_EQ(f.ListBoxTagCosts1->model()->index(0, 0).data().toString(), "900");
  window.TakeBackTag(1, 1);
  window.RemoveTag(1);
  EXPECT_EQ(f.ListBoxTagNames1->model()->rowCount(), 2);
  EXPECT_TRUE(f.EditTagName1->text().isEmpty());

  f.EditPublishText->setText("Tags");
  f.BValidate->click();
  ASSERT_TRUE(WaitUntil([&] { return window.Validated(); }));
  const QStringList update = RequestsOf(kUpdatePublicationCommand).back().slotList;
  // Names and costs match by position: VIP with 900, Std with 1500.
  EXPECT_EQ(update[19], "VIP,Std");
  EXPECT_EQ(update[22], "900,1500");
  EXPECT_EQ(update[23], "");
}

TEST_F(PublicationEditorTest, AnExistingPublicationLoadsItsDetailsAndSavesAnUpdateOnly) {
  TProductPublishNew window;
  window.Prepare(501);
  window.show();
  auto& f = window.Form();
  // The lines share the details' indicator and may hide it first: the details' own text
  // tells that they came.
  ASSERT_TRUE(WaitUntil([&] { return !window.Loading() && !f.EditPublishText->text().isEmpty(); }));
  ExpectSlots(RequestsOf(kPublicationInfosCommand).back().slotList, 4, {{0, "501"}});
  EXPECT_EQ(f.EditPublishText->text(), "Saturday market");
  EXPECT_EQ(f.MemoInfo->toPlainText(), "Fresh produce every Saturday");
  EXPECT_TRUE(f.CheckBoxSaturDay->isChecked());
  EXPECT_FALSE(f.CheckBoxMon->isChecked());
  EXPECT_TRUE(f.CheckBoxDisabled->isChecked());
  EXPECT_EQ(f.ListBoxTagNames2->model()->rowCount(), 2);
  EXPECT_TRUE(f.GroupProducts->isVisible());

  // Asked again while shown: false at once, the publication stays.
  EXPECT_FALSE(window.LoadPublicationInfos(0));
  EXPECT_EQ(window.PubID(), 501);

  f.BValidate->click();
  ASSERT_TRUE(WaitUntil([&] { return window.Validated(); }));
  EXPECT_TRUE(RequestsOf(kNewPublicationCommand).empty());
  const QStringList update = RequestsOf(kUpdatePublicationCommand).back().slotList;
  EXPECT_EQ(update[1], "501");
  EXPECT_EQ(update[3], "15/3/2024");
  EXPECT_EQ(update[14], "1");
  EXPECT_EQ(update[16], "Fresh produce every Saturday");
  EXPECT_EQ(update[17], "0");
  EXPECT_EQ(update[25], "500,300");
}

TEST_F(PublicationEditorTest, TheIndicatorEndsWithTheLastOfTheDetailsAndTheLinesLoads) {
  TProductPublishNew window;
  auto& f = window.Form();
  {
    // Holds back the answer for the lines until the block ends, so the details are sure to arrive
    // first.
    zr::test::THeldAnswer lines(Sim(), kPubProductsListCommand, 0, "501");
    window.Prepare(501);
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return lines.Arrived() && !f.EditPublishText->text().isEmpty(); }));
    // Gives the end of the details' load time to hide the shared indicator wrongly, before the
    // checks that it is still shown.
    QTest::qWait(50);
    // The details came; the lines still load.
    EXPECT_TRUE(window.Loading());
    EXPECT_TRUE(window.Lines().Busy());
    EXPECT_TRUE(f.ImageLoading->isVisible());
  }
  ASSERT_TRUE(WaitUntil([&] { return !window.Loading(); }));
  EXPECT_FALSE(window.Lines().Busy());
  EXPECT_FALSE(f.ImageLoading->isVisible());
}

TEST_F(PublicationEditorTest, NothingIsSentWithoutPrivilegeOrRequiredFields) {
  // Each case fails one check alone: the first has a name but no privilege, the second the
  // privilege but no name.
  const struct {
    int privilege;
    QString name;
    QStringList message;
  } cases[] = {
      {0, "Market", {"You have no privileges for this operation...", "Information"}},
      {1, "", {"Field value missing...", "Alert"}},
  };
  for (const auto& c : cases) {
    SetPublish(c.privilege);
    TProductPublishNew window;
    window.Prepare(0);
    window.Form().EditPublishText->setText(c.name);
    window.ActionSavePub();
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_FALSE(window.Saving());
    window.reject();
  }
  // Drains the pool before checking that nothing was sent, so a request still being started is not
  // missed.
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_TRUE(RequestsOf(kNewPublicationCommand).empty());
  // A never saved publication records no activity when it closes.
  EXPECT_TRUE(RequestsOf(kPublishActivityCommand).empty());
}

}  // namespace
}  // namespace zr::market

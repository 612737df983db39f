// The publication lists offscreen against the simulator: the editor's lines
// paged, inserted, copied and removed; the published products grouped by
// publication with their status switches through answers and failures.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/threads/PublishStatusThread.h"
#include "core/windows/FormButtons.h"
#include "market/publications/PublicationLineRequests.h"
#include "market/publications/PublishedRequests.h"
#include "market/publications/windows/ProductPublishList.h"
#include "market/publications/windows/ProductPublishNew.h"
#include "market/publications/windows/PublicationLineRow.h"
#include "market/publications/windows/PublicationLines.h"
#include "market/publications/windows/PublicationPager.h"
#include "market/publications/windows/PublicationWindows.h"
#include "market/publications/windows/PublishedRows.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/wallet/ExpectSlots.h"
#include "ui_ProductPublishNew.h"

namespace zr::market {
namespace {

using wallet::test::ExpectSlots;
using zr::test::WaitUntil;

// Exercises the editor's publication lines and the list of published products, mostly with replies
// put together here so that ids, stocks and page counts are known. A test sets the simulator's
// reply, opens a window, waits until its rows are up, clicks, and then compares the request, the
// message and the rows. The wait must look at the rows as well as the busy state, because loads
// share an indicator. Pictures play no part, so the windows get this loader that does nothing.
const core::home::TPictureLoader kNoPictures = [](QLabel*, const core::home::TPictureAsk&) {};

// A lines reply of `pages` pages: {line id, stock flag, stock, quantity text}.
QStringList LinesReply(const std::vector<std::array<QString, 4>>& lines, int pages) {
  QStringList r(16, QString());
  r[0] = QString::number(lines.size());
  r[1] = QString::number(pages);
  for (const auto& [id, kept, stock, note] : lines) {
    r[2] += id + "`";
    r[3] += "9001`";
    r[4] += "601`";
    r[5] += "Palm oil 5 L`";
    r[6] += "6500`";
    r[7] += note + "`";
    r[8] += "6,500.0 XAF`";
    r[10] += stock + "`";
    r[11] += kept + "`";
    r[12] += "0`";
    r[13] += "0`";
    r[15] += "1`";
  }
  return r;
}

class PublicationListsTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    // Each test's lists load afresh, with their "*" entry.
    core::Login().ReferenceLists.ClearAll();
    // Both the account and the user get the privilege, so no test here is stopped by the check
    // that precedes an insertion or a copy.
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) {
      p.Account.CanPublishProduct = p.User.CanPublishProduct = 1;
    });
  }
  void TearDown() override {
    // The switch test changes the connection and the simulated failure. They are put back here
    // too, so a test that ends early leaves nothing behind for the next one.
    core::Login().InternetConnection = true;
    Sim().SetFault(sim::Fault::None);
    ReleasePublicationWindows();
    zr::test::AppsSimTest::TearDown();
  }
  QStringList LastMessage() {
    const auto calls = Dialogs().CallsOf("ShowMessage");
    return calls.empty() ? QStringList() : calls.back().Texts.mid(0, 2);
  }
  // The editor on publication 9001 with its lines shown.
  std::unique_ptr<TProductPublishNew> OpenEditor() {
    auto window = std::make_unique<TProductPublishNew>(kNoPictures);
    window->Prepare(9001);
    window->show();
    // The details and the lines share one indicator: whichever ends first hides it, so the
    // rows themselves tell that the lines came.
    EXPECT_TRUE(WaitUntil([&] {
      return !window->Lines().Busy() && !window->Loading() &&
             window->Form().ComboBoxProduct->count() > 0 && !window->Lines().Rows().empty();
    }));
    return window;
  }
};

TEST_F(PublicationListsTest, TheLinesArePagedAndShowTheirStock) {
  Sim().SetReply(
      kPubProductsListCommand,
      LinesReply({{"71", "1", "0", "note"}, {"72", "1", "5", "kg"}, {"73", "0", "", "bag"}}, 3));
  // The lines above are made up for the test: so is the answer to saving one.
  Sim().SetReply(kUpdatePubLineCommand, {"OK", "The line was saved."});
  auto window = OpenEditor();
  TPublicationLines& lines = window->Lines();
  ExpectSlots(RequestsOf(kPubProductsListCommand).back().slotList, 11, {{0, "9001"}, {10, "-1"}});
  EXPECT_EQ(lines.Pager().Bar().DisplayText(), "1 / 3 Pages.)");
  EXPECT_TRUE(lines.Pager().Bar().isVisible());
  ASSERT_EQ(lines.Rows().size(), 3u);
  // One case for each kind of stock: kept and at 0 is red, kept and above 0 is green, not kept is
  // orange with its quantity box hidden and empty.
  struct Case {
    const char *qty, *colour, *box;
    bool boxShown;
  };
  const Case cases[] = {{"Qty (note)", "red", "0", true},
                        {"Qty (kg)", "green", "5", true},
                        {"Qty : Available (bag)", "orange", "", false}};
  for (size_t i = 0; i < 3; ++i) {
    auto* row = lines.Rows()[i];
    EXPECT_EQ(row->findChild<QLabel*>("ProdQtyText")->text(), cases[i].qty);
    EXPECT_EQ(row->findChild<QLabel*>("ProdQtyShape")->property("stockColour").toString(),
              cases[i].colour);
    EXPECT_EQ(row->findChild<QLineEdit*>("EditQuantity")->text(), cases[i].box);
    EXPECT_EQ(!row->findChild<QLineEdit*>("EditQuantity")->isHidden(), cases[i].boxShown);
  }

  // A line without a kept stock saves an empty quantity; the answer shows
  // whatever it says and the lines stay.
  const size_t loads = RequestsOf(kPubProductsListCommand).size();
  lines.Rows()[2]->findChild<QPushButton*>("BSave")->click();
  ASSERT_TRUE(WaitUntil([&] { return !RequestsOf(kUpdatePubLineCommand).empty(); }));
  ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("ShowMessage").empty(); }));
  ExpectSlots(RequestsOf(kUpdatePubLineCommand).back().slotList, 12,
              {{0, "73"}, {2, "6500"}, {3, "1"}, {4, "0"}});
  EXPECT_EQ(LastMessage(), (QStringList{"The line was saved.", "Server Repport"}));
  EXPECT_EQ(RequestsOf(kPubProductsListCommand).size(), loads);

  lines.Pager().Bar().Button(3)->click();  // page 2
  EXPECT_EQ(lines.Pager().Bar().DisplayText(), "2 / 3 Pages. Loading...");
  ASSERT_TRUE(WaitUntil([&] { return !lines.Busy() && !lines.Rows().empty(); }));
  // The page asked for is in slot 10: "-1" on opening, "2" after the click.
  EXPECT_EQ(RequestsOf(kPubProductsListCommand).back().slotList[10], "2");
  EXPECT_EQ(lines.Pager().Bar().DisplayText(), "2 / 3 Pages.)");
}

TEST_F(PublicationListsTest, ARefusedInsertionKeepsTheLinesAndStillValidates) {
  Sim().SetReply(kPubProductsListCommand, LinesReply({{"71", "1", "0", "note"}}, 1));
  Sim().SetReply(kInsertPubProductCommand, {"NO", "Duplicate"});
  auto window = OpenEditor();
  auto& f = window->Form();
  // Nothing is chosen yet, so this click only shows the missing field message.
  f.BInsert->click();
  EXPECT_EQ(LastMessage(), (QStringList{"Field value missing...", "Alert"}));

  f.ComboBoxProduct->setCurrentIndex(0);
  // Setting the index from code does not emit activated, which is sent for a user's choice only.
  // Emitting it here is what fills in the cost and the quantity.
  emit f.ComboBoxProduct->activated(0);
  EXPECT_EQ(f.EditCost->text(), "6500");
  EXPECT_EQ(f.EditQuantity->text(), "1");
  f.EditQuantity->setText("5");
  f.CheckBoxRenewStocksDaily->setChecked(true);
  const size_t loads = RequestsOf(kPubProductsListCommand).size();
  f.BInsert->click();
  // Waits for the request as well as for the lines to be idle, since they are idle before the
  // insertion starts too.
  ASSERT_TRUE(WaitUntil(
      [&] { return !RequestsOf(kInsertPubProductCommand).empty() && !window->Lines().Busy(); }));
  EXPECT_EQ(
      RequestsOf(kInsertPubProductCommand).back().slotList,
      (QStringList{"1001", "9001", "601", "5", "Demo Shop", "1", "0", "6500", "0", "", "", ""}));
  EXPECT_EQ(LastMessage(), (QStringList{"Duplicate", "Response"}));
  // The refusal is shown and the lines are neither changed nor loaded again, yet the window counts
  // as validated.
  EXPECT_TRUE(window->Validated());
  EXPECT_EQ(window->Lines().Rows().size(), 1u);
  EXPECT_EQ(RequestsOf(kPubProductsListCommand).size(), loads);
  EXPECT_TRUE(f.BInsert->isEnabled());
}

TEST_F(PublicationListsTest, TheCopyAsksThenReloadsAndTheRemovalAsksTwice) {
  Sim().SetReply(
      kPubProductsListCommand,
      LinesReply({{"71", "1", "0", "a"}, {"72", "1", "5", "b"}, {"73", "0", "", "c"}}, 1));
  // Publication 9001 and its lines are made up for the test: so are the copy's
  // and the removal's answers.
  Sim().SetReply(kCopyPubProductsCommand, {"OK", "The products were copied."});
  Sim().SetReply("ACCOUNT_DELETE_PUB_PRODUCT_MULTI",
                 {"OK", "The products were removed from the publication."});
  auto window = OpenEditor();
  auto& f = window->Form();
  f.CheckBoxCopyFrom->click();
  // More than two entries are needed so that index 2 exists; it stands for publication 502.
  ASSERT_TRUE(WaitUntil([&] { return f.ComboBoxCopyFrom->count() > 2; }));
  f.ComboBoxCopyFrom->setCurrentIndex(2);  // "*", 501, 502
  Dialogs().QueueSelectAction(true);
  const size_t loads = RequestsOf(kPubProductsListCommand).size();
  f.BInsert->click();
  // The reload that follows the copy is recognised by a request count above the one taken before
  // the click.
  ASSERT_TRUE(WaitUntil([&] {
    return RequestsOf(kPubProductsListCommand).size() > loads && !window->Lines().Busy();
  }));
  EXPECT_EQ(Dialogs().CallsOf("SelectAction").back().Texts.mid(0, 2),
            (QStringList{"Do you confirm the copy?", "Confirmation"}));
  // The publication receiving the products comes first, the one they are copied from second.
  EXPECT_EQ(RequestsOf(kCopyPubProductsCommand).back().slotList,
            (QStringList{"9001", "502", "Demo Shop", "1001", ""}));
  EXPECT_FALSE(f.CheckBoxCopyFrom->isChecked());
  EXPECT_FALSE(f.ComboBoxCopyFrom->isVisible());

  f.BRemoveAll->click();  // nothing selected: nothing asked
  EXPECT_EQ(Dialogs().CallsOf("SelectAction").size(), 1u);
  // Read after the reload, because the rows that existed before it may have been replaced.
  auto rows = window->Lines().Rows();
  // Selecting each row by hand also turns on the "select all" box, so the click on that box below
  // clears them all.
  for (auto* row : rows) row->findChild<QCheckBox*>("Select")->click();
  EXPECT_TRUE(f.CheckBoxSelectAll->isChecked());
  f.CheckBoxSelectAll->click();
  EXPECT_FALSE(rows[0]->Selected());
  rows[0]->findChild<QCheckBox*>("Select")->click();
  rows[2]->findChild<QCheckBox*>("Select")->click();
  EXPECT_FALSE(f.CheckBoxSelectAll->isChecked());
  // Two answers are queued, one for each question, and both before the click because the questions
  // are asked during it. With the copy's question that makes three in all.
  Dialogs().QueueSelectAction(true);
  Dialogs().QueueSelectAction(true);
  f.BRemoveAll->click();
  const auto asked = Dialogs().CallsOf("SelectAction");
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[1].Texts[0], "Do you confirm de remove of (2) product(s)");
  EXPECT_EQ(asked[2].Texts[0], "Do you confirm the remove of [2] products from the publication?");
  // Read straight after the click with no wait, so the removal has to send its request before the
  // click returns.
  const QStringList removed = RequestsOf("ACCOUNT_DELETE_PUB_PRODUCT_MULTI").back().slotList;
  EXPECT_EQ(removed[1], "1001");
  EXPECT_EQ(removed[2], "2");
  // Rows 71 and 73 are selected, and 73 comes first in the list although 71 was selected before
  // it.
  EXPECT_TRUE(removed[0].startsWith("73"));
}

// Published lines of publications 7, 7 and 9.
QStringList PublishedReply() {
  QStringList r(31, QStringLiteral("```"));
  r[0] = "3";
  r[1] = "1";
  r[2] = "71`72`91`";
  r[3] = "7`7`9`";
  r[4] = "601`602`603`";
  r[16] = "Palm oil`Plantains`Soft drinks`";
  r[17] = "12.5`3`9000`";
  r[19] = "X`X`XAF`";
  r[22] = "1`0`1`";
  r[25] = "0``5`";
  r[27] = "0`0`0`";
  r[28] = "0`0`0`";
  return r;
}

TEST_F(PublicationListsTest, PublishedLinesAreGroupedAndTheirSwitchesFollowTheAnswers) {
  // The C locale fixes the decimal point in the costs checked below: 12.5 stays "12.5" and 3
  // becomes "3.0".
  zr::test::TPinnedRegional pinned(QLocale::c());
  Sim().SetReply(kPublishedProductsCommand, PublishedReply());
  TProductPublishList window(kNoPictures);
  window.show();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy() && !window.Publications().empty(); }));
  ExpectSlots(RequestsOf(kPublishedProductsCommand).back().slotList, 32,
              {{0, "1001"}, {8, "*"}, {10, "-1"}, {11, "0"}});
  ASSERT_EQ(window.Publications().size(), 2u);
  ASSERT_EQ(window.Lines().size(), 3u);
  // A line sits in a container inside its publication's row, so two steps up lead to the
  // publication.
  EXPECT_EQ(window.Lines()[0]->parentWidget()->parentWidget(), window.Publications()[0]);
  EXPECT_EQ(window.Lines()[2]->parentWidget()->parentWidget(), window.Publications()[1]);
  EXPECT_EQ(window.Lines()[0]->findChild<QLabel*>("ProdCost")->text(), "12.5 (X)");
  EXPECT_EQ(window.Lines()[1]->findChild<QLabel*>("ProdCost")->text(), "3.0 (X)");
  EXPECT_EQ(window.Lines()[0]->findChild<QLabel*>("ProdQty")->text(), "Qty : 0 ()");

  published::TDataRepeaterPub* row = window.Publications()[0];
  auto* enabled = row->findChild<QCheckBox*>("CheckBoxDisabled");
  auto* pending = row->findChild<QProgressBar*>("PendingActivation");
  struct Case {
    const char* name;
    sim::Fault fault;
    bool online;
    bool switchAfter;
  };
  // The click switches the publication off. The new state stays only if the server answered;
  // offline or after a failed exchange the switch returns to on.
  const Case cases[] = {{"answered disabled", sim::Fault::None, true, false},
                        {"offline: back on", sim::Fault::None, false, true},
                        {"failed exchange: back on", sim::Fault::Http500, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Turned on again for each round, since the answered case leaves it off and the click must
    // start from on.
    enabled->setChecked(true);
    Sim().SetFault(c.fault);
    core::Login().InternetConnection = c.online;
    Sim().ClearRequests();
    enabled->click();
    // The progress bar replaces the switch as soon as it is clicked, and the switch returns once
    // the exchange has ended, whatever its outcome.
    EXPECT_FALSE(pending->isHidden());
    EXPECT_TRUE(enabled->isHidden());
    ASSERT_TRUE(WaitUntil([&] { return pending->isHidden(); }));
    EXPECT_FALSE(enabled->isHidden());
    EXPECT_EQ(enabled->isChecked(), c.switchAfter);
    if (c.online && c.fault == sim::Fault::None) {
      // Slot 0 is the new state, off, and the last slot is publication 7. Checked only for the
      // round in which an answer is expected.
      EXPECT_EQ(RequestsOf("UPDATE_PUB_PRODUCT_STATUS").back().slotList,
                (QStringList{"0", "1", "7"}));
    }
    Sim().SetFault(sim::Fault::None);
    core::Login().InternetConnection = true;
  }
}

TEST_F(PublicationListsTest, TheChosenPublicationOpensOrGoesOnlyWhenOneIsChosen) {
  TProductPublishList window(kNoPictures);
  window.show();
  auto* box = window.findChild<QComboBox*>("ComboBoxPublication");
  // Four entries are "*" and the three demo publications. While no publication is chosen, opening
  // and deleting only show a message.
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy() && box->count() == 4; }));
  window.ActionOpenPub();
  EXPECT_EQ(LastMessage(), (QStringList{"Select a publication to open.", "Alert"}));
  window.ActionDeletePub();
  EXPECT_EQ(LastMessage(), (QStringList{"Select a publication to delete.", "Alert"}));
  EXPECT_TRUE(RequestsOf("ACCOUNT_DELETE_PUB").empty());

  box->setCurrentIndex(2);  // "*", 501, 502, 503
  Dialogs().QueueSelectAction(true);
  window.ActionDeletePub();
  // The request is already recorded when the call returns, so no wait is needed before the checks.
  ASSERT_EQ(RequestsOf("ACCOUNT_DELETE_PUB").size(), 1u);
  EXPECT_EQ(RequestsOf("ACCOUNT_DELETE_PUB").back().slotList[0], "502");
  // The entry leaves both the box, now 3 of 4, and the reference list kept with the login, which
  // other windows can read.
  EXPECT_EQ(box->count(), 3);
  EXPECT_EQ(core::Login().ReferenceLists.Get(core::TRefList::AccountPubsIDAll),
            (QStringList{"*", "501", "503"}));
  // The window is a local variable, so work still under way is left to finish before it is
  // destroyed.
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
}

}  // namespace
}  // namespace zr::market

// The billing list and plan editor offscreen against the simulator: the
// pager over two blocks, delete, the opener, a plan loaded and saved back,
// the link rule and a stored plan that did not load.
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "apps/billing/BillingRequests.h"
#include "apps/billing/windows/ZRServicesBilling.h"
#include "apps/billing/windows/ZRServicesBillingList.h"
#include "apps/common/windows/PagedGrid.h"
#include "core/windows/FormButtons.h"
#include "core/windows/WindowFit.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/PinnedRegional.h"
#include "ui_ZRServicesBilling.h"
#include "ui_ZRServicesBillingList.h"

namespace zr::apps {
namespace {

using test::WaitUntil;

// Each test starts with one list request sent and answered, so the counts given to LoadsAnswered
// begin at 1 for that load and run on from there.
class BillingListTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    // The opener takes the place of the plan editor: it records its arguments and returns
    // editorValidated, so a test decides whether the editor counts as having saved.
    list.SetPlanOpener([this](qint64 id, qint64 ap, int type) {
      opened << QStringLiteral("%1 %2 %3").arg(id).arg(ap).arg(type);
      return editorValidated;
    });
    list.Prepare(5101, 1);
    list.show();
    ASSERT_TRUE(LoadsAnswered(1));
  }
  bool LoadsAnswered(size_t count) {
    // Waits for the request count and for an idle list, because a request is recorded before its
    // answer reaches the grid. The comparison is exact, so one load too many fails here as well.
    return WaitUntil(
        [&] { return RequestsOf(kBillingListCommand).size() == count && !list.Busy(); });
  }
  TGridModel& Model() { return list.Grid().Model(); }

  TZRServicesBillingList list;
  QStringList opened;
  bool editorValidated = false;
};

TEST_F(BillingListTest, TheFirstBlockBuildsThePagerAndAPageClickLoadsItsBlock) {
  const QStringList first = RequestsOf(kBillingListCommand)[0].slotList;
  EXPECT_EQ(first.size(), 22);
  EXPECT_EQ(first[0], "1001");
  EXPECT_EQ(first[1], "5101");
  // The block slot holds -1 on a first load, whose reply builds the pager. A page click puts its
  // own page number there instead.
  EXPECT_EQ(first[12], "-1");
  ASSERT_EQ(Model().rowCount(), 2);
  EXPECT_EQ(Model().headerData(0, Qt::Horizontal, Qt::DisplayRole), "ZR Credit");
  EXPECT_EQ(Model().Rows()[1].Cells, (QStringList{"250", "50", "XAF", "True", "Premium"}));
  core::windows::TFormButtons& pager = list.Grid().Pager();
  EXPECT_TRUE(pager.isVisible());
  EXPECT_EQ(pager.DisplayText(), "1 / 2 Pages.");
  // Setting the index and emitting the signal by hand acts out a click on page 2 without having to
  // hit the number with the mouse.
  pager.SetPageIndex(2);
  emit pager.clicked();
  // Read before the wait below, while the request is still out: the pager has to change its text
  // at once and drop the suffix when the answer comes.
  EXPECT_EQ(pager.DisplayText(), "2 / 2 Pages. Loading...");
  ASSERT_TRUE(LoadsAnswered(2));
  EXPECT_EQ(RequestsOf(kBillingListCommand)[1].slotList[12], "2");
  // Rows 0 and 1 of the first block are plans 61 and 62, so 63 in row 0 shows that the second
  // block replaced the first and was not added below it.
  EXPECT_EQ(Model().Key(0), "63");
  EXPECT_EQ(pager.DisplayText(), "2 / 2 Pages.");
}

// Delete is called three times: without a row, with the question answered no, and with it answered
// yes. The last call alone reaches the server and reloads the list.
TEST_F(BillingListTest, DeleteAsksThenSendsThePlanAndOnlyReloads) {
  list.Delete();
  EXPECT_TRUE(Dialogs().Calls().empty());  // no row chosen
  list.Grid().SelectRow(1);
  // The answer has to be queued before Delete, because the question is asked inside that call.
  Dialogs().QueueSelectAction(false);
  list.Delete();
  EXPECT_TRUE(RequestsOf(kBillingDeleteCommand).empty());
  Dialogs().QueueSelectAction(true);
  list.Delete();
  ASSERT_TRUE(LoadsAnswered(2));
  const auto deleted = RequestsOf(kBillingDeleteCommand);
  // One request in all also covers the refused try: a delete sent late after the no would make it
  // two.
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].slotList.size(), 12);
  EXPECT_EQ(deleted[0].slotList[0], "62");
  const auto asked = Dialogs().CallsOf("SelectAction");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].Texts, (QStringList{"Delete this entry?", "Confirmation"}));
  EXPECT_TRUE(Dialogs().CallsOf("ShowMessage").empty());
  // The reload is a first load again, so the pager is built anew for the list as it stands after
  // the delete.
  EXPECT_EQ(RequestsOf(kBillingListCommand)[1].slotList[12], "-1");
}

// The load count goes 1 from SetUp, 2 after Add although the editor returned false, still 2 after
// an Edit that was not validated, and 3 after the double click with editorValidated set.
TEST_F(BillingListTest, AddAlwaysReloadsEditOnlyWhenTheEditorSaved) {
  list.Add();
  ASSERT_TRUE(LoadsAnswered(2));
  list.Grid().SelectRow(0);
  list.Edit();
  // Draining the pool and handling the posted events gives an unwanted reload time to show up.
  // Without this the count could be read too early and pass.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(RequestsOf(kBillingListCommand).size(), 2u);
  editorValidated = true;
  QTableView* grid = list.Form().StringGridList;
  // The cells of a table view are painted on its viewport and visualRect answers in viewport
  // coordinates, so the click must go there and not to the view itself.
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                     grid->visualRect(Model().index(0, 0)).center());
  ASSERT_TRUE(LoadsAnswered(3));
  // A new plan is opened with id 0, an existing one with the id of its row. Edit and the double
  // click hand over the same values.
  EXPECT_EQ(opened, (QStringList{"0 5101 1", "61 5101 1", "61 5101 1"}));
}

// Dates and hours in the formats the replies use, for the test's span.
struct TPinnedRegional {
  TPinnedRegional() { settings::SetRegional(settings::FormatSettings::Invariant()); }
  ~TPinnedRegional() { settings::SetRegional(previous); }
  // Initialised before the constructor body runs, so it keeps the settings from before the pin,
  // and the destructor can give them back.
  settings::FormatSettings previous = settings::Regional();
};

// Opening the editor is left to the tests, since some of them have to set the simulator's reply
// before the load goes out.
class BillingEditorTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    // EUR differs from the XAF that a new plan shows, so a test can tell whether the login's
    // default or another value won.
    core::Login().Identity.Edit([](core::TSessionIdentity& id) { id.DefaultCurrency = "EUR"; });
    // The empty entry at index 0 is the choice that a save refuses. EUR, XAF and USD follow at 1,
    // 2 and 3.
    core::Login().ReferenceLists.Set(core::TRefList::CurrenciesAll, {"", "EUR", "XAF", "USD"});
  }
  void TearDown() override {
    // The list is kept in the login and not in the fixture, so it has to be taken out again or it
    // could reach later tests.
    core::Login().ReferenceLists.Clear({core::TRefList::CurrenciesAll});
    AppsSimTest::TearDown();
  }
  void OpenOn(qint64 plan) {
    editor.Prepare(plan, 5101, 1);
    editor.show();
    // An editor that has not begun to load may be idle too, hence the check for a request. On a
    // second call within one test the earlier request already meets that half, and the wait rests
    // on Busy.
    ASSERT_TRUE(
        WaitUntil([&] { return !RequestsOf(kBillingLoadCommand).empty() && !editor.Busy(); }));
  }
  bool Saved() {
    // An earlier save meets this condition too, so it suits the first save of a test. A test that
    // saves repeatedly has to compare request counts.
    return WaitUntil([&] { return !RequestsOf(kBillingSaveCommand).empty() && !editor.Busy(); });
  }
  Ui::TZRServicesBilling& ui() { return editor.Form(); }

  // Declared before the editor, so the formats are pinned before the editor is built and given
  // back after it is destroyed.
  TPinnedRegional regional;
  TZRServicesBilling editor;
};

TEST_F(BillingEditorTest, ANewPlanLoadsAndSavesBackEverySlot) {
  OpenOn(0);
  EXPECT_EQ(RequestsOf(kBillingLoadCommand)[0].slotList, (QStringList{"0", "1001", "1", ""}));
  EXPECT_EQ(ui().PopupBoxCurrency->currentText(), "XAF");
  EXPECT_EQ(ui().PopupBoxOperator->currentText(), "Orange");
  QTest::mouseClick(ui().BSave, Qt::LeftButton);
  ASSERT_TRUE(Saved());
  // The save has 42 slots. The 33 values below fill 0 to 32, and the last nine must go out empty.
  QStringList expected(42, QString());
  const QStringList sent{
      "0", "1001", "2001", "0", "1", "15/12/2026", "14/12/2027", "0",   "1", "1", "1",
      "1", "1",    "0",    "0", "0", "",           "",           "XAF", "2", "1", "1",
      "0", "0",    "5101", "1", "0", "08:00:00",   "18:00:00",   "2",   "1", "0", "8"};
  for (int i = 0; i < sent.size(); ++i) expected[i] = sent[i];
  EXPECT_EQ(RequestsOf(kBillingSaveCommand)[0].slotList, expected);
  // A successful save closes the window and leaves Validated true, which is the kind of answer the
  // list expects from its opener.
  ASSERT_TRUE(WaitUntil([&] { return !editor.isVisible(); }));
  EXPECT_TRUE(editor.Validated());
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Billing saved.", "Server response"}));
}

// Each pass opens a new plan under another locale and saves it unedited. The dates must still go
// out as day/month/year and the hours with seconds, however the locale writes them on screen.
TEST_F(BillingEditorTest, AnUntouchedSaveSendsTheLoadedDatesInEveryLocale) {
  for (const QLocale& locale : test::RoundTripLocales()) {
    SCOPED_TRACE(locale.name().toStdString());
    // The test:: prefix picks the helper that takes a locale. The struct of the same name above
    // pins the invariant formats and takes no argument.
    const test::TPinnedRegional pinned(locale);
    // The recorded requests pile up over the passes, so a new save is known by the count going up,
    // and back() then gives the one of this pass.
    const size_t before = RequestsOf(kBillingSaveCommand).size();
    OpenOn(0);
    editor.ActionSave();
    ASSERT_TRUE(WaitUntil(
        [&] { return RequestsOf(kBillingSaveCommand).size() > before && !editor.Busy(); }));
    const QStringList saved = RequestsOf(kBillingSaveCommand).back().slotList;
    EXPECT_EQ(saved.mid(5, 2), (QStringList{"15/12/2026", "14/12/2027"}));
    EXPECT_EQ(saved.mid(27, 2), (QStringList{"08:00:00", "18:00:00"}));
    test::ExpectNoLocaleDateTexts(saved);
  }
}

TEST_F(BillingEditorTest, ALinkedPlanLocksItsSectionsAndTheEmptyCurrencyIsRefused) {
  OpenOn(0);
  ui().PopupBoxLink->setCurrentIndex(2);
  // A true section is open for editing. Choosing a link leaves the status open and locks week
  // days, cost, type and period.
  const TBillingSections linked = editor.Sections();
  EXPECT_TRUE(linked.Status);
  EXPECT_FALSE(linked.WeekDays || linked.Cost || linked.Type || linked.Period);
  ui().PopupBoxCurrency->setCurrentIndex(0);
  // The refusal is given inside ActionSave, so its message can be read at once without a wait.
  editor.ActionSave();
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Select valid currency...", "Alert"}));
  ui().PopupBoxCurrency->setCurrentIndex(2);
  editor.ActionSave();
  ASSERT_TRUE(Saved());
  // Slot 31 carries the id of the linked plan. Index 0 means no link and goes out as 0, as in the
  // save of a new plan, while index 2 is plan 62 here.
  EXPECT_EQ(RequestsOf(kBillingSaveCommand)[0].slotList[31], "62");
  ui().PopupBoxLink->setCurrentIndex(0);
  EXPECT_TRUE(editor.Sections().Cost);
}

TEST_F(BillingEditorTest, AStoredPlanThatDidNotLoadCannotBeSaved) {
  // The refusal must be in place before OpenOn, which sends the load.
  Sim().SetReply(kBillingLoadCommand, {"NO", "Billing not found."});
  OpenOn(61);
  EXPECT_FALSE(ui().BSave->isEnabled());
  EXPECT_TRUE(ui().CheckBoxAllDays->isChecked());
  // Called directly because a click on the disabled button would do nothing: the save has to
  // refuse by itself, or the form's unloaded values would overwrite plan 61. It does so without a
  // message.
  editor.ActionSave();
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_TRUE(RequestsOf(kBillingSaveCommand).empty());
  EXPECT_TRUE(Dialogs().Calls().empty());
}

TEST_F(BillingEditorTest, AStatusLockLeavesOnlyTheStatusDisabledWithoutALink) {
  // Slot 21 locks the status, 28 and 29 give the ids and names of the plans to link to, and 30 is
  // the link chosen.
  QStringList reply(34, QString());
  reply[0] = "OK";
  reply[21] = "1";
  reply[28] = "61";
  reply[29] = "Basic";
  reply[30] = "61";
  Sim().SetReply(kBillingLoadCommand, reply);
  OpenOn(62);
  // Two locks overlap at first: the reply's own on the status, and the link's on the period.
  // Removing the link must lift the second and leave the first.
  EXPECT_FALSE(editor.Sections().Status);
  EXPECT_FALSE(editor.Sections().Period);
  ui().PopupBoxLink->setCurrentIndex(0);
  EXPECT_FALSE(editor.Sections().Status);
  EXPECT_TRUE(editor.Sections().Period);
  EXPECT_TRUE(editor.Sections().WeekDays);
  EXPECT_EQ(ui().EditXValue->text(), "1");
}

// The visible controls of `window` that reach past its right edge, or past
// the right edge of the box that scrolls them.
QStringList CutAtTheRight(const QWidget& window) {
  QStringList cut;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    // Controls on hidden pages are left out, and so are child windows such as popups, which are
    // not bound by this window's edge.
    if (!control->isVisibleTo(&window) || control->isWindow()) continue;
    int right = window.width();
    // Climbs towards the window, and each parent that is a scroll area's viewport can narrow the
    // limit, so the smallest edge counts when areas are nested. With a viewport ending at 540 in a
    // window of 560, a control ending at 550 is reported.
    for (const QWidget* p = control->parentWidget(); p && p != &window; p = p->parentWidget())
      if (auto* box = qobject_cast<const QScrollArea*>(p->parentWidget());
          box && box->viewport() == p)
        right = std::min(right, p->mapTo(&window, QPoint(p->width(), 0)).x());
    // The point lies just past the control's last pixel, as the limits do, so a control that ends
    // exactly on the limit is not cut.
    const int edge = control->mapTo(&window, QPoint(control->width(), 0)).x();
    if (edge > right)
      cut << QStringLiteral("%1 ends at %2 of %3").arg(control->objectName()).arg(edge).arg(right);
  }
  return cut;
}

// On every screen the window shots try, the plan editor keeps its size,
// whatever the names of its links, currencies and operators: no row reaches
// past its width, nothing scrolls sideways.
TEST_F(BillingEditorTest, AccessPointBillingInside560) {
  const QString longName = QStringLiteral("Weekend subscribers of the northern region");
  // The model's own plan 61, its names then made long.
  core::TServerObject server{core::SessionRequestContext()};
  // Asked directly, so that the reply keeps the simulator's values in every slot but the two lists
  // of names changed below.
  core::RequestResult loaded = RequestBillingLoad(server, 61, 1001);
  ASSERT_TRUE(loaded);
  QStringList reply = loaded->Slots();
  ASSERT_GE(reply.size(), 34);
  reply[29] = longName + QStringLiteral(",Premium");
  reply[31] = QStringLiteral("Orange Cameroun mobile money,MTN");
  Sim().SetReply(kBillingLoadCommand, reply);
  core::Login().ReferenceLists.Set(core::TRefList::CurrenciesAll,
                                   {"", "EUR - Euro", "XAF - Central African CFA franc"});
  for (const QSize screen : {QSize(1366, 768), QSize(1280, 800), QSize(1280, 720)}) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
    // A new window for each screen, so that the size fitted to one screen does not carry over to
    // the next.
    TZRServicesBilling window;
    window.Prepare(61, 5101, 1);
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
    // Makes sure the long name reached the chooser. With short names the width checks below would
    // prove nothing.
    ASSERT_EQ(window.Form().PopupBoxLink->itemText(1), longName);
    core::windows::FitToArea(&window, QRect(QPoint(), screen));
    QCoreApplication::processEvents();
    // A height of 657 fits even the lowest screen, 720, so the fit has no cause to shrink the
    // window on any of the three.
    EXPECT_EQ(window.size(), QSize(560, 657));
    for (const QScrollArea* box : window.findChildren<QScrollArea*>())
      EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << box->objectName().toStdString();
    EXPECT_EQ(CutAtTheRight(window), QStringList());
  }
}

}  // namespace
}  // namespace zr::apps

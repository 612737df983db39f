// The market window offscreen against the simulator's demo market: the
// search sent, publications and rows shown, paging, cancel, the link load,
// buying and the basket badge.
#include <gtest/gtest.h>

#include <QTest>

#include "core/windows/FormButtons.h"
#include "market/market/MarketRequests.h"
#include "market/market/ProductTexts.h"
#include "market/market/windows/DataRepeaterProd.h"
#include "market/market/windows/DataRepeaterPub.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketAds.h"
#include "market/market/windows/MarketSelection.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/market/market/FixedMarketReply.h"
#include "tests/support/TypingThroughReplies.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "ui_Market.h"
#include "ui_ProductRow.h"
#include "ui_PublicationRow.h"

namespace zr::market {
namespace {

using test::WaitUntil;

// Runs a TMarket window offscreen with synthetic clicks and key presses, then checks both the
// slots that reached the simulator and what the form shows. The fixture replaces the window's
// outward actions with hooks that record their arguments or return a preset answer, so a test sets
// choice, buyAccepted or a queued dialog answer first, acts, and then reads the recorded members.
// Replies arrive asynchronously, so tests wait on Busy() together with a visible effect before
// they assert. SetUp gives each test a new window whose selection strip has finished loading, and
// TearDown destroys it before the base fixture is torn down.
class MarketWindowTest : public test::AppsSimTest {
 protected:
  MarketWindowTest() {
    // The fixed day makes the dates predictable: 5/3/2024 in the search and basket slots, and the
    // same QDate in askedDays and bought.
    hooks.Today = [] { return QDate(2024, 3, 5); };
    hooks.Pictures = [this](QLabel*, const core::home::TPictureAsk& ask) {
      pictures.push_back({ask.ItemID, ask.ItemType, ask.ImageID});
    };
    hooks.SignIn = [] { return true; };
    hooks.PurchaseType = [this](const QDate& day) {
      askedDays.push_back(day);
      return choice;
    };
    hooks.BuyProduct = [this](const TBuyTarget& target) {
      bought.push_back(target);
      return buyAccepted;
    };
    hooks.OpenBasket = [this] { ++basketOpened; };
  }
  void SetUp() override {
    test::AppsSimTest::SetUp();
    ASSERT_TRUE(UseFixedMarket(Sim()));
    market = std::make_unique<TMarket>(hooks);
    market->resize(1200, 900);
    market->show();
    // The strip's and the ads' pictures are not the rows' (their own tests).
    market->Ads().Stop();
    // The strip must have finished loading before pictures is cleared. A request recorded after
    // the clear would upset the test that counts exactly five pictures.
    ASSERT_TRUE(WaitUntil([&] { return !market->Selection().Loading(); }));
    pictures.clear();
  }
  void TearDown() override {
    // The window goes while the members its hooks write to are still alive, and before the base
    // class takes down what the window talks to.
    market.reset();
    test::AppsSimTest::TearDown();
  }

  Ui::TMarket& ui() { return market->Form(); }
  // Returns right after the click without waiting, so a caller can still act on the running
  // search, for example click again or cancel it.
  void Search(const QString& text) {
    ui().EditSearch->setText(text);
    ui().EditCountry->setText("Cameroon");
    ui().EditCity->setText("Douala");
    QTest::mouseClick(ui().BSearch, Qt::LeftButton);
  }
  // ASSERT_TRUE needs a void function and leaves only this helper, not the calling test.
  void SearchShown(const QString& text) {
    Search(text);
    ASSERT_TRUE(WaitUntil([&] { return !market->Busy() && !market->PublicationRows().empty(); }));
  }
  // Both indexes start at 0 and are not range checked, so call this only once the rows are shown.
  // With the demo market (0, 1) is the second product of the first publication.
  TDataRepeaterProd& Row(int pub, int product) {
    return *market->PublicationRows()[pub]->Products()[product];
  }
  void Buy(TDataRepeaterProd& row) { QTest::mouseClick(row.Form().BuyProd, Qt::LeftButton); }
  std::vector<core::windows::TDialogCall> Messages() { return Dialogs().CallsOf("ShowMessage"); }

  // Keeps just the three values the tests compare, in the order item, type, image. The defaulted
  // equality lets EXPECT_EQ compare a whole picture at once.
  struct Picture {
    qint64 item;
    int type;
    qint64 image;
    bool operator==(const Picture&) const = default;
  };
  TMarketHooks hooks;
  std::vector<Picture> pictures;
  std::vector<QDate> askedDays;
  // With None a purchase ends after the hook has noted the day: nothing is inserted and nothing is
  // bought. Tests that need more set another choice before clicking.
  TPurchaseChoice choice = TPurchaseChoice::None;
  std::vector<TBuyTarget> bought;
  bool buyAccepted = true;
  int basketOpened = 0;
  // Declared last so that it is destroyed first, ahead of the vectors and counters its hooks refer
  // to.
  std::unique_ptr<TMarket> market;
};

TEST_F(MarketWindowTest, GoSendsTheCriteriaOnceAndShowsPublicationsWithTheirRows) {
  Search("rice");
  QTest::mouseClick(ui().BSearch, Qt::LeftButton);  // held back while the first runs
  ASSERT_TRUE(WaitUntil([&] { return !market->Busy(); }));
  const auto sent = RequestsOf(kMarketProductsCommand);
  ASSERT_EQ(sent.size(), 1u);
  // Slot 0 is the typed text, slot 1 the day without leading zeros, and slots 5 and 6 the country
  // and city. Slot 3 stays empty here and holds "1" when the shared search option is checked. Slot
  // 10 is the block asked for: "-1" for a fresh search, "2" after a click on page 2.
  EXPECT_EQ(sent[0].slotList, (QStringList{"rice", "5/3/2024", "", "", "", "Cameroon", "Douala", "",
                                           "", "2001", "-1"}));

  const auto& pubs = market->PublicationRows();
  ASSERT_EQ(pubs.size(), 2u);
  EXPECT_EQ(pubs[0]->Products().size(), 2u);
  EXPECT_EQ(pubs[1]->Products().size(), 1u);
  EXPECT_EQ(pubs[0]->Form().PubName->text(), "Akwa market week");
  EXPECT_EQ(pubs[0]->Form().SellerLocation->text(), "Douala->Akwa");
  // A publication without the second part of its location still shows the arrow, with nothing
  // after it.
  EXPECT_EQ(pubs[1]->Form().SellerLocation->text(), "Douala->");
  EXPECT_FALSE(pubs[0]->Form().LayerVerified->isHidden());
  EXPECT_TRUE(pubs[1]->Form().LayerVerified->isHidden());
  EXPECT_TRUE(pubs[0]->Form().MonDays->isChecked());
  EXPECT_FALSE(pubs[0]->Form().TursDays->isChecked());
  EXPECT_TRUE(ui().BLoadCancel->isHidden());

  EXPECT_TRUE(market->Pager().isVisible());
  EXPECT_EQ(market->Pager().NBPages(), 3);
  EXPECT_EQ(market->Pager().PageIndex(), 1);
  const QString summary = market->Pager().DisplayText();
  // Only the two ends of the summary are compared; the text inside the first parentheses is left
  // open.
  EXPECT_TRUE(summary.startsWith("120 Results. (")) << summary.toStdString();
  EXPECT_TRUE(summary.endsWith("(1 / 3 Pages.)")) << summary.toStdString();

  // The seller's picture, then each product's.
  ASSERT_EQ(pictures.size(), 5u);
  EXPECT_EQ(pictures[0], (Picture{1042, 1, -1}));
  EXPECT_EQ(pictures[1], (Picture{3001, 3, 8101}));
}

// Builds a result in memory, so a test can display far more rows than the demo market returns.
// Product ids do not repeat across publications: with 5 products each, publication 199 and product
// 4 give 5000 + 199 * 5 + 4 = 5999. Rows is the total over all publications, 1000 for 200 by 5.
TMarketResult ManyPublications(int publications, int products) {
  TMarketResult result;
  for (int p = 0; p < publications; ++p) {
    TMarketPublication pub;
    pub.PubID = 100 + p;
    pub.AccountID = 1042;
    for (int i = 0; i < products; ++i) {
      TMarketProduct product;
      product.PubID = pub.PubID;
      product.ProdID = 5000 + p * products + i;
      pub.Products.push_back(product);
    }
    result.Publications.push_back(std::move(pub));
  }
  result.Rows = publications * products;
  return result;
}

// Hands the result straight to the display method, with no request involved. Part of the work is
// left for later turns of the event loop, so Busy() stays true after the call returns and the row
// count is still short of 200.
TEST_F(MarketWindowTest, ALargeResultIsBuiltOverSeveralTurnsAndAClosingStopsIt) {
  market->DisPlayPublishes2(ManyPublications(200, 5));
  EXPECT_TRUE(market->Busy());  // the rest waits for the next turns
  EXPECT_LT(market->PublicationRows().size(), 200u);
  // A longer limit than the default, because 1000 product rows have to be built.
  ASSERT_TRUE(WaitUntil([&] { return !market->Busy(); }, 60000));
  ASSERT_EQ(market->PublicationRows().size(), 200u);
  // Row indexes run on across the slices.
  EXPECT_EQ(market->PublicationRows()[199]->Products()[4]->CreationIndex(), 999);

  market->DisPlayPublishes2(ManyPublications(200, 5));
  // Closed before the event loop runs again, so the remaining slices are still waiting. The
  // processEvents call then gives a leftover slice its chance to run, and the list must still be
  // empty afterwards.
  market->close();
  EXPECT_FALSE(market->Busy());
  QCoreApplication::processEvents();
  EXPECT_TRUE(market->PublicationRows().empty());
}

TEST_F(MarketWindowTest, ATemporaryMarketReadsTheSharedSearchHereOnly) {
  TMarket temporary(hooks);
  // The option is checked on the fixture's window, while the text is typed and the search started
  // in the temporary one. Slot 3 being "1" shows that the temporary window took the option from
  // the shared window, and the rows land in the temporary window.
  TMarket::MarkShared(*market);
  ui().CheckBoxSearchOption->setChecked(true);
  temporary.Form().EditSearch->setText("Mama Ngo Foods");
  temporary.ActionSearch();
  ASSERT_TRUE(WaitUntil([&] { return !temporary.Busy(); }));
  const auto sent = RequestsOf(kMarketProductsCommand);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slotList[0], "Mama Ngo Foods");
  EXPECT_EQ(sent[0].slotList[3], "1");
  EXPECT_EQ(temporary.PublicationRows().size(), 2u);
}

// Tries both ways of starting a search, the button and the Return key, with an empty box.
TEST_F(MarketWindowTest, AnEmptySearchBoxSendsNothing) {
  Search("");
  ui().EditSearch->setFocus();
  QTest::keyClick(ui().EditSearch, Qt::Key_Return);
  // Showing that nothing was sent needs the thread pool drained and the queued events delivered
  // first; otherwise a request still under way would go unnoticed.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_TRUE(RequestsOf(kMarketProductsCommand).empty());
  EXPECT_FALSE(market->Busy());
}

TEST_F(MarketWindowTest, APageClickAsksThatBlockAndKeepsThePagerOnIt) {
  SearchShown("rice");
  // Button numbers run one ahead of the page they show: button 3 is page 2 and button 4 is page 3.
  QTest::mouseClick(market->Pager().Button(3), Qt::LeftButton);
  EXPECT_EQ(market->Pager().DisplayText(), "2 / 3 Pages. Loading...");
  ASSERT_TRUE(WaitUntil([&] { return !market->Busy() && !market->PublicationRows().empty(); }));
  const auto sent = RequestsOf(kMarketProductsCommand);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].slotList[10], "2");
  // The reply for page 2 has one publication where page 1 had two, so the count and the product
  // name tell that the rows were really replaced.
  ASSERT_EQ(market->PublicationRows().size(), 1u);
  EXPECT_EQ(Row(0, 0).Form().ProdName->text(), "Smoked fish 1 kg");
  EXPECT_TRUE(market->Pager().DisplayText().startsWith("120 Results. ("));
  EXPECT_TRUE(market->Pager().DisplayText().endsWith("(2 / 3 Pages.)"));

  // "GO" again starts over on page 1.
  QTest::mouseClick(ui().BSearch, Qt::LeftButton);
  // Requests are numbered from the start of the test: 0 is the first search, 1 the page click and
  // 2 this new search.
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kMarketProductsCommand).size() == 3u; }));
  EXPECT_EQ(RequestsOf(kMarketProductsCommand)[2].slotList[10], "-1");
}

// Page 3 shown, then a fresh search: the mark is on page 1, as the text says.
TEST_F(MarketWindowTest, AFreshSearchMarksPageOneAsItsTextSays) {
  SearchShown("rice");
  QTest::mouseClick(market->Pager().Button(4), Qt::LeftButton);  // "3"
  // Waiting for the request count first ties the next wait to this page click and not to the
  // search before it.
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kMarketProductsCommand).size() == 2u; }));
  ASSERT_TRUE(WaitUntil([&] { return !market->Busy() && !market->PublicationRows().empty(); }));
  EXPECT_EQ(market->Pager().MarkedPage(), 3);
  QTest::mouseClick(ui().BSearch, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kMarketProductsCommand).size() == 3u; }));
  ASSERT_TRUE(WaitUntil([&] { return !market->Busy() && !market->PublicationRows().empty(); }));
  // The text and the marked button are read separately, since one could be right while the other
  // still stands on page 3.
  EXPECT_TRUE(market->Pager().DisplayText().endsWith("(1 / 3 Pages.)"));
  EXPECT_EQ(market->Pager().MarkedPage(), 1);
}

// Each Enter searches; each reply sets the pager while the user types on.
TEST_F(MarketWindowTest, TypingThroughSearchRepliesKeepsTheWordAndTheKeyboard) {
  ui().EditCountry->setText("Cameroon");
  ui().EditCity->setText("Douala");
  // The helper types only the word, so country and city are filled beforehand. It is given the key
  // that starts a search, a count of the searches sent, and a condition telling that the rows of a
  // reply are shown.
  EXPECT_TRUE(test::TypesThroughReplies(
      {market.get(), ui().EditSearch, Qt::Key_Return,
       [&] { return RequestsOf(kMarketProductsCommand).size(); },
       [&] { return !market->Busy() && !market->PublicationRows().empty(); }},
      "rice"));
}

// Tab goes from the search box along its row and into the results; the
// "Most popular" column beside them is one stop, the ads column after them.
TEST_F(MarketWindowTest, TheResultsFollowTheSearchRowInTabOrder) {
  test::TKeyboardDriver keyboard;
  SearchShown("rice");
  ASSERT_TRUE(test::TKeyboardDriver::Open(*market));
  ui().EditSearch->setFocus(Qt::TabFocusReason);
  const QWidget* firstRow = market->PublicationRows()[0];
  QStringList outsideTheRow;
  // The limit of 60 presses ends the loop even if Tab never reaches the results; the assertion
  // after it then fails.
  for (int press = 0; press < 60; ++press) {
    test::TKeyboardDriver::Press(Qt::Key_Tab);
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || firstRow->isAncestorOf(focused)) break;
    // Stops inside the search header are expected and not counted. The others are kept by name, so
    // a failure lists which widgets came in between.
    if (!ui().GroupBoxHeader->isAncestorOf(focused)) outsideTheRow << focused->objectName();
  }
  ASSERT_TRUE(firstRow->isAncestorOf(QApplication::focusWidget()));
  EXPECT_LE(outsideTheRow.size(), 1) << outsideTheRow.join(", ").toStdString();
}

// "Open" searches its publication's name again; the keyboard stays on the
// rebuilt publication's "Open", not on whatever followed the freed row.
TEST_F(MarketWindowTest, OpenSearchesThePublicationAndKeepsTheKeyboardOnIt) {
  test::TKeyboardDriver keyboard;
  SearchShown("rice");
  ASSERT_TRUE(test::TKeyboardDriver::Open(*market));
  // The first search is already in the list, so the wait below asks for more requests than this
  // count and cannot end on the rows of that search.
  const size_t asked = RequestsOf(kMarketProductsCommand).size();
  QPushButton* open = market->PublicationRows()[0]->findChild<QPushButton*>("ModifyPub");
  // The name is copied before the click because the search frees this row. For the same reason the
  // focus is checked later by object name and not against the open pointer.
  const QString name = market->PublicationRows()[0]->Form().PubName->text();
  QTest::mouseClick(open, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] {
    return RequestsOf(kMarketProductsCommand).size() > asked && !market->Busy() &&
           !market->PublicationRows().empty();
  }));
  EXPECT_EQ(ui().EditSearch->text(), name);
  const QWidget* focused = QApplication::focusWidget();
  ASSERT_TRUE(focused);
  EXPECT_EQ(focused->objectName(), "ModifyPub");
  EXPECT_TRUE(market->PublicationRows()[0]->isAncestorOf(focused));
}

TEST_F(MarketWindowTest, CancelDropsTheRunningSearch) {
  EXPECT_FALSE(market->TerminatedProcess());
  Search("rice");
  // Cancel is clicked before anything waits for the reply, so the search is still running as far
  // as the window knows.
  QTest::mouseClick(ui().BLoadCancel, Qt::LeftButton);
  EXPECT_FALSE(market->Busy());
  EXPECT_TRUE(ui().BLoadCancel->isHidden());
  // Lets the dropped reply come in and be delivered. The rows must stay empty even then.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_TRUE(market->PublicationRows().empty());
  // A new search is not held back by the dropped one.
  SearchShown("rice");
  EXPECT_EQ(market->PublicationRows().size(), 2u);
}

TEST_F(MarketWindowTest, RowsShowStockCostAndIdentifier) {
  SearchShown("rice");
  // Three stock cases follow: a managed stock shows its number, an unmanaged one shows "Available"
  // in orange, and a managed stock of 0 shows "0" in red. The colour is read as the integer value
  // of TStockColour from a widget property.
  EXPECT_EQ(Row(0, 0).Form().ProdQty->text(), "Qty : 12 (can)");
  EXPECT_EQ(Row(0, 0).Form().ProdCost->text(), "6,500.0 XAF");
  EXPECT_EQ(Row(0, 0).Form().ProdZRID->text(), "ZRID: 3001");
  EXPECT_EQ(Row(0, 1).Form().ProdQty->text(), "Qty : Available (bag)");
  EXPECT_EQ(Row(0, 1).Form().ProdQtyShape->property("colour").toInt(), int(TStockColour::Orange));
  EXPECT_EQ(Row(1, 0).Form().ProdQty->text(), "Qty : 0 (sack)");
  EXPECT_EQ(Row(1, 0).Form().ProdQtyShape->property("colour").toInt(), int(TStockColour::Red));
}

TEST_F(MarketWindowTest, AnOutOfStockProductIsNotOffered) {
  SearchShown("rice");
  // The refusal comes before the purchase type is asked, so askedDays stays empty.
  Buy(Row(1, 0));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Texts,
            (QStringList{"This product is out of stock, contact the seller...", "Alerte"}));
  EXPECT_TRUE(askedDays.empty());
  // Stock not managed: offered even at 0.
  Buy(Row(0, 1));
  EXPECT_EQ(askedDays.size(), 1u);
}

TEST_F(MarketWindowTest, AddToBasketSendsTheRowAndAsksToOpenTheBasket) {
  SearchShown("rice");
  choice = TPurchaseChoice::Basket;
  // The answer is queued before the click, because the question comes up while the test waits for
  // the insertion.
  Dialogs().QueueSelectAction(true);
  Buy(Row(0, 0));
  Buy(Row(0, 0));  // held back while the first insertion runs
  ASSERT_TRUE(WaitUntil([&] { return basketOpened == 1; }));
  const auto sent = RequestsOf(kPendingInsertCommand);
  ASSERT_EQ(sent.size(), 1u);
  // The same row is described by name in the direct purchase test: 3001 is ProdID, 4001 PubProdID,
  // 7 PubID and 1042 SellerAccountID.
  EXPECT_EQ(sent[0].slotList, (QStringList{"", "1001", "2000", "5/3/2024", "3001", "4001", "7",
                                           "1042", "", "", "", ""}));
  const auto asked = Dialogs().CallsOf("SelectAction");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(
      asked[0].Texts,
      (QStringList{"Palm oil 5 L added to your basket. \r\n\r\n\r\nDo you want to open basket?",
                   "Alert"}));
  // Only the first recorded day is checked, so the test does not depend on whether the held back
  // click asked too.
  ASSERT_FALSE(askedDays.empty());
  EXPECT_EQ(askedDays[0], QDate(2024, 3, 5));
}

TEST_F(MarketWindowTest, TheBadgeShowsTheCountAndHidesAtZero) {
  Sim().SetReply(QString::fromLatin1(kPendingCountCommand), {"OK", "3"});
  market->ActionGetBasketCount();
  ASSERT_TRUE(WaitUntil([&] { return !ui().RoundRectBasket->isHidden(); }));
  EXPECT_EQ(ui().TextBasketCount->text(), "3");
  EXPECT_EQ(RequestsOf(kPendingCountCommand)[0].slotList,
            (QStringList{"1001", "", "", "", "", "", ""}));
  Sim().SetReply(QString::fromLatin1(kPendingCountCommand), {"OK", "0"});
  market->ActionGetBasketCount();
  ASSERT_TRUE(WaitUntil([&] { return ui().RoundRectBasket->isHidden(); }));
  // A refusal keeps what the badge shows.
  Sim().SetReply(QString::fromLatin1(kPendingCountCommand), {"NO", "9"});
  market->ActionGetBasketCount();
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(ui().TextBasketCount->text(), "0");
}

TEST_F(MarketWindowTest, ADirectPurchaseReloadsTheCurrentPageAndValidates) {
  SearchShown("rice");
  choice = TPurchaseChoice::Direct;
  Buy(Row(0, 0));
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].PubProdID, 4001);
  EXPECT_EQ(bought[0].ProdID, 3001);
  EXPECT_EQ(bought[0].PubID, 7);
  EXPECT_EQ(bought[0].SellerAccountID, 1042);
  EXPECT_EQ(bought[0].MarketDay, QDate(2024, 3, 5));
  EXPECT_TRUE(market->Validated());
  ASSERT_TRUE(WaitUntil([&] { return RequestsOf(kMarketProductsCommand).size() == 2u; }));
  // The reload asks for block "1", the page being shown, and not "-1" as a fresh search does.
  EXPECT_EQ(RequestsOf(kMarketProductsCommand)[1].slotList[10], "1");

  // Cancelled or refused: nothing reloads.
  ASSERT_TRUE(WaitUntil([&] { return !market->Busy(); }));
  buyAccepted = false;
  Buy(Row(0, 0));
  choice = TPurchaseChoice::None;
  Buy(Row(0, 0));
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(RequestsOf(kMarketProductsCommand).size(), 2u);
  EXPECT_TRUE(RequestsOf(kPendingInsertCommand).empty());
}

TEST_F(MarketWindowTest, NotSignedInDoesNothing) {
  // The window receives its hooks when it is built, so it is rebuilt around the changed sign-in
  // hook. Searching still works when not signed in; it is the purchase that stops before asking
  // for its type.
  market.reset();
  hooks.SignIn = [] { return false; };
  market = std::make_unique<TMarket>(hooks);
  market->show();
  SearchShown("rice");
  Buy(Row(0, 0));
  EXPECT_TRUE(askedDays.empty());
}

TEST_F(MarketWindowTest, ALinkPutsItsSearchTextAndSearches) {
  // Publication 0 is turned down at once and sends nothing: the first link request recorded below
  // is the one for publication 7.
  EXPECT_FALSE(market->LoadSpecificLink(0, "3001"));
  EXPECT_TRUE(market->LoadSpecificLink(7, "3001"));
  ASSERT_TRUE(WaitUntil([&] { return !market->PublicationRows().empty() && !market->Busy(); }));
  EXPECT_EQ(RequestsOf(kSpecificLinkCommand)[0].slotList, (QStringList{"7", "3001", ""}));
  EXPECT_EQ(ui().EditSearch->text(), "Akwa market week");
  // Before any display the window's block is 0.
  EXPECT_EQ(RequestsOf(kMarketProductsCommand)[0].slotList[10], "0");

  Sim().SetReply(QString::fromLatin1(kSpecificLinkCommand), {"NO", "gone"});
  market->LoadSpecificLink(7, "3001");
  // A refused link leaves the search box empty but enabled, and starts no product search, so the
  // count stays at 1.
  ASSERT_TRUE(WaitUntil([&] { return !market->Busy() && ui().EditSearch->isEnabled(); }));
  EXPECT_EQ(ui().EditSearch->text(), "");
  EXPECT_EQ(RequestsOf(kMarketProductsCommand).size(), 1u);
}

}  // namespace
}  // namespace zr::market

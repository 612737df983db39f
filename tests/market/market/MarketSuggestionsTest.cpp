// The search box's completions and the "Most popular" strip offscreen
// against the simulator's demo market.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <algorithm>

#include "market/market/MarketRequests.h"
#include "market/market/SuggestionRequests.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketPlaces.h"
#include "market/market/windows/MarketSelection.h"
#include "market/market/windows/MarketSuggestions.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/LateReply.h"
#include "tests/support/market/RecordingPublicationViewer.h"
#include "ui_Market.h"

namespace zr::market {
namespace {

using test::WaitUntil;

// Runs the window with fixed product names, and records the pictures asked for and the
// publications opened.
class MarketSuggestionsTest : public test::AppsSimTest {
 protected:
  // The reply, the hooks and the viewer are in place before the window is shown, because showing
  // it already loads the strip. Waiting for that load keeps its request out of what the tests do
  // next.
  void SetUp() override {
    test::AppsSimTest::SetUp();
    // Three names for any text: the list's behaviour, not the demo's catalogue.
    Sim().SetReply(QString::fromLatin1(kSellerProductsCommand),
                   {"3", "Rice 25 kg`Rice flour`Ripe plantain`"});
    hooks.Today = [] { return QDate(2024, 3, 5); };
    hooks.Pictures = [this](QLabel*, const core::home::TPictureAsk& ask) {
      pictures.push_back(ask.ImageID);
    };
    hooks.SignIn = [] { return true; };
    neighbours::SetPublicationViewer(viewer);
    market = std::make_unique<TMarket>(hooks);
    market->resize(1200, 900);
    market->show();
    ASSERT_TRUE(WaitUntil([&] { return !market->Selection().Loading(); }));
  }
  // The window goes before the viewer is cleared and before the simulator, so nothing it does on
  // closing meets either of them gone.
  void TearDown() override {
    market.reset();
    neighbours::SetPublicationViewer({});
    test::AppsSimTest::TearDown();
  }
  std::vector<sim::RecordedRequest> Sent(const char* command) {
    return RequestsOf(QString::fromLatin1(command));
  }
  // Belongs to the window, so the reference is good only until TearDown resets it.
  QListWidget& List() { return market->Suggestions().ListBoxProducts(); }

  TMarketHooks hooks;
  std::vector<qint64> pictures;
  // Shared with the registered viewer hook, so the test can still read what was opened through its
  // own pointer.
  std::shared_ptr<neighbours::TRecordingPublicationViewer> viewer =
      std::make_shared<neighbours::TRecordingPublicationViewer>();
  std::unique_ptr<TMarket> market;
};

TEST_F(MarketSuggestionsTest, TypingSuggestsNamesAndPickingOneSearches) {
  Ui::TMarket& ui = market->Form();
  ui.EditCountry->setText("Cameroon");
  ui.EditCity->setText("Douala");
  ui.EditSearch->setFocus();
  // Sends one key at a time, so the text changes twice, to "r" and then to "ri", and each change
  // asks for names.
  QTest::keyClicks(ui.EditSearch, "ri");
  // The list may show before the other keystroke's request reached the platform.
  ASSERT_TRUE(
      WaitUntil([&] { return List().isVisible() && Sent(kSellerProductsCommand).size() == 2u; }));
  const auto sent = Sent(kSellerProductsCommand);
  ASSERT_EQ(sent.size(), 2u);  // one per keystroke
  // Each keystroke's task sends on its own, so the two may arrive in either order.
  const auto ri = std::find_if(sent.begin(), sent.end(), [](const auto& request) {
    return request.slotList.value(2) == "ri";
  });
  ASSERT_NE(ri, sent.end());
  EXPECT_EQ(ri->slotList, (QStringList{"Cameroon", "Douala", "ri", "", ""}));
  ASSERT_EQ(List().count(), 3);
  // The list is exactly as tall as its rows plus 4 pixels, so its three names show without
  // scrolling.
  EXPECT_EQ(List().height(), 3 * List().sizeHintForRow(0) + 4);

  // The first Backspace leaves "r", which is asked again and makes the third request. The second
  // empties the box, which must hide the list at once.
  QTest::keyClick(ui.EditSearch, Qt::Key_Backspace);
  QTest::keyClick(ui.EditSearch, Qt::Key_Backspace);
  EXPECT_FALSE(List().isVisible());
  // "r" only; "" sends nothing.
  ASSERT_TRUE(WaitUntil([&] { return Sent(kSellerProductsCommand).size() == 3u; }));
  // Gives a request wrongly sent for the empty text time to arrive before the count is checked
  // again.
  QTest::qWait(100);
  EXPECT_EQ(Sent(kSellerProductsCommand).size(), 3u);

  // The "r" answer is for a text no longer in the box.
  EXPECT_FALSE(List().isVisible());
  QTest::keyClicks(ui.EditSearch, "ri");
  ASSERT_TRUE(WaitUntil([&] { return List().isVisible() && List().count() == 3; }));
  QListWidgetItem* flour = List().item(1);
  // The click goes to the viewport, since that is the widget that takes an item view's mouse
  // events and the one visualItemRect measures from.
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, List().visualItemRect(flour).center());
  EXPECT_EQ(ui.EditSearch->text(), "Rice flour");
  EXPECT_FALSE(List().isVisible());
  ASSERT_TRUE(WaitUntil([&] { return !market->Busy(); }));
  const auto searched = Sent(kMarketProductsCommand);
  // Picking a name puts it in the box and searches exactly once, from the start of the results.
  ASSERT_EQ(searched.size(), 1u);
  EXPECT_EQ(searched[0].slotList[0], "Rice flour");
  EXPECT_EQ(searched[0].slotList[10], "-1");
}

// Enter searches and closes the list; an answer still on its way keeps it
// closed, and Tab passes the open list by.
TEST_F(MarketSuggestionsTest, ASearchClosesTheListAndALateAnswerLeavesItClosed) {
  Ui::TMarket& ui = market->Form();
  // Keyboard focus belongs to the active window; without this, focusWidget could be null and the
  // Tab check would prove nothing.
  QApplication::setActiveWindow(market.get());
  ui.EditSearch->setFocus();
  QTest::keyClicks(ui.EditSearch, "ri");
  ASSERT_TRUE(WaitUntil([&] { return List().isVisible() && List().count() == 3; }));
  QTest::keyClick(ui.EditSearch, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), &List());
  ui.EditSearch->setFocus();

  // Holds back the answer to the request whose slot 2, the typed text, is "ric". The other
  // requests are answered as usual.
  test::THeldAnswer held(Sim(), QString::fromLatin1(kSellerProductsCommand), 2, "ric");
  QTest::keyClick(ui.EditSearch, Qt::Key_C);
  // Enter is pressed only once the request is known to be under way; otherwise its answer would
  // not be a late one.
  ASSERT_TRUE(WaitUntil([&] { return held.Arrived(); }));
  QTest::keyClick(ui.EditSearch, Qt::Key_Return);
  EXPECT_FALSE(List().isVisible());
  // Waits for the request as well as for Busy, which may also be false before the search has
  // begun.
  ASSERT_TRUE(WaitUntil([&] { return !Sent(kMarketProductsCommand).empty() && !market->Busy(); }));
  held.Release();
  // Lets the worker finish with the released answer, then runs the events that bring its result to
  // the window. Without both steps the last check could pass simply because the answer had not
  // arrived yet.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_FALSE(List().isVisible());
}

TEST_F(MarketSuggestionsTest, EveryShowLoadsTheStripAndABadPictureHidesOnlyItsRow) {
  const auto sent = Sent(kProductsSelectionCommand);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slotList, (QStringList{"12", "0", "1001", "2000", "", "", "", "", "", "", ""}));
  ASSERT_EQ(market->Selection().Rows().size(), 12u);  // the strip's most
  EXPECT_EQ(pictures.front(), 99);

  // The second picture is no number. Its row is still made, so three rows are counted, but it
  // stays hidden.
  Sim().SetReply(QString::fromLatin1(kProductsSelectionCommand),
                 {"3", "3001`3002`3003`", "99`x`8103`", "1042`1042`1043`", "7`7`9`", "A`A`B`",
                  "Palm oil`Flour`Rice`", "1`2`3`"});
  // Hiding and showing the window loads the strip again, which makes the second request and
  // replaces the twelve rows.
  market->hide();
  market->show();
  ASSERT_TRUE(WaitUntil([&] { return !market->Selection().Loading(); }));
  EXPECT_EQ(Sent(kProductsSelectionCommand).size(), 2u);
  const auto& rows = market->Selection().Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->isVisible());
  EXPECT_FALSE(rows[1]->isVisible());
  EXPECT_TRUE(rows[2]->isVisible());

  // The third row still opens the third value of each column, 3003, 9 and 8103, so the hidden row
  // does not shift those after it.
  QTest::mouseClick(rows[2], Qt::LeftButton);
  ASSERT_EQ(viewer->opened.size(), 1u);
  EXPECT_EQ(viewer->opened[0].ItemID, 3003);
  EXPECT_EQ(viewer->opened[0].ItemPubID, 9);
  EXPECT_EQ(viewer->opened[0].ImageID, 8103);
}

TEST_F(MarketSuggestionsTest, CountryAndCityListsFollowTheirEditsWhileFocused) {
  Ui::TMarket& ui = market->Form();
  QApplication::setActiveWindow(market.get());
  QListWidget& countries = market->Places().ListBoxCountries();
  QListWidget& cities = market->Places().ListBoxCities();
  // Each keystroke's load runs on its own, so the requests may arrive in any order.
  const auto asked = [&](const char* command, const QStringList& slotList) {
    const auto sent = Sent(command);
    return std::any_of(sent.begin(), sent.end(),
                       [&](const auto& request) { return request.slotList == slotList; });
  };

  // Typed while another edit has the focus: asked, not shown.
  ui.EditSearch->setFocus();
  QTest::keyClicks(ui.EditCountry, "Ca");
  ASSERT_TRUE(WaitUntil([&] { return Sent("COUNTRIES_ZR").size() == 2u; }));
  // Leaves the answers time to come in, so that the list is hidden because the box lacks the focus
  // and not because nothing has arrived.
  QTest::qWait(100);
  EXPECT_FALSE(countries.isVisible());

  ui.EditCountry->clear();
  ui.EditCountry->setFocus();
  QTest::keyClicks(ui.EditCountry, "Ca");
  // Both names have to be there, since the list may already show for "C" before the answer to "Ca"
  // replaces it.
  ASSERT_TRUE(WaitUntil([&] { return countries.isVisible() && countries.count() == 2; }));
  EXPECT_TRUE(asked("COUNTRIES_ZR", {"1", "Ca"}));
  EXPECT_EQ(countries.height(), 2 * countries.sizeHintForRow(0) + 4);
  QTest::mouseClick(countries.viewport(), Qt::LeftButton, {},
                    countries.visualItemRect(countries.item(0)).center());
  EXPECT_EQ(ui.EditCountry->text(), "Cameroon");
  EXPECT_FALSE(countries.isVisible());

  ui.EditCity->setFocus();
  QTest::keyClicks(ui.EditCity, "D");
  // Douala, Dschang, Dizangue and Doume.
  ASSERT_TRUE(WaitUntil([&] { return cities.isVisible() && cities.count() == 4; }));
  // The country goes along in slot 0, so the cities offered depend on the name just picked in the
  // other box.
  EXPECT_TRUE(asked("COUNTRY_CITIES_ZR", {"Cameroon", "D"}));
  // Back to an empty city: nothing asked, the list goes.
  QTest::keyClick(ui.EditCity, Qt::Key_Backspace);
  ASSERT_TRUE(WaitUntil([&] { return !cities.isVisible(); }));
  // Still the one request for "D": emptying the box asked for nothing.
  EXPECT_EQ(Sent("COUNTRY_CITIES_ZR").size(), 1u);
}

TEST_F(MarketSuggestionsTest, ACityBoxClearedFromCodeEmptiesItsList) {
  Ui::TMarket& ui = market->Form();
  QApplication::setActiveWindow(market.get());
  QListWidget& cities = market->Places().ListBoxCities();
  ui.EditCountry->setText("Cameroon");
  ui.EditCity->setFocus();
  QTest::keyClicks(ui.EditCity, "D");
  ASSERT_TRUE(WaitUntil([&] { return cities.isVisible() && cities.count() == 4; }));
  // Clearing from code emits textChanged but not textEdited, so a list that followed only the
  // user's edits would stay open here.
  ui.EditCity->clear();
  ASSERT_TRUE(WaitUntil([&] { return !cities.isVisible(); }));
  // The names have to be gone, not merely hidden, or the old ones could come back with the next
  // show.
  EXPECT_EQ(cities.count(), 0);
}

// The same late answer for each list: the list keeps what the box's text asked.
TEST_F(MarketSuggestionsTest, ALateReplyForAnOlderTextLeavesEachListOfItsBoxsText) {
  Ui::TMarket& ui = market->Form();
  QApplication::setActiveWindow(market.get());
  // "p" is answered with no names, after "pa" has shown its three.
  ASSERT_TRUE(test::TypeWithFirstAnswerLate(Sim(), *ui.EditSearch, kSellerProductsCommand, 2, "p",
                                            "a", [&] { return List().count() == 3; }));
  // Had the late answer for "p" been taken, the list would hold no names.
  EXPECT_EQ(List().count(), 3);
  EXPECT_TRUE(List().isVisible());

  QListWidget& cities = market->Places().ListBoxCities();
  ui.EditCountry->setText("Cameroon");
  // "D" alone matches four cities and "Do" only Douala and Doume, so a count of 4 would give away
  // the older answer. The typed text is in slot 1 here, after the country, and in slot 2 for the
  // products.
  ASSERT_TRUE(test::TypeWithFirstAnswerLate(Sim(), *ui.EditCity, "COUNTRY_CITIES_ZR", 1, "D", "o",
                                            [&] { return cities.count() == 2; }));
  EXPECT_EQ(cities.count(), 2);
  EXPECT_TRUE(cities.isVisible());
}

}  // namespace
}  // namespace zr::market

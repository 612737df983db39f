// The market window's fit: it stays on screens down to 1366x768 with the
// strip, the ads and the results loaded, and every product row, buttons
// included, lies inside the results' viewport.
#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "market/market/windows/DataRepeaterProd.h"
#include "market/market/windows/DataRepeaterPub.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketAds.h"
#include "market/market/windows/MarketPreview.h"
#include "market/market/windows/MarketSelection.h"
#include "tests/apps/AppsSimFixture.h"
#include "ui_Market.h"
#include "ui_ProductRow.h"

namespace zr::market {
namespace {

using test::WaitUntil;

// Long texts a seller may type: they must wrap or clip inside their row,
// never push the row's buttons out of sight.
TMarketResult LongNames() {
  TMarketResult result;
  TMarketPublication pub;
  pub.PubID = 7;
  pub.AccountID = 1042;
  pub.PubName = "Grand Akwa market week with weekly discounts on every bag of cereals and oil";
  pub.AccountName = "Mama Ngo Foods and Sons International Trading Company";
  pub.Location = "Douala->Akwa, Boulevard de la Liberte";
  // Two rows under one publication; each product repeats the PubID of the publication that holds
  // it.
  for (qint64 id : {3001, 3002}) {
    TMarketProduct product;
    product.PubID = pub.PubID;
    product.ProdID = id;
    product.Designation =
        "Extra virgin red palm oil from the Moungo valley, cold pressed, 25 litre drum";
    pub.Products.push_back(product);
  }
  result.Publications.push_back(std::move(pub));
  // Rows counts products, not publications, so it must follow the number of ids above.
  result.Rows = 2;
  return result;
}

class MarketLayoutTest : public test::AppsSimTest {
 protected:
  // The hooks keep the layout independent of the outside: a fixed day, no picture loading, and a
  // sign-in that succeeds without asking.
  MarketLayoutTest() {
    hooks.Today = [] { return QDate(2024, 3, 5); };
    hooks.Pictures = [](QLabel*, const core::home::TPictureAsk&) {};
    hooks.SignIn = [] { return true; };
  }
  // The window is destroyed before the base fixture takes down what it set up.
  void TearDown() override {
    market.reset();
    test::AppsSimTest::TearDown();
  }

  // Shown with its strip loaded, as the user first sees it.
  void Open(const std::optional<QRect>& area = std::nullopt) {
    // The new window is built before the assignment destroys the one it replaces, so both exist
    // for a moment when a test opens several in turn.
    market = std::make_unique<TMarket>(hooks);
    // The area is applied before the show, so the window is already fitted when it first appears.
    if (area) market->FitInto(*area);
    market->show();
    ASSERT_TRUE(WaitUntil([&] { return !market->Selection().Loading(); }));
    // An empty strip would take less room and make the measurements below too easy to pass.
    ASSERT_FALSE(market->Selection().Rows().empty());
  }
  void SearchOil() {
    market->Form().EditSearch->setText("oil");
    QTest::mouseClick(market->Form().BSearch, Qt::LeftButton);
    // Both conditions are needed: a search that ended without results would leave no rows to
    // measure.
    ASSERT_TRUE(WaitUntil([&] { return !market->Busy() && !market->PublicationRows().empty(); }));
  }
  // Hands the result straight to the window, without a request, so the texts can be longer than
  // the simulator's.
  void Display(TMarketResult result) {
    market->DisPlayPublishes2(std::move(result));
    ASSERT_TRUE(WaitUntil([&] { return !market->Busy(); }));
  }

  // Each row and its buttons, in the viewport's coordinates, within its width.
  void ExpectRowsInsideViewport(const char* what) {
    // Layout changes are posted as events; without this pass the geometry read below could still
    // be the old one.
    QApplication::processEvents();
    QWidget* viewport = market->Form().ScrollBoxDetail->viewport();
    const std::vector<TDataRepeaterProd*> rows = market->ProductRows();
    // Without rows the loop would check nothing and the test would pass.
    ASSERT_FALSE(rows.empty()) << what;
    for (TDataRepeaterProd* row : rows) {
      const Ui::TDataRepeaterProd& u = row->Form();
      // The casts give the list one element type, since the row and its buttons are of different
      // classes.
      for (QWidget* part : {static_cast<QWidget*>(row), static_cast<QWidget*>(u.BuyProd),
                            static_cast<QWidget*>(u.FansProd), static_cast<QWidget*>(u.BFansCount),
                            static_cast<QWidget*>(u.CommentsProd)}) {
        // A part's own position is relative to its parent, so it is mapped to the viewport before
        // comparing. QRect::right() is left + width - 1: a part filling a viewport 800 wide ends
        // at 799, hence the - 1 in the limit.
        const QRect shown(part->mapTo(viewport, QPoint(0, 0)), part->size());
        EXPECT_GE(shown.left(), 0) << what << ": " << part->objectName().toStdString();
        EXPECT_LE(shown.right(), viewport->width() - 1)
            << what << ": " << part->objectName().toStdString() << " ends at " << shown.right()
            << ", the viewport at " << viewport->width() - 1;
      }
    }
  }

  TMarketHooks hooks;
  std::unique_ptr<TMarket> market;
};

TEST_F(MarketLayoutTest, ByDefaultTheWindowFitsItsScreenAndRowsFitTheResults) {
  Open();
  // The available geometry leaves out task bars, and the frame geometry includes the title bar and
  // borders, so the whole window has to fit the usable area.
  const QRect screen = market->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(market->frameGeometry()))
      << market->width() << "x" << market->height();
  SearchOil();
  ExpectRowsInsideViewport("demo search");
  Display(LongNames());
  ExpectRowsInsideViewport("long names");
  // A scroll bar here would mean that a long name had widened the content beyond the viewport.
  EXPECT_FALSE(market->Form().ScrollBoxDetail->horizontalScrollBar()->isVisible());
}

TEST_F(MarketLayoutTest, OnSmallerScreensTheWindowStaysOnScreenAndScrolls) {
  const QRect screens[] = {QRect(0, 0, 1600, 1000), QRect(0, 0, 1366, 768),
                           QRect(0, 0, 1366, 728)};  // 768 less a task bar
  // Each area gets a new window, so nothing carries over from the size before.
  for (const QRect& area : screens) {
    const std::string name = std::to_string(area.width()) + "x" + std::to_string(area.height());
    Open(area);
    SearchOil();
    // Asks for the ads at once instead of waiting for their timer, so the column is filled when
    // the window is measured.
    market->Ads().ActionGetAds();
    ASSERT_TRUE(WaitUntil([&] { return !market->Ads().Loading(); }));
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(market->frameGeometry()))
        << name << ": " << market->width() << "x" << market->height();
    ExpectRowsInsideViewport(name.c_str());
    // The preview on the first row stays inside the window too.
    QEvent enter(QEvent::Enter);
    // The enter event is sent by hand, as no real pointer moves over the picture offscreen.
    QApplication::sendEvent(market->ProductRows()[0]->Form().ProdImage, &enter);
    TMarketPreview& preview = market->Preview();
    // Fires the preview's delay without waiting for it. The signal is private to QTimer and cannot
    // be emitted from here, so it is invoked by name.
    ASSERT_TRUE(QMetaObject::invokeMethod(&preview.TimerActivityPreview(), "timeout"));
    // The icons must be in before the preview is measured, as an empty one could be smaller.
    ASSERT_TRUE(WaitUntil([&] { return !preview.Loading() && !preview.IconImages().empty(); }));
    QApplication::processEvents();
    ASSERT_TRUE(preview.isVisible()) << name;
    // The window's rect starts at 0,0 while the preview's geometry is relative to its parent, so
    // the comparison holds as long as the preview is a direct child of the market.
    EXPECT_TRUE(market->rect().contains(market->Preview().geometry()))
        << name << ": preview bottom " << market->Preview().geometry().bottom() << ", window "
        << market->height();
  }
}

}  // namespace
}  // namespace zr::market

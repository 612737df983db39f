// The market window: search by text, country, city and market day, the
// publications found with their product rows, the pager, the basket badge.
#pragma once

#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/windows/BusyState.h"
#include "market/market/MarketRequests.h"
#include "market/market/windows/MarketTimers.h"

class QVBoxLayout;

namespace Ui {
class TMarket;
}

namespace zr::core::windows {
class TFormButtons;
class TRebuiltRows;
}  // namespace zr::core::windows

namespace zr::market {

class TDataRepeaterPub;
class TDataRepeaterProd;
class TMarketAds;
class TMarketCounters;
class TMarketPlaces;
class TMarketSelection;
class TMarketPreview;
class TMarketSuggestions;

// What a direct purchase opens the buy window with.
struct TBuyTarget {
  qint64 PubProdID = 0;
  qint64 ProdID = 0;
  qint64 PubID = 0;
  qint64 SellerAccountID = 0;
  QDate MarketDay;
};

// The purchase-type answers.
enum class TPurchaseChoice { None = 0, Direct = 1, Basket = 2 };

// What the window asks of others; an empty entry takes the program's own
// (tests answer them).
struct TMarketHooks {
  core::home::TPictureLoader Pictures;  // the image service
  std::function<bool()> SignIn;         // the sign-in dialog
  std::function<TPurchaseChoice(const QDate& MarketDay)> PurchaseType;
  std::function<bool(const TBuyTarget& target)> BuyProduct;  // modal; true when bought
  std::function<void()> OpenBasket;
  std::function<QDate()> Today;
  TMarketTimers Timers;
};

class TMarket final : public QDialog {
  Q_OBJECT

 public:
  explicit TMarket(TMarketHooks hooks = {}, QWidget* parent = nullptr);
  ~TMarket() override;

  // Fills the empty entries; the purchase windows register theirs at start.
  static void SetDefaultHooks(TMarketHooks hooks);
  // The market whose "Search here only" every market's search reads; until
  // one is marked, each reads its own.
  static void MarkShared(TMarket& market);
  // Takes its preferred size, as much of it as `area` holds, centred there;
  // the window does so on the screen it is made on.
  void FitInto(const QRect& area);

  // "GO": a fresh search (first page, new pager).
  void ActionSearch();
  // A search with the window's criteria and block; nothing while one runs
  // or with an empty search box.
  void DisPlayPublishes2Threaded();
  // Puts the text into the search box, searches and shows the window
  // modally; the social page and its rows open it so.
  void SearchAndShow(const QString& text);
  // Opens the window on one publication link; nothing for PubID 0.
  bool LoadSpecificLink(qint64 PubID, const QString& ProdsList);
  // Drops the running search; true when there was one.
  bool TerminatedProcess();
  // Builds the result's rows, a slice per turn of the event loop so the
  // window keeps answering; busy until the last row stands.
  void DisPlayPublishes2(TMarketResult result);
  // Refreshes the basket badge; the basket runs it after every change.
  void ActionGetBasketCount();

  // Shows modally; Validated afterwards.
  bool ShowModalValidated();
  // Set when a direct purchase from the window went through.
  bool Validated() const { return validated_; }
  bool Busy() const;

  // The shared panels: the social page lends its notification panel and
  // takes the basket panel back when the market closes.
  QWidget* BasketPanel() const;
  QWidget* NotificationHost() const;
  // The overlay the publication viewer shows itself in.
  QWidget* LayoutForm() const;

  Ui::TMarket& Form() { return *ui_; }
  core::windows::TFormButtons& Pager() { return *pager_; }
  const std::vector<TDataRepeaterPub*>& PublicationRows() const { return publications_; }
  const TMarketHooks& Hooks() const { return hooks_; }
  // The "Sponsored" column.
  TMarketAds& Ads() { return *ads_; }
  // The "Most popular" strip and the search box's completions.
  TMarketSelection& Selection() { return *selection_; }
  TMarketSuggestions& Suggestions() { return *suggestions_; }
  // The country and city lists under their edits.
  TMarketPlaces& Places() { return *places_; }
  // The floating product preview with its gallery.
  TMarketPreview& Preview() { return *preview_; }

  // Product row actions.
  void BuyProdClick(TDataRepeaterProd& row);
  void DoInsertProductPendingPurchase(TDataRepeaterProd& row);
  // The publication viewer on the row's product; its counters reload when
  // the viewer was validated.
  void CommentsClick(TDataRepeaterProd& row);
  // Joins or leaves the product's fans.
  void FansAction(TDataRepeaterProd& row);
  // The product's fans.
  void FansList(TDataRepeaterProd& row);
  TMarketCounters& Counters() { return *counters_; }
  // The product rows of the shown display.
  std::vector<TDataRepeaterProd*> ProductRows() const;
  void SearchFor(const QString& text);
  // Closes the market and opens the seller's social page, once signed in.
  void OpenSellerPage(qint64 AccountID);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 public:
  // Closing destroys the rows and hides the pager.
  void done(int result) override;

 private:
  void ClearRows();
  void FitResultsWidth();
  void Searched(quint64 generation, std::optional<TMarketResult> result);
  void DisplayStep(quint64 display);
  // The publication's panel, shown without its rows.
  TDataRepeaterPub* BuildPublication(TMarketPublication publication, QVBoxLayout& slice);
  void ShowRow(TDataRepeaterProd& row);
  // A panel for the publications of one slice, after the others.
  QVBoxLayout* NewSlice();
  void ShowPager(const TMarketResult& result);
  void PageClicked();
  void LinkLoaded(std::optional<QString> search);
  void ShowBasketCount(int count);
  void BasketClicked();
  void PlaceLayoutForm();
  void PlaceAdsColumn();
  void TakeSharedPanels();
  void GiveBackSharedPanels();
  bool SignedIn();

  std::unique_ptr<Ui::TMarket> ui_;
  core::windows::TBusyState busy_;
  TMarketHooks hooks_;
  core::windows::TFormButtons* pager_;
  TMarketAds* ads_;
  TMarketSelection* selection_;
  TMarketPreview* preview_;
  TMarketSuggestions* suggestions_ = nullptr;
  TMarketCounters* counters_;
  TMarketPlaces* places_ = nullptr;
  core::windows::TRebuiltRows* rebuilt_ = nullptr;  // child of the results
  std::vector<TDataRepeaterPub*> publications_;
  std::vector<QWidget*> slices_;
  // The publications of the display still to build, and where they go.
  std::deque<TMarketPublication> pending_;
  TDataRepeaterPub* building_ = nullptr;  // the publication whose rows are under way
  int pendingRow_ = 0;
  QDate pendingDay_;
  // Raised by each display and by clearing: a slice of an older one stops.
  quint64 display_ = 0;
  int block_ = 0;
  qint64 totalRows_ = 0;
  // Raised by every search and by Cancel: an older search's reply is dropped.
  quint64 generation_ = 0;
  bool searching_ = false;
  QElapsedTimer searchTime_;
  bool validated_ = false;
};

}  // namespace zr::market

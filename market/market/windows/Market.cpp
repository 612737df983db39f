// Market window. The search task gets a copy of the criteria; a generation
// number drops the reply of a search that was cancelled or overtaken.
#include "market/market/windows/Market.h"

#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "apps/common/PagerReader.h"
#include "core/home/windows/AccountOpen.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/CardStrip.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/FormButtons.h"
#include "core/windows/LayoutTabOrder.h"
#include "core/windows/LentPanel.h"
#include "core/windows/RebuiltRows.h"
#include "core/windows/logic/DialogProvider.h"
#include "market/market/windows/DataRepeaterProd.h"
#include "market/market/windows/DataRepeaterPub.h"
#include "market/market/windows/MarketAds.h"
#include "market/market/windows/MarketCounters.h"
#include "market/market/windows/MarketPlaces.h"
#include "market/market/windows/MarketPreview.h"
#include "market/market/windows/MarketSelection.h"
#include "market/market/windows/MarketSuggestions.h"
#include "market/market/windows/OpenAdsLink.h"
#include "market/neighbours/ActorsList.h"
#include "market/neighbours/PublicationViewer.h"
#include "market/neighbours/SharedPanels.h"
#include "platform/clock/Clock.h"
#include "ui_Market.h"

namespace zr::market {
namespace {

// Runs market searches, builds the rows of each reply in short slices and carries out what is
// clicked in them. Searches meet in DisPlayPublishes2Threaded; the reply passes through
// DisPlayPublishes2 to DisplayStep, which builds with BuildPublication and ShowRow until nothing
// is pending. block_ holds the page asked for, generation_ tells a current reply from a stale one,
// and display_ does the same for queued slices. Sign-in, purchase, basket and pictures go through
// hooks, so a host can replace them. showEvent and done are a pair: what one starts or borrows,
// the other stops or gives back.
TMarketHooks& DefaultHooks() {
  static TMarketHooks hooks;
  return hooks;
}

// Sets an entry only while it is empty, so the first source to fill it wins.
template <class T>
void Fill(T& entry, const T& fallback) {
  if (!entry) entry = fallback;
}

// Takes each hook from the caller first, then from SetDefaultHooks, then from the built-in ones.
// PurchaseType, BuyProduct and OpenBasket have no built-in version and can stay empty, which is
// why their callers test them before the call.
TMarketHooks WithDefaults(TMarketHooks hooks) {
  const TMarketHooks& defaults = DefaultHooks();
  Fill(hooks.Pictures, defaults.Pictures);
  Fill(hooks.SignIn, defaults.SignIn);
  Fill(hooks.PurchaseType, defaults.PurchaseType);
  Fill(hooks.BuyProduct, defaults.BuyProduct);
  Fill(hooks.OpenBasket, defaults.OpenBasket);
  Fill(hooks.Today, defaults.Today);
  Fill(hooks.Pictures, core::home::ImageServicePictures());
  Fill(hooks.SignIn, std::function<bool()>([] {
         core::home::TAccountOpen dialog;
         return core::home::UserAuthentification(dialog);
       }));
  Fill(hooks.Today, std::function<QDate()>(&clock::Today));
  return hooks;
}

core::TSessionIdentity Identity() {
  return core::Login().Identity.Get();
}

QString BasketQuestion(const TDataRepeaterProd& row) {
  // A row made outside a display has index -1 and gets the general wording instead of its
  // designation.
  const QString head = row.CreationIndex() == -1
                           ? QStringLiteral("Product added to your basket. ")
                           : row.Designation() + QStringLiteral(" added to your basket. ");
  return head + QStringLiteral("\r\n\r\n\r\nDo you want to open basket?");
}

// A side column scrolls on its own: its rows never set the window's height.
QScrollArea* ColumnScroller(QWidget* column) {
  auto* scroller = new QScrollArea;
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setWidget(column);
  // Room for the scroll bar is added to the column's own width, so its appearance doesn't cut into
  // the rows: a column of 200 with a bar of 16 gives 216.
  scroller->setFixedWidth(column->minimumWidth() +
                          scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  return scroller;
}

// The shared market's "Search here only" rules every market's search.
QPointer<TMarket>& SharedMarket() {
  // The pointer clears itself when the shared window is destroyed; searches then fall back on
  // their own window's check box.
  static QPointer<TMarket> market;
  return market;
}

}  // namespace

TMarket::TMarket(TMarketHooks hooks, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TMarket>()),
      hooks_(WithDefaults(std::move(hooks))),
      pager_(new core::windows::TFormButtons(this)),
      ads_(new TMarketAds(hooks_.Pictures, hooks_.Timers, this)),
      selection_(new TMarketSelection(hooks_.Pictures, this)),
      preview_(new TMarketPreview(hooks_.Pictures, hooks_.Timers, this)),
      counters_(new TMarketCounters([this] { return ProductRows(); }, this)) {
  ui_->setupUi(this);
  // Needs the loading image, which exists only after setupUi.
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  core::windows::PrepareDialogWindow(this);
  ui_->LayoutPanelFooter->addWidget(pager_);
  pager_->hide();
  // Must come before TabFollowsLayout, which reads the layout this call rearranges.
  PlaceAdsColumn();
  // Rows come long after the form: Tab reads the window as laid out, the
  // results after the search row, each side column one stop.
  core::windows::TabFollowsLayout(this);
  core::windows::MakeCardStrip(selection_);
  core::windows::MakeCardStrip(ads_);
  rebuilt_ = new core::windows::TRebuiltRows(ui_->ScrollBoxContents);
  ui_->LayoutForm->hide();
  if (const QScreen* screen = this->screen()) FitInto(screen->availableGeometry());
  ui_->RoundRectBasket->hide();
  ui_->ImageLoading->hide();
  ui_->BLoadCancel->hide();
  ui_->EditMarketDay->setDisplayFormat(core::Login().FormatSettings.Get().ShortDateFormat);
  // Today can be called untested: WithDefaults falls back on the platform clock.
  ui_->EditMarketDay->setDate(hooks_.Today());
  connect(ui_->BSearch, &QPushButton::clicked, this, &TMarket::ActionSearch);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, this, &TMarket::ActionSearch);
  connect(ui_->BLoadCancel, &QPushButton::clicked, this, &TMarket::TerminatedProcess);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BMinimize, &QPushButton::clicked, this, [this] {
    if (const auto& relations = core::neighbours::Neighbours().Relations)
      relations->ApplyZRWindowStates(this, false);
  });
  connect(ui_->ImageBasket, &QPushButton::clicked, this, &TMarket::BasketClicked);
  connect(pager_, &core::windows::TFormButtons::clicked, this, &TMarket::PageClicked);
}

TMarket::~TMarket() = default;

// The strip stands left of the results, the ads column right of them.
void TMarket::PlaceAdsColumn() {
  QVBoxLayout* layout = ui_->LayoutTMarket;
  // The position is read before the results box leaves the layout, so the three columns can go in
  // exactly where it stood.
  const int index = layout->indexOf(ui_->ScrollBoxDetail);
  layout->removeWidget(ui_->ScrollBoxDetail);
  auto* columns = new QHBoxLayout;
  columns->addWidget(ColumnScroller(selection_));
  columns->addWidget(ui_->ScrollBoxDetail, 1);
  columns->addWidget(ColumnScroller(ads_));
  layout->insertLayout(index, columns, 1);
  connect(ads_, &TMarketAds::adsClicked, this,
          [this](const ads::TAdsLinkTarget& target) { OpenAdsLink(*this, target); });
  connect(selection_, &TMarketSelection::productClicked, this, [](const TSelectionProduct& p) {
    ads::TAdsLinkTarget target;
    target.Kind = ads::TAdsLinkTarget::TKind::Product;
    target.AccountID = p.AccountID;
    target.ItemID = p.ProdID;
    target.ItemPubID = p.PubID;
    target.ImageID = p.ProfileImageID;
    target.AlbumID = p.PubID;  // the viewer takes the publication there
    OpenProductInViewer(target);
  });
  // The function reads the country, city and option when it is called, so a suggestion follows the
  // fields as they are then, not as they were at construction.
  suggestions_ = new TMarketSuggestions(*ui_->EditSearch, *this, [this] {
    return TSuggestionAsk{ui_->EditCountry->text(),
                          ui_->EditCity->text(),
                          {},
                          ui_->CheckBoxSearchOption->isChecked()};
  });
  connect(suggestions_, &TMarketSuggestions::picked, this, &TMarket::ActionSearch);
  places_ = new TMarketPlaces(*ui_->EditCountry, *ui_->EditCity, *this);
}

// Centres the window at its preferred size, cut down to the area where that is smaller. An area of
// 1920 by 1040 at the origin gives 1280 by 900 at (320, 70); one of 1024 by 768 is filled.
void TMarket::FitInto(const QRect& area) {
  constexpr QSize kPreferred(1280, 900);
  QRect frame(QPoint(), kPreferred.boundedTo(area.size()));
  frame.moveCenter(area.center());
  setGeometry(frame);
}

// The results never get narrower than their widest row, so no row runs
// under the panel's right edge; the window widens instead.
void TMarket::FitResultsWidth() {
  QScrollArea* box = ui_->ScrollBoxDetail;
  // The viewport is narrower than the box by both frame edges and the vertical bar, so these are
  // added to what the contents need.
  const int needed = ui_->ScrollBoxContents->minimumSizeHint().width() + 2 * box->frameWidth() +
                     box->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The minimum only grows, so a later result with narrower rows doesn't make the window jump.
  if (needed > box->minimumWidth()) box->setMinimumWidth(needed);
}

void TMarket::MarkShared(TMarket& market) {
  SharedMarket() = &market;
}

void TMarket::SetDefaultHooks(TMarketHooks hooks) {
  DefaultHooks() = std::move(hooks);
}

bool TMarket::Busy() const {
  return busy_.Busy();
}

QWidget* TMarket::BasketPanel() const {
  return ui_->PanelZRBasket;
}

QWidget* TMarket::NotificationHost() const {
  return ui_->PanelNotification;
}

QWidget* TMarket::LayoutForm() const {
  return ui_->LayoutForm;
}

void TMarket::ActionSearch() {
  // Drops any page number left in block_, so the search starts over and the pager is rebuilt from
  // its reply.
  block_ = kFreshSearch;
  DisPlayPublishes2Threaded();
}

void TMarket::SearchFor(const QString& text) {
  ui_->EditSearch->setText(text);
  DisPlayPublishes2Threaded();
}

void TMarket::SearchAndShow(const QString& text) {
  ui_->EditSearch->setText(text);
  // Started before exec because exec returns only once the window is closed; the reply is shown
  // while it runs.
  ActionSearch();
  exec();
}

// Tells whether a direct purchase went through during this showing: showEvent clears validated_
// and BuyProdClick sets it.
bool TMarket::ShowModalValidated() {
  exec();
  return validated_;
}

void TMarket::DisPlayPublishes2Threaded() {
  suggestions_->Hide();
  // One search at a time. Busy also covers the building of rows, so a request made before the last
  // slice is ignored rather than queued.
  if (Busy() || ui_->EditSearch->text().isEmpty()) return;
  ui_->ScrollBoxDetail->verticalScrollBar()->setValue(0);
  ClearRows();
  ui_->BLoadCancel->show();
  busy_.Begin();
  searching_ = true;
  searchTime_.start();
  // The option comes from the shared market if one is marked, even when another market window does
  // the searching; the other criteria come from this window.
  const TMarket* shared = SharedMarket() ? SharedMarket().data() : this;
  TMarketSearch search{ui_->EditSearch->text(),
                       ui_->EditMarketDay->date(),
                       shared->ui_->CheckBoxSearchOption->isChecked(),
                       ui_->EditCountry->text(),
                       ui_->EditCity->text(),
                       Identity().UserID,
                       block_};
  const quint64 generation = ++generation_;
  core::StartRequestTask(
      this,
      [search](core::TServerObject& server) {
        return ReadMarketProducts(RequestMarketProducts(server, search));
      },
      [generation, block = search.Block](TMarket& window, std::optional<TMarketResult> result) {
        if (generation != window.generation_ || !result) return;
        window.ui_->BLoadCancel->hide();
        // Only a fresh search sets the total. Replies for later pages leave it, and the summary
        // goes on showing the first one.
        if (block == kFreshSearch) window.totalRows_ = result->TotalRows;
        window.DisPlayPublishes2(std::move(*result));
      },
      [generation](TMarket& window) {
        if (generation != window.generation_) return;
        window.searching_ = false;
        window.busy_.EndAll();
      });
}

// Gives up the running search and returns false when there is none. Raising generation_ makes both
// of its callbacks return early, so the button and the busy state they would have reset are reset
// here. Rows already being built are not stopped; ClearRows does that.
bool TMarket::TerminatedProcess() {
  if (!searching_) return false;
  searching_ = false;
  ++generation_;
  ui_->BLoadCancel->hide();
  busy_.EndAll();
  return true;
}

// Later, not at once: the row whose button started a reload is still
// handling its click.
void TMarket::ClearRows() {
  rebuilt_->Hold();
  // A DisplayStep still queued for the old rows finds another number and returns without touching
  // the new ones.
  ++display_;
  // An unfinished display still holds the busy state that its last slice would have ended. That
  // slice will not come now, so it is ended here.
  if (!pending_.empty() || building_) {
    pending_.clear();
    building_ = nullptr;
    busy_.EndAll();
  }
  for (auto it = publications_.rbegin(); it != publications_.rend(); ++it) {
    (*it)->hide();
    (*it)->deleteLater();
  }
  // Emptied at once although the widgets live on until the event loop deletes them, so ProductRows
  // doesn't hand out rows that are about to go.
  publications_.clear();
  for (QWidget* slice : slices_) {
    slice->hide();
    slice->deleteLater();
  }
  slices_.clear();
}

// Rebuilds the pager for a fresh search only. A first reply with 3 blocks shows it at page 1 of 3,
// one with a single block keeps it hidden, and a reply for page 2 leaves it as the user set it.
void TMarket::ShowPager(const TMarketResult& result) {
  if (block_ == kFreshSearch) {
    pager_->SetNBPage(0);
    pager_->hide();
    if (result.Blocks > 1) {
      pager_->SetNBPage(result.Blocks);
      pager_->SetPageIndex(1);
      pager_->show();
    }
  }
  pager_->SetDisplayText(MarketSummaryText(totalRows_, searchTime_.elapsed(), result.ServerDelay,
                                           pager_->PageIndex(), pager_->NBPages()));
  // Reset last, since the test above needs the block that was asked for. The next search is then a
  // fresh one unless a page is chosen first.
  block_ = kFreshSearch;
}

// Lists the rows built so far in display order; while slices are still pending, the later products
// are missing from it.
std::vector<TDataRepeaterProd*> TMarket::ProductRows() const {
  std::vector<TDataRepeaterProd*> rows;
  for (const TDataRepeaterPub* pub : publications_)
    rows.insert(rows.end(), pub->Products().begin(), pub->Products().end());
  return rows;
}

void TMarket::DisPlayPublishes2(TMarketResult result) {
  preview_->Forget();
  counters_->NewDisplay();
  ShowPager(result);
  // Comes before pending_ is filled, which it would empty, and before Begin, whose busy state it
  // could end. It also raises display_, so DisplayStep must be given the number after this call.
  ClearRows();
  pending_.assign(std::make_move_iterator(result.Publications.begin()),
                  std::make_move_iterator(result.Publications.end()));
  pendingRow_ = 0;
  // The day is fixed once for the whole display, so an edit between two slices can't give its rows
  // different days.
  pendingDay_ = ui_->EditMarketDay->date();
  busy_.Begin();
  DisplayStep(display_);
}

// A slice lasts about one frame; the first runs at once, so a small result
// stands as soon as its reply is handled. Each slice goes into a panel of
// its own: a new slice then lays out the slices, not every row before it.
void TMarket::DisplayStep(quint64 display) {
  constexpr qint64 kSliceMs = 16;
  if (display != display_) return;
  QElapsedTimer slice;
  slice.start();
  QVBoxLayout* layout = nullptr;
  // The time is checked between rows, never inside one, so a slow row can overrun the slice but is
  // always finished.
  while (slice.elapsed() < kSliceMs) {
    if (!building_) {
      if (pending_.empty()) break;
      // The panel is made only when a publication begins. A slice that just goes on with the last
      // one adds rows to that publication, in the panel it already has.
      if (!layout) layout = NewSlice();
      building_ = BuildPublication(std::move(pending_.front()), *layout);
      pending_.pop_front();
    }
    // The end of a publication takes a pass of its own: with two products, two passes build rows
    // and the third gets none and clears building_.
    if (TDataRepeaterProd* row = building_->BuildNextProduct())
      ShowRow(*row);
    else
      building_ = nullptr;
  }
  if (layout) {
    // Lays the slice out now, so that the width read below already counts its rows.
    layout->activate();
    // Rows share one make-up: the first slice tells the width they need.
    if (slices_.size() == 1) FitResultsWidth();
  }
  // Both must be empty: the last publication leaves pending_ before its rows are built. An empty
  // result ends here on the first step.
  if (pending_.empty() && !building_) {
    rebuilt_->Settled();
    return busy_.EndAll();
  }
  // Going back to the event loop lets painting and input in between slices. The display number
  // travels along, so a ClearRows in the meantime makes this call void.
  QTimer::singleShot(0, this, [this, display] { DisplayStep(display); });
}

QVBoxLayout* TMarket::NewSlice() {
  auto* panel = new QWidget(ui_->ScrollBoxContents);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(ui_->LayoutScrollBoxContents->spacing());
  // Goes in right after the slices already there, ahead of anything else in the layout: the third
  // panel gets index 2. Old panels waiting for deletion are thus pushed down, not mixed in.
  ui_->LayoutScrollBoxContents->insertWidget(int(slices_.size()), panel);
  slices_.push_back(panel);
  panel->setVisible(ui_->ScrollBoxContents->isVisible());
  return layout;
}

TDataRepeaterPub* TMarket::BuildPublication(TMarketPublication publication, QVBoxLayout& slice) {
  // Account, row count and identifier are read first because the publication is moved into its
  // widget below.
  const qint64 account = publication.AccountID;
  const int rows = int(publication.Products.size());
  const qint64 pubID = publication.PubID;
  auto* pub = new TDataRepeaterPub(std::move(publication), pendingRow_, pendingDay_, *this);
  slice.addWidget(pub);
  // Told apart from the product rows inside it, whose keys are product ids.
  core::windows::TRebuiltRows::SetRowKey(pub, QStringLiteral("publication %1").arg(pubID));
  rebuilt_->Built(pub);
  // Shown here, not from the queue: a slice's cost stays inside the slice.
  if (slice.parentWidget()->isVisible()) pub->show();
  publications_.push_back(pub);
  // Keeps row indexes running on across publications: with 3 and then 2 products, the first takes
  // 0 to 2 and the second 3 and 4.
  pendingRow_ += rows;
  hooks_.Pictures(pub->Form().AccountImage, {account, 1, 2, -1, true, false, 0});
  return pub;
}

void TMarket::ShowRow(TDataRepeaterProd& row) {
  core::windows::TRebuiltRows::SetRowKey(&row, row.Product().ProdID);
  rebuilt_->Built(&row);
  preview_->Watch(row);
  hooks_.Pictures(row.Form().ProdImage,
                  {row.Product().ProdID, 3, 1, row.Product().ProfileImageID, true, false, 0});
  counters_->Load(row);
}

void TMarket::PageClicked() {
  block_ = pager_->PageIndex();
  // Stands in until the reply arrives and ShowPager writes the full summary.
  pager_->SetDisplayText(apps::PagerText(block_, pager_->NBPages(), true));
  DisPlayPublishes2Threaded();
}

// Looks up the search text behind a publication link and passes it to LinkLoaded. Returns false,
// with nothing started, for publication 0. The edit is locked meanwhile, so typed text isn't
// overwritten by the answer.
bool TMarket::LoadSpecificLink(qint64 PubID, const QString& ProdsList) {
  if (PubID == 0) return false;
  busy_.Begin();
  ui_->EditSearch->setEnabled(false);
  core::StartRequestTask(
      this,
      [PubID, ProdsList](core::TServerObject& server) {
        return ReadSpecificLink(RequestSpecificLink(server, PubID, ProdsList));
      },
      [](TMarket& window, std::optional<QString> search) { window.LinkLoaded(std::move(search)); },
      [](TMarket& window) {
        window.busy_.EndAll();
        window.ui_->EditSearch->setEnabled(true);
      });
  // Blocks until the window is closed if it wasn't open yet; otherwise the call returns at once
  // and the answer comes later.
  if (!isVisible()) exec();
  return true;
}

void TMarket::LinkLoaded(std::optional<QString> search) {
  // With no answer the edit is emptied and no search starts.
  ui_->EditSearch->setText(search.value_or(QString()));
  if (search) DisPlayPublishes2Threaded();
}

bool TMarket::SignedIn() {
  return hooks_.SignIn();
}

void TMarket::BuyProdClick(TDataRepeaterProd& row) {
  // Checked before sign-in, so nobody is asked to log in for a product that can't be bought.
  if (row.OutOfStock()) {
    core::windows::DialogProvider()->ShowMessage(
        QStringLiteral("This product is out of stock, contact the seller..."),
        QStringLiteral("Alerte"), 0, 0, -1);
    return;
  }
  if (!SignedIn() || !hooks_.PurchaseType) return;
  // The row may go while a dialog runs; its values are taken now.
  QPointer<TDataRepeaterProd> guard(&row);
  const TMarketProduct product = row.Product();
  const QDate day = ui_->EditMarketDay->date();
  switch (hooks_.PurchaseType(day)) {
    case TPurchaseChoice::Direct:
      if (hooks_.BuyProduct && hooks_.BuyProduct({product.PubProdID, product.ProdID, product.PubID,
                                                  product.SellerAccountID, day})) {
        // Reloads the page in view, so a purchase made on page 2 of 3 comes back to page 2;
        // without several pages it is a fresh search.
        block_ = pager_->NBPages() > 1 ? pager_->PageIndex() : kFreshSearch;
        DisPlayPublishes2Threaded();
        validated_ = true;
      }
      break;
    case TPurchaseChoice::Basket:
      // The choice dialog may have outlived the row; then there is nothing left to insert from.
      if (guard) DoInsertProductPendingPurchase(*guard);
      break;
    case TPurchaseChoice::None:
      break;
  }
}

// Puts the product in the basket for the day the row was built with. The row's indicator stays on
// until the task has finished, and a second click in that time does nothing.
void TMarket::DoInsertProductPendingPurchase(TDataRepeaterProd& row) {
  if (row.Inserting()) return;
  row.SetInserting(true);
  const core::TSessionIdentity id = Identity();
  const TMarketProduct& p = row.Product();
  const TPendingInsert insert{id.AccountID, id.UserIDRoot, row.MarketDay(),  p.ProdID,
                              p.PubProdID,  p.PubID,       p.SellerAccountID};
  // The task belongs to the row, so the window is held by a pointer that turns null when it goes.
  QPointer<TMarket> market(this);
  core::StartRequestTask(
      &row,
      [insert](core::TServerObject& server) {
        return ReadInserted(RequestPendingInsert(server, insert));
      },
      [market](TDataRepeaterProd& row, bool inserted) {
        if (!inserted || !market) return;
        // Asked for before the question, so the count doesn't wait for the user's answer.
        market->ActionGetBasketCount();
        if (core::windows::DialogProvider()->SelectAction(BasketQuestion(row),
                                                          QStringLiteral("Alert"), 0))
          market->BasketClicked();
      },
      [](TDataRepeaterProd& row) { row.SetInserting(false); });
}

// Opens the product in the viewer for commenting. The counters are reloaded only if the viewer
// reports success and the row is still there.
void TMarket::CommentsClick(TDataRepeaterProd& row) {
  preview_->hide();
  if (!SignedIn()) return;
  const auto viewer = neighbours::PublicationViewer();
  if (!viewer) return;
  QPointer<TDataRepeaterProd> guard(&row);
  const TMarketProduct p = row.Product();
  neighbours::TViewerItem item;
  item.ItemID = p.ProdID;
  item.ItemPubID = p.PubID;
  item.ItemAccountID = p.SellerAccountID;
  item.ImageID = p.ProfileImageID;
  item.AlbumID = p.AlbumID;
  // The viewer may run modally while the display is replaced.
  if (viewer->CommentZRProduct(item) && guard) counters_->Load(*guard, 3);
}

void TMarket::FansAction(TDataRepeaterProd& row) {
  if (SignedIn()) counters_->ToggleFan(row);
}

void TMarket::FansList(TDataRepeaterProd& row) {
  if (!SignedIn()) return;
  preview_->hide();
  const auto actors = neighbours::ActorsList();
  if (!actors) return;
  const TMarketProduct& p = row.Product();
  neighbours::TActorsAsk ask;
  ask.ProdPubID = p.PubID;
  ask.ProdID = p.ProdID;
  ask.GroupID = p.AlbumID;
  ask.ImageID = p.ProfileImageID;
  actors->SocialActorsList(ask);
}

// Refreshes the basket's badge in the background. It leaves the busy state alone, so it can run
// beside a search, and a failed count keeps the number shown before.
void TMarket::ActionGetBasketCount() {
  core::StartRequestTask(
      this,
      [account = Identity().AccountID](core::TServerObject& server) {
        return ReadPendingCount(RequestPendingCount(server, account));
      },
      [](TMarket& window, std::optional<int> count) {
        if (count) window.ShowBasketCount(*count);
      },
      [](TMarket&) {});
}

void TMarket::ShowBasketCount(int count) {
  ui_->TextBasketCount->setText(QString::number(count));
  ui_->RoundRectBasket->setVisible(count > 0);
}

void TMarket::BasketClicked() {
  if (SignedIn() && hooks_.OpenBasket) hooks_.OpenBasket();
}

void TMarket::OpenSellerPage(qint64 AccountID) {
  if (!SignedIn()) return;
  // Closing first runs done, which returns the borrowed panels before the social page loads. The
  // clicked row survives this because ClearRows only schedules its deletion.
  reject();
  if (const auto& social = core::neighbours::Neighbours().Social) {
    core::neighbours::TSocialPageTarget target;
    target.AccountID = AccountID;
    social->LoadSocialPage(target);
  }
}

void TMarket::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  validated_ = false;
  ui_->ScrollBoxDetail->verticalScrollBar()->setValue(0);
  TakeSharedPanels();
  PlaceLayoutForm();
  ads_->Start();
  selection_->ActionLoadSelection();
}

// Tidies up on closing, whether accepted or rejected. The base call comes last, since it hides the
// window and lets exec return.
void TMarket::done(int result) {
  ads_->Stop();
  ClearRows();
  pager_->hide();
  GiveBackSharedPanels();
  QDialog::done(result);
}

namespace {

// Does nothing if either widget is missing, the host has no layout or the panel is already there,
// so repeated calls are harmless. Adding it to the layout also takes it from its former parent; a
// reparented widget is hidden, hence the show.
void MoveInto(QWidget* panel, QWidget* host) {
  if (!panel || !host || !host->layout() || panel->parentWidget() == host) return;
  host->layout()->addWidget(panel);
  panel->show();
}

}  // namespace

// The social page may hold the basket and the notification centre's panel
// in its header; the market shows both in its own while it is open.
void TMarket::TakeSharedPanels() {
  // The basket is the market's own: it comes back even with no neighbour.
  MoveInto(ui_->PanelZRBasket, ui_->PanelBasketSupport);
  const auto panels = neighbours::SharedPanels();
  if (!panels) return;
  // An invalid colour leaves the window's palette as it is.
  if (const QColor fill(panels->SocialFill()); fill.isValid()) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fill);
    setPalette(palette);
  }
  core::windows::LendPanel(panels->NotificationPanel(), ui_->PanelNotification);
}

void TMarket::GiveBackSharedPanels() {
  const auto panels = neighbours::SharedPanels();
  if (!panels) return;
  core::windows::ReturnPanel(panels->NotificationPanel(), this);
  // The basket moves to the social header only while that page is visible; otherwise it stays
  // here.
  if (panels->SocialPageVisible()) MoveInto(ui_->PanelZRBasket, panels->SocialBasketHost());
}

void TMarket::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceLayoutForm();
}

void TMarket::keyPressEvent(QKeyEvent* event) {
  // The first Escape only closes the form lying over the results; the next reaches QDialog, which
  // closes the window.
  if (event->key() == Qt::Key_Escape && ui_->LayoutForm->isVisible()) {
    ui_->LayoutForm->hide();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TMarket::PlaceLayoutForm() {
  // bottom() is the header's last row of pixels, hence the 1: a header 60 high at the top ends at
  // 59, and the form starts at 60. It is placed by hand, so each resize has to repeat this.
  const int top = ui_->PanelHeader->geometry().bottom() + 1;
  ui_->LayoutForm->setGeometry(0, top, width(), height() - top);
  ui_->LayoutForm->raise();
}

}  // namespace zr::market

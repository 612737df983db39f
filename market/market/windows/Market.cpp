// Market window. The search task gets a copy of the criteria; a generation
// number drops the reply of a search that was cancelled or overtaken.
#include "market/market/windows/Market.h"

#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>

#include "apps/common/PagerReader.h"
#include "apps/common/RequestTask.h"
#include "core/home/windows/AccountOpen.h"
#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/FormButtons.h"
#include "core/windows/logic/DialogProvider.h"
#include "market/market/windows/DataRepeaterProd.h"
#include "market/market/windows/DataRepeaterPub.h"
#include "market/market/windows/MarketAds.h"
#include "market/market/windows/MarketPlaces.h"
#include "market/market/windows/MarketPreview.h"
#include "market/market/windows/MarketSelection.h"
#include "market/market/windows/MarketSuggestions.h"
#include "market/market/windows/OpenAdsLink.h"
#include "ui_Market.h"

namespace zr::market {
namespace {

TMarketHooks& DefaultHooks() {
  static TMarketHooks hooks;
  return hooks;
}

template <class T>
void Fill(T& entry, const T& fallback) {
  if (!entry) entry = fallback;
}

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
  Fill(hooks.Today, std::function<QDate()>([] { return QDate::currentDate(); }));
  return hooks;
}

core::TSessionIdentity Identity() {
  return core::Login().Identity.Get();
}

QString BasketQuestion(const TDataRepeaterProd& row) {
  const QString head = row.CreationIndex() == -1
                           ? QStringLiteral("Product added to your basket. ")
                           : row.Designation() + QStringLiteral(" added to your basket. ");
  return head + QStringLiteral("\r\n\r\n\r\nDo you want to open basket?");
}

// The shared market's "Search here only" rules every market's search.
QPointer<TMarket>& SharedMarket() {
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
      preview_(new TMarketPreview(hooks_.Pictures, hooks_.Timers, this)) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  ui_->LayoutPanelFooter->addWidget(pager_);
  pager_->hide();
  PlaceAdsColumn();
  ui_->LayoutForm->hide();
  ui_->RoundRectBasket->hide();
  ui_->ImageLoading->hide();
  ui_->BLoadCancel->hide();
  ui_->EditMarketDay->setDisplayFormat(core::Login().FormatSettings.Get().ShortDateFormat);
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
  const int index = layout->indexOf(ui_->ScrollBoxDetail);
  layout->removeWidget(ui_->ScrollBoxDetail);
  auto* columns = new QHBoxLayout;
  columns->addWidget(selection_);
  columns->addWidget(ui_->ScrollBoxDetail, 1);
  columns->addWidget(ads_);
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
  suggestions_ = new TMarketSuggestions(*ui_->EditSearch, *this, [this] {
    return TSuggestionAsk{ui_->EditCountry->text(),
                          ui_->EditCity->text(),
                          {},
                          ui_->CheckBoxSearchOption->isChecked()};
  });
  connect(suggestions_, &TMarketSuggestions::picked, this, &TMarket::ActionSearch);
  places_ = new TMarketPlaces(*ui_->EditCountry, *ui_->EditCity, *this);
}

void TMarket::MarkShared(TMarket& market) {
  SharedMarket() = &market;
}

void TMarket::SetDefaultHooks(TMarketHooks hooks) {
  DefaultHooks() = std::move(hooks);
}

bool TMarket::Busy() const {
  return !ui_->ImageLoading->isHidden();
}

void TMarket::SetBusy(bool busy) {
  ui_->ImageLoading->setVisible(busy);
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
  block_ = kFreshSearch;
  DisPlayPublishes2Threaded();
}

void TMarket::SearchFor(const QString& text) {
  ui_->EditSearch->setText(text);
  DisPlayPublishes2Threaded();
}

void TMarket::SearchAndShow(const QString& text) {
  ui_->EditSearch->setText(text);
  ActionSearch();
  exec();
}

bool TMarket::ShowModalValidated() {
  exec();
  return validated_;
}

void TMarket::DisPlayPublishes2Threaded() {
  if (Busy() || ui_->EditSearch->text().isEmpty()) return;
  ui_->ScrollBoxDetail->verticalScrollBar()->setValue(0);
  ClearRows();
  ui_->BLoadCancel->show();
  SetBusy(true);
  searching_ = true;
  searchTime_.start();
  const TMarket* shared = SharedMarket() ? SharedMarket().data() : this;
  TMarketSearch search{ui_->EditSearch->text(),
                       ui_->EditMarketDay->date(),
                       shared->ui_->CheckBoxSearchOption->isChecked(),
                       ui_->EditCountry->text(),
                       ui_->EditCity->text(),
                       Identity().UserID,
                       block_};
  const quint64 generation = ++generation_;
  apps::StartRequestTask(
      this,
      [search](core::TServerObject& server) {
        return ReadMarketProducts(RequestMarketProducts(server, search));
      },
      [generation, block = search.Block](TMarket& window, std::optional<TMarketResult> result) {
        if (generation != window.generation_ || !result) return;
        window.ui_->BLoadCancel->hide();
        if (block == kFreshSearch) window.totalRows_ = result->TotalRows;
        window.DisPlayPublishes2(std::move(*result));
      },
      [generation](TMarket& window) {
        if (generation != window.generation_) return;
        window.searching_ = false;
        window.SetBusy(false);
      });
}

bool TMarket::TerminatedProcess() {
  if (!searching_) return false;
  searching_ = false;
  ++generation_;
  ui_->BLoadCancel->hide();
  SetBusy(false);
  return true;
}

// Later, not at once: the row whose button started a reload is still
// handling its click.
void TMarket::ClearRows() {
  for (auto it = publications_.rbegin(); it != publications_.rend(); ++it) {
    (*it)->hide();
    (*it)->deleteLater();
  }
  publications_.clear();
}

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
  block_ = kFreshSearch;
}

void TMarket::DisPlayPublishes2(TMarketResult result) {
  preview_->Forget();
  ShowPager(result);
  const QDate day = ui_->EditMarketDay->date();
  int row = 0;
  for (const TMarketPublication& publication : result.Publications) {
    auto* pub = new TDataRepeaterPub(publication, row, day, *this, ui_->ScrollBoxContents);
    ui_->LayoutScrollBoxContents->insertWidget(int(publications_.size()), pub);
    publications_.push_back(pub);
    row += int(publication.Products.size());
    hooks_.Pictures(pub->Form().AccountImage, {publication.AccountID, 1, 2, -1, true, false, 0});
    for (TDataRepeaterProd* product : pub->Products()) preview_->Watch(*product);
    for (TDataRepeaterProd* product : pub->Products())
      hooks_.Pictures(
          product->Form().ProdImage,
          {product->Product().ProdID, 3, 1, product->Product().ProfileImageID, true, false, 0});
  }
}

void TMarket::PageClicked() {
  block_ = pager_->PageIndex();
  pager_->SetDisplayText(apps::PagerText(block_, pager_->NBPages(), true));
  DisPlayPublishes2Threaded();
}

bool TMarket::LoadSpecificLink(qint64 PubID, const QString& ProdsList) {
  if (PubID == 0) return false;
  SetBusy(true);
  ui_->EditSearch->setEnabled(false);
  apps::StartRequestTask(
      this,
      [PubID, ProdsList](core::TServerObject& server) {
        return ReadSpecificLink(RequestSpecificLink(server, PubID, ProdsList));
      },
      [](TMarket& window, std::optional<QString> search) { window.LinkLoaded(std::move(search)); },
      [](TMarket& window) {
        window.SetBusy(false);
        window.ui_->EditSearch->setEnabled(true);
      });
  if (!isVisible()) exec();
  return true;
}

void TMarket::LinkLoaded(std::optional<QString> search) {
  ui_->EditSearch->setText(search.value_or(QString()));
  if (search) DisPlayPublishes2Threaded();
}

bool TMarket::SignedIn() {
  return hooks_.SignIn();
}

void TMarket::BuyProdClick(TDataRepeaterProd& row) {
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
        block_ = pager_->NBPages() > 1 ? pager_->PageIndex() : kFreshSearch;
        DisPlayPublishes2Threaded();
        validated_ = true;
      }
      break;
    case TPurchaseChoice::Basket:
      if (guard) DoInsertProductPendingPurchase(*guard);
      break;
    case TPurchaseChoice::None:
      break;
  }
}

void TMarket::DoInsertProductPendingPurchase(TDataRepeaterProd& row) {
  if (row.Inserting()) return;
  row.SetInserting(true);
  const core::TSessionIdentity id = Identity();
  const TMarketProduct& p = row.Product();
  const TPendingInsert insert{id.AccountID, id.UserIDRoot, row.MarketDay(),  p.ProdID,
                              p.PubProdID,  p.PubID,       p.SellerAccountID};
  QPointer<TMarket> market(this);
  apps::StartRequestTask(
      &row,
      [insert](core::TServerObject& server) {
        return ReadInserted(RequestPendingInsert(server, insert));
      },
      [market](TDataRepeaterProd& row, bool inserted) {
        if (!inserted || !market) return;
        market->ActionGetBasketCount();
        if (core::windows::DialogProvider()->SelectAction(BasketQuestion(row),
                                                          QStringLiteral("Alert"), 0))
          market->BasketClicked();
      },
      [](TDataRepeaterProd& row) { row.SetInserting(false); });
}

void TMarket::ActionGetBasketCount() {
  apps::StartRequestTask(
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
  PlaceLayoutForm();
  ads_->Start();
  selection_->ActionLoadSelection();
}

void TMarket::done(int result) {
  ads_->Stop();
  ClearRows();
  pager_->hide();
  QDialog::done(result);
}

void TMarket::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceLayoutForm();
}

void TMarket::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && ui_->LayoutForm->isVisible()) {
    ui_->LayoutForm->hide();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TMarket::PlaceLayoutForm() {
  const int top = ui_->PanelHeader->geometry().bottom() + 1;
  ui_->LayoutForm->setGeometry(0, top, width(), height() - top);
  ui_->LayoutForm->raise();
}

}  // namespace zr::market

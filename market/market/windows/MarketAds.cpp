// The market's sponsored-ad column.
#include "market/market/windows/MarketAds.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/RebuiltRows.h"
#include "market/ads/windows/DataRepeaterAds.h"

namespace zr::market {

using namespace ads;

// Shows a column of ads and runs two repeating timers: one fetches a new list, the other steps the
// pictures. A fetch runs as a request task; its list goes through DisPlayAds into the rotation,
// which says whether the rows are rebuilt and which pictures to ask for. The widgets in rows_ and
// the rotation's rows are matched by index, so they must change together. Both timers stand still
// during a load and start again when it ends on a visible column.
TMarketAds::TMarketAds(core::home::TPictureLoader pictures, TMarketTimers options, QWidget* parent)
    : QFrame(parent), pictures_(std::move(pictures)), options_(options) {
  setObjectName(QStringLiteral("PanelRight"));
  setFixedWidth(140);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  auto* header = new QLabel(QStringLiteral("Sponsored"), this);
  header->setObjectName(QStringLiteral("PanelAdsHeader"));
  header->setStyleSheet(QStringLiteral("font-weight: bold;"));
  layout->addWidget(header);
  indicator_ = new QLabel(QStringLiteral("Loading…"), this);
  indicator_->setObjectName(QStringLiteral("AniIndicatorLoadingAds"));
  indicator_->hide();
  layout->addWidget(indicator_);
  rowsLayout_ = new QVBoxLayout;
  rowsLayout_->setSpacing(8);
  layout->addLayout(rowsLayout_);
  layout->addStretch(1);
  rebuilt_ = new core::windows::TRebuiltRows(this);
  // AdsFirstLoadMs covers the first wait; LoadTimerFired then puts AdsReloadMs in its place for
  // the later ones.
  timerLoadAds_.setInterval(options_.AdsFirstLoadMs);
  timerAdsPhotosRotate_.setInterval(options_.AdsRotateMs);
  connect(&timerLoadAds_, &QTimer::timeout, this, &TMarketAds::LoadTimerFired);
  connect(&timerAdsPhotosRotate_, &QTimer::timeout, this, &TMarketAds::ActionLoadAdsPhotos);
}

TMarketAds::~TMarketAds() = default;

void TMarketAds::Start() {
  timerLoadAds_.start();
}

void TMarketAds::Stop() {
  timerLoadAds_.stop();
  timerAdsPhotosRotate_.stop();
}

void TMarketAds::LoadTimerFired() {
  // The timer repeats, so a tick on a hidden column is passed over and the next one tries again.
  if (!isVisible()) return;
  Stop();
  timerLoadAds_.setInterval(options_.AdsReloadMs);
  ActionGetAds();
}

void TMarketAds::ActionGetAds() {
  if (loading_) return;
  loading_ = true;
  Stop();
  indicator_->show();
  // Identity and rotation state are read here and captured by copy, so the task's work does not
  // touch the column.
  const core::TSessionIdentity id = core::Login().Identity.Get();
  const TAdsRequest request{id.AccountID, id.UserIDRoot, rotation_.DownloadedForRequest(),
                            kMarketAdsPlacement};
  core::StartRequestTask(
      this,
      [request](core::TServerObject& server) {
        return ReadSocialAds(RequestSocialAds(server, request));
      },
      [](TMarketAds& column, std::optional<std::vector<TSocialAd>> list) {
        if (list) column.DisPlayAds(std::move(*list));
      },
      [](TMarketAds& column) {
        column.loading_ = false;
        column.indicator_->hide();
        // A failed load keeps the cycle going; a display restarts it anyway.
        column.StartTimers();
      });
}

void TMarketAds::DisPlayAds(std::vector<TSocialAd> list) {
  const TAdsDisplay display = rotation_.Display(std::move(list));
  if (display.RowsReplaced) ReplaceRows();
  Load(display.Asks);
  StartTimers();
}

void TMarketAds::ReplaceRows() {
  rebuilt_->Hold();
  // deleteLater lets a row finish an event it may still be handling, while rows_ drops the
  // pointers at once.
  for (TDataRepeaterAds* row : rows_) row->deleteLater();
  rows_.clear();
  for (const TAdsRow& row : rotation_.Rows()) {
    auto* widget = new TDataRepeaterAds(row, this);
    connect(widget, &TDataRepeaterAds::clicked, this, &TMarketAds::adsClicked);
    core::windows::TRebuiltRows::SetRowKey(widget, row.Ad.AdsID);
    rowsLayout_->addWidget(widget);
    rows_.push_back(widget);
    rebuilt_->Built(widget);
  }
  rebuilt_->Settled();
}

void TMarketAds::ActionLoadAdsPhotos() {
  if (!isVisible()) return;
  // Stop and start give the next step a full AdsRotateMs, also after a direct call.
  timerAdsPhotosRotate_.stop();
  Load(rotation_.Step());
  timerAdsPhotosRotate_.start();
}

void TMarketAds::Load(const std::vector<TAdsPictureAsk>& asks) {
  // Each row takes over its rotation state before pictures are asked for. This needs at least as
  // many rotation rows as widgets.
  for (size_t i = 0; i < rows_.size(); ++i) rows_[i]->Follow(rotation_.Rows()[i]);
  for (const TAdsPictureAsk& ask : asks) {
    // An ask for a row outside the list is passed over: with 3 rows, -1 and 3 are both skipped.
    if (ask.Row < 0 || size_t(ask.Row) >= rows_.size()) continue;
    core::home::TPictureAsk picture;
    picture.ItemID = ask.ItemID;
    picture.ItemType = ask.ItemType;
    picture.ThumbNumber = kAdsThumbnail;
    picture.ImageID = ask.ImageID;
    picture.Placeholder = -1;
    pictures_(rows_[ask.Row]->Photo(), picture);
  }
}

void TMarketAds::StartTimers() {
  // A load that ends on a hidden column leaves both timers as ActionGetAds stopped them; Start
  // sets the load timer going again.
  if (!isVisible()) return;
  timerLoadAds_.start();
  timerAdsPhotosRotate_.start();
}

}  // namespace zr::market

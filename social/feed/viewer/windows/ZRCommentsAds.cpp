// The viewer's ads column: loaded 2 s after an opening and 12 s after each
// display while the viewer shows, each row cycling through its pictures.
#include <QLayout>

#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "market/ads/windows/DataRepeaterAds.h"
#include "platform/log/Log.h"
#include "social/feed/viewer/windows/ViewerCodes.h"
#include "social/feed/viewer/windows/ZRComments.h"
#include "ui_ZRComments.h"

namespace zr::social::feed::viewer {

// Fills the ads column through one request, one display and two timers. TimerLoadAdsTimer stops
// both timers and ActionGetAdsLeftExecute starts the request; AdsLoaded hands the reply to
// rotation_, has the row widgets rebuilt or refreshed, and starts the timers again. adsRows_ runs
// parallel to rotation_.Rows(), index by index, and a row widget already destroyed reads as null.
void TZRComments::TimerLoadAdsTimer() {
  if (!Shown()) return;
  TimerLoadAds.stop();
  TimerAdsPhotosRotate.stop();
  core::home::Swallowed([this] { ActionGetAdsLeftExecute(); });
  TimerLoadAds.setInterval(kNextAdsDelay);
}

void TZRComments::ActionGetAdsLeftExecute() {
  // One request at a time: a call made while the flag is up does nothing, and AdsLoaded lowers it
  // when ads arrive.
  if (adsLoading_) return;
  adsLoading_ = true;
  const core::TSessionIdentity id = core::Login().Identity.Get();
  const market::ads::TAdsRequest request =
      ViewerAdsRequest(id.AccountID, id.UserIDRoot, rotation_.DownloadedForRequest());
  core::StartRequestTask(
      this, [request](core::TServerObject& server) { return GetViewerAds(server, request); },
      [](TZRComments& viewer, std::optional<std::vector<market::ads::TSocialAd>> ads) {
        viewer.AdsLoaded(std::move(ads));
      });
}

void TZRComments::AdsLoaded(std::optional<std::vector<market::ads::TSocialAd>> ads) {
  if (!ads) return ActionMessage(kCodeFailure, kResultFailure, QString::number(kCodeAds), {});
  adsLoading_ = false;
  ui_->AniIndicatorAdsLeft->hide();
  core::home::Swallowed([&] { DisPlayAdsLeft(std::move(*ads)); });
  TimerLoadAds.start();
  TimerAdsPhotosRotate.start();
}

void TZRComments::DisPlayAdsLeft(std::vector<market::ads::TSocialAd> ads) {
  const market::ads::TAdsDisplay display = rotation_.Display(std::move(ads));
  // With the rows kept, the widgets stay and only their pictures are asked for anew.
  if (!display.RowsReplaced) return AskAdsPictures(display.Asks);
  // deleteLater leaves a row alive until control is back in the event loop, so a row whose click
  // is still being handled is not destroyed under it.
  for (const auto& row : adsRows_)
    if (row) row->deleteLater();
  adsRows_.clear();
  auto* column = qobject_cast<QVBoxLayout*>(ui_->ScrollBoxAdsLeftContents->layout());
  for (const market::ads::TAdsRow& row : rotation_.Rows()) {
    auto* widget = new market::ads::TDataRepeaterAdsLeft(row, ui_->ScrollBoxAdsLeftContents);
    connect(widget, &market::ads::TDataRepeaterAds::clicked, this,
            [this](const market::ads::TAdsLinkTarget& target) {
              core::home::Swallowed([&] {
                if (hooks_.OpenAd) hooks_.OpenAd(target);
              });
            });
    // Each row goes in just before the column's last item, which therefore stays at the bottom
    // while the rows keep their order.
    column->insertWidget(column->count() - 1, widget);
    adsRows_.emplace_back(widget);
  }
}

void TZRComments::ActionLoadAdsPhotosLeftExecute() {
  if (!Shown()) return;
  try {
    AskAdsPictures(rotation_.Step());
  } catch (const std::exception& error) {
    // The design's box could come every 2 s: the log takes it instead.
    log::Warn(QStringLiteral("social"), QStringLiteral("Viewer ads"),
              QStringLiteral("Error : ") + QString::fromUtf8(error.what()));
  }
}

void TZRComments::AskAdsPictures(const std::vector<market::ads::TAdsPictureAsk>& asks) {
  const auto& rows = rotation_.Rows();
  for (std::size_t i = 0; i < adsRows_.size() && i < rows.size(); ++i)
    if (adsRows_[i]) adsRows_[i]->Follow(rows[i]);
  for (const market::ads::TAdsPictureAsk& ask : asks) {
    // An ask may name a row that has no widget: with 3 rows, Row -1 or 3 is skipped.
    if (ask.Row < 0 || std::size_t(ask.Row) >= adsRows_.size()) continue;
    const auto& row = adsRows_[std::size_t(ask.Row)];
    if (row)
      AskPicture(row->Photo(), {ask.ItemID, ask.ItemType, market::ads::kAdsThumbnail, ask.ImageID,
                                false, false, -1});
  }
}

}  // namespace zr::social::feed::viewer

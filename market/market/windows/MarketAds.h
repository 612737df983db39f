// The market's "Sponsored" column: loads the ads 2 s after the window shows
// and then every 50 s, turns each ad's pictures every 10 s, and reports a
// click with what the ad links to.
#pragma once

#include <QFrame>
#include <QTimer>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "market/ads/AdsRotation.h"
#include "market/market/windows/MarketTimers.h"

class QLabel;
class QVBoxLayout;

namespace zr::core::windows {
class TRebuiltRows;
}

namespace zr::market {

namespace ads {
class TDataRepeaterAds;
struct TAdsLinkTarget;
}  // namespace ads

class TMarketAds final : public QFrame {
  Q_OBJECT

 public:
  TMarketAds(core::home::TPictureLoader pictures, TMarketTimers options = {},
             QWidget* parent = nullptr);
  ~TMarketAds() override;

  // The window's show and close.
  void Start();
  void Stop();

  // A load unless one runs.
  void ActionGetAds();
  // One rotation step while the column is visible.
  void ActionLoadAdsPhotos();

  QTimer& TimerLoadAds() { return timerLoadAds_; }
  QTimer& TimerAdsPhotosRotate() { return timerAdsPhotosRotate_; }
  const std::vector<ads::TDataRepeaterAds*>& Rows() const { return rows_; }
  const ads::TAdsRotation& Rotation() const { return rotation_; }
  bool Loading() const { return loading_; }

 signals:
  void adsClicked(const zr::market::ads::TAdsLinkTarget& target);

 private:
  void LoadTimerFired();
  void DisPlayAds(std::vector<ads::TSocialAd> list);
  void ReplaceRows();
  void Load(const std::vector<ads::TAdsPictureAsk>& asks);
  void StartTimers();

  core::home::TPictureLoader pictures_;
  TMarketTimers options_;
  ads::TAdsRotation rotation_;
  std::vector<ads::TDataRepeaterAds*> rows_;
  QVBoxLayout* rowsLayout_;
  core::windows::TRebuiltRows* rebuilt_;  // child of the column
  QLabel* indicator_;
  QTimer timerLoadAds_;
  QTimer timerAdsPhotosRotate_;
  bool loading_ = false;
};

}  // namespace zr::market

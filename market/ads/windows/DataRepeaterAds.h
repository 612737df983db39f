// One sponsored-ad row: the advertiser's name, the picture and the ad's
// text. A click only reports what the ad links to; the host opens it. The
// right-hand row is small and upright; the left-hand row is wide, its
// picture at the right.
#pragma once

#include <QFrame>
#include <memory>

#include "market/ads/AdsLinkTarget.h"

class QLabel;

namespace Ui {
class TDataRepeaterAds;
class TDataRepeaterAdsLeft;
}  // namespace Ui

namespace zr::market::ads {

class TDataRepeaterAds : public QFrame {
  Q_OBJECT

 public:
  TDataRepeaterAds(const TAdsRow& row, QWidget* parent = nullptr);
  ~TDataRepeaterAds() override;

  const TAdsRow& Row() const { return row_; }
  // The rotation moved: the picture shown and the next one.
  void Follow(const TAdsRow& row);
  QLabel* Photo() const { return photo_; }
  QLabel* TextAccountName() const { return accountName_; }
  QLabel* TextDescription() const { return description_; }
  // The right-hand row's form; none in a left-hand row.
  Ui::TDataRepeaterAds& Form() { return *ui_; }

 signals:
  void clicked(const zr::market::ads::TAdsLinkTarget& target);

 protected:
  struct TLeftLayout {};
  TDataRepeaterAds(const TAdsRow& row, TLeftLayout, QWidget* parent);

 private:
  void Fill();

  std::unique_ptr<Ui::TDataRepeaterAds> ui_;
  std::unique_ptr<Ui::TDataRepeaterAdsLeft> uiLeft_;
  QLabel* accountName_ = nullptr;
  QLabel* description_ = nullptr;
  QLabel* photo_ = nullptr;
  TAdsRow row_;
};

// The left-hand row: the same logic over the wide layout; the advertiser's
// name tells who it is on hover.
class TDataRepeaterAdsLeft final : public TDataRepeaterAds {
  Q_OBJECT

 public:
  TDataRepeaterAdsLeft(const TAdsRow& row, QWidget* parent = nullptr);
};

}  // namespace zr::market::ads

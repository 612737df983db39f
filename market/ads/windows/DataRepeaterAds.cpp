// The sponsored-ad rows.
#include "market/ads/windows/DataRepeaterAds.h"

#include "core/windows/OnClick.h"
#include "ui_DataRepeaterAds.h"
#include "ui_DataRepeaterAdsLeft.h"

namespace zr::market::ads {

TDataRepeaterAds::TDataRepeaterAds(const TAdsRow& row, QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::TDataRepeaterAds>()), row_(row) {
  ui_->setupUi(this);
  // These three pointers hide which layout was built, so Fill() and the accessors serve both. Each
  // constructor must set them before calling Fill(), and creates only its own form; the other form
  // pointer stays null.
  accountName_ = ui_->TextAccountName;
  description_ = ui_->TextDescription;
  photo_ = ui_->Photo;
  Fill();
}

TDataRepeaterAds::TDataRepeaterAds(const TAdsRow& row, TLeftLayout, QWidget* parent)
    : QFrame(parent), uiLeft_(std::make_unique<Ui::TDataRepeaterAdsLeft>()), row_(row) {
  uiLeft_->setupUi(this);
  accountName_ = uiLeft_->TextAccountName;
  description_ = uiLeft_->TextDescription;
  photo_ = uiLeft_->Photo;
  accountName_->setProperty("Tag", row.Ad.AdsAccountID);
  accountName_->setToolTip(row.Ad.AdsAccountName);
  Fill();
}

TDataRepeaterAds::~TDataRepeaterAds() = default;

// Runs once, from the constructor. An ad that is not Valid leaves its row hidden.
void TDataRepeaterAds::Fill() {
  accountName_->setText(row_.Ad.AdsAccountName);
  description_->setText(row_.Ad.Description);
  photo_->setProperty("Tag", row_.Ad.AdsAccountID);
  setVisible(row_.Ad.Valid);
  // Its texts and picture pass their clicks up: the row is one stop.
  core::windows::OnClick(this, [this] { emit clicked(AdsLinkTargetOf(row_)); });
}

// Only the two picture indices are taken over; the ad itself and its labels stay. The click
// handler reads row_ when clicked, so the target it reports is built from the indices set last.
void TDataRepeaterAds::Follow(const TAdsRow& row) {
  row_.AdsPhotosDisplayIndex = row.AdsPhotosDisplayIndex;
  row_.AdsPhotosDisplayIndexReal = row.AdsPhotosDisplayIndexReal;
}

TDataRepeaterAdsLeft::TDataRepeaterAdsLeft(const TAdsRow& row, QWidget* parent)
    : TDataRepeaterAds(row, TLeftLayout{}, parent) {}

}  // namespace zr::market::ads

// The sponsored-ad row.
#include "market/ads/windows/DataRepeaterAds.h"

#include <QMouseEvent>

#include "ui_DataRepeaterAds.h"

namespace zr::market::ads {

TDataRepeaterAds::TDataRepeaterAds(const TAdsRow& row, QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::TDataRepeaterAds>()), row_(row) {
  ui_->setupUi(this);
  ui_->TextAccountName->setText(row.Ad.AdsAccountName);
  ui_->TextDescription->setText(row.Ad.Description);
  ui_->Photo->setProperty("Tag", row.Ad.AdsAccountID);
  setVisible(row.Ad.Valid);
}

TDataRepeaterAds::~TDataRepeaterAds() = default;

void TDataRepeaterAds::Follow(const TAdsRow& row) {
  row_.AdsPhotosDisplayIndex = row.AdsPhotosDisplayIndex;
  row_.AdsPhotosDisplayIndexReal = row.AdsPhotosDisplayIndexReal;
}

QLabel* TDataRepeaterAds::Photo() const {
  return ui_->Photo;
}

void TDataRepeaterAds::mouseReleaseEvent(QMouseEvent* event) {
  QFrame::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked(AdsLinkTargetOf(row_));
}

}  // namespace zr::market::ads

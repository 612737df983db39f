// One sponsored-ad row: the advertiser's name, the picture and the ad's
// text. A click only reports what the ad links to; the host opens it.
#pragma once

#include <QFrame>
#include <memory>

#include "market/ads/AdsLinkTarget.h"

class QLabel;

namespace Ui {
class TDataRepeaterAds;
}

namespace zr::market::ads {

class TDataRepeaterAds final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeaterAds(const TAdsRow& row, QWidget* parent = nullptr);
  ~TDataRepeaterAds() override;

  const TAdsRow& Row() const { return row_; }
  // The rotation moved: the picture shown and the next one.
  void Follow(const TAdsRow& row);
  QLabel* Photo() const;
  Ui::TDataRepeaterAds& Form() { return *ui_; }

 signals:
  void clicked(const zr::market::ads::TAdsLinkTarget& target);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::unique_ptr<Ui::TDataRepeaterAds> ui_;
  TAdsRow row_;
};

}  // namespace zr::market::ads

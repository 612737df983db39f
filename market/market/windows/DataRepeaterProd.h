// One product row of the market: picture, designation, stock line with its
// dot, cost, identifier, "Buy" and the social counters' buttons.
#pragma once

#include <QDate>
#include <QFrame>
#include <memory>

#include "market/market/MarketRequests.h"

namespace Ui {
class TDataRepeaterProd;
}

namespace zr::market::neighbours {
class IImagesTags;
}

namespace zr::market {

class TMarket;

// The counters a row shows.
struct TRowCounters {
  qint64 FansCount = 0;
  qint64 CommentsCount = 0;
  qint64 YouAreFan = 0;
};

class TDataRepeaterProd final : public QFrame {
  Q_OBJECT

 public:
  // CreationIndex -1 for a row made outside a display.
  TDataRepeaterProd(const TMarketProduct& product, int CreationIndex, const QDate& MarketDay,
                    TMarket& ParentForm, QWidget* parent = nullptr);
  ~TDataRepeaterProd() override;

  const TMarketProduct& Product() const { return product_; }
  int CreationIndex() const { return creationIndex_; }
  const QDate& MarketDay() const { return marketDay_; }
  QString Designation() const { return product_.Designation; }
  // Stock managed and none left.
  bool OutOfStock() const;
  // The basket insertion's indicator doubles as its guard.
  bool Inserting() const;
  void SetInserting(bool inserting);
  Ui::TDataRepeaterProd& Form() { return *ui_; }

  const TRowCounters& Counters() const { return counters_; }
  void ShowCounters(const TRowCounters& counters);
  // "..." on the counters' buttons until the next answer.
  void ShowCountersPending();
  // The further photos' strip; none without photos or without the feed.
  neighbours::IImagesTags* PhotoStrip() const { return photoStrip_.get(); }

 private:
  void ShowStock();
  void ShowPhotoStrip();

  std::unique_ptr<Ui::TDataRepeaterProd> ui_;
  TMarketProduct product_;
  int creationIndex_;
  QDate marketDay_;
  TMarket& parentForm_;
  TRowCounters counters_;
  std::unique_ptr<neighbours::IImagesTags> photoStrip_;
};

}  // namespace zr::market

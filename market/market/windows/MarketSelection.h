// The market's "Most popular" strip: loaded on every show, one row per
// product with its picture and designation; a click reports the product.
#pragma once

#include <QFrame>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "market/market/SuggestionRequests.h"

class QLabel;
class QVBoxLayout;

namespace Ui {
class TDataRepeaterSelection;
}

namespace zr::market {

class TDataRepeaterSelection final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeaterSelection(const TSelectionProduct& product, int DisplayIndex,
                         QWidget* parent = nullptr);
  ~TDataRepeaterSelection() override;

  const TSelectionProduct& Product() const { return product_; }
  int DisplayIndex() const { return displayIndex_; }
  QLabel* Photo() const;
  Ui::TDataRepeaterSelection& Form() { return *ui_; }

 signals:
  void clicked(const zr::market::TSelectionProduct& product);

 private:
  std::unique_ptr<Ui::TDataRepeaterSelection> ui_;
  TSelectionProduct product_;
  int displayIndex_;
};

class TMarketSelection final : public QFrame {
  Q_OBJECT

 public:
  explicit TMarketSelection(core::home::TPictureLoader pictures, QWidget* parent = nullptr);

  // Drops the rows and loads the strip anew, unless a load runs.
  void ActionLoadSelection();
  bool Loading() const { return loading_; }
  const std::vector<TDataRepeaterSelection*>& Rows() const { return rows_; }

 signals:
  void productClicked(const zr::market::TSelectionProduct& product);

 private:
  void DisPlaySelection(std::vector<TSelectionProduct> products);

  core::home::TPictureLoader pictures_;
  std::vector<TDataRepeaterSelection*> rows_;
  QVBoxLayout* rowsLayout_;
  QLabel* indicator_;
  bool loading_ = false;
};

}  // namespace zr::market

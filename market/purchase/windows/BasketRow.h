// One pending purchase of the basket: the product, the seller's questions
// with the buyer's answers, its own "Buy" and "Remove".
#pragma once

#include <QFrame>
#include <memory>

#include "core/windows/BusyState.h"
#include "market/purchase/PurchaseRequests.h"

namespace Ui {
class TDataRepeater;
}

namespace zr::market {

class TDataRepeater final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeater(const TBasketRow& row, int DisplayIndex, QWidget* parent = nullptr);
  ~TDataRepeater() override;

  const TBasketRow& Row() const { return row_; }
  int DisplayIndex() const { return displayIndex_; }
  QString Answer1() const;
  QString Answer2() const;
  // A requirement shown and left empty: "[label] missing..."; else empty.
  QString MissingAnswer() const;
  // The row's own request guard.
  core::windows::TBusyState& BusyState() { return busy_; }
  void ShowMessage(const QString& text);
  // Taken out of the basket: hidden and left out of a save.
  bool Removed() const { return removed_; }
  void SetRemoved();
  // Bought: out of the basket too, but left in view with the purchase's
  // answer until the next load, so the buyer sees what became of it.
  void SetBought(const QString& message);
  Ui::TDataRepeater& Form() { return *ui_; }

 signals:
  void buyClicked();
  void removeClicked();
  // A click into an answer box, or an answer typed.
  void answerClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Ui::TDataRepeater> ui_;
  core::windows::TBusyState busy_;
  TBasketRow row_;
  int displayIndex_;
  bool removed_ = false;
  bool bought_ = false;
};

}  // namespace zr::market

// The basket: the account's pending purchases page by page, their answers
// saved together, each bought or removed on its own, the whole emptied.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/windows/BusyState.h"
#include "market/purchase/PurchaseRequests.h"

namespace Ui {
class TMarketBasket;
}

namespace zr::core::windows {
class TFormButtons;
}

namespace zr::market {

class TDataRepeater;

struct TMarketBasketHooks {
  core::home::TPictureLoader Pictures;  // the image service
  std::function<void()> BasketChanged;  // the market's badge refresh
};

class TMarketBasket final : public QDialog {
  Q_OBJECT

 public:
  explicit TMarketBasket(TMarketBasketHooks hooks = {}, QWidget* parent = nullptr);
  ~TMarketBasket() override;

  // Empties the search, loads the first page and shows the window modally
  // unless it shows already.
  bool LoadBasket();
  // Loads the page the window holds (the first page after any display).
  void ActionLoad();
  void ActionSave();
  void ActionRemoveAll();
  // Asks to save changed answers first.
  void done(int result) override;

  bool Busy() const;
  Ui::TMarketBasket& Form() { return *ui_; }
  core::windows::TFormButtons& Pager() { return *pager_; }
  const std::vector<TDataRepeater*>& Rows() const { return rows_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ClearRows();
  void Display(TBasketPage page);
  // "GO", and Enter in the search.
  void Search();
  void PageClicked();
  void LoadOperators();
  void RowBuy(TDataRepeater* row);
  void RowRemove(TDataRepeater* row);
  void RowRemoved(TDataRepeater& row);
  // The keyboard, on a row just bought, goes to the next row, else the list.
  void KeyboardPastBought(const TDataRepeater& row);
  void Changed();

  std::unique_ptr<Ui::TMarketBasket> ui_;
  core::windows::TBusyState busy_;
  TMarketBasketHooks hooks_;
  core::windows::TFormButtons* pager_;
  std::vector<TDataRepeater*> rows_;
  int block_ = -1;
  bool displaying_ = false;
};

}  // namespace zr::market

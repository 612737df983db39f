// The money movement lists as one window: a period, a currency, a paged grid
// of the list's columns, "Load", the busy indicator, "X" and the close
// switch, found in each list's form by their names; each load sends the
// list's request with the window's filters. A list adds its own filters and
// buttons.
#pragma once

#include <QDialog>

#include "core/windows/BusyState.h"
#include "wallet/money/MoneyLists.h"
#include "wallet/money/windows/MoneyOpeners.h"

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {

class TPeriodEdits;

// What one list sends and shows.
struct TMoneyList {
  const TListColumns& (*Columns)();
  core::RequestResult (*Request)(core::TServerObject&, const core::TSessionIdentity&,
                                 const TMoneyListFilter&);
};

class TMoneyListWindow : public QDialog {
  Q_OBJECT

 public:
  ~TMoneyListWindow() override;

  void SetOpeners(TMoneyOpeners openers) { openers_ = std::move(openers); }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }
  // One block's load (-1 a first load); the newest reply shows.
  void ActionLoad(int block);

 protected:
  TMoneyListWindow(TMoneyList list, QWidget* parent);

  // After the form's set-up; `daysBack`: the period's begin before today.
  void WireList(int daysBack);
  // The list's own filters; currency, period and block are set.
  virtual void AddFilters(TMoneyListFilter& f) const = 0;
  // Each showing, before the first load.
  virtual void Showing() {}
  void showEvent(QShowEvent* event) override;
  void SetPeriod(const QDate& begin, const QDate& end);

  TMoneyOpeners openers_;
  apps::TPagedGrid* grid_ = nullptr;

 private:
  template <class T>
  T* Part(const char* name) const;

  TMoneyList list_;
  TPeriodEdits* period_ = nullptr;
  core::windows::TBusyState busy_;
  // Raised by every load: only the latest reply is shown.
  quint64 generation_ = 0;
};

}  // namespace zr::wallet

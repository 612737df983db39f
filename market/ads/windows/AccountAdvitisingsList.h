// "Ads List": the account's advertisements, filtered and paged; opens one,
// or a new one, in the editor.
#pragma once

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

#include "core/windows/BusyState.h"

namespace Ui {
class TAccountAdvitisingsList;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {
class TPeriodEdits;
}

namespace zr::market::ads {

class TAccountAdvitisingsList final : public QDialog {
  Q_OBJECT

 public:
  // `LoadAdsInfos(AdsID)` opens the editor and tells whether it saved; empty
  // takes the shared editor.
  explicit TAccountAdvitisingsList(std::function<bool(qint64 AdsID)> LoadAdsInfos = {},
                                   QWidget* parent = nullptr);
  ~TAccountAdvitisingsList() override;

  // Loads, then shows modally unless already shown.
  void LoadAdsPage();
  void SetToday(const QDate& today);

  Ui::TAccountAdvitisingsList& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }
  void ActionLoad(int block);
  void ActionOpen(qint64 AdsID);

 private:
  std::unique_ptr<Ui::TAccountAdvitisingsList> ui_;
  std::function<bool(qint64)> loadAdsInfos_;
  apps::TPagedGrid* grid_;
  wallet::TPeriodEdits* period_;
  core::windows::TBusyState busy_;
};

}  // namespace zr::market::ads

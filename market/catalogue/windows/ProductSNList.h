// "Serial numbers": one product's serial numbers, page by page; rows added,
// corrected, deleted or imported here are sent together by "Save".
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "core/windows/BusyState.h"
#include "market/catalogue/SerialNumberList.h"

namespace Ui {
class TProductSNList;
}

namespace zr::apps {
class TPagerBinding;
}

namespace zr::market {

struct TSerialNumbersSaved;
struct TSerialNumbersLoad;

class TProductSNList final : public QDialog {
  Q_OBJECT

 public:
  explicit TProductSNList(QWidget* parent = nullptr);
  ~TProductSNList() override;

  // Starts the load and returns false; the first page to arrive shows the
  // window modally when it is not shown yet.
  bool LoadProductSN(qint64 ProdID, const QString& ProdName);

  Ui::TProductSNList& Form() { return *ui_; }
  const TSerialNumberList& Rows() const { return rows_; }
  bool Busy() const { return busy_.Busy(); }
  // How a first page shows the window; tests show it without blocking.
  std::function<void(TProductSNList&)> ShowModal = [](TProductSNList& w) { w.exec(); };

  void ActionInsert();
  void ActionCorrect(int row);
  void ActionDelete();
  void ActionCancel();
  void ActionReload();
  void ActionSave();
  void ActionImport();

 private:
  void Load(int block);
  void Loaded(const std::optional<TSerialNumbersLoad>& load);
  void Saved(const std::optional<TSerialNumbersSaved>& saved);
  void ShowRows();
  void PickExpiry();

  std::unique_ptr<Ui::TProductSNList> ui_;
  core::windows::TBusyState busy_;
  apps::TPagerBinding* pager_ = nullptr;
  TSerialNumberList rows_;
  qint64 prodID_ = 0;
};

}  // namespace zr::market

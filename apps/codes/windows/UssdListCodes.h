// "My Access Codes": the account's access codes by service type, paged;
// buying and renewing go through the service activation.
#pragma once

#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"

namespace Ui {
class TUssdListCodes;
}

namespace zr::apps {

class TPagedGrid;
struct TOperationReply;

class TUssdListCodes final : public QDialog {
  Q_OBJECT

 public:
  explicit TUssdListCodes(QWidget* parent = nullptr);
  ~TUssdListCodes() override;

  Ui::TUssdListCodes& Form() { return *ui_; }
  TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }

  void ActionLoad(int block);
  void Add();
  void Edit();
  void Delete();

 protected:
  // Every showing empties the grid and loads the first block.
  void showEvent(QShowEvent* event) override;

 private:
  void Deleted(const TOperationReply& reply);

  std::unique_ptr<Ui::TUssdListCodes> ui_;
  core::windows::TBusyState busy_;
  TPagedGrid* grid_;
};

// The shared window, made on first use, shown modally.
void ShowUssdListCodes();

}  // namespace zr::apps

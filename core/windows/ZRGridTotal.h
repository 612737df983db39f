// The read-only window listing one total per column of a data grid.
#pragma once

#include <QDialog>
#include <memory>

#include "core/windows/logic/DialogProvider.h"

class QTableWidget;

namespace Ui {
class TZRGridTotal;
}

namespace zr::core::windows {

class TZRGridTotal final : public QDialog {
  Q_OBJECT

 public:
  explicit TZRGridTotal(QWidget* parent = nullptr);
  ~TZRGridTotal() override;

  // The caption and the rows; the first row gives the column headings.
  void SetTotals(const TGridTotals& totals);
  QTableWidget* Grid() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TZRGridTotal> ui_;
};

}  // namespace zr::core::windows

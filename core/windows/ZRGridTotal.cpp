// Column-totals window.
#include "core/windows/ZRGridTotal.h"

#include "ui_ZRGridTotal.h"

namespace zr::core::windows {

TZRGridTotal::TZRGridTotal(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TZRGridTotal>()) {
  ui_->setupUi(this);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here because unique_ptr needs the complete Ui::TZRGridTotal to delete it, and the header
// only declares that class.
TZRGridTotal::~TZRGridTotal() = default;

QTableWidget* TZRGridTotal::Grid() const {
  return ui_->StringGridListTotal;
}

void TZRGridTotal::SetTotals(const TGridTotals& totals) {
  setWindowTitle(totals.Caption);
  QTableWidget* grid = ui_->StringGridListTotal;
  // Removes the cells of an earlier call but keeps the headings, which are replaced only when
  // there are rows.
  grid->clearContents();
  // The first row is the heading: four rows give three lines in the grid. The empty case is taken
  // apart so that the count is 0 and not -1.
  const int dataRows = totals.Rows.empty() ? 0 : static_cast<int>(totals.Rows.size()) - 1;
  grid->setRowCount(dataRows);
  if (!totals.Rows.empty())
    grid->setHorizontalHeaderLabels({totals.Rows.front().Column, totals.Rows.front().Total});
  for (int row = 0; row < dataRows; ++row) {
    const TGridTotalRow& line = totals.Rows[row + 1];
    // The grid takes ownership of the items.
    grid->setItem(row, 0, new QTableWidgetItem(line.Column));
    auto* total = new QTableWidgetItem(line.Total);
    total->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->setItem(row, 1, total);
  }
}

void TZRGridTotal::showEvent(QShowEvent* event) {
  // The totals grid offers no totals of its own.
  ui_->StringGridListTotal->setContextMenuPolicy(Qt::NoContextMenu);
  QDialog::showEvent(event);
  // No cell is left current when the window comes up, and the focus goes to the close button
  // instead of the grid.
  ui_->StringGridListTotal->setCurrentCell(-1, -1);
  ui_->BClose->setFocus();
}

}  // namespace zr::core::windows

// Paged grid of the list windows.
#include "apps/common/windows/PagedGrid.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTableView>

#include "apps/common/windows/PagerBinding.h"
#include "apps/common/windows/RowOpen.h"
#include "core/windows/FormButtons.h"
#include "core/windows/WindowGeometry.h"

namespace zr::apps {

// Joins a table view, its row model and a pager bar into one paged grid. A load runs in two
// halves: FirstLoad, ReloadPage or a page click makes the binding call Load with a block, and the
// window later hands the reply to Show, which replaces the rows and then updates the pager. The
// bar must be made before the binding, which connects to it while being built, so the order of the
// members matters.
TPagedGrid::TPagedGrid(QTableView* view, QBoxLayout* pagerPlace, QStringList headers,
                       std::function<void(int)> Load, QObject* parent)
    : QObject(parent),
      view_(view),
      model_(new TGridModel(std::move(headers), this)),
      pager_(new core::windows::TFormButtons(view->parentWidget())),
      binding_(new TPagerBinding(pager_, std::move(Load), this)) {
  view_->setModel(model_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->horizontalHeader()->setStretchLastSection(true);
  core::windows::FitSectionsToHeaders(view_);
  pagerPlace->addWidget(pager_);
  pager_->hide();
  OnRowOpen(view_, [this](int) {
    // The current row may be unselected; Enter or a double click then opens nothing.
    if (CurrentRow() >= 0) emit rowDoubleClicked();
  });
}

void TPagedGrid::FirstLoad() {
  binding_->FirstLoad();
}

void TPagedGrid::ReloadPage() {
  binding_->ReloadPage();
}

int TPagedGrid::Block() const {
  return binding_->Block();
}

void TPagedGrid::Show(std::vector<TGridRow> rows, int pages) {
  ShowRows(std::move(rows));
  binding_->ApplyReply(pages);
}

void TPagedGrid::ShowRows(std::vector<TGridRow> rows) {
  model_->SetRows(std::move(rows));
}

void TPagedGrid::Reset() {
  model_->SetRows({});
  pager_->hide();
}

int TPagedGrid::CurrentRow() const {
  const QModelIndex current = view_->currentIndex();
  // Qt keeps the current index apart from the selection, so a row whose selection was cleared
  // counts as not chosen.
  if (!current.isValid() || !view_->selectionModel()->isRowSelected(current.row())) return -1;
  return current.row();
}

QString TPagedGrid::CurrentKey() const {
  return model_->Key(CurrentRow());
}

void TPagedGrid::SelectRow(int row) {
  view_->selectRow(row);
}

}  // namespace zr::apps

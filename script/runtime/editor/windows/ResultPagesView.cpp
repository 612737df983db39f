// Grids of the result tabs, rebuilt from the pages' data when a built-in changes them.
#include "script/runtime/editor/windows/ResultPagesView.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>

namespace zr::runtime::editor {
namespace {

// Rebuilds the whole grid from the tab's data. The header count sets the width: with 3 headers, a
// row of 5 cells shows its first 3, and a row of 1 leaves two cells empty.
void FillGrid(QTableWidget& grid, const TResultTab& tab) {
  const int columns = int(tab.headers.size());
  grid.clear();
  // The counts come before labels and items, because the grid only accepts those for columns and
  // rows it already has.
  grid.setColumnCount(columns);
  grid.setRowCount(int(tab.rows.size()));
  grid.setHorizontalHeaderLabels(tab.headers);
  for (int r = 0; r < int(tab.rows.size()); ++r) {
    const QStringList& row = tab.rows[r];
    for (int c = 0; c < std::min(columns, int(row.size())); ++c) {
      grid.setItem(r, c, new QTableWidgetItem(row[c]));
    }
  }
}

// Made without a parent; the tab control takes ownership when ShowTab adds it.
QTableWidget* NewGrid() {
  auto* grid = new QTableWidget;
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->setVisible(false);
  grid->horizontalHeader()->setDefaultSectionSize(120);
  return grid;
}

}  // namespace

// The observer captures this view, so the pages must outlive it: the destructor still calls them
// to remove the observer.
TResultPagesView::TResultPagesView(TResultPages& pages, QTabWidget* sql, QTabWidget* arrays,
                                   QTabWidget* json)
    : pages_(pages), sql_(sql), arrays_(arrays), json_(json) {
  pages_.SetObserver(
      [this](TResultPage page, int tab, bool activate) { Update(page, tab, activate); });
}

TResultPagesView::~TResultPagesView() {
  *alive_ = false;
  // The alive flag stops a flush that is already queued, and dropping the observer stops new calls
  // from the pages.
  pages_.SetObserver({});
}

QTabWidget* TResultPagesView::Control(TResultPage page) const {
  switch (page) {
    case TResultPage::Queries:
      return sql_;
    case TResultPage::Arrays:
      return arrays_;
    case TResultPage::Json:
      break;
  }
  return json_;
}

// A tab of 0 or more is only noted and drawn later, while a negative one empties the page at once.
// As the notes are sets, 500 changes to one tab cost one redraw.
void TResultPagesView::Update(TResultPage page, int tab, bool activate) {
  if (tab >= 0) {
    dirty_.insert({page, tab});
    if (activate) activate_.insert({page, tab});
    if (!flushQueued_ && Control(page)) {
      flushQueued_ = true;
      QTimer::singleShot(0, Control(page), [this, alive = alive_] {
        if (*alive) Flush();
      });
    }
    return;
  }
  // Notes for the emptied page are dropped, or the next flush would act on tabs noted before the
  // clearing.
  std::erase_if(dirty_, [page](const auto& entry) { return entry.first == page; });
  std::erase_if(activate_, [page](const auto& entry) { return entry.first == page; });
  QTabWidget* control = Control(page);
  if (!control) return;
  while (control->count() > 0) {
    QWidget* sheet = control->widget(0);
    control->removeTab(0);
    delete sheet;
  }
}

void TResultPagesView::Flush() {
  flushQueued_ = false;
  for (const auto& [page, tab] : dirty_) ShowTab(page, tab);
  // Activation comes after the drawing, since ShowTab may only just have added the tab.
  for (const auto& [page, tab] : activate_) {
    if (QTabWidget* control = Control(page); control && tab < control->count()) {
      control->setCurrentIndex(tab);
    }
  }
  dirty_.clear();
  activate_.clear();
}

// Adds empty grids until the tab exists, so tab 2 on a control with one grid adds two. A tab the
// pages no longer hold is skipped.
void TResultPagesView::ShowTab(TResultPage page, int tab) {
  QTabWidget* control = Control(page);
  const auto& tabs = pages_.Tabs(page);
  if (!control || tab >= int(tabs.size())) return;
  while (control->count() <= tab) control->addTab(NewGrid(), QString());
  auto* grid = qobject_cast<QTableWidget*>(control->widget(tab));
  if (!grid) return;
  FillGrid(*grid, tabs[tab]);
  control->setTabText(tab, tabs[tab].caption);
}

}  // namespace zr::runtime::editor

// Grids of the result tabs, rebuilt from the pages' data when a built-in changes them.
#include "script/runtime/editor/windows/ResultPagesView.h"

#include <QHeaderView>
#include <QTableWidget>

namespace zr::runtime::editor {
namespace {

void FillGrid(QTableWidget& grid, const TResultTab& tab) {
  const int columns = tab.rows.empty() ? 0 : int(tab.rows.front().size());
  grid.clear();
  grid.setColumnCount(columns);
  grid.setRowCount(std::max(0, int(tab.rows.size()) - 1));
  if (!tab.rows.empty()) grid.setHorizontalHeaderLabels(tab.rows.front());
  for (int r = 1; r < int(tab.rows.size()); ++r) {
    const QStringList& row = tab.rows[r];
    for (int c = 0; c < std::min(columns, int(row.size())); ++c) {
      grid.setItem(r - 1, c, new QTableWidgetItem(row[c]));
    }
  }
}

QTableWidget* NewGrid() {
  auto* grid = new QTableWidget;
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->setVisible(false);
  grid->horizontalHeader()->setDefaultSectionSize(120);
  return grid;
}

}  // namespace

TResultPagesView::TResultPagesView(TResultPages& pages, QTabWidget* sql, QTabWidget* arrays,
                                   QTabWidget* json)
    : pages_(pages), sql_(sql), arrays_(arrays), json_(json) {
  pages_.SetObserver(
      [this](TResultPage page, int tab, bool activate) { Update(page, tab, activate); });
}

TResultPagesView::~TResultPagesView() {
  pages_.SetObserver({});
}

QTabWidget* TResultPagesView::Control(TResultPage page) const {
  switch (page) {
    case TResultPage::Sql:
      return sql_;
    case TResultPage::Arrays:
      return arrays_;
    case TResultPage::Json:
      break;
  }
  return json_;
}

void TResultPagesView::Update(TResultPage page, int tab, bool activate) {
  QTabWidget* control = Control(page);
  if (!control) return;
  if (tab < 0) {
    while (control->count() > 0) {
      QWidget* sheet = control->widget(0);
      control->removeTab(0);
      delete sheet;
    }
    return;
  }
  ShowTab(page, tab, activate);
}

void TResultPagesView::ShowTab(TResultPage page, int tab, bool activate) {
  QTabWidget* control = Control(page);
  const auto& tabs = pages_.Tabs(page);
  if (tab >= int(tabs.size())) return;
  while (control->count() <= tab) control->addTab(NewGrid(), QString());
  auto* grid = qobject_cast<QTableWidget*>(control->widget(tab));
  if (!grid) return;
  FillGrid(*grid, tabs[tab]);
  control->setTabText(tab, tabs[tab].caption);
  if (activate) control->setCurrentIndex(tab);
}

}  // namespace zr::runtime::editor

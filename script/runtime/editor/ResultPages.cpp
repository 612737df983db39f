// Tabs, rows and cells of the editor's result pages.
#include "script/runtime/editor/ResultPages.h"

namespace zr::runtime::editor {

// Holds the result tabs of three pages as plain data and tells an observer about changes. A tab is
// addressed by page and index; most changing methods go through Tab(), which turns a bad index
// into null so that the call does nothing. Changed is called once the data is in place, so an
// observer that reads back sees the new state. Rows are kept as wide as the headers. This method
// borrows Page() through a cast and only reads.
const std::vector<TResultTab>& TResultPages::Tabs(TResultPage page) const {
  return const_cast<TResultPages*>(this)->Page(page);
}

std::vector<TResultTab>& TResultPages::Page(TResultPage page) {
  switch (page) {
    case TResultPage::Arrays:
      return arrays_;
    case TResultPage::Json:
      return json_;
    case TResultPage::Queries:
      break;
  }
  return queries_;
}

// The pointer leads into the page's vector, so it must not be kept across AddTab or ClearAll.
TResultTab* TResultPages::Tab(TResultPage page, int tab) {
  std::vector<TResultTab>& tabs = Page(page);
  return tab >= 0 && tab < int(tabs.size()) ? &tabs[tab] : nullptr;
}

// A tab of -1 stands for the whole page, as ClearAll uses it.
void TResultPages::Changed(TResultPage page, int tab, bool activate) {
  if (observer_) observer_(page, tab, activate);
}

void TResultPages::ClearAll() {
  for (TResultPage page : {TResultPage::Json, TResultPage::Arrays, TResultPage::Queries}) {
    Page(page).clear();
    Changed(page, -1, false);
  }
}

int TResultPages::FindTab(TResultPage page, const QString& key) const {
  const auto& tabs = Tabs(page);
  for (int i = 0; i < int(tabs.size()); ++i) {
    if (tabs[i].key == key) return i;
  }
  return -1;
}

// The key also serves as the first caption. Equal keys are not merged and FindTab returns only the
// first, so look the key up before adding.
int TResultPages::AddTab(TResultPage page, const QString& key, const QStringList& headers) {
  Page(page).push_back({key, key, headers, {}});
  const int tab = int(Page(page).size()) - 1;
  Changed(page, tab, false);
  return tab;
}

int TResultPages::RowCount(TResultPage page, int tab) const {
  const auto& tabs = Tabs(page);
  return tab >= 0 && tab < int(tabs.size()) ? int(tabs[tab].rows.size()) : 0;
}

int TResultPages::ColumnCount(TResultPage page, int tab) const {
  const auto& tabs = Tabs(page);
  return tab >= 0 && tab < int(tabs.size()) ? int(tabs[tab].headers.size()) : 0;
}

void TResultPages::SetRowCount(TResultPage page, int tab, int rows) {
  TResultTab* t = Tab(page, tab);
  if (!t || rows < 0) return;
  // Growing appends rows with one empty cell per header; shrinking drops rows from the end.
  t->rows.resize(size_t(rows), QStringList(t->headers.size()));
  Changed(page, tab, false);
}

void TResultPages::SetHeaders(TResultPage page, int tab, const QStringList& headers) {
  TResultTab* t = Tab(page, tab);
  if (!t) return;
  t->headers = headers;
  // Keeps every row as wide as the headers, which SetCell relies on. Going from three headers to
  // two drops each third cell; going to four adds an empty one.
  for (QStringList& row : t->rows) row.resize(headers.size());
  Changed(page, tab, false);
}

void TResultPages::SetCell(TResultPage page, int tab, int column, int row, const QString& text) {
  TResultTab* t = Tab(page, tab);
  if (!t || row < 0 || row >= int(t->rows.size())) return;
  if (column < 0 || column >= int(t->headers.size())) return;
  t->rows[size_t(row)][column] = text;
  Changed(page, tab, false);
}

QString TResultPages::Cell(TResultPage page, int tab, int column, int row) const {
  const auto& tabs = Tabs(page);
  if (tab < 0 || tab >= int(tabs.size()) || row < 0 || row >= int(tabs[tab].rows.size()))
    return QString();
  // value() gives an empty string for a column outside the row.
  return tabs[tab].rows[size_t(row)].value(column);
}

int TResultPages::CurrentRow(TResultPage page, int tab) const {
  const auto& tabs = Tabs(page);
  return tab >= 0 && tab < int(tabs.size()) ? tabs[tab].currentRow : -1;
}

// Not shown in the grid: no change is told.
void TResultPages::SetCurrentRow(TResultPage page, int tab, int row) {
  // The row is stored as given, so a reader of CurrentRow has to compare it with RowCount.
  if (TResultTab* t = Tab(page, tab)) t->currentRow = row;
}

void TResultPages::DeleteRow(TResultPage page, int tab, int row) {
  TResultTab* t = Tab(page, tab);
  if (!t || row < 0 || row >= int(t->rows.size())) return;
  // Rows below move up by one, so delete several from the highest number down.
  t->rows.erase(t->rows.begin() + row);
  Changed(page, tab, false);
}

void TResultPages::SetCaption(TResultPage page, int tab, const QString& caption) {
  TResultTab* t = Tab(page, tab);
  if (!t) return;
  t->caption = caption;
  Changed(page, tab, false);
}

void TResultPages::Activate(TResultPage page, int tab) {
  // No data changes here; this is the one call that asks the observer to bring a tab forward.
  if (Tab(page, tab)) Changed(page, tab, true);
}

}  // namespace zr::runtime::editor

// Tabs and rows of the editor's result pages, with the captions and row limit the built-ins keep.
#include "script/runtime/editor/ResultPages.h"

namespace zr::runtime::editor {
namespace {

QString GridKey(const QString& name) {
  return u'[' + name + u']';
}

QStringList GridHeader(int columns) {
  QStringList header;
  for (int c = 0; c < columns; ++c) header.append(QStringLiteral("Col%1").arg(c));
  return header;
}

void SetCell(QStringList& row, int column, const QString& value) {
  if (column < 0) return;
  while (row.size() <= column) row.append(QString());
  row[column] = value;
}

}  // namespace

const std::vector<TResultTab>& TResultPages::Tabs(TResultPage page) const {
  return const_cast<TResultPages*>(this)->Page(page);
}

std::vector<TResultTab>& TResultPages::Page(TResultPage page) {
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

int TResultPages::Find(TResultPage page, const QString& key) const {
  const auto& tabs = Tabs(page);
  for (int i = 0; i < int(tabs.size()); ++i) {
    if (tabs[i].key == key) return i;
  }
  return -1;
}

void TResultPages::ClearAll() {
  for (TResultPage page : {TResultPage::Json, TResultPage::Arrays, TResultPage::Sql}) {
    Page(page).clear();
    Changed(page, -1, false);
  }
}

int TResultPages::FindOrAdd(TResultPage page, const QString& key, const QStringList& header,
                            bool grid) {
  const int found = Find(page, key);
  if (found >= 0) return found;
  Page(page).push_back({key, key, {header}, grid});
  return int(Page(page).size()) - 1;
}

void TResultPages::Recaption(TResultTab& tab, const QString& name) const {
  const int shown = int(tab.rows.size()) - 1;
  if (!tab.grid) {
    tab.caption = QStringLiteral("%1 (%2 Items)").arg(name).arg(shown);
    return;
  }
  const int columns = tab.rows.empty() ? 0 : int(tab.rows.front().size());
  tab.caption = QStringLiteral("%1 (%2 Columns) (%3 Lines)").arg(name).arg(columns - 1).arg(shown);
}

void TResultPages::Changed(TResultPage page, int tab, bool activate) {
  if (observer_) observer_(page, tab, activate);
}

bool TResultPages::AddShownRow(TResultTab& tab, QStringList row) {
  const int rows = int(tab.rows.size());
  if (rows > kShownItems + 1) return false;
  if (rows == kShownItems + 1) {
    const int columns = int(tab.rows.front().size());
    row = QStringList(columns, QStringLiteral("Truncated"));
  }
  tab.rows.push_back(std::move(row));
  return true;
}

void TResultPages::ArrayItemAdd(const QString& name, int index, const QStringList& values) {
  const int at =
      FindOrAdd(TResultPage::Arrays, name, {"Index", "Value1", "Value2", "Value3"}, false);
  TResultTab& tab = arrays_[at];
  QStringList row{QString::number(index)};
  row += values.mid(0, 3);
  while (row.size() < 4) row.append(QString());
  if (AddShownRow(tab, std::move(row))) Recaption(tab, name);
  Changed(TResultPage::Arrays, at, true);
}

void TResultPages::GridRowAdd(const QString& name, int columns, const QStringList& cells) {
  const int at = FindOrAdd(TResultPage::Arrays, GridKey(name), GridHeader(columns), true);
  TResultTab& tab = arrays_[at];
  QStringList row = cells;
  while (row.size() < tab.rows.front().size()) row.append(QString());
  if (AddShownRow(tab, std::move(row))) Recaption(tab, name);
  Changed(TResultPage::Arrays, at, true);
}

void TResultPages::GridSetValue(const QString& name, int column, int row, const QString& value) {
  const int at = Find(TResultPage::Arrays, GridKey(name));
  if (at < 0 || row < 0 || row + 1 >= int(arrays_[at].rows.size())) return;
  SetCell(arrays_[at].rows[row + 1], column, value);
  Changed(TResultPage::Arrays, at, false);
}

void TResultPages::ArraySetValue(const QString& name, int index, int dimension,
                                 const QString& value) {
  const int at = Find(TResultPage::Arrays, name);
  if (at < 0 || index < 0 || index + 1 >= int(arrays_[at].rows.size())) return;
  SetCell(arrays_[at].rows[index + 1], dimension + 1, value);
  Changed(TResultPage::Arrays, at, false);
}

void TResultPages::ArrayItemRemove(const QString& name, int index) {
  const int at = Find(TResultPage::Arrays, name);
  if (at < 0) return;
  TResultTab& tab = arrays_[at];
  if (index >= 0 && index + 1 < int(tab.rows.size())) tab.rows.erase(tab.rows.begin() + index + 1);
  Recaption(tab, name);
  Changed(TResultPage::Arrays, at, true);
}

void TResultPages::ArrayItemsClear(const QString& name) {
  const int at = Find(TResultPage::Arrays, name);
  if (at < 0) return;
  arrays_[at].rows.resize(1);
  Recaption(arrays_[at], name);
  Changed(TResultPage::Arrays, at, true);
}

void TResultPages::GridItemsClear(const QString& name) {
  const int at = Find(TResultPage::Arrays, GridKey(name));
  if (at < 0) return;
  TResultTab& tab = arrays_[at];
  tab.rows.resize(1);
  tab.grid = false;  // the caption takes the array form
  Recaption(tab, name);
  Changed(TResultPage::Arrays, at, true);
}

void TResultPages::ArrayShowAll(const QString& name, const QStringList& items) {
  const int at = FindOrAdd(TResultPage::Arrays, name, {"Index", "Value"}, false);
  TResultTab& tab = arrays_[at];
  tab.rows = {{QStringLiteral("Index"), QStringLiteral("Value")}};
  for (int i = 0; i < items.size(); ++i) tab.rows.push_back({QString::number(i), items[i]});
  Recaption(tab, name);
  Changed(TResultPage::Arrays, at, true);
}

void TResultPages::GridShowAll(const QString& name, const std::vector<QStringList>& rows,
                               int columns) {
  const int at = FindOrAdd(TResultPage::Arrays, GridKey(name), GridHeader(columns), true);
  TResultTab& tab = arrays_[at];
  tab.grid = true;
  tab.rows = {GridHeader(columns)};
  for (QStringList row : rows) {
    while (row.size() < columns) row.append(QString());
    tab.rows.push_back(row.mid(0, columns));
  }
  Recaption(tab, name);
  Changed(TResultPage::Arrays, at, true);
}

void TResultPages::JsonItemAdd(const QString& name, const QString& member, const QString& value) {
  const int at = FindOrAdd(TResultPage::Json, name, {"Index", "Item", "Value"}, false);
  TResultTab& tab = json_[at];
  tab.rows.push_back({QString::number(tab.rows.size() - 1), member, value});
  Recaption(tab, name);
  Changed(TResultPage::Json, at, true);
}

void TResultPages::JsonItemClear(const QString& name) {
  const int at = Find(TResultPage::Json, name);
  if (at < 0) return;
  json_[at].rows.resize(1);
  Recaption(json_[at], name);
  Changed(TResultPage::Json, at, true);
}

void TResultPages::QueryShow(const QString& name, const QStringList& fields,
                             const std::vector<QStringList>& rows) {
  const int at = FindOrAdd(TResultPage::Sql, name, fields, false);
  TResultTab& tab = sql_[at];
  tab.rows = {fields};
  tab.rows.insert(tab.rows.end(), rows.begin(), rows.end());
  tab.caption = QStringLiteral("%1 (%2 Records)").arg(name).arg(rows.size());
  Changed(TResultPage::Sql, at, true);
}

}  // namespace zr::runtime::editor

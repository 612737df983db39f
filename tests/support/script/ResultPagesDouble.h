// The editor's result pages as plain tables, so tests see what the built-ins show.
#pragma once

#include <QList>
#include <QStringList>

#include "script/services/EditorResultPages.h"

namespace zr::builtins::test {

// Keeps the tabs of all result pages in one list, so a tab's index is unique across pages and most
// methods can ignore the page they are given. A tab is found or added by page and key first, and
// the index is then used for its rows, headers and cells. That index is not checked, so it must
// come from AddTab or a successful FindTab.
class ResultPagesDouble final : public IEditorResultPages {
 public:
  struct Tab {
    TResultPage page;
    QString key, caption;
    QStringList headers;
    QList<QStringList> rows;
    int currentRow = 1;
  };

  QString ExecutionID() const override { return executionId; }
  int FindTab(TResultPage page, const QString& key) const override {
    for (int i = 0; i < tabs.size(); ++i)
      if (tabs[i].page == page && tabs[i].key == key) return i;
    return -1;
  }
  int AddTab(TResultPage page, const QString& key, const QStringList& headers) override {
    // The values follow the field order of Tab, so reordering its fields means changing this line
    // too.
    tabs.append({page, key, QString(), headers, {}, 1});
    return int(tabs.size()) - 1;
  }
  int RowCount(TResultPage, int tab) const override { return int(tabs[tab].rows.size()); }
  int ColumnCount(TResultPage, int tab) const override { return int(tabs[tab].headers.size()); }
  void SetRowCount(TResultPage, int tab, int rows) override {
    Tab& t = tabs[tab];
    while (t.rows.size() > rows) t.rows.removeLast();
    while (t.rows.size() < rows) t.rows.append(QStringList(t.headers.size()));
  }
  void SetHeaders(TResultPage, int tab, const QStringList& headers) override {
    tabs[tab].headers = headers;
    // Existing rows follow the new width, so that SetCell, which checks the column against the
    // headers, stays inside the row.
    for (QStringList& row : tabs[tab].rows) row.resize(headers.size());
  }
  void SetCell(TResultPage, int tab, int column, int row, const QString& text) override {
    Tab& t = tabs[tab];
    // A write outside the table is dropped and does not grow it; SetRowCount must make the room
    // first.
    if (row < 0 || row >= t.rows.size() || column < 0 || column >= t.headers.size()) return;
    t.rows[row][column] = text;
  }
  QStringList Headers(TResultPage, int tab) const override { return tabs[tab].headers; }
  QString Cell(TResultPage, int tab, int column, int row) const override {
    return row >= 0 && row < tabs[tab].rows.size() ? tabs[tab].rows[row].value(column) : QString();
  }
  int CurrentRow(TResultPage, int tab) const override { return tabs[tab].currentRow; }
  void SetCurrentRow(TResultPage, int tab, int row) override { tabs[tab].currentRow = row; }
  void DeleteRow(TResultPage, int tab, int row) override {
    // The current row stays as it was, even if it now lies past the end.
    if (row >= 0 && row < tabs[tab].rows.size()) tabs[tab].rows.removeAt(row);
  }
  void SetCaption(TResultPage, int tab, const QString& caption) override {
    tabs[tab].caption = caption;
  }
  void Activate(TResultPage, int tab) override { active = tab; }

  QString executionId = QStringLiteral("ExeID-Builder1");
  QList<Tab> tabs;
  // Stays -1 until a tab is activated.
  int active = -1;
};

}  // namespace zr::builtins::test

// The editor's result pages ("SQL Queries", "Array Variables", "JSON Variables") as data: tabs of
// text grids the built-ins fill during a test run and the window shows.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zr::runtime::editor {

enum class TResultPage { Arrays, Json, Queries };

struct TResultTab {
  QString key;  // an array's name, "[" + name + "]" for a grid, the list or query name
  QString caption;
  QStringList headers;
  std::vector<QStringList> rows;  // data rows, each as wide as the headers
  int currentRow = 1;             // a query's current record, from 1; -1: none
};

// The grid operations the built-ins use (their captions and row limits are theirs). A bad tab,
// row or column is ignored.
class TResultPages final {
 public:
  // Told after every change: the page and the tab that changed (-1: the whole page), and whether
  // that tab becomes the active one.
  using Observer = std::function<void(TResultPage page, int tab, bool activate)>;
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

  const std::vector<TResultTab>& Tabs(TResultPage page) const;
  int Count(TResultPage page) const { return int(Tabs(page).size()); }
  // Frees every tab of the three pages ("Vider" and the start of a test run).
  void ClearAll();

  int FindTab(TResultPage page, const QString& key) const;  // -1 when absent
  int AddTab(TResultPage page, const QString& key, const QStringList& headers);
  int RowCount(TResultPage page, int tab) const;
  int ColumnCount(TResultPage page, int tab) const;
  void SetRowCount(TResultPage page, int tab, int rows);
  void SetHeaders(TResultPage page, int tab, const QStringList& headers);
  void SetCell(TResultPage page, int tab, int column, int row, const QString& text);
  QString Cell(TResultPage page, int tab, int column, int row) const;
  int CurrentRow(TResultPage page, int tab) const;
  void SetCurrentRow(TResultPage page, int tab, int row);
  void DeleteRow(TResultPage page, int tab, int row);
  void SetCaption(TResultPage page, int tab, const QString& caption);
  void Activate(TResultPage page, int tab);

 private:
  std::vector<TResultTab>& Page(TResultPage page);
  TResultTab* Tab(TResultPage page, int tab);
  void Changed(TResultPage page, int tab, bool activate);

  std::vector<TResultTab> arrays_, json_, queries_;
  Observer observer_;
};

}  // namespace zr::runtime::editor

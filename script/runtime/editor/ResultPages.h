// The editor's result pages ("SQL Queries", "Array Variables", "JSON Variables") as data: tabs of
// grids the built-ins fill during a test run and the window shows.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zr::runtime::editor {

enum class TResultPage { Sql, Arrays, Json };

struct TResultTab {
  QString key;  // an array's name, "[" + name + "]" for a grid, the list or query name
  QString caption;
  std::vector<QStringList> rows;  // row 0 is the header row
  bool grid = false;              // an array grid: the caption counts columns and lines
};

class TResultPages final {
 public:
  // Told after every change: the page and the tab that changed (-1: the whole page), and whether
  // that tab becomes the active one.
  using Observer = std::function<void(TResultPage page, int tab, bool activate)>;
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

  const std::vector<TResultTab>& Tabs(TResultPage page) const;
  int Count(TResultPage page) const { return int(Tabs(page).size()); }
  int Find(TResultPage page, const QString& key) const;  // -1 when absent
  // Frees every tab of the three pages ("Vider" and the start of a test run).
  void ClearAll();

  // Array built-ins.
  void ArrayItemAdd(const QString& name, int index, const QStringList& values);
  void GridRowAdd(const QString& name, int columns, const QStringList& cells);
  void GridSetValue(const QString& name, int column, int row, const QString& value);
  void ArraySetValue(const QString& name, int index, int dimension, const QString& value);
  void ArrayItemRemove(const QString& name, int index);
  void ArrayItemsClear(const QString& name);
  void GridItemsClear(const QString& name);
  void ArrayShowAll(const QString& name, const QStringList& items);
  void GridShowAll(const QString& name, const std::vector<QStringList>& rows, int columns);

  // JSON built-ins: every JSONITEMBUILD call logs one row, JSONITEMCLEAR empties the tab.
  void JsonItemAdd(const QString& name, const QString& member, const QString& value);
  void JsonItemClear(const QString& name);

  // A query's rows on the "SQL Queries" page, replacing an earlier tab of that name.
  void QueryShow(const QString& name, const QStringList& fields,
                 const std::vector<QStringList>& rows);

  // The array built-ins show at most this many items; the next addition adds a "Truncated" row.
  static constexpr int kShownItems = 126;

 private:
  std::vector<TResultTab>& Page(TResultPage page);
  int FindOrAdd(TResultPage page, const QString& key, const QStringList& header, bool grid);
  void Recaption(TResultTab& tab, const QString& name) const;
  void Changed(TResultPage page, int tab, bool activate);
  bool AddShownRow(TResultTab& tab, QStringList row);

  std::vector<TResultTab> sql_, arrays_, json_;
  Observer observer_;
};

}  // namespace zr::runtime::editor

// A named query as the script editor shows it: field names above, one record per row, and the
// current record the cursor built-ins move.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::builtins {

class IEditorResultPages;

class TEditorQueryGrid final {
 public:
  TEditorQueryGrid(IEditorResultPages& Pages, int Tab) : pages_(Pages), tab_(Tab) {}

  int Records() const;
  int Columns() const;
  QStringList Headers() const;
  // Columns whose upper-cased header equals UpperField, in column order.
  QList<int> ColumnsNamed(const QString& UpperField) const;
  // Record counts from 1; "" outside the grid.
  QString Cell(int Column, int Record) const;
  int Current() const;
  void SetCurrent(int Record);
  // Keeps the field names; the current record stays as it was.
  void RemoveRecords();

 private:
  IEditorResultPages& pages_;
  int tab_;
};

}  // namespace zr::builtins

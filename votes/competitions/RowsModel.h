// A parallel table as one table model: its visible columns first, then the
// hidden ones (a view hides them), so one click or scroll moves every column.
// Tick boxes show flag columns; a click asks the window, which decides.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "apps/common/ParallelTable.h"

namespace zr::votes {

// A column shown as a tick box, ticked when the flag column holds `OnText`.
struct TTickColumn {
  int Column;
  int FlagColumn;
  QString OnText;
  bool ShowText;  // the column's own text beside the box
};

class TRowsModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  TRowsModel(const apps::TParallelTable& table, QStringList headers, std::vector<TTickColumn> ticks,
             QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int VisibleColumns() const { return int(headers_.size()); }
  // The table changed underneath.
  void Refresh();

 signals:
  void tickClicked(int row, int column, bool ticked);

 private:
  const TTickColumn* Tick(int column) const;

  const apps::TParallelTable& table_;
  QStringList headers_;
  std::vector<TTickColumn> ticks_;
};

}  // namespace zr::votes

// The rows model of a parallel table.
#include "votes/competitions/RowsModel.h"

namespace zr::votes {

// Adapts a parallel table to Qt's views without copying it: the model keeps a reference, so the
// table must outlive the model, and each cell is read from it on demand. Qt learns of a change in
// the table through Refresh, which has to follow it. Ticks travel the other way: setData writes
// nothing and emits tickClicked, and the box shows a new state once the table itself has changed.
TRowsModel::TRowsModel(const apps::TParallelTable& table, QStringList headers,
                       std::vector<TTickColumn> ticks, QObject* parent)
    : QAbstractTableModel(parent),
      table_(table),
      headers_(std::move(headers)),
      ticks_(std::move(ticks)) {}

int TRowsModel::rowCount(const QModelIndex& parent) const {
  // A table without columns has no column 0 to measure, so it counts as empty.
  return parent.isValid() || table_.ColumnCount() == 0 ? 0 : table_.Size(0);
}

int TRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.ColumnCount();
}

const TTickColumn* TRowsModel::Tick(int column) const {
  for (const TTickColumn& tick : ticks_)
    if (tick.Column == column) return &tick;
  return nullptr;
}

QVariant TRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const TTickColumn* tick = Tick(index.column());
  if (role == Qt::CheckStateRole && tick)
    return table_.Entry(tick->FlagColumn, index.row()) == tick->OnText ? Qt::Checked
                                                                       : Qt::Unchecked;
  if (role == Qt::DisplayRole && (!tick || tick->ShowText))
    return table_.Entry(index.column(), index.row());
  return {};
}

QVariant TRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  // Sections past the given headers are the hidden columns and take the table's own names.
  return section < headers_.size() ? headers_[section] : table_.Names().value(section);
}

bool TRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !Tick(index.column())) return false;
  emit tickClicked(index.row(), index.column(), value.toInt() == Qt::Checked);
  return true;
}

Qt::ItemFlags TRowsModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (Tick(index.column())) f |= Qt::ItemIsUserCheckable;
  return f;
}

// A full reset makes attached views drop their selection and current row.
void TRowsModel::Refresh() {
  beginResetModel();
  endResetModel();
}

}  // namespace zr::votes

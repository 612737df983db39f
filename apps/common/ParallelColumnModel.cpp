// The column model reads the table on demand, so a reset costs nothing per row.
#include "apps/common/ParallelColumnModel.h"

namespace zr::apps {

// Presents one table column to a view without copying it: data() fetches the cell when asked, and
// setData() writes ticks straight into the state column. The table is held by reference and must
// outlive the model. It sends no change signals of its own, so whoever alters it calls Refresh()
// afterwards.
TParallelColumnModel::TParallelColumnModel(TParallelTable& table, int column, int stateColumn,
                                           QObject* parent)
    : QAbstractListModel(parent), table_(table), column_(column), stateColumn_(stateColumn) {}

int TParallelColumnModel::rowCount(const QModelIndex& parent) const {
  // A list has no child rows, so a valid parent counts zero.
  return parent.isValid() ? 0 : table_.Size(column_);
}

QVariant TParallelColumnModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // The tooltip shows a row whole where the column cuts it.
  if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole)
    return table_.Entry(column_, index.row());
  // Only "1" is ticked; "0", empty text and a row past the state column's end read as unticked.
  if (role == Qt::CheckStateRole && stateColumn_ >= 0)
    return table_.Entry(stateColumn_, index.row()) == QStringLiteral("1") ? Qt::Checked
                                                                          : Qt::Unchecked;
  return {};
}

bool TParallelColumnModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::CheckStateRole || stateColumn_ < 0) return false;
  const bool ticked = value.toInt() == Qt::Checked;
  table_.Write(stateColumn_, index.row(), ticked ? QStringLiteral("1") : QStringLiteral("0"));
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags TParallelColumnModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags result = QAbstractListModel::flags(index);
  // Without this flag the view would draw the tick but not let the user change it.
  if (stateColumn_ >= 0 && index.isValid()) result |= Qt::ItemIsUserCheckable;
  return result;
}

// The reset also drops the views' current row and selection, which TColumnGroup::Refresh puts
// back.
void TParallelColumnModel::Refresh() {
  beginResetModel();
  endResetModel();
}

}  // namespace zr::apps

// Grid model of the paged list windows.
#include "apps/common/GridModel.h"

namespace zr::apps {

// Holds the rows of a paged list in memory and serves them to a Qt view as read-only text. SetRows
// replaces the whole content, while data goes through Cell, whose bounds checks turn a bad
// position into empty text.
std::optional<QString> FalseTrueText(const QString& flag) {
  if (flag == QStringLiteral("0")) return QStringLiteral("False");
  if (flag == QStringLiteral("1")) return QStringLiteral("True");
  return std::nullopt;
}

TGridModel::TGridModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {}

int TGridModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children.
  return parent.isValid() ? 0 : int(rows_.size());
}

int TGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(headers_.size());
}

QVariant TGridModel::data(const QModelIndex& index, int role) const {
  // The tooltip carries the same text as the cell.
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  return Cell(index.row(), index.column());
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Row headers count from 1, so section 0 shows 1.
  if (orientation == Qt::Vertical) return section + 1;
  return section >= 0 && section < headers_.size() ? QVariant(headers_[section]) : QVariant();
}

void TGridModel::SetRows(std::vector<TGridRow> rows) {
  // The rows must change between the begin and end calls, so that attached views drop their old
  // indexes and read the model again.
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

QString TGridModel::Key(int row) const {
  return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)].Key : QString();
}

QString TGridModel::Cell(int row, int column) const {
  if (row < 0 || row >= int(rows_.size())) return {};
  const QStringList& cells = rows_[size_t(row)].Cells;
  // A row may hold fewer cells than there are headers; the rest read as empty.
  return column >= 0 && column < cells.size() ? cells[column] : QString();
}

}  // namespace zr::apps

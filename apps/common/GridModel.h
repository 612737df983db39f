// The grid of a paged list window as a table model: headers, one row per
// reply row with the row's hidden identifier as its key.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zr::apps {

struct TGridRow {
  QString Key;
  QStringList Cells;
};

// A 0/1 flag as the grids show it: "False", "True"; none for other values.
std::optional<QString> FalseTrueText(const QString& flag);

class TGridModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TGridModel(QStringList headers, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The grid rebuilt from scratch.
  void SetRows(std::vector<TGridRow> rows);
  const std::vector<TGridRow>& Rows() const { return rows_; }
  // Empty text past the end.
  QString Key(int row) const;
  QString Cell(int row, int column) const;

 private:
  QStringList headers_;
  std::vector<TGridRow> rows_;
};

}  // namespace zr::apps

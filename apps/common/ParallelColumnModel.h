// One column of a parallel table as a list model for a list view; a column
// with a state column shows a tick per row, "1" ticked.
#pragma once

#include <QAbstractListModel>

#include "apps/common/ParallelTable.h"

namespace zr::apps {

class TParallelColumnModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  TParallelColumnModel(TParallelTable& table, int column, int stateColumn = -1,
                       QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The table changed underneath: views read it again.
  void Refresh();
  int Column() const { return column_; }

 private:
  TParallelTable& table_;
  int column_;
  int stateColumn_;
};

}  // namespace zr::apps

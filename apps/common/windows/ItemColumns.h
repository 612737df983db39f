// The list views of a per-item table: one column model per view, shared
// selection and scrolling, choosers filled from the catalogues, and the
// plain message a refused row operation shows.
#pragma once

#include <QObject>
#include <vector>

#include "apps/common/windows/ColumnGroup.h"

class QComboBox;
class QListView;

namespace zr::apps {

class TItemCatalogue;
class TItemTable;
class TParallelColumnModel;

struct TColumnView {
  QListView* View;
  int Column;
  bool Follower = true;  // moved when another column scrolls
  int StateColumn = -1;  // a tick per row from this column
};

class TItemColumns final : public QObject {
  Q_OBJECT

 public:
  TItemColumns(TItemTable& table, const std::vector<TColumnView>& views, QObject* parent);

  TColumnGroup& Group() { return group_; }
  int CurrentRow() const { return group_.CurrentRow(); }
  // Views read the table again and the row is chosen (-1 none).
  void Refresh(int row);

  static void FillChooser(QComboBox* chooser, const TItemCatalogue& catalogue);
  static void ShowPlainMessage(const QString& text);

 private:
  TColumnGroup group_;
};

}  // namespace zr::apps

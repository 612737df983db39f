// The grid and pager of a paged list window: a table view over a grid
// model, the pager bar bound to the window's load, the chosen row's key.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "apps/common/GridModel.h"

class QBoxLayout;
class QTableView;

namespace zr::core::windows {
class TFormButtons;
}

namespace zr::apps {

class TPagerBinding;

class TPagedGrid final : public QObject {
  Q_OBJECT

 public:
  // The pager bar is made into `pagerPlace`, hidden; Load(block) starts the
  // window's load of that block.
  TPagedGrid(QTableView* view, QBoxLayout* pagerPlace, QStringList headers,
             std::function<void(int block)> Load, QObject* parent = nullptr);

  // A first load (block -1): the pager is rebuilt after its reply.
  void FirstLoad();
  // The page shown loads again, the pager kept (a list reloading after a save).
  void ReloadPage();
  int Block() const;
  // The grid rebuilt from scratch and the pager set from the reply's pages.
  void Show(std::vector<TGridRow> rows, int pages);
  // The rows alone, the pager left as it was (a display that ended early).
  void ShowRows(std::vector<TGridRow> rows);
  // Emptied, pager hidden (as each showing starts).
  void Reset();

  // -1 when no row is chosen.
  int CurrentRow() const;
  // The chosen row's key; empty when none.
  QString CurrentKey() const;
  void SelectRow(int row);
  TGridModel& Model() { return *model_; }
  core::windows::TFormButtons& Pager() { return *pager_; }

 signals:
  void rowDoubleClicked();

 private:
  QTableView* view_;
  TGridModel* model_;
  core::windows::TFormButtons* pager_;
  TPagerBinding* binding_;
};

}  // namespace zr::apps

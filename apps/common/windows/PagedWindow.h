// A dialog with a paged grid: the grid and its pager bound to the window's
// block load, the busy indicator, and the load that shows a block's rows.
// Loads have no guard: the reply applied last shows.
#pragma once

#include <QDialog>
#include <utility>

#include "apps/common/windows/PagedGrid.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/BusyState.h"

class QTableView;

namespace zr::apps {

class TPagedWindow : public QDialog {
  Q_OBJECT

 public:
  TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }

  // Starts the load of one block (-1 a first load).
  virtual void ActionLoad(int block) = 0;

 protected:
  using QDialog::QDialog;

  // Whether a reply hides the indicator, or only the last of overlapping loads.
  enum class TLoadEnd { AnyReply, LastLoad };

  // After the form's set-up: the busy indicator ("AniIndicator"), the grid in
  // `view` and its pager made into "LayoutPager".
  void WirePagedGrid(QTableView* view, QStringList headers, TLoadEnd end);

  // One block's load in the request task: Work(server) answers the optional
  // page (with its Pages), Rows(page) the grid's rows.
  template <class Work, class Rows>
  void StartPagedLoad(Work work, Rows rows) {
    busy_.Begin();
    core::StartRequestTask(
        this, std::move(work),
        [rows = std::move(rows)](TPagedWindow& window, auto page) {
          if (page) window.grid_->Show(rows(*page), page->Pages);
        },
        [](TPagedWindow& window) { window.EndLoad(); });
  }

  core::windows::TBusyState busy_;
  TPagedGrid* grid_ = nullptr;

 private:
  void EndLoad();

  TLoadEnd loadEnd_ = TLoadEnd::AnyReply;
};

}  // namespace zr::apps

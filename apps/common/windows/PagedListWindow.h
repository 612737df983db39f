// A paged list window with add, edit and delete: the grid and its pager, the
// busy state, both close buttons, reloading from the first page and a double
// click that edits. Loads have no guard: the reply applied last shows.
#pragma once

#include <QDialog>
#include <optional>
#include <utility>

#include "apps/common/PagerReader.h"
#include "apps/common/windows/PagedGrid.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/BusyState.h"

namespace zr::apps {

class TPagedListWindow : public QDialog {
  Q_OBJECT

 public:
  TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }

  virtual void ActionLoad(int block) = 0;
  virtual void Add() = 0;
  virtual void Edit() = 0;
  virtual void Delete() = 0;

 protected:
  using QDialog::QDialog;

  // After the form's set-up, which names its controls alike ("StringGridList",
  // "LayoutPager", "AniIndicator", "CornerButton3", "BClose", "BReload",
  // "BAdd", "BEdit", "BDelete").
  void WirePagedList(QStringList headers);
  // The chosen row's key once the user confirmed deleting it; empty otherwise.
  QString KeyToDelete() const;

  // One block's load in the request task: Work(server) answers the optional
  // page, Rows(page) the grid's rows.
  template <class Work, class Rows>
  void StartPagedLoad(Work work, Rows rows) {
    busy_.Begin();
    core::StartRequestTask(
        this, std::move(work),
        [rows = std::move(rows)](TPagedListWindow& window, std::optional<TPagedReply> page) {
          if (page) window.grid_->Show(rows(*page), page->Pages);
        },
        [](TPagedListWindow& window) { window.busy_.EndAll(); });
  }

  core::windows::TBusyState busy_;
  TPagedGrid* grid_ = nullptr;
};

}  // namespace zr::apps

// A paged list window with add, edit and delete: the paged grid, both close
// buttons, reloading from the first page and a double click that edits.
#pragma once

#include "apps/common/windows/PagedWindow.h"

namespace zr::apps {

class TPagedListWindow : public TPagedWindow {
  Q_OBJECT

 public:
  virtual void Add() = 0;
  virtual void Edit() = 0;
  virtual void Delete() = 0;

 protected:
  using TPagedWindow::TPagedWindow;

  // After the form's set-up, which names its controls alike ("StringGridList",
  // "LayoutPager", "AniIndicator", "CornerButton3", "BClose", "BReload",
  // "BAdd", "BEdit", "BDelete").
  void WirePagedList(QStringList headers);
  // The chosen row's key once the user confirmed deleting it; empty otherwise.
  QString KeyToDelete() const;
};

}  // namespace zr::apps

// Shows the result pages' tabs as grids in the editor's three page controls.
#pragma once

#include <QPointer>
#include <QTabWidget>

#include "script/runtime/editor/ResultPages.h"

namespace zr::runtime::editor {

class TResultPagesView final {
 public:
  TResultPagesView(TResultPages& pages, QTabWidget* sql, QTabWidget* arrays, QTabWidget* json);
  ~TResultPagesView();
  TResultPagesView(const TResultPagesView&) = delete;
  TResultPagesView& operator=(const TResultPagesView&) = delete;

  QTabWidget* Control(TResultPage page) const;

 private:
  void Update(TResultPage page, int tab, bool activate);
  void ShowTab(TResultPage page, int tab, bool activate);

  TResultPages& pages_;
  QPointer<QTabWidget> sql_, arrays_, json_;
};

}  // namespace zr::runtime::editor

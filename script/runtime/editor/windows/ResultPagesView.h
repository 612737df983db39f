// Shows the result pages' tabs as grids in the editor's three page controls.
#pragma once

#include <QPointer>
#include <QTabWidget>
#include <memory>
#include <set>
#include <utility>

#include "script/runtime/editor/ResultPages.h"

namespace zr::runtime::editor {

class TResultPagesView final {
 public:
  TResultPagesView(TResultPages& pages, QTabWidget* sql, QTabWidget* arrays, QTabWidget* json);
  ~TResultPagesView();
  TResultPagesView(const TResultPagesView&) = delete;
  TResultPagesView& operator=(const TResultPagesView&) = delete;

  QTabWidget* Control(TResultPage page) const;
  // Shows every change so far; changes are otherwise gathered and shown when the event loop runs,
  // so a run writing many cells redraws each grid once.
  void Flush();

 private:
  void Update(TResultPage page, int tab, bool activate);
  void ShowTab(TResultPage page, int tab);

  TResultPages& pages_;
  QPointer<QTabWidget> sql_, arrays_, json_;
  std::set<std::pair<TResultPage, int>> dirty_;
  std::set<std::pair<TResultPage, int>> activate_;
  bool flushQueued_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zr::runtime::editor

// The editor's result pages behind the built-ins' result-pages interface.
#include "script/runtime/editor/ResultPagesLink.h"

#include "script/services/EditorResultPages.h"

namespace zr::runtime::editor {
namespace {

// Bridges the built-ins to the editor's result pages: one adapter object implements the built-ins'
// interface and passes its grid calls on to a TResultPages it does not own. Own translates the
// page enum on the way, so the two enums stay independent of each other. The adapter registers
// itself on construction and unregisters on destruction, so the lifetime of the pointer
// LinkResultPages returns is the period in which built-ins reach the pages. Bad tab, row or column
// numbers are mostly left to TResultPages, which ignores them.
TResultPage Own(builtins::TResultPage page) {
  switch (page) {
    case builtins::TResultPage::Arrays:
      return TResultPage::Arrays;
    case builtins::TResultPage::Json:
      return TResultPage::Json;
    case builtins::TResultPage::Queries:
      break;
  }
  return TResultPage::Queries;
}

class TBuiltinPages final : public TResultPagesLink, public builtins::IEditorResultPages {
 public:
  // `pages` is kept by reference and has to outlive the link. Registration comes last, once both
  // members are set, because calls can arrive from then on.
  TBuiltinPages(TResultPages& pages, std::function<QString()> executionID)
      : pages_(pages), executionID_(std::move(executionID)) {
    builtins::SetEditorResultPages(this);
  }
  // Passing null withdraws the adapter before its members go, so no built-in is left with a
  // dangling pointer.
  ~TBuiltinPages() override { builtins::SetEditorResultPages(nullptr); }

  // Asks the callback on each call instead of keeping a copy, so the answer follows the editor
  // from one test run to the next.
  QString ExecutionID() const override { return executionID_(); }
  int FindTab(builtins::TResultPage p, const QString& key) const override {
    return pages_.FindTab(Own(p), key);
  }
  int AddTab(builtins::TResultPage p, const QString& key, const QStringList& headers) override {
    return pages_.AddTab(Own(p), key, headers);
  }
  int RowCount(builtins::TResultPage p, int tab) const override {
    return pages_.RowCount(Own(p), tab);
  }
  int ColumnCount(builtins::TResultPage p, int tab) const override {
    return pages_.ColumnCount(Own(p), tab);
  }
  void SetRowCount(builtins::TResultPage p, int tab, int rows) override {
    pages_.SetRowCount(Own(p), tab, rows);
  }
  void SetHeaders(builtins::TResultPage p, int tab, const QStringList& headers) override {
    pages_.SetHeaders(Own(p), tab, headers);
  }
  void SetCell(builtins::TResultPage p, int tab, int column, int row,
               const QString& text) override {
    pages_.SetCell(Own(p), tab, column, row, text);
  }
  QStringList Headers(builtins::TResultPage p, int tab) const override {
    const auto& tabs = pages_.Tabs(Own(p));
    // Tabs hands out the whole vector, so the index is checked here: with two tabs, 0 and 1 give
    // their headers, while -1 and 2 give an empty list.
    return tab >= 0 && tab < int(tabs.size()) ? tabs[size_t(tab)].headers : QStringList();
  }
  QString Cell(builtins::TResultPage p, int tab, int column, int row) const override {
    return pages_.Cell(Own(p), tab, column, row);
  }
  int CurrentRow(builtins::TResultPage p, int tab) const override {
    return pages_.CurrentRow(Own(p), tab);
  }
  void SetCurrentRow(builtins::TResultPage p, int tab, int row) override {
    pages_.SetCurrentRow(Own(p), tab, row);
  }
  void DeleteRow(builtins::TResultPage p, int tab, int row) override {
    pages_.DeleteRow(Own(p), tab, row);
  }
  void SetCaption(builtins::TResultPage p, int tab, const QString& caption) override {
    pages_.SetCaption(Own(p), tab, caption);
  }
  void Activate(builtins::TResultPage p, int tab) override { pages_.Activate(Own(p), tab); }

 private:
  TResultPages& pages_;
  std::function<QString()> executionID_;
};

}  // namespace

std::unique_ptr<TResultPagesLink> LinkResultPages(TResultPages& pages,
                                                  std::function<QString()> executionID) {
  return std::make_unique<TBuiltinPages>(pages, std::move(executionID));
}

}  // namespace zr::runtime::editor

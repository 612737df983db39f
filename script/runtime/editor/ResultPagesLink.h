// Lends the editor's result pages to the array, JSON and query built-ins while the editor lives.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "script/runtime/editor/ResultPages.h"

namespace zr::runtime::editor {

// While it lives the built-ins of the editor's own test run (identified by `executionID`) write
// to `pages`; a build without those built-ins gives none.
class TResultPagesLink {
 public:
  virtual ~TResultPagesLink() = default;
};

std::unique_ptr<TResultPagesLink> LinkResultPages(TResultPages& pages,
                                                  std::function<QString()> executionID);

}  // namespace zr::runtime::editor

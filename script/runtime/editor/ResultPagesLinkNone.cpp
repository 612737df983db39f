// The result pages link of a build without the built-ins' result-pages interface.
#include "script/runtime/editor/ResultPagesLink.h"

namespace zr::runtime::editor {

std::unique_ptr<TResultPagesLink> LinkResultPages(TResultPages&, std::function<QString()>) {
  return nullptr;
}

}  // namespace zr::runtime::editor

// The page's clicks, guarded.
#include "social/page/windows/PageClicks.h"

#include <utility>

#include "core/home/windows/Swallowed.h"
#include "core/windows/OnClick.h"

namespace zr::social::page {

void OnPageClick(QWidget* control, std::function<void()> handler) {
  if (!handler) return core::windows::OnClick(control, {});
  core::windows::OnClick(control,
                         [handler = std::move(handler)] { core::home::Swallowed(handler); });
}

}  // namespace zr::social::page

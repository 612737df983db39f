// The page's clicks, guarded.
#include "social/page/windows/PageClicks.h"

#include <QWidget>
#include <utility>

#include "core/home/windows/Swallowed.h"
#include "core/windows/OnClick.h"

namespace zr::social::page {

void OnPageClick(QWidget* control, std::function<void()> handler) {
  if (!handler) return core::windows::OnClick(control, {});
  core::windows::OnClick(control,
                         [handler = std::move(handler)] { core::home::Swallowed(handler); });
}

void OnPageClickBeside(QWidget* picture, QWidget* text, const std::function<void()>& handler) {
  OnPageClick(text, handler);
  OnPageClick(picture, handler);
  if (picture) picture->setFocusProxy(text);
}

}  // namespace zr::social::page

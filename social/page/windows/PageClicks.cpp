// The page's clicks, guarded.
#include "social/page/windows/PageClicks.h"

#include <QWidget>
#include <utility>

#include "core/home/windows/Swallowed.h"
#include "core/windows/OnClick.h"

namespace zr::social::page {

namespace {

// Wraps page handlers in Swallowed before they reach the program's click rule, for one control or
// for a picture and text pair.
std::function<void()> Guarded(std::function<void()> handler) {
  // An empty handler stays empty instead of becoming a guard around nothing.
  if (!handler) return {};
  return [handler = std::move(handler)] { core::home::Swallowed(handler); };
}

}  // namespace

void OnPageClick(QWidget* control, std::function<void()> handler) {
  core::windows::OnClick(control, Guarded(std::move(handler)));
}

void OnPageClickBeside(QWidget* picture, QWidget* text, const std::function<void()>& handler) {
  core::windows::OnClickAsOne(text, picture, Guarded(handler));
}

}  // namespace zr::social::page

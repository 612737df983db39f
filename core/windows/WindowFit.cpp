// The window's own layout decides what shrinking costs it: a body that
// scrolls, or columns that narrow; a body that would be squeezed is made to
// scroll here.
#include "core/windows/WindowFit.h"

#include <QScreen>
#include <QWidget>

#include "core/windows/ScrollingBody.h"
#include "core/windows/logic/WindowFit.h"

namespace zr::core::windows {

void FitToScreen(QWidget* window) {
  const QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) return;
  KeepTwoLines(window);
  FitToArea(window, screen->availableGeometry());
}

void FitToArea(QWidget* window, const QRect& available) {
  const QRect frame = window->frameGeometry();
  const QRect fitted = FitFrame(frame, available);
  if (fitted == frame) return;
  const QSize client = window->size() - (frame.size() - fitted.size());
  ScrollSqueezedBody(window, client);
  // A fixed or large minimum size would keep the window off the screen.
  if (window->minimumWidth() > client.width() || window->minimumHeight() > client.height())
    window->setMinimumSize(window->minimumSize().boundedTo(client));
  window->resize(client);
  // Moving marks the window as placed by its code; only its place changes here.
  const bool placed = window->testAttribute(Qt::WA_Moved);
  window->move(fitted.topLeft());
  window->setAttribute(Qt::WA_Moved, placed);
}

}  // namespace zr::core::windows

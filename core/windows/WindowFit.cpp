// The window's own layout decides what shrinking costs it: a body that
// scrolls, or columns that narrow; a body that would be squeezed is made to
// scroll here.
#include "core/windows/WindowFit.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

#include "core/windows/ScrollingBody.h"
#include "core/windows/logic/WindowFit.h"

namespace zr::core::windows {

bool FitToScreen(QWidget* window) {
  const QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) return false;
  KeepTwoLines(window);
  return FitToArea(window, screen->availableGeometry());
}

bool FitToArea(QWidget* window, const QRect& available) {
  const QRect frame = window->frameGeometry();
  QRect fitted = FitFrame(frame, available);
  if (fitted == frame) return false;
  const bool shrunk = fitted.size() != frame.size();
  const QSize client = window->size() - (frame.size() - fitted.size());
  ScrollSqueezedBody(window, client);
  // A fixed or large minimum size would keep the window off the screen.
  if (window->minimumWidth() > client.width() || window->minimumHeight() > client.height())
    window->setMinimumSize(window->minimumSize().boundedTo(client));
  const bool placed = window->testAttribute(Qt::WA_Moved);
  window->resize(client);
  // Its layout may keep it smaller than asked: centre what it became.
  if (QLayout* layout = window->layout()) layout->activate();
  const QSize became = fitted.size() + (window->size() - client);
  if (shrunk && became != fitted.size()) fitted = CentredIn(became, available);
  window->move(fitted.topLeft());
  // A shrunk window keeps the middle of the area: a dialog would otherwise
  // re-centre over its parent as it shows. One only moved in is not placed.
  if (!shrunk) window->setAttribute(Qt::WA_Moved, placed);
  return shrunk;
}

}  // namespace zr::core::windows

// The page's labels, pictures and frames take their click by the program's
// one click rule, each handler inside the page's guard.
#pragma once

#include <functional>

class QWidget;

namespace zr::social::page {

// A failing handler leaves the page usable, as every page handler does; an
// empty one takes the click away.
void OnPageClick(QWidget* control, std::function<void()> handler);

// A picture beside its text does what the text does: the pointer clicks
// either, and the text is their one Tab stop.
void OnPageClickBeside(QWidget* picture, QWidget* text, const std::function<void()>& handler);

}  // namespace zr::social::page

// Plain Tab and Shift+Tab inside a container that follows its layout: the
// keyboard goes to the next stop in the layout's order, as Qt's own Tab goes
// along the order the controls were made in.
#pragma once

class QObject;

namespace zr::core::windows {

// Watches Tab in and into every container marked with TabFollowsLayout;
// owned by `owner`. Controls that keep Tab for themselves (editors, tables
// typed into, pop-up panels) keep it.
void WatchLayoutTab(QObject* owner);

}  // namespace zr::core::windows

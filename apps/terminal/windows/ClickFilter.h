// Clicks on labels and frames, which have no click signal of their own.
#pragma once

#include <functional>

class QWidget;

namespace zr::apps::terminal {

// A left-button release over `widget` calls `action`; the filter lives as
// the widget's child.
void OnClick(QWidget* widget, std::function<void()> action);

}  // namespace zr::apps::terminal

// Labels, pictures and frames that the user clicks have no clicked signal and
// no place in the Tab order of their own; the pointing hand marks them. Each
// one is a Tab stop, and Enter or Space on it clicks it as the pointer would.
#pragma once

class QCoreApplication;
class QObject;
class QWidget;

namespace zr::core::windows {

// From now on every such control of the program is reached by Tab and
// pressed by Enter or Space. Answers the watcher, owned by the application;
// deleting it ends the watch.
QObject* ReachClickableControls(QCoreApplication& app);

// A label, picture or frame with the pointing hand of its own: not a button
// (it has its own keys) and not a field.
bool IsClickableControl(const QWidget* widget);

// Gives `control` the pointing hand unless it has a cursor of its own, for
// the helpers that attach a click to a label or frame.
void MarkClickable(QWidget* control);

}  // namespace zr::core::windows

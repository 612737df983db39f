// Code and text editors that keep Tab for indenting can still be left:
// Ctrl+Tab and Ctrl+Shift+Tab move to the next and previous control, and
// Escape goes on to the window's own Escape handling.
#pragma once

class QObject;
class QWidget;

namespace zr::core::windows {

// An editable editor where Tab types or indents rather than moving on.
bool KeepsTab(const QWidget& widget);

// Watches every such editor from now on; owned by `owner`.
void WatchEditorExits(QObject* owner);

}  // namespace zr::core::windows

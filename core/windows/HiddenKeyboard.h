// No control keeps the keyboard while hidden. Qt gives it to one: a tab page
// shown again hands it to the control the page last had focused, though a
// panel of the page has hidden that control since.
#pragma once

class QObject;

namespace zr::core::windows {

// From now on a control that takes the keyboard while hidden, and is still
// hidden once the code that gave it has run, passes it to the first control
// of the nearest shown panel around it; owned by `owner`.
void WatchHiddenKeyboard(QObject* owner);

}  // namespace zr::core::windows

// The button Enter presses in a form's one-line fields: the form's main action
// (send, save, search, sign in), pressed once. Enter in a multi-line box stays
// a new line, and a form that names no button does nothing on Enter.
#pragma once

class QAbstractButton;
class QObject;
class QWidget;

namespace zr::core::windows {

// From now on Enter in a one-line field inside `form` presses `button` when it
// is shown and enabled; the nearest form that names one wins.
void SetEnterButton(QWidget* form, QAbstractButton* button);
// Enter in `part` (a field or a panel of fields) stays its own, inside a form
// that names a button: a tag field that inserts its tag.
void KeepOwnEnter(QWidget* part);
// The button the nearest form around `control` names; null when none.
QAbstractButton* EnterButtonFor(const QWidget* control);

// Watches every form's fields from now on; owned by `owner`.
void WatchEnterButtons(QObject* owner);

}  // namespace zr::core::windows

// What the keyboard does in every window of the program, whoever built it:
// Tab leaves a text box, Enter presses the focused button and nothing else,
// and a window opens with the keyboard in its first field.
#pragma once

class QCoreApplication;
class QObject;

namespace zr::core::windows {

// Applies the conventions to every widget of the application from now on.
// Answers the watcher, owned by the application; deleting it ends the watch.
//  - A multi-line text box moves the keyboard on Tab instead of typing a tab.
//  - Every push and tool button is a Tab stop; a control that cannot show
//    the focus mark (too small, or cut away by its panels) is none, nor is
//    a box that scrolls controls. A tool button that toggles (a section's
//    title) takes the keyboard on a click, as a push button does.
//  - Enter on a focused push or tool button presses that button; a held
//    Enter presses or sends once.
//  - A dialog's button is never made its default behind its back: Enter in a
//    field presses only a button the dialog names as default.
//  - Tables the user only reads let Tab go; Ctrl+Tab leaves any table and
//    any editor that keeps Tab, and Escape in such an editor reaches the
//    window.
//  - Enter in a one-line field presses the button its form names for Enter.
//  - Escape closes a marked pop-up panel, and Tab stays inside one.
//  - Tab leaves a date field, whose parts Left and Right walk.
//  - Tab follows the layout, top to bottom and left to right, in every
//    window that keeps no order of its own, and F6 moves between the
//    regions a window names.
//  - A strip of cards is one stop, walked by the arrows, Home and End.
//  - A control that takes the keyboard comes into view in its boxes; a
//    click in a box that scrolls leaves the keyboard where it is.
//  - A panel laid over the control with the keyboard takes it in, and gives
//    it back when it hides.
//  - A control that took the keyboard while hidden (a tab page's last one,
//    whose panel hid since) passes it to the nearest shown panel's first.
//  - A window shown, whose code did not place the keyboard (or left it on
//    its header's buttons), has it in its first field, even where it was when
//    it closed; with no field to type in, in its first drop-down list; with
//    neither, on its first control below its header.
QObject* InstallKeyboardConventions(QCoreApplication& app);

}  // namespace zr::core::windows

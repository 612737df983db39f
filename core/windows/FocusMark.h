// The control with the keyboard shows it, in every window, with one mark of
// the program's own: labels, pictures, tiles and switches draw no focus of
// their own, and the base style's dotted line is lost on the coloured panels.
#pragma once

class QCoreApplication;
class QObject;
class QWidget;

namespace zr::core::windows {

// From now on the focused control of any program window carries the mark,
// and a list or table with the keyboard shows its current row (see
// CurrentRow.h). Answers the watcher, owned by the application; deleting it
// ends the watch.
QObject* MarkTheFocusedControl(QCoreApplication& app);

// Whether `control` can show the mark: large enough, and not cut away by
// the panels around it. One that cannot (a 1-pixel keeper of the keyboard,
// a caption its row is too short for) is no Tab stop.
bool CarriesMark(const QWidget* control);

// A panel shown over it hides `control`.
bool UnderAPanel(const QWidget* control);

// The mark drawn over `control`, when it carries it now.
const QWidget* FocusMarkOf(const QWidget* control);

}  // namespace zr::core::windows

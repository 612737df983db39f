// The one way a label, picture, frame or row takes a click: by pointer, by
// Tab and by Enter or Space, the same in every window.
#pragma once

#include <functional>
#include <map>

class QWidget;

namespace zr::core::windows {

// A left-button release inside `control` runs `handler`; the control shows the
// pointing hand, becomes a Tab stop with the focus mark, and Enter or Space
// click it once. The filter lives as the control's child; a second call
// replaces the handler, and an empty handler takes the click away again.
void OnClick(QWidget* control, std::function<void()> handler);

// A row that opens something on a double click also opens it on Enter.
void OnDoubleClick(QWidget* control, std::function<void()> handler);

// `part` does what `stop` does (a picture beside its text, a count beside
// its picture): the pointer clicks either, and `stop` is their one Tab stop,
// so `part` must show only while `stop` shows.
void OnClickAsOne(QWidget* stop, QWidget* part, const std::function<void()>& handler);

// True when `control` has a handler from OnClick (or OnDoubleClick): for the
// keyboard reach and the window tour, which no longer guess from the cursor.
bool HasClickHandler(const QWidget* control);

// While one lives, a click counts on the control instead of running its
// handler: for the window tour, which presses every control's keys without
// acting on them. Main thread only; one at a time.
class TClickRehearsal {
 public:
  TClickRehearsal();
  ~TClickRehearsal();
  TClickRehearsal(const TClickRehearsal&) = delete;
  TClickRehearsal& operator=(const TClickRehearsal&) = delete;

  int Clicks(const QWidget* control) const;
  void Count(const QWidget* control) { ++clicks_[control]; }

 private:
  std::map<const QWidget*, int> clicks_;
};

}  // namespace zr::core::windows

// A window's busy state while its requests run: the indicator shows and the
// listed controls are disabled from the first load until the last ends, and
// a second start of the same action is refused meanwhile.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace zr::core::windows {

class TBusyState final {
 public:
  explicit TBusyState(QWidget* indicator = nullptr, QList<QWidget*> controls = {});

  // The shown indicator is the state (without one, the count), so a notice
  // that hides it lets the next action start.
  bool Busy() const;
  // Starts a load unless one runs; false tells the caller to drop the repeat.
  bool TryBegin();
  // Counts one more load (pages that load side by side).
  void Begin();
  // Ends one load; the last one hides the indicator and enables the controls.
  void End();
  // Ends every load at once (a notice says the work is done).
  void EndAll();

 private:
  void Show(bool busy);

  QPointer<QWidget> indicator_;
  QList<QPointer<QWidget>> controls_;
  int loads_ = 0;
};

}  // namespace zr::core::windows

// Windows taken off the screen and brought back as they were, for a
// minimise. Qt takes a window off the screen only by hiding it (a window
// manager keeps a window moved away partly in sight), so the windows hide and
// show again with their Show and Hide events withheld: to them and to every
// rule that watches them, nothing hid or showed. No window reloads or places
// itself again, no lent panel changes hands, no dialog drops its keyboard.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace zr::core::windows {

class TSetAside final {
 public:
  // Hides `windows`, given from the back to the front; the one with the
  // keyboard (else the front one) gets it back when they return.
  void Take(const QList<QWidget*>& windows);
  // Shows again those still there, in the order they stood, and gives the
  // keyboard back to the window that had it, on the control it was on.
  void BringBack();

 private:
  struct TAside {
    QPointer<QWidget> Window;
    // Its focused control: X may yet hand the keyboard to the hidden window,
    // and Qt then moves it on from a control it cannot show.
    QPointer<QWidget> Focused;
  };
  static void Refocus(const QList<TAside>& windows);

  QList<TAside> windows_;
  QPointer<QWidget> keyboard_;
};

}  // namespace zr::core::windows

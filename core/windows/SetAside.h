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
  // keyboard back to the window that had it, on the control it was on; the
  // windows in front of it stay in front, though a window manager raises the
  // window it gives the keyboard to.
  void BringBack();

 private:
  struct TAside {
    QPointer<QWidget> Window;
    // Its focused control: X may yet hand the keyboard to the hidden window,
    // and Qt then moves it on from a control it cannot show.
    QPointer<QWidget> Focused;
  };
  static void Refocus(const QList<TAside>& windows);
  // Those still there of `windows` (back to front) that stood in front of `to`.
  static QList<QPointer<QWidget>> InFrontOf(const QList<TAside>& windows, const QWidget* to);

  QList<TAside> windows_;
  QPointer<QWidget> keyboard_;
  // Puts the windows in front of the one given the keyboard back in front.
  QPointer<QObject> frontAgain_;
};

}  // namespace zr::core::windows

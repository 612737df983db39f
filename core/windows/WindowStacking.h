// Which top-level window is in front and has the keyboard, kept the same with
// or without a window manager: the window just shown comes up and takes the
// keyboard, and a window pressed comes to the front. One that an open modal
// window would keep from input is lent to the newest such modal window (made
// its transient child, as Qt counts ownership), so it is usable above it;
// under an open message it stays. Notices and floating tools
// stay blocked, under the modal windows, in the order those were opened. When the window with the
// keyboard closes, the newest window lent to it that it opened itself (still usable), else the
// window it was opened from (the one with the keyboard then, or the one the keyboard was on its way
// to; when that one has closed, the window it came from) when no modal window keeps it from input,
// else the front modal window, else the last one opened, comes back and takes it. That hand-back
// holds: a window manager that gives the keyboard to a window of its own choice meanwhile (its
// most recently focused one), also just after the window handed back to got it, is answered with
// that window, unless the user acted.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace zr::core::windows {

// Notices and floating tools come up without taking the keyboard.
bool TakesKeyboard(const QWidget* window);

// A message or a question: a window shown while it is open is not lent above
// it but opens under it, and the message keeps the keyboard (it is read first).
void KeepInFront(QWidget* message);

class TWindowStacking final {
 public:
  using TWindowAction = std::function<void(QWidget*)>;
  // `raise` and `activate` default to QWidget::raise and activateWindow
  // (tests record them).
  TWindowStacking(TWindowAction raise, TWindowAction activate);

  // On the show event, before the window is mapped: remembers its opener and
  // its place among the modal windows, and lends it to the modal window that
  // would block it.
  void Showing(QWidget* window);
  // Once shown: stacks it and gives the keyboard.
  void Stack(QWidget* shown);
  // On the hide event.
  void Hidden(QWidget* window);
  // On a window's activation (one that hid since passes the keyboard on), and
  // on a key or button the user pressed in it.
  void Activated(QWidget* window);
  void UserActed(const QWidget* window);
  // On a button the user pressed in it, before the window handles it: it
  // comes to the front with the windows it owns, and is the active one.
  void UserClicked(QWidget* window);

 private:
  struct TShown {
    QPointer<QWidget> Window;
    // The window that had the keyboard when this one opened; when that one
    // closes, its own opener.
    QPointer<QWidget> Opener;
    // The window it opened from, kept when that one closes.
    QPointer<QWidget> OpenedFrom;
    // Modal when shown, as Qt counts it: one made modal while open (exec()
    // on a dialog already shown) keeps no window from input.
    bool Modal = false;
    // The modal window it is lent to, and its own transient parent before.
    bool Lent = false;
    QPointer<QWidget> LentTo;
    QPointer<QWindow> OwnTransientParent;
  };

  TShown Forget(const QWidget* window);
  void Lend(TShown& entry) const;
  static void GiveBack(TShown& entry);
  // The windows lent to a modal window that closed go to the next one;
  // answers them, the oldest first.
  std::vector<QWidget*> Relend(const QWidget* closed);
  // The open modal windows that keep the window from input, the oldest first.
  std::vector<QWidget*> BlockingModals(const QWidget* window) const;
  // A window that takes the keyboard was shown after it and is still open.
  bool OpenedLater(const QWidget* window) const;
  QWidget* Successor(QWidget* opener, const std::vector<QWidget*>& lent) const;
  void GiveKeyboard(QWidget* window);
  // Another window took the keyboard while it was being handed back.
  void HoldHandBack(QWidget* taker);
  bool HasKeyboard(const QWidget* window) const;
  QWidget* OpenerOf(const QWidget* window) const;
  void BringForward(QWidget* window);
  void KeepFocusOutWith(QWidget* closed, QWidget* next);
  // A closed window's own transient parent comes back when it shows again.
  void TakeBackOwner(QWidget* window);

  TWindowAction raise_;
  TWindowAction activate_;
  // Open windows in the order they were shown, the oldest first.
  std::vector<TShown> shown_;
  // The window last given the keyboard; it may not have arrived yet.
  QPointer<QWidget> handedTo_;
  // Shown or given the keyboard, which has not reached it yet: a window
  // opened meanwhile was opened from it, whatever Qt still counts as active.
  QPointer<QWidget> comingTo_;
  // The last shown window the keyboard reached.
  QPointer<QWidget> lastActive_;
  // Clicked while another window had the keyboard: Qt asked X for it on the
  // press, and it may not have arrived when the click closes the window.
  // Another window activated or given the keyboard since wins.
  QPointer<QWidget> clicked_;
  // Closed windows owned meanwhile by the window the keyboard went to, with
  // their own transient parents.
  struct THandedOver {
    QPointer<QWidget> Window;
    QPointer<QWindow> Owner;
  };
  std::vector<THandedOver> handedOver_;
  // The window the keyboard was handed back to as a window closed, until the
  // user acts, a window shows, the keyboard is given elsewhere or, once it
  // arrived, the window manager has settled.
  QPointer<QWidget> handingBack_;
  // Runs from the hand-back's arrival: the window manager's own choice after
  // a close may come after the window the program asked for got the keyboard.
  QTimer settling_;
  // The window whose taking of the keyboard is to be checked this turn.
  QPointer<QWidget> checking_;
  // Gone with this object: a check queued meanwhile does nothing.
  std::shared_ptr<int> life_ = std::make_shared<int>();
};

}  // namespace zr::core::windows

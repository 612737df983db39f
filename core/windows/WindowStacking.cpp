// Raising and activating run through the injected actions. The order in which
// windows opened is kept here: Qt does not publish its order of modal windows.
#include "core/windows/WindowStacking.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "core/windows/KeyboardMover.h"

namespace zr::core::windows {
namespace {

// The window, then the windows it belongs to, as Qt counts them: parents and
// transient parents.
std::vector<const QWindow*> OwnerChain(const QWidget* window) {
  std::vector<const QWindow*> chain;
  for (const QWindow* at = window->windowHandle();
       at && std::find(chain.begin(), chain.end(), at) == chain.end();
       at = at->parent() ? at->parent() : at->transientParent())
    chain.push_back(at);
  return chain;
}

bool Contains(const std::vector<const QWindow*>& windows, const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle && std::find(windows.begin(), windows.end(), handle) != windows.end();
}

// An application-modal window blocks every other window; a window-modal one
// only the windows of its own family.
bool Blocks(const QWidget* modal, const std::vector<const QWindow*>& owners) {
  if (modal->windowModality() == Qt::ApplicationModal) return true;
  const std::vector<const QWindow*> family = OwnerChain(modal);
  return std::any_of(family.begin(), family.end(), [&owners](const QWindow* owner) {
    return std::find(owners.begin(), owners.end(), owner) != owners.end();
  });
}

constexpr char kKeptInFront[] = "zrKeptInFront";

// How long a hand-back that arrived still holds: a window manager's own focus
// move after a close comes at once, a user's turn to another window by the
// window manager (its keys, a title bar) a while later.
constexpr int kSettlingMs = 500;

// The window whose pop-up Qt counts as having the keyboard: Enter in a file
// chooser's name field closes the chooser from the completion list open
// under it, and Qt tells of the list's going after the chooser's. Qt gives
// such a list no owner; it reports to a control of its window.
const QWidget* PopupOf(const QWindow* focus) {
  if (!focus) return nullptr;
  for (const QWidget* popup : QApplication::topLevelWidgets()) {
    if (popup->windowHandle() != focus || popup->windowType() != Qt::Popup) continue;
    if (const QWidget* to = popup->focusProxy() ? popup->focusProxy() : popup->parentWidget())
      return to->window();
    for (const QWidget* top : QApplication::topLevelWidgets())
      if (focus->transientParent() && top->windowHandle() == focus->transientParent()) return top;
    return nullptr;
  }
  return nullptr;
}

}  // namespace

bool TakesKeyboard(const QWidget* window) {
  return window->windowType() != Qt::Tool && !window->testAttribute(Qt::WA_ShowWithoutActivating) &&
         !window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

void KeepInFront(QWidget* message) {
  message->setProperty(kKeptInFront, true);
}

TWindowStacking::TWindowStacking(TWindowAction raise, TWindowAction activate)
    : raise_(std::move(raise)), activate_(std::move(activate)) {
  if (!raise_) raise_ = [](QWidget* window) { window->raise(); };
  if (!activate_) activate_ = [](QWidget* window) { window->activateWindow(); };
  settling_.setSingleShot(true);
  settling_.setInterval(kSettlingMs);
  QObject::connect(&settling_, &QTimer::timeout, &settling_, [this] { handingBack_.clear(); });
}

void TWindowStacking::Showing(QWidget* window) {
  handingBack_.clear();
  TShown entry = Forget(window);
  GiveBack(entry);
  TakeBackOwner(window);
  entry.Opener = OpenerOf(window);
  entry.OpenedFrom = entry.Opener;
  entry.Window = window;
  entry.Modal = window->isModal();
  // Counted among the open windows first: a modal window shown later is blocked by none.
  shown_.push_back(entry);
  Lend(shown_.back());
  if (TakesKeyboard(window) && BlockingModals(window).empty()) comingTo_ = window;
}

// A window that opens before the keyboard reached the window just shown or
// given it (a busy machine, a window manager taking its time) was opened there.
QWidget* TWindowStacking::OpenerOf(const QWidget* window) const {
  if (comingTo_ && comingTo_ != window && comingTo_->isVisible()) return comingTo_;
  QWidget* active = QApplication::activeWindow();
  return active == window ? nullptr : active;
}

// The window manager may act on a request for the keyboard after its window
// hid (the floating icon, left at once on a busy machine) and hand the
// keyboard to a window no one sees: it goes on to where it was sent last.
void TWindowStacking::Activated(QWidget* window) {
  if (window == comingTo_) comingTo_.clear();
  if (window != clicked_) clicked_.clear();
  if (window->isVisible()) {
    lastActive_ = window;
    // Arrived, as X tells it: held on while the window manager settles, once
    // from the first arrival, so that no choice of its can keep answering ours.
    if (window == handingBack_ && QGuiApplication::focusWindow() == window->windowHandle() &&
        !settling_.isActive())
      settling_.start();
    if (handingBack_ && window != handingBack_) HoldHandBack(window);
    return;
  }
  QWidget* next = Successor(comingTo_ ? comingTo_ : lastActive_, {});
  if (!next) return;
  raise_(next);
  GiveKeyboard(next);
}

// The user turned to another window before the keyboard arrived.
void TWindowStacking::UserActed(const QWidget* window) {
  handingBack_.clear();
  if (comingTo_ && window != comingTo_) comingTo_.clear();
  if (clicked_ && window != clicked_) clicked_.clear();
}

// A click gives its window the keyboard (Qt asks X for it, a window manager
// gives it), but that arrives after the click was handled: a pop-up the
// click opens (a drop-down list) keeps Qt from hearing of it at all, and a
// window it opens would count the window before as its opener. So it is
// the active one at once.
void TWindowStacking::UserClicked(QWidget* window) {
  UserActed(window);
  if (!window->isVisible() || window->windowType() == Qt::Popup || !BlockingModals(window).empty())
    return;
  BringForward(window);
  if (window->isActiveWindow() || !TakesKeyboard(window)) return;
  QApplication::setActiveWindow(window);
  clicked_ = window;
}

// Every window manager brings a pressed window to the front; without one X
// leaves it where it is. The windows it owns (its dialogs, the windows lent
// to it while it is modal) come up with it, above it, in the order they opened;
// the windows that stay on top stay above all of them.
void TWindowStacking::BringForward(QWidget* window) {
  raise_(window);
  for (const TShown& entry : shown_)
    if (entry.Window && entry.Window != window && entry.Window->isVisible() &&
        Contains(OwnerChain(entry.Window), window))
      raise_(entry.Window);
  // Windows that stay on top (the floating icon, the notification centre)
  // stay above it, as a window manager keeps them.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != window && top->isVisible() && top->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
      raise_(top);
}

void TWindowStacking::Stack(QWidget* shown) {
  raise_(shown);
  const std::vector<QWidget*> blocking = BlockingModals(shown);
  for (QWidget* modal : blocking) raise_(modal);
  if (!TakesKeyboard(shown) || OpenedLater(shown)) return;
  QWidget* keyboard = blocking.empty() ? shown : blocking.back();
  if (!keyboard->isActiveWindow()) GiveKeyboard(keyboard);
}

// Windows shown together (a window brought back, then the one opened from
// it) are stacked in turn: the keyboard is for the newest, whichever of them
// Qt already counts as active.
bool TWindowStacking::OpenedLater(const QWidget* window) const {
  const auto at = std::find_if(shown_.begin(), shown_.end(),
                               [window](const TShown& entry) { return entry.Window == window; });
  return std::any_of(at == shown_.end() ? at : at + 1, shown_.end(), [](const TShown& entry) {
    return entry.Window && entry.Window->isVisible() && TakesKeyboard(entry.Window);
  });
}

void TWindowStacking::Hidden(QWidget* window) {
  TShown closed = Forget(window);
  GiveBack(closed);
  // The windows it opened now come from its own opener: the keyboard goes
  // back up the chain of openers, not to whichever window opened last.
  std::vector<QWidget*> opened;
  for (TShown& entry : shown_) {
    if (entry.OpenedFrom == window) opened.push_back(entry.Window);
    if (entry.Opener == window) entry.Opener = closed.Opener;
  }
  // Of the windows lent to it, only one it opened itself comes before its
  // opener: one opened further down (a page from a viewer from its album)
  // is the user's own turn elsewhere.
  std::vector<QWidget*> lent = Relend(window);
  std::erase_if(lent, [&opened](QWidget* w) {
    return std::find(opened.begin(), opened.end(), w) == opened.end();
  });
  const bool keyboard = HasKeyboard(window);
  if (window == clicked_) clicked_.clear();
  if (!keyboard) return;
  QWidget* next = Successor(closed.Opener, lent);
  if (!next) return;
  KeepFocusOutWith(window, next);
  raise_(next);
  GiveKeyboard(next);
  handingBack_ = next;
  settling_.stop();
}

// When the window with the keyboard unmaps, a window manager gives the
// keyboard to the window it last focused, and X may keep that choice over the
// program's own request (the choice may even come just after the request was
// met), so the keyboard stays where no user sent it. Checked once the events of
// this turn are handled: a click in the other window (its focus comes just before its press) is the
// user's.
void TWindowStacking::HoldHandBack(QWidget* taker) {
  if (checking_ == taker) return;
  checking_ = taker;
  QMetaObject::invokeMethod(
      qApp,
      [this, life = std::weak_ptr<int>(life_), to = handingBack_, from = QPointer<QWidget>(taker)] {
        if (life.expired()) return;
        checking_.clear();
        if (!to || to != handingBack_) return;
        // Gone on since (the keyboard came back): held on for a later choice.
        if (!from || QApplication::activeWindow() != from) return;
        if (!to->isVisible() || !BlockingModals(to).empty()) {
          handingBack_.clear();
          return;
        }
        raise_(to);
        GiveKeyboard(to);
      },
      Qt::QueuedConnection);
}

// X tells of the closed window's lost keyboard later, and Qt then hands the
// keyboard to the modal window that would block it, whatever was asked since:
// the albums under the page lent above them took it from the page. Owned by
// the window the keyboard goes to while it is closed, it is blocked by
// nothing that does not block that one.
void TWindowStacking::KeepFocusOutWith(QWidget* closed, QWidget* next) {
  QWindow* handle = closed->windowHandle();
  QWindow* nextHandle = next->windowHandle();
  if (!handle || !nextHandle || handle->isAncestorOf(nextHandle, QWindow::IncludeTransients))
    return;
  const std::vector<QWidget*> blocking = BlockingModals(closed);
  if (blocking.empty() || blocking.back() == next) return;
  TakeBackOwner(closed);
  handedOver_.push_back({closed, handle->transientParent()});
  handle->setTransientParent(nextHandle);
}

void TWindowStacking::TakeBackOwner(QWidget* window) {
  std::erase_if(handedOver_, [window](const THandedOver& over) {
    if (over.Window != window) return !over.Window;
    if (window->windowHandle()) window->windowHandle()->setTransientParent(over.Owner);
    return true;
  });
}

// A window the user is to work in is usable above the modal window; one that
// opens without the keyboard, or under an open message, stays under it. A
// window that the modal window itself belongs to cannot be lent to it.
void TWindowStacking::Lend(TShown& entry) const {
  QWidget* window = entry.Window;
  if (!window || !TakesKeyboard(window)) return;
  const std::vector<QWidget*> blocking = BlockingModals(window);
  if (blocking.empty()) return;
  QWidget* modal = blocking.back();
  if (modal->property(kKeptInFront).toBool()) return;
  QWindow* handle = window->windowHandle();
  QWindow* modalHandle = modal->windowHandle();
  if (!handle || !modalHandle || handle->isAncestorOf(modalHandle, QWindow::IncludeTransients))
    return;
  entry.Lent = true;
  entry.LentTo = modal;
  entry.OwnTransientParent = handle->transientParent();
  handle->setTransientParent(modalHandle);
}

void TWindowStacking::GiveBack(TShown& entry) {
  if (!entry.Lent) return;
  if (entry.Window && entry.Window->windowHandle())
    entry.Window->windowHandle()->setTransientParent(entry.OwnTransientParent);
  entry.Lent = false;
  entry.LentTo.clear();
  entry.OwnTransientParent.clear();
}

std::vector<QWidget*> TWindowStacking::Relend(const QWidget* closed) {
  std::vector<QWidget*> relent;
  for (TShown& entry : shown_) {
    if (!entry.Lent || (entry.LentTo && entry.LentTo != closed)) continue;
    GiveBack(entry);
    Lend(entry);
    relent.push_back(entry.Window);
  }
  return relent;
}

// The press that closed a window asked X for it; when X's answer is lost
// with the window, Qt still counts the window the keyboard goes back to as
// focused, and X, whose focus never left it, tells nothing more, while
// hiding the closed window left no window active. Qt is told at once: else
// X keys a window no control of which shows the mark.
void TWindowStacking::GiveKeyboard(QWidget* window) {
  if (window != clicked_) clicked_.clear();
  if (window != handingBack_) handingBack_.clear();
  handedTo_ = window;
  comingTo_ = window;
  MoveAsMover([activate = activate_, to = QPointer<QWidget>(window)] {
    if (!to || !to->isVisible()) return;
    activate(to);
    if (to && QGuiApplication::focusWindow() == to->windowHandle() && !to->isActiveWindow())
      QApplication::setActiveWindow(to);
  });
}

// Qt has already dropped a hiding window as the active one, but not yet as the
// focus window. A window closed right after it was given the keyboard (a form
// that closes once its message is read) has it on the way, as has a window
// closed by the click that asked for it (X unmaps it with the keyboard).
bool TWindowStacking::HasKeyboard(const QWidget* window) const {
  const QWindow* focus = QGuiApplication::focusWindow();
  if ((focus && focus == window->windowHandle()) || window == clicked_) return true;
  if (PopupOf(focus) == window) return true;
  return handedTo_ == window && QGuiApplication::applicationState() == Qt::ApplicationActive &&
         (!focus || !focus->isVisible());
}

// Drops the window (and windows since deleted); answers its entry.
TWindowStacking::TShown TWindowStacking::Forget(const QWidget* window) {
  TShown found;
  std::erase_if(shown_, [window, &found](const TShown& entry) {
    if (entry.Window == window) found = entry;
    return !entry.Window || entry.Window == window;
  });
  return found;
}

// As Qt decides it: from the newest open modal window down to the window
// itself or one it belongs to, each modal window keeps it from input.
std::vector<QWidget*> TWindowStacking::BlockingModals(const QWidget* window) const {
  const std::vector<const QWindow*> owners = OwnerChain(window);
  std::vector<QWidget*> blocking;
  for (auto entry = shown_.rbegin(); entry != shown_.rend(); ++entry) {
    QWidget* modal = entry->Window;
    if (!modal || !entry->Modal || !modal->isVisible()) continue;
    if (Contains(owners, modal)) break;
    if (Blocks(modal, owners)) blocking.insert(blocking.begin(), modal);
  }
  return blocking;
}

// A window that was lent to the closed one and is usable, else the closed
// one's opener when no modal window keeps it from input (it was lent above
// them), else the front modal window, else the opener, else the last window
// opened that takes the keyboard. The window lent stays in front of the
// opener it would otherwise be left under.
QWidget* TWindowStacking::Successor(QWidget* opener, const std::vector<QWidget*>& lent) const {
  for (auto window = lent.rbegin(); window != lent.rend(); ++window)
    if (*window && (*window)->isVisible() && BlockingModals(*window).empty()) return *window;
  if (opener && opener->isVisible() && TakesKeyboard(opener) && BlockingModals(opener).empty())
    return opener;
  for (auto entry = shown_.rbegin(); entry != shown_.rend(); ++entry)
    if (entry->Window && entry->Modal && entry->Window->isVisible()) return entry->Window;
  if (opener && opener->isVisible() && TakesKeyboard(opener)) return opener;
  for (auto entry = shown_.rbegin(); entry != shown_.rend(); ++entry)
    if (entry->Window && entry->Window->isVisible() && TakesKeyboard(entry->Window))
      return entry->Window;
  return nullptr;
}

}  // namespace zr::core::windows

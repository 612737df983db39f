// Raising and activating run through the injected actions. The order in which
// windows opened is kept here: Qt does not publish its order of modal windows.
#include "core/windows/WindowStacking.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace zr::core::windows {
namespace {

// The window, then the windows it belongs to, up through its parents.
std::vector<const QWidget*> OwnerChain(const QWidget* window) {
  std::vector<const QWidget*> chain;
  for (const QWidget* at = window; at;
       at = at->parentWidget() ? at->parentWidget()->window() : nullptr)
    chain.push_back(at);
  return chain;
}

bool Contains(const std::vector<const QWidget*>& windows, const QWidget* window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// Notices and floating tools come up without taking the keyboard.
bool TakesKeyboard(const QWidget* window) {
  return window->windowType() != Qt::Tool && !window->testAttribute(Qt::WA_ShowWithoutActivating) &&
         !window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

// An application-modal window blocks every other window; a window-modal one
// only the windows of its own family.
bool Blocks(const QWidget* modal, const std::vector<const QWidget*>& owners) {
  if (modal->windowModality() == Qt::ApplicationModal) return true;
  const std::vector<const QWidget*> family = OwnerChain(modal);
  return std::any_of(family.begin() + 1, family.end(),
                     [&owners](const QWidget* owner) { return Contains(owners, owner); });
}

}  // namespace

TWindowStacking::TWindowStacking(TWindowAction raise, TWindowAction activate)
    : raise_(std::move(raise)), activate_(std::move(activate)) {
  if (!raise_) raise_ = [](QWidget* window) { window->raise(); };
  if (!activate_) activate_ = [](QWidget* window) { window->activateWindow(); };
}

void TWindowStacking::Showing(QWidget* window) {
  QPointer<QWidget> opener = Forget(window);
  if (QWidget* active = QApplication::activeWindow(); active != window) opener = active;
  shown_.push_back({window, opener});
}

void TWindowStacking::Stack(QWidget* shown) {
  raise_(shown);
  const std::vector<QWidget*> blocking = BlockingModals(shown);
  for (QWidget* modal : blocking) raise_(modal);
  if (!TakesKeyboard(shown)) return;
  QWidget* keyboard = blocking.empty() ? shown : blocking.back();
  if (!keyboard->isActiveWindow()) GiveKeyboard(keyboard);
}

void TWindowStacking::Hidden(QWidget* window) {
  const QPointer<QWidget> opener = Forget(window);
  if (!HasKeyboard(window)) return;
  QWidget* next = Successor(opener);
  if (!next) return;
  raise_(next);
  GiveKeyboard(next);
}

void TWindowStacking::GiveKeyboard(QWidget* window) {
  handedTo_ = window;
  activate_(window);
}

// Qt has already dropped a hiding window as the active one, but not yet as the
// focus window. A window closed right after it was given the keyboard (a form
// that closes once its message is read) has it on the way.
bool TWindowStacking::HasKeyboard(const QWidget* window) const {
  const QWindow* focus = QGuiApplication::focusWindow();
  if (focus && focus == window->windowHandle()) return true;
  return handedTo_ == window && QGuiApplication::applicationState() == Qt::ApplicationActive &&
         (!focus || !focus->isVisible());
}

// Drops the window (and windows since deleted); answers its opener.
QPointer<QWidget> TWindowStacking::Forget(const QWidget* window) {
  QPointer<QWidget> opener;
  std::erase_if(shown_, [window, &opener](const TShown& entry) {
    if (entry.Window == window) opener = entry.Opener;
    return !entry.Window || entry.Window == window;
  });
  return opener;
}

// As Qt decides it: from the newest open modal window down to the window
// itself or one it belongs to, each modal window keeps it from input.
std::vector<QWidget*> TWindowStacking::BlockingModals(const QWidget* window) const {
  const std::vector<const QWidget*> owners = OwnerChain(window);
  std::vector<QWidget*> blocking;
  for (auto entry = shown_.rbegin(); entry != shown_.rend(); ++entry) {
    QWidget* modal = entry->Window;
    if (!modal || !modal->isModal() || !modal->isVisible()) continue;
    if (Contains(owners, modal)) break;
    if (Blocks(modal, owners)) blocking.insert(blocking.begin(), modal);
  }
  return blocking;
}

// The front modal window, else the closed one's opener, else the last window
// opened that takes the keyboard.
QWidget* TWindowStacking::Successor(QWidget* opener) const {
  for (auto entry = shown_.rbegin(); entry != shown_.rend(); ++entry)
    if (entry->Window && entry->Window->isModal() && entry->Window->isVisible())
      return entry->Window;
  if (opener && opener->isVisible() && TakesKeyboard(opener)) return opener;
  for (auto entry = shown_.rbegin(); entry != shown_.rend(); ++entry)
    if (entry->Window && entry->Window->isVisible() && TakesKeyboard(entry->Window))
      return entry->Window;
  return nullptr;
}

}  // namespace zr::core::windows

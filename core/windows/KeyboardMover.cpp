// Moves run one after another from a queue; the first asker runs the queue
// to its end. A queue that keeps refilling itself (two rules handing the
// keyboard back and forth) is cut after a bound.
#include "core/windows/KeyboardMover.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <vector>

#include "core/windows/FocusWalk.h"
#include "core/windows/PopupPanels.h"
#include "core/windows/ScrollToFocus.h"

namespace zr::core::windows {
namespace {

// More moves than this asked for by one move is a chain that never ends.
constexpr int kMostWaiting = 16;

struct TMove {
  QPointer<QWidget> To;
  Qt::FocusReason Reason = Qt::OtherFocusReason;
  std::function<void()> Run;  // a window's activation, instead of a control
};

bool moving = false;
// The control the running move takes the keyboard to.
QPointer<QWidget> current;

std::deque<TMove>& Waiting() {
  static std::deque<TMove> waiting;
  return waiting;
}

std::vector<TLandingRule>& LandingRules() {
  static std::vector<TLandingRule> rules;
  return rules;
}

bool IsTab(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

QWidget* Entered(QWidget* to, const QWidget* from) {
  for (TLandingRule rule : LandingRules())
    if (QWidget* entered = rule(to, from); entered && entered != to) return entered;
  return to;
}

// Where a Tab settles: a strip's entry, past a box that hands the keyboard on
// to its controls; at most once round. Null when it finds nowhere.
QWidget* Landing(QWidget* to, Qt::FocusReason reason) {
  if (!IsTab(reason)) return to;
  const QWidget* from = QApplication::focusWidget();
  QSet<const QWidget*> passed;
  while (to && !passed.contains(to)) {
    passed.insert(to);
    to = Entered(to, from);
    if (!PassesKeyboardOn(to)) return to;
    to = NextControl(to, reason == Qt::TabFocusReason, OpenPopupAround(to));
  }
  return nullptr;
}

void Give(QWidget* to, Qt::FocusReason reason) {
  to = Landing(to, reason);
  if (!to) return;  // nowhere to go: the keyboard stays
  const QPointer<QWidget> guard(to);
  to->setFocus(reason);
  // Also when it had the keyboard already, out of view.
  if (guard) BringIntoView(to);
  // Scrolled under an open pop-up: the user sees the pop-up, not the control.
  if (!guard || !guard->hasFocus()) return;
  QWidget* popup = PopupOver(guard);
  QWidget* first = popup ? FirstControlIn(popup) : nullptr;
  if (!first) return;
  const QPointer<QWidget> entry(first);
  first->setFocus(Qt::PopupFocusReason);
  if (entry) BringIntoView(entry);  // a list in the pop-up scrolled past it
}

void Run(const TMove& move) {
  current = move.To;
  if (move.Run)
    move.Run();
  else if (move.To && move.To->isVisible() && move.To->isEnabled())
    Give(move.To, move.Reason);
  current.clear();
}

void Enqueue(TMove move) {
  Waiting().push_back(std::move(move));
  if (moving) return;
  moving = true;
  for (int ran = 0; !Waiting().empty() && ran <= kMostWaiting; ++ran) {
    const TMove next = Waiting().front();
    Waiting().pop_front();
    Run(next);
  }
  Waiting().clear();
  moving = false;
}

}  // namespace

void GiveKeyboard(QWidget* to, Qt::FocusReason reason) {
  if (to) Enqueue({to, reason, {}});
}

void MoveAsMover(const std::function<void()>& move) {
  Enqueue({nullptr, Qt::OtherFocusReason, move});
}

bool MoverMoving() {
  return moving;
}

QWidget* KeyboardHeading() {
  for (auto move = Waiting().rbegin(); move != Waiting().rend(); ++move)
    if (move->To) return move->To;
  return current ? current.data() : QApplication::focusWidget();
}

void AddLandingRule(TLandingRule rule) {
  if (std::find(LandingRules().begin(), LandingRules().end(), rule) == LandingRules().end())
    LandingRules().push_back(rule);
}

}  // namespace zr::core::windows

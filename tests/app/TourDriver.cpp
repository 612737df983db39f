// The checks read the X server (xwininfo, xdotool) and press and drag with
// xdotool, as a user would; the windows' own state is read on the main thread.
#include "tests/app/TourDriver.h"

#include <QDir>
#include <QPointer>
#include <QTextStream>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <thread>

#include "tests/app/TourGui.h"
#include "tests/app/TourKeyboardGrab.h"
#include "tests/app/TourRequests.h"
#include "tests/app/TourRows.h"
#include "tests/app/TourStops.h"
#include "tests/app/TourTable.h"
#include "tests/app/TourWindows.h"
#include "tests/support/core/windows/XView.h"

namespace zr::tour {
namespace {

using namespace std::chrono_literals;
using Kept = QList<QPointer<QWidget>>;

const QPoint kDragBy(41, 29);

QTextStream& Out() {
  static QTextStream out(stdout);
  return out;
}

TWindowState State(const QPointer<QWidget>& window) {
  return OnGui<TWindowState>([window] { return StateOf(window.data()); }).value_or(TWindowState{});
}

QPointer<QWidget> WindowOfKind(const QString& kind) {
  return OnGui<QPointer<QWidget>>([kind] { return QPointer<QWidget>(ShownWindowOfKind(kind)); })
      .value_or(nullptr);
}

Kept Shown() {
  return OnGui<Kept>([] {
           Kept kept;
           for (QWidget* window : ShownWindows()) kept << window;
           return kept;
         })
      .value_or(Kept{});
}

// The newest window of the kind among `before`, still shown.
QPointer<QWidget> OldWindowOfKind(const QString& kind, const Kept& before) {
  return OnGui<QPointer<QWidget>>([kind, before] {
           for (auto at = before.rbegin(); at != before.rend(); ++at)
             if (*at && (*at)->isVisible() && KindOf(**at) == kind) return *at;
           return QPointer<QWidget>();
         })
      .value_or(nullptr);
}

// A shown window of the kind that was not among `before`.
QPointer<QWidget> NewWindowOfKind(const QString& kind, const Kept& before) {
  return OnGui<QPointer<QWidget>>([kind, before] {
           for (QWidget* window : ShownWindows())
             if (KindOf(*window) == kind && !before.contains(window))
               return QPointer<QWidget>(window);
           return QPointer<QWidget>();
         })
      .value_or(nullptr);
}

bool OnTop(const TWindowState& state, const test::TXView& view) {
  const int place = view.PlaceOf(state.Id);
  if (place < 0) return false;
  for (qulonglong other : state.Others)
    if (view.PlaceOf(other) > place) return false;
  return true;
}

// Waits for a window that takes the keyboard to have it: a window manager
// may take its time.
void AwaitKeyboard(const QPointer<QWidget>& window) {
  const TWindowState state = State(window);
  if (state.Visible && state.TakesKeyboard && !state.Blocked)
    Poll([&] { return test::ReadXView().HasKeyboard(state.Id); }, 20s);
}

QStringList PointerTo(QPoint at) {
  return {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.15"};
}

// Pressed, moved in steps, held until the window has followed (a window
// manager takes its time to start the move), then released; false when a
// window manager that moved it never gave the keyboard back. Its move holds
// the keyboard until it has handled the release, which it does in its own
// time: a key pressed before that goes to it, not to the window.
bool Drag(QPoint from, const std::function<bool()>& followed) {
  QStringList press = PointerTo(from) + QStringList{"mousedown", "1", "sleep", "0.15"};
  for (int step = 1; step <= 4; ++step) press += PointerTo(from + kDragBy * step / 4);
  test::RunXTool(QStringLiteral("xdotool"), press);
  Poll(followed, 3s);
  test::RunXTool(QStringLiteral("xdotool"), {"mouseup", "1"});
  return Poll([] { return !OnGui<bool>(KeyboardGrabbed).value_or(true); }, 20s);
}

// The requests in flight answered, and their answers handed to the windows:
// requests run on the global pool and hand their outcome to the main thread,
// which may send the next one.
bool AwaitRequests() {
  const auto idle = [] { return QThreadPool::globalInstance()->activeThreadCount() == 0; };
  return Poll([&] { return idle() && OnGui<bool>([] { return true; }).value_or(false) && idle(); },
              30s);
}

}  // namespace

namespace {

// One row's checks as they come: a mark per check, the faults told.
class TRowRun {
 public:
  TRowRun(const TTourRow& row, const TTourOptions& options) : row_(row), options_(options) {}

  void Mark(TCheck check, bool ok, const QString& fault = {}) {
    if (ok) {
      marks_[check] = QStringLiteral("yes");
      return;
    }
    if (const auto known = FindKnownFault(row_.Name(), check, options_.Run)) {
      marks_[check] = QStringLiteral("known:") + known->Branch;
      notes_ << QStringLiteral("%1 (%2): %3").arg(CheckName(check), known->Branch, fault);
      return;
    }
    marks_[check] = QStringLiteral("NO");
    faults_ << QStringLiteral("%1: %2").arg(QString::fromLatin1(CheckName(check)), fault);
    Shoot();
  }
  void NotApplicable(TCheck check) { marks_[check] = QStringLiteral("n/a"); }
  void Note(const QString& note) { notes_ << note; }
  void Abort(const QString& fault) {
    faults_ << fault;
    Shoot();
  }
  QString MarkOf(TCheck check) const {
    const auto at = marks_.find(check);
    return at == marks_.end() ? QStringLiteral("-") : at->second;
  }
  const QStringList& Faults() const { return faults_; }
  const QStringList& Notes() const { return notes_; }

 private:
  void Shoot() {
    if (!shot_.isEmpty() || options_.ShotsFolder.isEmpty()) return;
    QDir(options_.ShotsFolder).mkpath(QStringLiteral("."));
    shot_ = QDir(options_.ShotsFolder).filePath(options_.Run + "-" + row_.Name() + ".png");
    const QString path = shot_;
    OnGui<bool>([path] { return SaveScreen(path); });
    faults_ << QStringLiteral("screen: ") + shot_;
  }

  const TTourRow& row_;
  const TTourOptions& options_;
  std::map<TCheck, QString> marks_;
  QStringList faults_;
  QStringList notes_;
  QString shot_;
};

struct TOpened {
  QPointer<QWidget> Window;
  QPointer<QWidget> Opener;
  QString Fault;
};

// Presses one control of the path; answers the window of kind `next` it opened.
TOpened Press(const TStep& step, const QString& next) {
  TOpened opened;
  opened.Opener = WindowOfKind(step.Window);
  if (!opened.Opener) return {{}, {}, "the opener " + step.Window + " is not shown"};
  // As a user's click, which gives its window the keyboard before it acts.
  AwaitKeyboard(opened.Opener);
  const Kept before = Shown();
  const QPointer<QWidget> opener = opened.Opener;
  const QString control = step.Control;
  // A control of a list shows once the window's load has answered.
  Poll(
      [&] {
        opened.Fault = OnGui<QString>([opener, control] {
                         return opener ? PressControl(*opener, control) : QStringLiteral("gone");
                       }).value_or(QStringLiteral("the program does not answer"));
        return opened.Fault.isEmpty();
      },
      30s);
  if (!opened.Fault.isEmpty() || next.isEmpty()) return opened;
  // A press that keeps its window (a list's next page, a field typed into).
  if (next == step.Window) {
    opened.Window = opener;
    return opened;
  }
  // A picker that closes on its choice goes back to the window under it.
  if (const QPointer<QWidget> under = OldWindowOfKind(next, before)) {
    if (!Poll([&] { return !State(opener).Visible; }, 30s))
      opened.Fault = step.Control + " left " + step.Window + " open";
    opened.Window = under;
    return opened;
  }
  Poll([&] { return bool(opened.Window = NewWindowOfKind(next, before)); }, 30s);
  if (!opened.Window) opened.Fault = step.Control + " opened no " + next;
  return opened;
}

// Opens the row's window through its path.
TOpened OpenThroughPath(const TTourRow& row) {
  TOpened opened;
  for (std::size_t at = 0; at < row.Path.size() && opened.Fault.isEmpty(); ++at)
    opened = Press(row.Path[at], at + 1 < row.Path.size() ? row.Path[at + 1].Window : row.Kind);
  return opened;
}

}  // namespace

namespace {

// On top, the keyboard, not blocked, fitting; waits for the window to settle.
// The keys the checks give go straight to the program: they wait until the
// program has read the focus X gave, as any key the user presses comes after
// it; until then the program's own keyboard rules do not answer in it.
TWindowState CheckShown(const TTourRow& row, const QPointer<QWidget>& window, TRowRun& run) {
  TWindowState state;
  test::TXView view;
  Poll(
      [&] {
        state = State(window);
        view = test::ReadXView();
        return OnTop(state, view) &&
               (row.OpensWithoutKeyboard || (view.HasKeyboard(state.Id) && state.Active));
      },
      30s);
  run.Mark(TCheck::OnTop, OnTop(state, view), QStringLiteral("X stacks another window above it"));
  if (row.OpensWithoutKeyboard)
    run.NotApplicable(TCheck::Keyboard);
  else if (!view.HasKeyboard(state.Id))
    run.Mark(TCheck::Keyboard, false,
             QStringLiteral("the keyboard is with X window %1").arg(view.Focus));
  else
    run.Mark(TCheck::Keyboard, state.Active,
             QStringLiteral("X gave it the keyboard, but the program never made it active"));
  run.Mark(TCheck::NotBlocked, !state.Blocked, QStringLiteral("an open modal window blocks it"));
  run.Mark(TCheck::Fits, state.FitFaults.isEmpty(), state.FitFaults.join(QStringLiteral("; ")));
  return state;
}

// Tab leaves its lists and editors; Enter in a field presses its main action.
void CheckKeys(const TTourRow& row, const QPointer<QWidget>& window, TRowRun& run) {
  const QStringList traps = OnGui<QStringList>([window] {
                              return window ? KeyboardTraps(*window) : QStringList{};
                            }).value_or(QStringList{});
  run.Mark(TCheck::Leaves, traps.isEmpty(), "the keyboard stays in " + traps.join(", "));
  const auto expected = EnterButtons().find(row.Kind);
  if (expected == EnterButtons().end()) return run.NotApplicable(TCheck::Enter);
  const QString pressed = OnGui<QString>([window] {
                            return window ? EnterButtonName(*window) : QString();
                          }).value_or(QString());
  const QString wanted = expected->second.isEmpty() ? QStringLiteral("none") : expected->second;
  run.Mark(TCheck::Enter, pressed == wanted || (pressed.isEmpty() && expected->second.isEmpty()),
           "Enter presses " + (pressed.isEmpty() ? QStringLiteral("no field") : pressed) +
               ", not " + wanted);
}

// One Enter in the field, pressed on the X server as a user presses it, sends
// the form's request once; counted in the platform's log.
void CheckEnterSends(const TTourRow& row, const QPointer<QWidget>& window, TRowRun& run,
                     const QString& simLog) {
  const auto send = EnterSends().find(row.Kind);
  if (send == EnterSends().end() || simLog.isEmpty()) return;
  const TEnterSend field = send->second;
  const QString fault =
      OnGui<QString>([window, field] {
        return window ? FocusField(*window, field.Field, field.Text) : QStringLiteral("it closed");
      }).value_or(QStringLiteral("the program does not answer"));
  if (!fault.isEmpty()) return run.Mark(TCheck::Enter, false, fault);
  AwaitKeyboard(window);
  // The window's own load, the same request at times, is no part of what the Enter sends.
  if (!AwaitRequests()) return run.Mark(TCheck::Enter, false, "the requests in flight never ended");
  const qsizetype before = LogLines(simLog).size();
  test::RunXTool(QStringLiteral("xdotool"), {"key", "Return"});
  QStringList sent;
  const auto times = [&] {
    sent = ActionRequests(LogLines(simLog).mid(before));
    return sent.count(field.Command);
  };
  Poll([&] { return times() > 0; }, 8s);
  // The release has been handled before a second request is looked for;
  // one would follow within moments.
  OnGui<bool>([] { return true; });
  Poll([&] { return times() > 1; }, 1500ms);
  const bool once = times() == 1;
  if (!once || run.MarkOf(TCheck::Enter) == QLatin1String("n/a"))
    run.Mark(TCheck::Enter, once,
             "one Enter sent " + (sent.isEmpty() ? QStringLiteral("nothing") : sent.join(", ")) +
                 ", not " + field.Command + " once");
}

// Each stop shows a mark with the keyboard on it, and Tab reaches each
// control the user clicks, which Enter clicks.
void CheckStops(const TTourRow& row, const QPointer<QWidget>& window, TRowRun& run) {
  if (row.OpensWithoutKeyboard) return run.NotApplicable(TCheck::Stops);
  const TStopFaults stops =
      OnGui<TStopFaults>([window] { return window ? StopsOf(window.data()) : TStopFaults{}; }, 60s)
          .value_or(TStopFaults{});
  if (!stops.Active) return run.Mark(TCheck::Stops, false, "it has no keyboard to walk it by");
  QStringList faults;
  if (!stops.Unmarked.isEmpty()) faults << "no mark on " + stops.Unmarked.join(", ");
  if (!stops.Unreachable.isEmpty()) faults << "Tab skips " + stops.Unreachable.join(", ");
  if (!stops.EnterDead.isEmpty()) faults << "Enter does not click " + stops.EnterDead.join(", ");
  if (!stops.Wraps) faults << QStringLiteral("Tab never comes back round to the first stop");
  run.Mark(TCheck::Stops, faults.isEmpty(), faults.join(QStringLiteral("; ")));
  run.Note(QStringLiteral("%1 stops").arg(stops.Stops));
  if (stops.InTable) run.Note(QStringLiteral("Tab stays in a table and never comes back round"));
}

// After Tab and Down each list and table shows its current row, selected
// where the view selects rows. A list that is still loading (an Enter just
// sent its search) is judged once its rows have come.
void CheckRows(const TTourRow& row, const QPointer<QWidget>& window, TRowRun& run) {
  if (row.OpensWithoutKeyboard) return run.NotApplicable(TCheck::Rows);
  AwaitKeyboard(window);
  TRowFaults rows;
  Poll(
      [&] {
        rows = OnGui<TRowFaults>([window] { return window ? RowsOf(window.data()) : TRowFaults{}; },
                                 60s)
                   .value_or(TRowFaults{});
        return rows.Active && rows.Faults.isEmpty();
      },
      10s);
  if (!rows.Active) return run.Mark(TCheck::Rows, false, "it has no keyboard to walk it by");
  if (rows.Views == 0) return run.NotApplicable(TCheck::Rows);
  run.Mark(TCheck::Rows, rows.Faults.isEmpty(), rows.Faults.join(QStringLiteral("; ")));
}

// Dragged by its background with the pointer, then put back.
void CheckDrag(const TTourRow& row, const QPointer<QWidget>& window, const TWindowState& shown,
               TRowRun& run) {
  if (row.NoBackground) return run.NotApplicable(TCheck::Drags);
  if (!shown.Background) return run.Mark(TCheck::Drags, false, "no background to drag it by");
  TWindowState moved;
  const QPoint by = (QPointF(kDragBy) / shown.Scale).toPoint();
  // At a fractional scale the pointer's path lands on whole logical pixels.
  const int slack = shown.Scale == 1.0 ? 0 : 1;
  const auto arrived = [&] {
    const QPoint off = moved.Pos - shown.Pos - by;
    return std::abs(off.x()) <= slack && std::abs(off.y()) <= slack;
  };
  const auto followed = [&] {
    moved = State(window);
    return arrived() || !moved.Visible;
  };
  bool keyboardBack = Drag(*shown.Background, followed);
  // Under load a window manager may miss the start of a move; told, then
  // tried once more as a user would.
  if (!Poll(followed, 5s)) {
    run.Note(QStringLiteral("drags: the first drag moved it by (%1, %2); tried again")
                 .arg(moved.Pos.x() - shown.Pos.x())
                 .arg(moved.Pos.y() - shown.Pos.y()));
    OnGui<bool>([window, pos = shown.Pos] { return window && (window->move(pos), true); });
    keyboardBack = Drag(*shown.Background, followed);
    Poll(followed, 10s);
  }
  if (!arrived()) OnGui<bool>([window] { return window && (window->activateWindow(), true); });
  if (!moved.Visible) return run.Mark(TCheck::Drags, false, "it closed when dragged");
  if (!keyboardBack)
    return run.Mark(TCheck::Drags, false, "the window manager kept the keyboard after the drag");
  run.Mark(TCheck::Drags, arrived(),
           QStringLiteral("moved by (%1, %2)")
               .arg(moved.Pos.x() - shown.Pos.x())
               .arg(moved.Pos.y() - shown.Pos.y()));
  const QPoint back = shown.Pos;
  OnGui<bool>([window, back] { return window && (window->move(back), true); });
}

// Escape (or its close control) closes it and the keyboard goes back to the opener.
void CheckClose(const TTourRow& row, const TOpened& opened, TRowRun& run) {
  const TWindowState before = State(opened.Window);
  const TWindowState openerBefore = State(opened.Opener);
  if (!before.Visible) return;
  if (!row.CloseControl.isEmpty()) {
    const QPointer<QWidget> window = opened.Window;
    const QString control = row.CloseControl;
    OnGui<QString>(
        [window, control] { return window ? PressControl(*window, control) : QString(); });
  } else if (test::ReadXView().HasKeyboard(before.Id)) {
    test::RunXTool(QStringLiteral("xdotool"), {"key", "Escape"});
  } else {
    return run.Mark(TCheck::Closes, false, "Escape cannot reach it: it has no keyboard");
  }
  const bool closed = Poll([&] { return !State(opened.Window).Visible; }, 20s);
  run.Mark(TCheck::Closes, closed,
           row.CloseControl.isEmpty() ? "Escape left it open" : row.CloseControl + " left it open");
  if (!closed) return;
  // An opener that hid itself (the floating icon) leaves the keyboard to
  // the window it brought back.
  const TWindowState opener = State(opened.Opener);
  if (openerBefore.Visible && opener.Visible && opener.Pos != openerBefore.Pos)
    run.Mark(TCheck::Fits, false,
             QStringLiteral("%1 moved from %2,%3 to %4,%5 when it closed")
                 .arg(row.Path.back().Window)
                 .arg(openerBefore.Pos.x())
                 .arg(openerBefore.Pos.y())
                 .arg(opener.Pos.x())
                 .arg(opener.Pos.y()));
  QString barFault;
  const bool barShown = Poll(
      [&] {
        barFault = OnGui<QString>([] { return NotificationBarFault(); }).value_or(QString());
        return barFault.isEmpty();
      },
      10s);
  if (!barShown) run.Mark(TCheck::Closes, false, barFault);
  const auto back = [&] {
    const test::TXView view = test::ReadXView();
    if (opener.Visible) return view.HasKeyboard(opener.Id);
    const QList<qulonglong> shown = OnGui<QList<qulonglong>>([] {
                                      QList<qulonglong> ids;
                                      for (QWidget* window : ShownWindows()) ids << window->winId();
                                      return ids;
                                    }).value_or(QList<qulonglong>{});
    return std::any_of(shown.begin(), shown.end(),
                       [&view](qulonglong id) { return view.HasKeyboard(id); });
  };
  run.Mark(TCheck::KeyboardBack, Poll(back, 20s),
           QStringLiteral("the keyboard did not go back to ") + row.Path.back().Window);
}

QString Cell(const TRowRun& run, TCheck check) {
  return run.MarkOf(check);
}

void Report(const TTourRow& row, const TRowRun& run) {
  const QString opener =
      row.Path.empty() ? QStringLiteral("start")
                       : row.Path.back().Window + QStringLiteral(" > ") + row.Path.back().Control;
  Out() << "| " << row.Kind << " | " << opener << " | " << Cell(run, TCheck::OnTop) << " | "
        << Cell(run, TCheck::Keyboard) << " | " << Cell(run, TCheck::NotBlocked) << " | "
        << Cell(run, TCheck::Closes) << ", back " << Cell(run, TCheck::KeyboardBack) << " | "
        << Cell(run, TCheck::Fits) << " | " << Cell(run, TCheck::Stops) << " | "
        << Cell(run, TCheck::Rows) << " | " << Cell(run, TCheck::Drags) << " | "
        << Cell(run, TCheck::Leaves) << " | " << Cell(run, TCheck::Enter) << " |\n";
  for (const QString& fault : run.Faults()) Out() << "    " << fault << "\n";
  for (const QString& note : run.Notes()) Out() << "    note: " << note << "\n";
  if (!row.Reason.isEmpty()) Out() << "    allowed: " << row.Reason << "\n";
  Out().flush();
}

}  // namespace

namespace {

// A row's own name takes that row alone, to run it again and again.
bool Chosen(const TTourRow& row, const QString& group) {
  if (group == row.Name()) return true;
  return group == QStringLiteral("large") ? row.Large : row.Group == group;
}

// Back to where every row starts: only the windows of the signed-in start,
// the home window with the keyboard.
void BackToStart(const Kept& start, const QPointer<QWidget>& home) {
  const QStringList left =
      OnGui<QStringList>([start] { return CloseAllBut(start); }).value_or(QStringList{});
  if (!left.isEmpty()) Out() << "    closed after the row: " << left.join(", ") << "\n";
  const qulonglong id = State(home).Id;
  if (Poll([&] { return test::ReadXView().HasKeyboard(id); }, 5s)) return;
  OnGui<bool>([home] { return home && (home->raise(), home->activateWindow(), true); });
  Poll([&] { return test::ReadXView().HasKeyboard(id); }, 20s);
}

int RunRow(const TTourRow& row, const TTourOptions& options, const QPointer<QWidget>& home) {
  TRowRun run(row, options);
  const TOpened opened = row.Start ? TOpened{home, home, {}} : OpenThroughPath(row);
  if (!opened.Fault.isEmpty()) {
    run.Abort(opened.Fault);
  } else {
    const TWindowState shown = CheckShown(row, opened.Window, run);
    CheckKeys(row, opened.Window, run);
    CheckStops(row, opened.Window, run);
    CheckDrag(row, opened.Window, shown, run);
    CheckEnterSends(row, opened.Window, run, options.SimLog);
    CheckRows(row, opened.Window, run);
    if (row.Start)
      run.NotApplicable(TCheck::Closes);
    else
      CheckClose(row, opened, run);
  }
  Report(row, run);
  return run.Faults().isEmpty() ? 0 : 1;
}

// Presses each control of the window the row opens and tells what opened.
void Explore(const TTourRow& row, const Kept& start, const QPointer<QWidget>& home) {
  TRowRun run(row, {});
  const TOpened opened = row.Path.empty() ? TOpened{home, home, {}} : OpenThroughPath(row);
  if (!opened.Window) return Report(row, run);
  const QPointer<QWidget> window = opened.Window;
  const QStringList controls =
      OnGui<QStringList>([window] { return ControlNames(*window); }).value_or(QStringList{});
  Kept keep = start;
  keep << Shown();
  for (const QString& control : controls) {
    // Hiding every window, signing out and closing the window end the tour.
    if (QStringList{"BMinimize", "CornerButton3", "BClose"}.contains(control)) continue;
    const TOpened next = Press({row.Kind, control}, {});
    std::this_thread::sleep_for(2s);
    const QStringList kinds = OnGui<QStringList>([keep] {
                                QStringList opened;
                                for (QWidget* shown : ShownWindows())
                                  if (!keep.contains(shown)) opened << KindOf(*shown);
                                return opened;
                              }).value_or(QStringList{});
    Out() << "  " << row.Kind << " > " << control << ": "
          << (next.Fault.isEmpty() ? kinds.join(", ") : next.Fault) << "\n";
    Out().flush();
    OnGui<QStringList>([keep] { return CloseAllBut(keep); });
  }
  BackToStart(start, home);
}

}  // namespace

int RunTour(const TTourOptions& options) {
  OnGui<bool>([] { return WatchKeyboardGrabs(), true; });
  QPointer<QWidget> home;
  if (!Poll([&] { return bool(home = WindowOfKind(QStringLiteral("TZRNewHome"))); }, 120s)) {
    Out() << "the home window never showed: no sign-in\n";
    return 1;
  }
  // The home window's own loads, then the start's notices answered as the
  // user answers them (the keyring notice on a machine without one).
  Poll([] { return OnGui<bool>([] { return !CloseModals().isEmpty(); }).value_or(false); }, 8s);
  std::this_thread::sleep_for(1s);
  const QStringList notices = OnGui<QStringList>(CloseModals).value_or(QStringList{});
  if (!notices.isEmpty()) Out() << "answered at the start: " << notices.join(", ") << "\n";
  const Kept start = Shown();
  if (!options.Explore.isEmpty()) {
    for (const TTourRow& row : TourRows())
      if (row.Name() == options.Explore) Explore(row, start, home);
    TTourRow whole;
    whole.Kind = QStringLiteral("TZRNewHome");
    if (options.Explore == QStringLiteral("home")) Explore(whole, start, home);
    return 0;
  }
  Out() << "| window kind | opener | on top | keyboard | not blocked | closes | fits | stops | "
           "rows | drags | leaves | enter |\n";
  int failures = 0;
  for (const TTourRow& row : TourRows()) {
    if (!Chosen(row, options.Group)) continue;
    failures += RunRow(row, options, home);
    BackToStart(start, home);
  }
  Out() << options.Run << ": " << failures << " window kinds with faults\n";
  if (!options.SimLog.isEmpty()) {
    const QStringList faults = RequestFaults(options.SimLog);
    for (const QString& fault : faults) Out() << "request: " << fault << "\n";
    Out() << options.Run << ": " << faults.size() << " requests not answered for what they ask\n";
    failures += faults.isEmpty() ? 0 : 1;
  }
  Out().flush();
  return failures;
}

}  // namespace zr::tour

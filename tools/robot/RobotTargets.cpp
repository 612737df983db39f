// Controls are taken as the user meets them: shown, enabled, and under the
// pointer at the point to be clicked (no other window covers them there).
#include "tools/robot/RobotTargets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "tests/app/TourWindows.h"
#include "tools/robot/RobotGuards.h"
#include "tools/window-shots/ChromeCheck.h"

namespace zr::robot {
namespace {

using tour::KindOf;

// The order is a contract with PickKind, which casts the index of a drawn weight straight to this
// type: a kind added or moved here needs its weight at the same place there. No target is built
// with Key, since PickAction answers a drawn Key before it collects targets.
enum class TKind { Click, Type, Scroll, Key };

// A place the pointer can act on.
struct TTarget {
  TKind Kind = TKind::Click;
  // Becomes null if the widget is destroyed, which Reachable checks before it uses the point.
  QPointer<QWidget> Widget;
  // In Widget's own coordinates. For scroll areas Widget is the viewport, while Control names the
  // view around it, so the two may speak of different widgets.
  QPoint Local;
  QString Control;
  // PointerAction reads this to tell a double click from a single one; for typing and scrolling it
  // writes its own text instead.
  QString What = QStringLiteral("click");
};

// The vector must not be empty, as size() - 1 would wrap to a huge index; the callers test for
// that first. The result refers into the vector, so it lives no longer than the vector does.
template <class T>
const T& Any(const std::vector<T>& from, std::mt19937& random) {
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// Gives 0 to end - 1. An end of 0 or less gives 0, so a viewport with no width still yields a
// valid range for the distribution.
int Below(int end, std::mt19937& random) {
  return std::uniform_int_distribution<int>(0, std::max(0, end - 1))(random);
}

// Line breaks and runs of spaces in the text become single spaces before the cut to 40 characters,
// which keeps a description on one log line. A button named Ok of kind QPushButton reading "Save
// all" gives Ok/QPushButton/"Save all".
QString Describe(const QWidget& control, const QString& text) {
  const QString name = control.objectName().isEmpty() ? QStringLiteral("-") : control.objectName();
  return QStringLiteral("%1/%2/\"%3\"").arg(name, KindOf(control), text.simplified().left(40));
}

QString TextOf(const QWidget& control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return combo->currentText();
  return {};
}

QString WindowName(const QWidget& window) {
  return QStringLiteral("%1 \"%2\"").arg(KindOf(window), window.windowTitle().simplified());
}

TTarget At(TKind kind, QWidget& widget, QPoint local, const QString& text) {
  return {kind, &widget, local, Describe(widget, text)};
}

// A random point of an item view that holds an item.
void AddRow(QAbstractItemView& view, std::vector<TTarget>& out, std::mt19937& random) {
  // indexAt takes viewport coordinates, so the point is drawn there and the target is the
  // viewport, not the view, whose frame and headers would shift it.
  QWidget* port = view.viewport();
  // Six random points are tried; a view that is empty, or whose points all miss an enabled item,
  // adds no target. Rows are thus met in proportion to the area they show, and those scrolled out
  // of sight are not picked.
  for (int attempt = 0; attempt < 6; ++attempt) {
    const QPoint at(Below(port->width(), random), Below(port->height(), random));
    const QModelIndex index = view.indexAt(at);
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEnabled)) continue;
    TTarget row = At(TKind::Click, *port, at, index.data().toString());
    // Replaces the viewport's description from At with the view's own, so the log names the list
    // and the cell.
    row.Control = Describe(view, index.data().toString()) +
                  QStringLiteral(" row %1 column %2").arg(index.row()).arg(index.column());
    const bool twice = std::bernoulli_distribution(0.25)(random);
    row.What = twice ? QStringLiteral("double click") : QStringLiteral("click");
    out.push_back(row);
    return;
  }
}

// A bar with its maximum at 0 has no room to move, so turning the wheel over it would change
// nothing.
bool Scrolls(const QAbstractScrollArea& area) {
  return area.verticalScrollBar()->maximum() > 0 || area.horizontalScrollBar()->maximum() > 0;
}

// A read-only field is no place to type, but a read-only text area can still become a wheel target
// in AddControl.
bool Editable(const QWidget& control) {
  if (const auto* line = qobject_cast<const QLineEdit*>(&control)) return !line->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(&control)) return !text->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control))
    return !plain->isReadOnly();
  return false;
}

// The pictures and labels a click opens something from show a hand.
bool ShowsHand(const QWidget& control) {
  // cursor() falls back to the parent's when a widget has none of its own; the attribute keeps
  // children of a hand-showing widget from being counted as targets themselves.
  return control.testAttribute(Qt::WA_SetCursor) &&
         control.cursor().shape() == Qt::PointingHandCursor;
}

// A control takes at most one of the branches, then may add a wheel target besides: a long
// editable text gives one Type and one Scroll target. Menus and tab bars give one target per
// usable entry, because one widget holds them all.
void AddControl(QWidget& control, std::vector<TTarget>& out, std::mt19937& random) {
  const QPoint middle = control.rect().center();
  if (auto* menu = qobject_cast<QMenu*>(&control)) {
    for (QAction* action : menu->actions())
      if (action->isVisible() && action->isEnabled() && !action->isSeparator())
        out.push_back(
            At(TKind::Click, control, menu->actionGeometry(action).center(), action->text()));
  } else if (auto* tabs = qobject_cast<QTabBar*>(&control)) {
    for (int tab = 0; tab < tabs->count(); ++tab)
      if (tabs->isTabEnabled(tab) && tabs->isTabVisible(tab))
        out.push_back(At(TKind::Click, control, tabs->tabRect(tab).center(), tabs->tabText(tab)));
  } else if (Editable(control)) {
    // A text area receives its clicks on the viewport, a line edit on itself. The description is
    // still made from the control, and without its content.
    auto* area = qobject_cast<QAbstractScrollArea*>(&control);
    QWidget& typedIn = area ? *area->viewport() : control;
    TTarget field = At(TKind::Type, typedIn, typedIn.rect().center(), QString());
    field.Control = Describe(control, QString());
    out.push_back(field);
  } else if (auto* view = qobject_cast<QAbstractItemView*>(&control)) {
    AddRow(*view, out, random);
  } else if (qobject_cast<QAbstractButton*>(&control) || qobject_cast<QComboBox*>(&control) ||
             ShowsHand(control)) {
    out.push_back(At(TKind::Click, control, middle, TextOf(control)));
  }
  auto* area = qobject_cast<QAbstractScrollArea*>(&control);
  if (area && Scrolls(*area)) {
    TTarget wheel = At(TKind::Scroll, *area->viewport(), area->viewport()->rect().center(), {});
    wheel.Control = Describe(control, QString());
    out.push_back(wheel);
  }
}

// The window itself goes in front of its children because a pop-up menu is both the window and the
// control to click. Order does not matter later, as the targets are drawn at random.
std::vector<TTarget> TargetsIn(QWidget& window, std::mt19937& random) {
  std::vector<TTarget> targets;
  const QString kind = KindOf(window);
  QList<QWidget*> controls = window.findChildren<QWidget*>();
  controls.prepend(&window);
  for (QWidget* control : controls) {
    // findChildren also descends into dialogs parented to this window; comparing window() leaves
    // those out, as they are windows of their own.
    if (!control->isVisible() || !control->isEnabled() || control->window() != &window) continue;
    if (Forbidden(kind, control->objectName())) continue;
    AddControl(*control, targets, random);
  }
  return targets;
}

// The window the user acts in now.
QWidget* Area(std::mt19937& random) {
  // A pop-up takes the input ahead of a modal dialog, and a modal dialog ahead of the windows it
  // blocks, so they are asked in that order.
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  std::vector<QWidget*> free;
  for (QWidget* window : tour::ShownWindows())
    if (!tour::IsBlocked(window) && !window->size().isEmpty() && !Parked(*window))
      free.push_back(window);
  if (free.empty()) return nullptr;
  // Mostly the window with the keyboard, as a user stays where they work;
  // a covered one chosen is first brought to the front.
  QWidget* active = QApplication::activeWindow();
  // When the draw says to move on, the active window can still be picked again: with four free
  // windows it gets 0.7 + 0.3 / 4, about 78 in 100. If it is not among the free ones, all of them
  // have equal chances.
  const bool stay = std::bernoulli_distribution(0.7)(random);
  if (stay && std::find(free.begin(), free.end(), active) != free.end()) return active;
  return Any(free, random);
}

// Where X puts the pointer for the point, and whether the user sees the
// widget there.
std::optional<QPoint> Reachable(const TTarget& target) {
  if (!target.Widget || !target.Widget->isVisible()) return std::nullopt;
  const QPoint global = target.Widget->mapToGlobal(target.Local);
  QWidget* hit = QApplication::widgetAt(global);
  // widgetAt returns the deepest widget at the point, so a child of the target counts as a hit,
  // such as a label inside a clickable panel. A parent or a window lying over the target does not.
  if (!hit || (hit != target.Widget && !target.Widget->isAncestorOf(hit))) return std::nullopt;
  // Qt's coordinates are logical and X's are physical pixels: at a ratio of 1.5 the point 100,50
  // becomes 150,75.
  return (QPointF(global) * target.Widget->devicePixelRatioF()).toPoint();
}

QString RandomText(std::mt19937& random) {
  static const std::array<const char*, 6> words = {"Ama", "rice", "Kofi", "survey", "test", "x"};
  const auto digits = [&random](int count) {
    QString text;
    for (int at = 0; at < count; ++at) text += QChar('0' + Below(10, random));
    return text;
  };
  switch (Below(7, random)) {
    case 0:
      return digits(1 + Below(6, random));
    case 1:
      return QStringLiteral("*%1#").arg(digits(3));
    case 2:
      // The bound must stay equal to the number of words in the array above.
      return QString::fromLatin1(words[static_cast<std::size_t>(Below(6, random))]);
    case 3:
      return QStringLiteral("%1.%2").arg(digits(3), digits(2));
    case 4:
      return QStringLiteral("a@b.c, -1 'q' \"z\" %d");
    case 5:
      // Between 120 and 319 wide letters, to overfill fields and layouts.
      return QString(120 + Below(200, random), QChar('W'));
    default:
      return QStringLiteral("1");
  }
}

QStringList PointerAt(QPoint at) {
  // Ends in a short pause, and callers append their click to the same command, so the pointer has
  // arrived before the button goes down.
  return {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.05"};
}

// The first click on a drop-down list's row closes the list, so a second one
// lands on what lay beneath it. Where no window of the program lies there, it
// is a click on the desktop, and the window manager may take the keyboard
// away for it, as for any program: not a fault of the program's.
bool SecondClickMissesProgram(const TTarget& target) {
  // The widget is used without a check here and in PointerAction: both count on Reachable having
  // just found it alive and visible.
  const QWidget* popup = target.Widget->window();
  if (popup->windowType() != Qt::Popup) return false;
  const QPoint global = target.Widget->mapToGlobal(target.Local);
  // Other pop-ups are passed over, and a window counts by its whole frame, title bar included. One
  // such window under the point is enough to keep the double click.
  for (const QWidget* top : QApplication::topLevelWidgets())
    if (top != popup && top->isVisible() && top->windowType() != Qt::Popup &&
        top->frameGeometry().contains(global))
      return false;
  return true;
}

TAction PointerAction(const TTarget& target, QPoint at, std::mt19937& random) {
  TAction action{WindowName(*target.Widget->window()),
                 target.Control,
                 target.What,
                 {},
                 target.Widget->window()};
  QStringList pointer = PointerAt(at);
  switch (target.Kind) {
    case TKind::Scroll: {
      const bool down = std::bernoulli_distribution(0.6)(random);
      action.What = down ? QStringLiteral("scroll down") : QStringLiteral("scroll up");
      // X numbers the wheel as buttons: 4 turns it up, 5 down. Three notches make one action.
      action.XTool << (pointer << "click"
                               << "--repeat"
                               << "3" << (down ? "5" : "4"));
      break;
    }
    case TKind::Type: {
      const QString text = RandomText(random);
      const bool replace = std::bernoulli_distribution(0.5)(random);
      const bool enter = std::bernoulli_distribution(0.3)(random);
      // The log keeps the first 40 characters, while the command below types the whole text.
      action.What =
          QStringLiteral("type \"%1\"%2%3")
              .arg(text.left(40), replace ? " over the text" : "", enter ? ", Enter" : "");
      // The steps must run in this order: the click gives the field the keyboard and the pause
      // lets it settle, as Ctrl+A, the text and Return all go wherever the keyboard is.
      action.XTool << (pointer << "click"
                               << "1"
                               << "sleep"
                               << "0.1");
      if (replace) action.XTool << QStringList{"key", "ctrl+a"};
      action.XTool << QStringList{"type", "--delay", "15", text};
      if (enter) action.XTool << QStringList{"key", "Return"};
      break;
    }
    default:
      pointer << "click";
      // The downgrade must come before the repeat is added, so that the log and the command agree
      // on a single click.
      if (target.What == QLatin1String("double click") && SecondClickMissesProgram(target))
        action.What = QStringLiteral("click");
      if (action.What == QLatin1String("double click"))
        pointer << "--repeat"
                << "2";
      action.XTool << (pointer << "1");
  }
  return action;
}

TAction KeyAction(const QString& key) {
  QWidget* window = QApplication::activeWindow();
  QWidget* focus = QApplication::focusWidget();
  // The names tell where the keyboard was when the key was chosen. The action's window stays null
  // because a key is sent to no window in particular, and Acting then judges by where the keyboard
  // last settled.
  return {window ? WindowName(*window) : QStringLiteral("(no active window)"),
          focus ? Describe(*focus, TextOf(*focus)) : QStringLiteral("-"),
          "key " + key,
          {QStringList{"key", key}},
          nullptr};
}

// A click on a part of the window's background in sight brings it forward,
// as a user brings a covered window forward; none when it is wholly covered.
std::optional<TAction> BringForward(QWidget& window, std::mt19937& random) {
  // Points lie 12 pixels apart, the first 6 pixels in: a window 30 high is tried at rows 6 and 18.
  // Every point that passes both tests is kept, so the click falls on a random one rather than
  // near the top left.
  constexpr int kStep = 12;
  std::vector<QPoint> seen;
  for (int y = kStep / 2; y < window.height(); y += kStep)
    for (int x = kStep / 2; x < window.width(); x += kStep) {
      const TTarget spot{TKind::Click, &window, QPoint(x, y)};
      if (!shots::OnBackground(window, spot.Local)) continue;
      if (const std::optional<QPoint> at = Reachable(spot)) seen.push_back(*at);
    }
  if (seen.empty()) return std::nullopt;
  return TAction{WindowName(window),
                 QStringLiteral("-"),
                 QStringLiteral("click its background"),
                 {PointerAt(Any(seen, random)) << "click"
                                               << "1"},
                 &window};
}

TKind PickKind(std::mt19937& random) {
  // Mostly clicks; Escape among the keys keeps the windows from piling up.
  std::discrete_distribution<int> kinds({60, 14, 8, 18});
  // The weights add up to 100, so they read as percentages in the order Click, Type, Scroll, Key.
  return static_cast<TKind>(kinds(random));
}

}  // namespace

// Reads live widgets, so it must run on the main thread. Each path ends in an action, with Escape
// as the last resort, and all chance comes from the one generator passed down.
TAction PickAction(std::mt19937& random) {
  static const std::array<const char*, 3> keys = {"Return", "Tab", "Escape"};
  QWidget* area = Area(random);
  if (!area) return KeyAction(QStringLiteral("Escape"));
  // Escape goes out before any target is collected, so nothing inside a file or print dialog gets
  // pressed.
  if (OnlyClosed(*area)) return KeyAction(QStringLiteral("Escape"));
  const TKind kind = PickKind(random);
  if (kind == TKind::Key)
    return KeyAction(QString::fromLatin1(keys[static_cast<std::size_t>(Below(3, random))]));
  const std::vector<TTarget> all = TargetsIn(*area, random);
  std::vector<TTarget> chosen;
  for (const TTarget& target : all)
    if (target.Kind == kind) chosen.push_back(target);
  // A window lacking the drawn kind falls back to what it does have, so a window of buttons gets
  // clicks even when Scroll was drawn.
  if (chosen.empty()) chosen = all;
  // Draws may repeat a target, so eight misses do not prove that nothing is reachable; the bound
  // keeps a mostly covered window from holding up the walk.
  for (int attempt = 0; attempt < 8 && !chosen.empty(); ++attempt) {
    const TTarget& target = Any(chosen, random);
    if (const std::optional<QPoint> at = Reachable(target))
      return PointerAction(target, *at, random);
  }
  // Covered where it was tried: brought forward by a click on it, or left
  // for now when no part of it is in sight.
  if (std::optional<TAction> forward = BringForward(*area, random)) return *forward;
  return KeyAction(QStringLiteral("Escape"));
}

// Gives one line for each shown window with a fault, and an empty list when there is none. Parked
// windows are skipped, since being off the screen is their normal state.
QStringList OffScreenWindows() {
  QStringList faults;
  for (QWidget* window : tour::ShownWindows())
    if (const QString fault = Parked(*window) ? QString() : tour::OffScreenFault(*window);
        !fault.isEmpty())
      faults << WindowName(*window) + ": " + fault;
  return faults;
}

}  // namespace zr::robot

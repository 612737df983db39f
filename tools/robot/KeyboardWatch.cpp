// Openers are taken as the user meets them: a window comes from the window
// that had the keyboard when it showed (a Space pressed in another window
// than the one the action started in opens from that one; a key goes to the
// window X gave it to, even while a window just shown is on its way), or from
// the window shown just before it whose keyboard is still on its way (a form,
// then its message).
#include "tools/robot/KeyboardWatch.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "core/windows/FocusMark.h"
#include "tests/app/TourWindows.h"
#include "tests/support/core/windows/FocusShots.h"
#include "tools/robot/RobotGuards.h"
#include "tools/robot/RobotLog.h"

namespace zr::robot {
namespace {

using tour::KindOf;
using Windows = QList<QPointer<QWidget>>;

QString ControlName(const QWidget& control) {
  const QString kind = QString::fromLatin1(control.metaObject()->className());
  return control.objectName().isEmpty() ? kind : control.objectName() + "/" + kind;
}

// Where the control and its mark stand, to tell a mark unseen.
QString MarkState(QWidget& window, const QWidget& control) {
  const QWidget* mark = core::windows::FocusMarkOf(&control);
  const QRect at(control.mapTo(&window, QPoint(0, 0)), control.size());
  const QRect seen = test::PartInSight(control);
  QString markAt;
  if (mark && !mark->isHidden() && !seen.isEmpty()) {
    auto* shown = const_cast<QWidget*>(mark);
    const QImage with = test::ControlShot(window, control, seen);
    shown->hide();
    const QImage without = test::ControlShot(window, control, seen);
    shown->show();
    markAt = QStringLiteral(" %1x%2 at %3,%4%5, %6 pixels change, %7 wanted")
                 .arg(mark->width())
                 .arg(mark->height())
                 .arg(mark->x())
                 .arg(mark->y())
                 .arg(mark->isVisible() ? QString() : QStringLiteral(" not visible"))
                 .arg(test::SeenChanges(without, with))
                 .arg(seen.width() + seen.height());
  }
  return QStringLiteral("%1x%2 at %3,%4, %5x%6 of it in sight; mark %7")
      .arg(at.width())
      .arg(at.height())
      .arg(at.x())
      .arg(at.y())
      .arg(seen.width())
      .arg(seen.height())
      .arg(!mark              ? QStringLiteral("none")
           : mark->isHidden() ? QStringLiteral("hidden")
                              : QStringLiteral("shown") + markAt);
}

// The control with the keyboard in the window X gives it to shows its mark.
QString MarkFault(QWidget& holder, bool scrolled) {
  if (!tour::IsClientWindow(&holder) || !tour::TakesKeyboard(&holder)) return {};
  const QWidget* active = QApplication::activeWindow();
  if (active != &holder)
    return QStringLiteral("X gives %1 the keyboard, the program counts it in %2")
        .arg(KindOf(holder), active ? KindOf(*active) : QStringLiteral("no window"));
  // An open menu or list has the keys; the control under it shows its mark
  // again when the menu closes.
  if (QApplication::activePopupWidget()) return {};
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus == &holder || focus->window() != &holder) return {};
  return MarkFaultOf(holder, *focus, scrolled);
}

struct TOpening {
  QPointer<QWidget> Window;
  QPointer<QWidget> Opener;
  // Shown again by the floating icon with the program's other windows: each
  // then comes after the one brought back before it, whoever opened it.
  bool BroughtBack = false;
};

// The window with the keyboard when an action started, as it was then.
struct TClosing {
  QPointer<QWidget> Window;
  QString Kind;
  bool Modal = false;
  bool BroughtBack = false;
  // Its opener, that one's opener, …
  Windows Openers;
  // The windows it opened that were open.
  Windows Opened;
  // Every client window shown.
  Windows Shown;
};

class TKeyboardWatch final : public QObject {
 public:
  using QObject::QObject;

  void Acting(QWidget* window, bool scrolling);
  QString Fault(const test::TXView& view);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (IsInput(event->type()) && watched->isWidgetType()) Pressed(static_cast<QWidget*>(watched));
    if (event->type() == QEvent::Show && watched->isWidgetType())
      Showing(static_cast<QWidget*>(watched));
    if (event->type() == QEvent::WindowActivate) arriving_.clear();
    return false;
  }

 private:
  static bool IsInput(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease ||
           type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease;
  }
  void Pressed(QWidget* receiver);
  void Showing(QWidget* window);
  QWidget* KeyboardAt(const QWidget* shown) const;
  QWidget* OpenerOf(const QWidget* window) const;
  Windows OpenersOf(QWidget* window) const;
  QString BackFault(QWidget& holder) const;

  std::vector<TOpening> openings_;
  // The window the keyboard is in, or on its way to.
  QPointer<QWidget> current_;
  // Shown since the last activation and taking the keyboard: it has not arrived.
  QPointer<QWidget> arriving_;
  // The window of the key or button being handled in this turn of the event
  // loop: a window it shows comes from there, whichever window is arriving.
  QPointer<QWidget> pressedIn_;
  // Where the keyboard was the last time nothing was wrong.
  QPointer<QWidget> settled_;
  TClosing closing_;
  // The action is on the floating icon, which brings the windows back.
  bool bringingBack_ = false;
  // Per window, the control the wheel turned with the keyboard on, while it
  // is there still: the view may have left it (a click on a tab takes no
  // keyboard, a window coming back keeps its place).
  QList<QPointer<QWidget>> scrolledFrom_;
};

TKeyboardWatch& Watch() {
  static auto* watch = new TKeyboardWatch(QCoreApplication::instance());
  return *watch;
}

void TKeyboardWatch::Pressed(QWidget* receiver) {
  if (!pressedIn_) QTimer::singleShot(0, this, [this] { pressedIn_.clear(); });
  pressedIn_ = receiver->window();
}

// The window whose key or button is being handled (X gave it the keyboard
// before the window just shown could take it), else the window just shown
// whose keyboard is on its way, else the active one, else (none active) the
// window the action was in.
QWidget* TKeyboardWatch::KeyboardAt(const QWidget* shown) const {
  if (pressedIn_ && pressedIn_ != shown && pressedIn_->isVisible()) return pressedIn_;
  if (arriving_ && arriving_ != shown && arriving_->isVisible()) return arriving_;
  QWidget* active = QApplication::activeWindow();
  if (active && active != shown) return active;
  return current_;
}

// A window comes from the window the keyboard is in or on its way to: when
// that one has closed, the nearest of its openers still open. One the
// floating icon brings back with no window to come from keeps the opener
// it had.
void TKeyboardWatch::Showing(QWidget* window) {
  if (!tour::IsClientWindow(window)) return;
  QWidget* opener = nullptr;
  QWidget* keyboard = KeyboardAt(window);
  Windows from{keyboard};
  from << (keyboard ? OpenersOf(keyboard) : Windows{});
  for (const QPointer<QWidget>& at : from)
    if (!opener && at && at != window && at->isVisible()) opener = at;
  if (!opener && bringingBack_) opener = OpenerOf(window);
  std::erase_if(openings_, [window](const TOpening& opening) {
    return !opening.Window || opening.Window == window;
  });
  openings_.push_back({window, opener, bringingBack_});
  if (tour::TakesKeyboard(window) && !tour::IsBlocked(window)) current_ = arriving_ = window;
  // Which window the walk counts as each one's opener, for a finding's reader.
  Note(QStringLiteral("  shown %1, from %2%3")
           .arg(KindOf(*window), opener ? KindOf(*opener) : QStringLiteral("no window"),
                bringingBack_ ? QStringLiteral(", brought back") : QString()));
}

QWidget* TKeyboardWatch::OpenerOf(const QWidget* window) const {
  for (const TOpening& opening : openings_)
    if (opening.Window == window) return opening.Opener;
  return nullptr;
}

Windows TKeyboardWatch::OpenersOf(QWidget* window) const {
  Windows chain;
  for (QWidget* at = OpenerOf(window); at && at != window && !chain.contains(at); at = OpenerOf(at))
    chain << at;
  return chain;
}

// A click in a window gives it the keyboard first; a key or a pop-up's
// entry acts where the keyboard is.
void TKeyboardWatch::Acting(QWidget* window, bool scrolling) {
  closing_ = {};
  arriving_.clear();
  if (QWidget* focus = QApplication::focusWidget(); scrolling && focus) {
    scrolledFrom_.removeIf([focus](const QPointer<QWidget>& from) {
      return from && from->window() == focus->window();
    });
    scrolledFrom_ << focus;
  }
  // A dialog opened and closed meanwhile leaves it; a wheel turned in
  // another window leaves it too.
  scrolledFrom_.removeIf(
      [](const QPointer<QWidget>& from) { return !from || from->window()->focusWidget() != from; });
  current_ = settled_;
  bringingBack_ = window && KindOf(*window) == QLatin1String("TZRIcon");
  const bool popup = window && window->windowType() == Qt::Popup;
  if (window && !popup && tour::TakesKeyboard(window) && !tour::IsBlocked(window))
    current_ = window;
  if (!settled_ || (window && !popup && window != settled_)) return;
  closing_.Window = settled_;
  closing_.Kind = KindOf(*settled_);
  closing_.Modal = settled_->isModal();
  closing_.Openers = OpenersOf(settled_);
  for (const TOpening& opening : openings_) {
    if (opening.Window == settled_) closing_.BroughtBack = opening.BroughtBack;
    if (opening.Opener == settled_ && opening.Window && opening.Window->isVisible())
      closing_.Opened << opening.Window;
  }
  for (QWidget* shown : tour::ShownWindows()) closing_.Shown << shown;
}

// The window with the keyboard closed: it goes back to its opener (the
// nearest still open, the front modal window when that one is kept from
// input). Where it goes elsewhere by design:
// - a window the same action showed takes it (the social page shows the
//   home window as it closes, a form closes as its message opens);
// - a modal window's own windows still open may take it;
// - a window the floating icon brought back hands it on in the order the
//   windows came back, not to the window that first opened it.
QString TKeyboardWatch::BackFault(QWidget& holder) const {
  const TClosing& closed = closing_;
  if (closed.Kind.isEmpty() || (closed.Window && closed.Window->isVisible())) return {};
  if (closed.BroughtBack) return {};
  for (QWidget* shown : tour::ShownWindows())
    if (tour::TakesKeyboard(shown) && !closed.Shown.contains(shown)) return {};
  QWidget* expected = nullptr;
  for (const QPointer<QWidget>& opener : closed.Openers)
    if (!expected && opener && opener->isVisible() && tour::TakesKeyboard(opener))
      expected = opener;
  if (expected && tour::IsBlocked(expected)) expected = QApplication::activeModalWidget();
  if (!expected || &holder == expected || (closed.Modal && closed.Opened.contains(&holder)))
    return {};
  return QStringLiteral("%1 closed and the keyboard went to %2, not back to %3")
      .arg(closed.Kind, KindOf(holder), KindOf(*expected));
}

QString TKeyboardWatch::Fault(const test::TXView& view) {
  QStringList showing;
  for (QWidget* shown : tour::ShownWindows())
    if (!Parked(*shown)) showing << KindOf(*shown);
  if (showing.isEmpty()) return {};
  QWidget* holder = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->internalWinId() && view.HasKeyboard(top->internalWinId()))
      holder = top;
  if (!holder)
    return QStringLiteral("the keyboard is in no window of the program (X window %1) while %2 %3")
        .arg(view.Focus)
        .arg(showing.join(QStringLiteral(", ")), showing.size() > 1 ? "show" : "shows");
  if (const QString fault = BackFault(*holder); !fault.isEmpty()) return fault;
  if (tour::IsClientWindow(holder)) settled_ = current_ = holder;
  QWidget* focus = QApplication::focusWidget();
  return MarkFault(*holder, focus && scrolledFrom_.contains(focus));
}

}  // namespace

QString MarkFaultOf(QWidget& window, const QWidget& control, bool scrolled) {
  if (!core::windows::CarriesMark(&control)) return {};
  if (scrolled && test::TooLittleForTheRing(test::PartInSight(control))) return {};
  if (test::FocusMarkSeen(window, control)) return {};
  return QStringLiteral("%1 shows no mark on %2, which has the keyboard (%3)")
      .arg(KindOf(window), ControlName(control), MarkState(window, control));
}

void WatchOpeners() {
  QCoreApplication::instance()->installEventFilter(&Watch());
}

void Acting(QWidget* window, bool scrolling) {
  Watch().Acting(window, scrolling);
}

QString KeyboardFault(const test::TXView& view) {
  return Watch().Fault(view);
}

QString KnownFinding(const QString& fault) {
  static const QStringList known = [] {
    QFile file(qEnvironmentVariable("ZR_ROBOT_KNOWN"));
    QStringList lines;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
      for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
        if (line.contains(QStringLiteral(" | ")) && !line.startsWith('#')) lines << line;
    return lines;
  }();
  for (const QString& line : known)
    if (QRegularExpression(line.section(QStringLiteral(" | "), 0, 0).trimmed())
            .match(fault)
            .hasMatch())
      return line.section(QStringLiteral(" | "), 1).trimmed();
  return {};
}

}  // namespace zr::robot

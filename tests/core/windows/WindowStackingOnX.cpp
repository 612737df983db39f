// Which window is on top and has the keyboard as the X server sees it, on a
// real display with or without a window manager (run by window-stacking),
// and that the window with the keyboard takes real key presses and clicks:
// no window is left on top yet blocked by a modal one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "core/windows/DialogChrome.h"
#include "core/windows/EscapeCloses.h"
#include "core/windows/Messsages.h"
#include "core/windows/SetAside.h"
#include "core/windows/WindowOrder.h"
#include "core/windows/WindowPlacement.h"
#include "tests/support/core/windows/AskKeyboard.h"
#include "tests/support/core/windows/XView.h"

namespace zr::core::windows {
namespace {

// Window: a plain window. Modal: a modal form. Message: the message box.
// Modeless: a dialog shown without a modal loop (the stand-ins, the chat).
// Viewer: the photo viewer's own frameless modal window over its opener.
// Notice: a tool window that opens without the keyboard.
// Chooser: a modal file chooser, its name field completed from a list.
enum class TKind { Window, Modal, Message, Modeless, Viewer, Notice, Chooser };

// One thing the user does, then what X must show: `Order` the windows from
// bottom to top (the others anywhere), `Focus` the one with the keyboard,
// which must also take input.
struct TStep {
  QString Open;
  TKind Kind = TKind::Window;
  QString Owner;
  // Closed one after the other, with no event handled between.
  QStringList Close;
  QStringList Order;
  QString Focus;
  // Clicked, to give it the keyboard.
  QString Activate;
  // Escape pressed, as the user does, in the window with the keyboard.
  bool Escape = false;
  // Given the keyboard by X alone, left where it stands.
  QString Focused;
  // Clicked, and closed by the press as its close button does.
  QString ShutByClick;
  // The next step follows at once, before X has shown this one.
  bool Hurried = false;
  // Where the window opens; where the click that turns to a window lands in it.
  std::optional<QPoint> At;
  QPoint ClickAt{12, 12};
  // Clicked on its own "Close" button, which hides it on the release.
  QString ClosedByItsButton;
  // Typed into the window with the keyboard until the completion list
  // shows, then Enter, which closes its window.
  QString TypedThenEnter;
  // Its "_" clicked (at ClickAt) sets every window aside; then they come back.
  QString MinimisedBy;
  // Once the keyboard is back with `Focus`, this window is activated with no
  // input from the user, as a window manager still settling after the close may.
  QString FocusedOnceBack;
};

TStep Open(const QString& name, TKind kind, const QString& owner, QStringList order) {
  return {name, kind, owner, {}, order, name, {}};
}
TStep Close(QStringList names, QStringList order, const QString& focus) {
  return {{}, TKind::Window, {}, names, order, focus, {}};
}
// The user turns to an open window.
TStep TurnTo(const QString& name, QStringList order) {
  return {{}, TKind::Window, {}, {}, order, name, name};
}
// Escape closes the window with the keyboard, and only that one.
TStep PressEscape(QStringList order, const QString& focus) {
  TStep step{{}, TKind::Window, {}, {}, order, focus, {}};
  step.Escape = true;
  return step;
}
// A window that opens without the keyboard, which stays with `focus`.
TStep OpenAside(const QString& name, TKind kind, QStringList order, const QString& focus) {
  return {name, kind, {}, {}, order, focus, {}};
}

// The keyboard moves to `name` (another program's doing, or a late request).
TStep FocusOnly(const QString& name, QStringList order) {
  TStep step{{}, TKind::Window, {}, {}, order, name, {}};
  step.Focused = name;
  return step;
}
// A click closes a window that had not the keyboard: it goes to `focus`.
TStep CloseByClick(const QString& name, QStringList order, const QString& focus) {
  TStep step{{}, TKind::Window, {}, {}, order, focus, {}};
  step.ShutByClick = name;
  return step;
}

TStep OpenAt(const QString& name, QPoint at, QStringList order) {
  TStep step = Open(name, TKind::Window, {}, order);
  step.At = at;
  return step;
}
TStep ChatAt(QPoint at, QStringList order) {
  TStep step = Open("chat", TKind::Modeless, {}, order);
  step.At = at;
  return step;
}
// The user clicks a part of the window that is in sight.
TStep TurnTo(const QString& name, QPoint clickAt, QStringList order) {
  TStep step = TurnTo(name, order);
  step.ClickAt = clickAt;
  return step;
}
// A click on the window's "Close" button, at `at` in it, closes it.
TStep CloseByItsButton(const QString& name, QPoint at, QStringList order, const QString& focus) {
  TStep step{{}, TKind::Window, {}, {}, order, focus, {}};
  step.ClosedByItsButton = name;
  step.ClickAt = at;
  return step;
}

// Enter with the completion list open: the chooser closes.
TStep ChooseByEnter(const QString& typed, QStringList order, const QString& focus) {
  TStep step{{}, TKind::Window, {}, {}, order, focus, {}};
  step.TypedThenEnter = typed;
  return step;
}

// The floating icon's minimise, asked by a click on `name`'s "_" at `at`, and
// its restore.
TStep MinimiseAndRestore(const QString& name, QPoint at, QStringList order, const QString& focus) {
  TStep step{{}, TKind::Window, {}, {}, order, focus, {}};
  step.MinimisedBy = name;
  step.ClickAt = at;
  return step;
}

// Escape closes the window with the keyboard; once it is back with `focus`,
// `taker` is activated with no input from the user.
TStep EscapeThenFocusedElsewhere(const QString& taker, QStringList order, const QString& focus) {
  TStep step = PressEscape(order, focus);
  step.FocusedOnceBack = taker;
  return step;
}

TStep Hurried(TStep step) {
  step.Hurried = true;
  return step;
}

struct TCase {
  const char* Name;
  std::vector<TStep> Steps;
};

void PrintTo(const TCase& scene, std::ostream* out) {
  *out << scene.Name;
}

using test::ReadXView;
using test::RunXTool;
using test::TXView;

// A click just inside the window's top-left corner: its own background,
// never a button.
void ClickCorner(const QWidget& window, QPoint inside = QPoint(12, 12)) {
  const QPoint at = window.mapToGlobal(inside);
  RunXTool(QStringLiteral("xdotool"),
           {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// Hides its window on the first press on it or any of its controls, as its
// close button would, before X has answered the request for the keyboard
// the press made. Watched on the widgets: the program's own watch of the
// press comes first.
class THideOnPress final : public QObject {
 public:
  explicit THideOnPress(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    for (QWidget* control : window->findChildren<QWidget*>()) control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return false;
    window_->hide();
    deleteLater();
    return true;
  }

 private:
  QWidget* window_;
};

class TScene {
 public:
  // Owned windows go with their owner.
  ~TScene() {
    for (auto window = created_.rbegin(); window != created_.rend(); ++window)
      delete window->data();
  }

  void Do(const TStep& step) {
    for (const QString& name : step.Close) windows_.at(name)->hide();
    if (!step.Activate.isEmpty()) ClickCorner(*windows_.at(step.Activate), step.ClickAt);
    if (!step.ClosedByItsButton.isEmpty()) ClickClose(*windows_.at(step.ClosedByItsButton), step);
    if (!step.Focused.isEmpty())
      RunXTool(QStringLiteral("xdotool"),
               {"windowfocus", QString::number(windows_.at(step.Focused)->winId())});
    if (!step.ShutByClick.isEmpty()) {
      QWidget* shut = windows_.at(step.ShutByClick);
      new THideOnPress(shut);
      // Away from the corner the last step clicked: no double click.
      ClickCorner(*shut, QPoint(60, 60));
    }
    if (step.Escape) RunXTool(QStringLiteral("xdotool"), {"key", "Escape"});
    if (!step.TypedThenEnter.isEmpty()) TypeThenEnter(step.TypedThenEnter);
    if (!step.MinimisedBy.isEmpty()) MinimiseAndRestore(*windows_.at(step.MinimisedBy), step);
    if (!step.FocusedOnceBack.isEmpty()) FocusOnceBack(step);
    if (!step.Open.isEmpty()) Show(step);
  }

  // Bottom to top as X has them, then the window with the keyboard.
  QString Seen(const TXView& view) const {
    QStringList order;
    for (const auto& top : view.Stack)
      for (const auto& [name, window] : windows_)
        if (window->isVisible() && std::count(top.begin(), top.end(), window->winId()))
          order << name;
    QString focus = QStringLiteral("nobody");
    for (const auto& [name, window] : windows_)
      if (window->isVisible() && window->winId() == view.Focus) focus = name;
    return order.join(' ') + QStringLiteral(" / keyboard: ") + focus;
  }

  QWidget* Window(const QString& name) const {
    const auto found = windows_.find(name);
    return found == windows_.end() ? nullptr : found->second.data();
  }

  bool Matches(const TXView& view, const TStep& step) const {
    const QString seen = Seen(view);
    const QStringList order = seen.section(QStringLiteral(" / "), 0, 0).split(' ');
    qsizetype last = -1;
    for (const QString& name : step.Order) {
      const qsizetype at = order.indexOf(name);
      if (at <= last) return false;
      last = at;
    }
    // The program counts the window X keys as the active one, or it shows
    // no mark and its keys go to a control no one sees.
    return seen.endsWith(QStringLiteral("keyboard: ") + step.Focus) &&
           QApplication::activeWindow() == Window(step.Focus);
  }

 private:
  static QWidget* MakeChooser(QWidget* owner) {
    auto* chooser = new QDialog(owner);
    PrepareDialogWindow(chooser);
    auto* name = new QLineEdit(chooser);
    name->setGeometry(20, 20, 300, 30);
    name->setCompleter(new QCompleter(QStringList{"logo.jpg", "logo.png"}, name));
    QObject::connect(name, &QLineEdit::returnPressed, chooser, &QDialog::accept);
    name->setFocus();
    return chooser;
  }

  static QWidget* Make(TKind kind, QWidget* owner, const QString& name) {
    switch (kind) {
      case TKind::Message: {
        auto* message = new TMesssages(owner);
        message->Prepare(name, QStringLiteral("Alerte"), 0, 0);
        return message;
      }
      case TKind::Modal:
      case TKind::Modeless: {
        auto* dialog = new QDialog(owner);
        PrepareDialogWindow(dialog);
        return dialog;
      }
      case TKind::Viewer:
        return new QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint);
      case TKind::Notice: {
        auto* notice = new QWidget(owner, Qt::Tool);
        notice->setAttribute(Qt::WA_ShowWithoutActivating);
        return notice;
      }
      case TKind::Chooser:
        return MakeChooser(owner);
      case TKind::Window:
        break;
    }
    return new QWidget(owner, Qt::Window);
  }

  static bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
  }

  static void TypeThenEnter(const QString& typed) {
    RunXTool(QStringLiteral("xdotool"), {"type", typed});
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    RunXTool(QStringLiteral("xdotool"), {"key", "Return"});
  }

  void MinimiseAndRestore(QWidget& window, const TStep& step) {
    auto* minimise = new QPushButton(QStringLiteral("_"), &window);
    minimise->setGeometry(QRect(step.ClickAt - QPoint(12, 12), QSize(24, 24)));
    QObject::connect(minimise, &QPushButton::clicked, &window, [this] {
      QList<QWidget*> shown;
      for (const auto& [name, open] : windows_)
        if (open && open->isVisible()) shown << open;
      aside_.Take(BackToFront(shown));
    });
    minimise->show();
    QCoreApplication::processEvents();
    ClickCorner(window, step.ClickAt);
    ASSERT_TRUE(WaitFor([&window] { return !window.isVisible(); }));
    aside_.BringBack();
  }

  void FocusOnceBack(const TStep& step) {
    const QWindow* back = windows_.at(step.Focus)->windowHandle();
    ASSERT_TRUE(WaitFor([back] { return QGuiApplication::focusWindow() == back; }));
    windows_.at(step.FocusedOnceBack)->activateWindow();
  }

  static void ClickClose(QWidget& window, const TStep& step) {
    auto* close = new QPushButton(QStringLiteral("Close"), &window);
    close->setGeometry(QRect(step.ClickAt - QPoint(40, 15), QSize(80, 30)));
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::hide);
    close->show();
    QCoreApplication::processEvents();
    ClickCorner(window, step.ClickAt);
  }

  void Show(const TStep& step) {
    QWidget* owner = step.Owner.isEmpty() ? nullptr : windows_.at(step.Owner).data();
    QWidget* window = Make(step.Kind, owner, step.Open);
    // Stand-ins are small; the corner of a window under one stays in sight.
    window->resize(step.Kind == TKind::Window     ? QSize(700, 500)
                   : step.Kind == TKind::Modeless ? QSize(360, 160)
                                                  : QSize(420, 300));
    window->setWindowTitle(step.Open);
    if (step.At) window->move(*step.At);
    // Shown as exec() shows them, without the nested loop.
    if (step.Kind == TKind::Modal || step.Kind == TKind::Message || step.Kind == TKind::Viewer ||
        step.Kind == TKind::Chooser)
      window->setWindowModality(Qt::ApplicationModal);
    window->show();
    windows_[step.Open] = window;
    created_.emplace_back(window);
  }

  std::map<QString, QPointer<QWidget>> windows_;
  std::vector<QPointer<QWidget>> created_;
  TSetAside aside_;
};

// Waits, with a bound, for X to show what the step expects.
::testing::AssertionResult Shows(const TScene& scene, const TStep& step) {
  QElapsedTimer clock;
  clock.start();
  TXView view;
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    view = ReadXView();
    if (scene.Matches(view, step)) return ::testing::AssertionSuccess();
  } while (clock.elapsed() < 60000);
  return ::testing::AssertionFailure() << "wanted " << step.Order.join(' ').toStdString()
                                       << " / keyboard: " << step.Focus.toStdString() << "\n  seen "
                                       << scene.Seen(view).toStdString();
}

// Real input from the X server (XTEST, as a user's): counts the key presses
// and clicks that reach each window. Qt drops them for a blocked window
// before the window sees them; counted there, no control can hide them.
class TInputSeen final : public QObject {
 public:
  TInputSeen() { qApp->installEventFilter(this); }
  int Keys(const QWidget* window) const { return Count(keys_, window->windowHandle()); }
  int Clicks(const QWidget* window) const { return Count(clicks_, window->windowHandle()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWindowType() || !event->spontaneous()) return false;
    const auto* window = static_cast<const QWindow*>(watched);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F9)
      ++keys_[window];
    if (event->type() == QEvent::MouseButtonPress) ++clicks_[window];
    return false;
  }

 private:
  static int Count(const std::map<const QWindow*, int>& counts, const QWindow* window) {
    const auto found = counts.find(window);
    return found == counts.end() ? 0 : found->second;
  }
  std::map<const QWindow*, int> keys_;
  std::map<const QWindow*, int> clicks_;
};

// The window with the keyboard takes a key press and a click. Tried a few
// times: a window manager may still be settling where the window is.
::testing::AssertionResult TakesInput(QWidget* window) {
  static TInputSeen seen;
  if (!window) return ::testing::AssertionFailure() << "no window to take input";
  const int keys = seen.Keys(window);
  const int clicks = seen.Clicks(window);
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (seen.Keys(window) == keys) RunXTool(QStringLiteral("xdotool"), {"key", "F9"});
    if (seen.Clicks(window) == clicks) ClickCorner(*window);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000 && (seen.Keys(window) == keys || seen.Clicks(window) == clicks))
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (seen.Keys(window) > keys && seen.Clicks(window) > clicks)
      return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << window->windowTitle().toStdString() << " is blocked: key "
         << (seen.Keys(window) > keys ? "arrived" : "lost") << ", click "
         << (seen.Clicks(window) > clicks ? "arrived" : "lost");
}

std::vector<TStep> RechargesRounds(int rounds) {
  std::vector<TStep> steps{OpenAt("home", {0, 0}, {"home"}),
                           OpenAt("page", {660, 0}, {"home", "page"})};
  for (int round = 0; round < rounds; ++round) {
    steps.push_back(OpenAt("recharges", {330, 260}, {"page", "recharges"}));
    steps.push_back(TurnTo("home", {12, 12}, {"page", "recharges", "home"}));
    steps.push_back(TurnTo("page", {650, 100}, {"home", "page"}));
    steps.push_back(CloseByItsButton("recharges", {600, 450}, {"home", "page"}, "page"));
  }
  return steps;
}

// An ad in the photo viewer opens a page: the viewer and the album's images
// close and the page opens over the albums, which stay open. Each question
// the page asks, closed by its "Yes", gives the keyboard back to the page,
// never to the albums under it.
std::vector<TStep> PageOverTheAlbumsRounds(int rounds) {
  TStep page = Open("page", TKind::Window, {}, {"albums", "page"});
  page.Close = {"viewer", "images"};
  std::vector<TStep> steps{Open("home", TKind::Window, {}, {"home"}),
                           Open("albums", TKind::Modal, "home", {"home", "albums"}),
                           Open("images", TKind::Modal, "albums", {"albums", "images"}),
                           Open("viewer", TKind::Viewer, "images", {"images", "viewer"}), page};
  for (int round = 0; round < rounds; ++round) {
    steps.push_back(Open("question", TKind::Message, {}, {"albums", "page", "question"}));
    steps.push_back(CloseByItsButton("question", {210, 250}, {"albums", "page"}, "page"));
  }
  return steps;
}

// Windows a user opens from a modal window, and the modal windows' own ways.
const std::vector<TCase>& Cases() {
  static const std::vector<TCase> cases = {
      // New Transfer opens the account search, which it does not own.
      {"ModalOpensDialogItDoesNotOwn",
       {Open("home", TKind::Window, {}, {"home"}),
        Open("transfer", TKind::Modal, "home", {"home", "transfer"}),
        Open("search", TKind::Modal, {}, {"home", "transfer", "search"}),
        Close({"search"}, {"home", "transfer"}, "transfer")}},
      {"ModalShowsMessage",
       {Open("market", TKind::Window, {}, {"market"}),
        Open("basket", TKind::Modal, "market", {"market", "basket"}),
        Open("alert", TKind::Message, {}, {"market", "basket", "alert"}),
        Close({"alert"}, {"market", "basket"}, "basket")}},
      // A window shown later is usable above the open About box.
      {"WindowShownLaterIsUsableAboveModalBox",
       {Open("qr", TKind::Window, {}, {"qr"}), Open("about", TKind::Modal, {}, {"qr", "about"}),
        Open("home", TKind::Window, {}, {"qr", "about", "home"}),
        Close({"home"}, {"qr", "about"}, "about")}},
      // The sign-in ends while its message is open: the home window opens
      // under the message, which keeps the keyboard until it is read.
      {"WindowShownLaterStaysUnderAMessage",
       {Open("qr", TKind::Window, {}, {"qr"}), Open("alert", TKind::Message, {}, {"qr", "alert"}),
        OpenAside("home", TKind::Window, {"home", "alert"}, "alert"),
        Close({"qr"}, {"home", "alert"}, "alert"), Close({"alert"}, {"home"}, "home")}},
      // Settings' "Send Documents" opens a chat shown modeless.
      {"ChatFromSettings",
       {Open("home", TKind::Window, {}, {"home"}),
        Open("settings", TKind::Modal, "home", {"home", "settings"}),
        Open("chat", TKind::Modeless, {}, {"home", "settings", "chat"}),
        Close({"chat"}, {"home", "settings"}, "settings")}},
      // Settings closing under the chat leaves it usable, in front of the
      // home window, also when Settings had the keyboard.
      {"ChatOutlivesSettings",
       {Open("home", TKind::Window, {}, {"home"}),
        Open("settings", TKind::Modal, "home", {"home", "settings"}),
        Open("chat", TKind::Modeless, {}, {"home", "settings", "chat"}),
        Close({"settings"}, {"home", "chat"}, "chat")}},
      {"ChatOutlivesSettingsWithTheKeyboard",
       {Open("home", TKind::Window, {}, {"home"}),
        Open("settings", TKind::Modal, "home", {"home", "settings"}),
        Open("chat", TKind::Modeless, {}, {"home", "settings", "chat"}),
        TurnTo("settings", {"home", "settings"}), Close({"settings"}, {"home", "chat"}, "chat")}},
      // Settings, the albums and the album images are modal; a photo opens the viewer.
      {"ViewerFromAlbumImages",
       {Open("home", TKind::Window, {}, {"home"}),
        Open("settings", TKind::Modal, "home", {"home", "settings"}),
        Open("albums", TKind::Modal, "settings", {"home", "settings", "albums"}),
        Open("images", TKind::Modal, "albums", {"home", "settings", "albums", "images"}),
        Open("viewer", TKind::Viewer, "images", {"settings", "albums", "images", "viewer"}),
        Close({"viewer"}, {"settings", "albums", "images"}, "images")}},
      // Escape in the chat lent above Settings closes the chat, again and again, never
      // Settings under it; then Settings.
      {"EscapeClosesTheChatNotSettings",
       {Open("home", TKind::Window, {}, {"home"}),
        Open("settings", TKind::Modal, "home", {"home", "settings"}),
        Open("chat", TKind::Modeless, {}, {"home", "settings", "chat"}),
        PressEscape({"home", "settings"}, "settings"),
        Open("chat", TKind::Modeless, {}, {"home", "settings", "chat"}),
        PressEscape({"home", "settings"}, "settings"),
        Open("chat", TKind::Modeless, {}, {"home", "settings", "chat"}),
        PressEscape({"home", "settings"}, "settings"), PressEscape({"home"}, "home")}},
      // A notice opens without the keyboard: it stays under the modal window.
      {"NoticeStaysUnderModal",
       {Open("home", TKind::Window, {}, {"home"}),
        Open("settings", TKind::Modal, "home", {"home", "settings"}),
        OpenAside("notice", TKind::Notice, {"notice", "settings"}, "settings"),
        Close({"notice"}, {"home", "settings"}, "settings")}},
      {"NestedModalsThreeDeep",
       {Open("home", TKind::Window, {}, {"home"}), Open("a", TKind::Modal, "home", {"home", "a"}),
        Open("b", TKind::Modal, "a", {"home", "a", "b"}),
        Open("c", TKind::Message, {}, {"home", "a", "b", "c"}),
        Close({"c"}, {"home", "a", "b"}, "b"), Close({"b"}, {"home", "a"}, "a"),
        Close({"a"}, {"home"}, "home")}},
      {"MessageFromPlainWindowGivesKeyboardBack",
       {Open("list", TKind::Window, {}, {"list"}),
        Open("answer", TKind::Message, {}, {"list", "answer"}),
        Close({"answer"}, {"list"}, "list")}},
      {"FormClosesAfterItsMessage",
       {Open("list", TKind::Window, {}, {"list"}),
        Open("transfer", TKind::Modal, "list", {"list", "transfer"}),
        Open("done", TKind::Message, {}, {"list", "transfer", "done"}),
        Close({"done", "transfer"}, {"list"}, "list")}},
      // A form opened from a window whose keyboard is still on its way
      // gives it back to that window, not to the one before.
      {"FormFromAWindowStillGettingTheKeyboard",
       {Open("home", TKind::Window, {}, {"home"}),
        Hurried(Open("page", TKind::Window, {}, {"home", "page"})),
        Open("photo", TKind::Modal, {}, {"home", "page", "photo"}),
        Close({"photo"}, {"home", "page"}, "page")}},
      // A click on the close button of a window without the keyboard.
      {"ClickClosesAWindowWithoutTheKeyboard",
       {Open("home", TKind::Window, {}, {"home"}),
        Open("bills", TKind::Window, {}, {"home", "bills"}),
        Hurried(FocusOnly("home", {"home", "bills"})), CloseByClick("bills", {"home"}, "home")}},
      // Recharges opened from the page; a click on the home window, one on the page, then
      // Recharges' own "Close": the press's focus events come after it closed. Each click
      // brings its window to the front; the page ends with the keyboard, as X and the
      // program count it. Three rounds: X's timing varies.
      {"ClosedByItsButtonRightAfterAClickOnItsOpener", RechargesRounds(3)},
      {"QuestionFromAPageOpenedOverTheAlbums", PageOverTheAlbumsRounds(5)},
      // Balances opened from home, the user turns to the log window and back, then Escape:
      // the keyboard goes back to home, not to the window the window manager focused last.
      // A file chooser opened from Settings, closed by Enter in its name field while the
      // completion list shows: the keyboard goes back to Settings, also with no window
      // manager to hand it on.
      {"ChooserClosedFromItsCompletionList",
       {Open("home", TKind::Window, {}, {"home"}),
        Open("settings", TKind::Modal, "home", {"home", "settings"}),
        Open("chooser", TKind::Chooser, "settings", {"home", "settings", "chooser"}),
        ChooseByEnter("lo", {"home", "settings"}, "settings")}},
      // Transfers opened over the social page, then the page's "_" and the restore:
      // Transfers comes back in front, though the click raised the page and the page
      // gets the keyboard back.
      {"RestoreKeepsTheOrderBeforeTheMinimiseClick",
       {OpenAt("home", {0, 0}, {"home"}), OpenAt("page", {660, 0}, {"home", "page"}),
        OpenAt("transfers", {330, 260}, {"home", "page", "transfers"}),
        MinimiseAndRestore("page", {650, 100}, {"home", "page", "transfers"}, "page")}},
      {"ClosedAfterATurnToAnotherWindow",
       {OpenAt("home", {0, 0}, {"home"}), OpenAt("logs", {660, 0}, {"home", "logs"}),
        TurnTo("home", {"logs", "home"}), OpenAt("balances", {100, 300}, {"home", "balances"}),
        TurnTo("logs", {650, 100}, {"logs"}), TurnTo("balances", {"balances"}),
        PressEscape({"home"}, "home")}},
      // The page, opened from home, opened a chat that outlives it. Escape on the page:
      // the keyboard reaches home, then the window manager, still settling, gives it to
      // the chat it focused last; it goes back to home. A click turns to the chat.
      {"HandBackHoldsOnceArrived",
       {OpenAt("home", {0, 0}, {"home"}), OpenAt("page", {660, 0}, {"home", "page"}),
        ChatAt({300, 560}, {"home", "page", "chat"}), TurnTo("page", {650, 100}, {"page"}),
        EscapeThenFocusedElsewhere("chat", {"home"}, "home"), TurnTo("chat", {"chat"})}},
  };
  return cases;
}

class WindowStackingOnX : public ::testing::TestWithParam<TCase> {};

TEST_P(WindowStackingOnX, TopWindowHasTheKeyboard) {
  TScene scene;
  for (const TStep& step : GetParam().Steps) {
    SCOPED_TRACE((!step.Open.isEmpty()             ? "open " + step.Open
                  : !step.Activate.isEmpty()       ? "turn to " + step.Activate
                  : step.Escape                    ? QStringLiteral("Escape")
                  : !step.Focused.isEmpty()        ? "focus " + step.Focused
                  : !step.ShutByClick.isEmpty()    ? "click shut " + step.ShutByClick
                  : !step.TypedThenEnter.isEmpty() ? "type and Enter " + step.TypedThenEnter
                  : !step.MinimisedBy.isEmpty()    ? "minimise and restore by " + step.MinimisedBy
                  : !step.ClosedByItsButton.isEmpty()
                      ? "close by its button " + step.ClosedByItsButton
                      : "close " + step.Close.join(' '))
                     .toStdString());
    scene.Do(step);
    // Its own queued work done, as a busy program gets to the next click.
    if (step.Hurried) {
      QCoreApplication::sendPostedEvents();
      continue;
    }
    ASSERT_TRUE(Shows(scene, step));
    ASSERT_TRUE(TakesInput(scene.Window(step.Focus)));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowStackingOnX, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zr::core::windows

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  zr::core::windows::InstallWindowPlacement(app);
  // The first request for the keyboard after the display started may be
  // lost: a window of no case takes it first.
  {
    QWidget first;
    first.resize(200, 100);
    first.show();
    zr::test::AskKeyboardUntilGiven(first, 60000);
  }
  // As the program does: Escape closes a plain window too.
  zr::core::windows::CloseEveryWindowByEscape(app);
  return RUN_ALL_TESTS();
}

// Which window is on top and has the keyboard as the X server sees it, on a
// real display with or without a window manager (run by window-stacking).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <map>

#include "core/windows/DialogChrome.h"
#include "core/windows/Messsages.h"
#include "core/windows/WindowPlacement.h"
#include "tests/support/core/windows/XView.h"

namespace zr::core::windows {
namespace {

enum class TKind { Window, Modal, Message };

// One thing the user does, then what X must show: `Order` the windows from
// bottom to top (the others anywhere), `Focus` the one with the keyboard.
struct TStep {
  QString Open;
  TKind Kind = TKind::Window;
  QString Owner;
  // Closed one after the other, with no event handled between.
  QStringList Close;
  QStringList Order;
  QString Focus;
};

TStep Open(const QString& name, TKind kind, const QString& owner, QStringList order) {
  return {name, kind, owner, {}, order, name};
}
TStep Close(QStringList names, QStringList order, const QString& focus) {
  return {{}, TKind::Window, {}, names, order, focus};
}

struct TCase {
  const char* Name;
  std::vector<TStep> Steps;
};

void PrintTo(const TCase& scene, std::ostream* out) {
  *out << scene.Name;
}

using test::ReadXView;
using test::TXView;

class TScene {
 public:
  // Owned windows go with their owner.
  ~TScene() {
    for (auto window = created_.rbegin(); window != created_.rend(); ++window)
      delete window->data();
  }

  void Do(const TStep& step) {
    for (const QString& name : step.Close) windows_.at(name)->hide();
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

  bool Matches(const TXView& view, const TStep& step) const {
    const QString seen = Seen(view);
    const QStringList order = seen.section(QStringLiteral(" / "), 0, 0).split(' ');
    qsizetype last = -1;
    for (const QString& name : step.Order) {
      const qsizetype at = order.indexOf(name);
      if (at <= last) return false;
      last = at;
    }
    return seen.endsWith(QStringLiteral("keyboard: ") + step.Focus);
  }

 private:
  void Show(const TStep& step) {
    QWidget* owner = step.Owner.isEmpty() ? nullptr : windows_.at(step.Owner).data();
    QWidget* window = nullptr;
    if (step.Kind == TKind::Message) {
      auto* message = new TMesssages(owner);
      message->Prepare(step.Open, QStringLiteral("Alerte"), 0, 0);
      window = message;
    } else if (step.Kind == TKind::Modal) {
      window = new QDialog(owner);
      PrepareDialogWindow(window);
    } else {
      window = new QWidget(owner, Qt::Window);
    }
    window->resize(step.Kind == TKind::Window ? QSize(700, 500) : QSize(420, 300));
    window->setWindowTitle(step.Open);
    // Shown as exec() shows them, without the nested loop.
    if (step.Kind != TKind::Window) window->setWindowModality(Qt::ApplicationModal);
    window->show();
    windows_[step.Open] = window;
    created_.emplace_back(window);
  }

  std::map<QString, QPointer<QWidget>> windows_;
  std::vector<QPointer<QWidget>> created_;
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
  } while (clock.elapsed() < 10000);
  return ::testing::AssertionFailure() << "wanted " << step.Order.join(' ').toStdString()
                                       << " / keyboard: " << step.Focus.toStdString() << "\n  seen "
                                       << scene.Seen(view).toStdString();
}

const std::vector<TCase>& Cases() {
  static const std::vector<TCase> cases = {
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
      {"ModalBoxStaysAboveUnrelatedWindow",
       {Open("qr", TKind::Window, {}, {"qr"}),
        Open("about", TKind::Modal, {}, {"qr", "about"}),
        {"home", TKind::Window, {}, {}, {"qr", "home", "about"}, "about"}}},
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
  };
  return cases;
}

class WindowStackingOnX : public ::testing::TestWithParam<TCase> {};

TEST_P(WindowStackingOnX, TopWindowHasTheKeyboard) {
  TScene scene;
  for (const TStep& step : GetParam().Steps) {
    SCOPED_TRACE((step.Open.isEmpty() ? "close " + step.Close.join(' ') : "open " + step.Open)
                     .toStdString());
    scene.Do(step);
    ASSERT_TRUE(Shows(scene, step));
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
  return RUN_ALL_TESTS();
}

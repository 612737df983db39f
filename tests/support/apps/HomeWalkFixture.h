// Walking the windows from the signed-in home window as a user does: the
// real applications' windows behind the home's entries, the session's
// application lists, and a step run inside each modal window it opens.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "apps/windows/AppsWindowEntries.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "tests/support/WaitUntil.h"

namespace zr::test {

// One window of a click path: its class, a demo text it shows once loaded and
// the clicks a user makes there to open the next window (none on the last).
struct TWalkStep {
  const char* Window;
  QString Shows;
  std::function<void(QWidget&)> Next;
};

// A click path from one of the home window's entry buttons.
struct THomePath {
  const char* Name;
  const char* HomeEntry;  // the entry button clicked first
  std::vector<TWalkStep> Path;
};

// True when a label, edit, button, chooser, text box, list header or cell that the user sees in
// `window` holds `text`: a hidden control shows nothing.
inline bool ShowsText(const QWidget& window, const QString& text) {
  const auto holds = [&text](const QWidget* w, const QString& shown) {
    return w->isVisible() && shown.contains(text);
  };
  for (const auto* w : window.findChildren<QLabel*>())
    if (holds(w, w->text())) return true;
  for (const auto* w : window.findChildren<QLineEdit*>())
    if (holds(w, w->text())) return true;
  for (const auto* w : window.findChildren<QAbstractButton*>())
    if (holds(w, w->text())) return true;
  for (const auto* w : window.findChildren<QAbstractSpinBox*>())
    if (holds(w, w->text())) return true;
  for (const auto* w : window.findChildren<QComboBox*>())
    if (holds(w, w->currentText())) return true;
  for (const auto* w : window.findChildren<QPlainTextEdit*>())
    if (holds(w, w->toPlainText())) return true;
  for (const auto* w : window.findChildren<QTextEdit*>())
    if (holds(w, w->toPlainText())) return true;
  for (const auto* view : window.findChildren<QAbstractItemView*>()) {
    const QAbstractItemModel* model = view->model();
    if (!model || !view->isVisible()) continue;
    // A list loaded empty still names its columns.
    for (int column = 0; column < model->columnCount(); ++column)
      if (holds(view, model->headerData(column, Qt::Horizontal).toString())) return true;
    for (int row = 0; row < std::min(model->rowCount(), 200); ++row)
      for (int column = 0; column < model->columnCount(); ++column)
        if (holds(view, model->index(row, column).data().toString())) return true;
  }
  return false;
}

// True when the user sees the button and may press it.
inline bool Pressable(const QAbstractButton* button) {
  return button && button->isVisible() && button->isEnabled();
}

// Clicks the button named `name` in the window, when the user sees it and may press it.
inline std::function<void(QWidget&)> Click(const char* name) {
  return [name](QWidget& window) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (Pressable(button)) button->click();
  };
}

// Brings forward the tabs that hold `control` inside `window`, outermost first, as a user clicks
// each tab; a hidden tab bar or an inactive tab is not clicked.
inline void ShowTabsOf(QWidget& control, const QWidget& window) {
  std::vector<std::pair<QTabWidget*, QWidget*>> tabs;
  for (QWidget* page = &control; page && page != &window; page = page->parentWidget()) {
    QWidget* stack = page->parentWidget();
    if (auto* owner = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr))
      tabs.emplace_back(owner, page);
  }
  for (auto it = tabs.rbegin(); it != tabs.rend(); ++it) {
    const int index = it->first->indexOf(it->second);
    QTabBar* bar = it->first->tabBar();
    if (index >= 0 && bar->isVisible() && it->first->isTabEnabled(index))
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }
}

// Clicks the tab that holds the button named `name`, then the button.
inline std::function<void(QWidget&)> TabThenClick(const char* name) {
  return [name](QWidget& window) {
    if (auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name)))
      ShowTabsOf(*button, window);
    Click(name)(window);
  };
}

// Double-clicks the row of the window's shown list.
inline std::function<void(QWidget&)> DoubleClickRow(int row) {
  return [row](QWidget& window) {
    for (QTableView* view : window.findChildren<QTableView*>())
      if (view->isVisible() && view->model() && view->model()->rowCount() > row) {
        view->selectRow(row);
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        // The view takes a double click only on the row its press chose.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        return;
      }
  };
}

// Chooses the row of the window's list, then clicks the button.
inline std::function<void(QWidget&)> ChooseThenClick(int row, const char* button) {
  return [row, button](QWidget& window) {
    for (QTableView* view : window.findChildren<QTableView*>())
      if (view->isVisible() && view->model() && view->model()->rowCount() > row) {
        view->selectRow(row);
        break;
      }
    Click(button)(window);
  };
}

class HomeWalkTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    core::neighbours::TNeighbourWindows windows =
        core::neighbours::TRecordingNeighbours::Install(recorder);
    windows.Apps = std::make_shared<apps::TAppsWindows>(windows.Apps);
    real_ = std::make_unique<core::neighbours::TScopedNeighbours>(std::move(windows));
    core::Login().ReferenceLists.Publish(
        {{core::TRefList::APFoldersIDs, {"901", "902", "903", "904"}},
         {core::TRefList::APFoldersNames,
          {"Shop payments", "Customer survey", "Delivery tracking", "Market day votes"}}});
  }
  void TearDown() override {
    real_.reset();
    core::Login().ReferenceLists.ClearAll();
    HomeWindowsTest::TearDown();
  }

  // Runs `step` in the next modal window of class T once it shows, then
  // closes it, so the call that opened it returns.
  template <class T>
  static void WhenShown(std::function<void(T&)> step) {
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
      auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
      if (!window || !window->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      step(*window);
      window->close();
    });
    timer->start();
  }

  // Walks each path from its entry button of the shown home window; every
  // window of the path must be reached with its demo text.
  void WalkEveryPath(const std::vector<THomePath>& paths) {
    for (const THomePath& walk : paths) {
      QStringList expected;
      for (const TWalkStep& step : walk.Path) expected << QString::fromLatin1(step.Window);
      auto* entry = Child<QAbstractButton>(home.get(), walk.HomeEntry);
      ASSERT_TRUE(entry) << walk.HomeEntry;
      ShowTabsOf(*entry, *home);
      // A hidden or inactive entry is no path a user can take.
      ASSERT_TRUE(Pressable(entry)) << walk.HomeEntry;
      EXPECT_EQ(Walk([entry] { entry->click(); }, walk.Path), expected) << walk.Name;
    }
  }

  // Makes the home's click `start`, then follows `path`: each window found
  // shown, its demo text awaited, the next clicks made, closed once the rest
  // of the path is walked. The windows reached with their text, in order.
  static QStringList Walk(const std::function<void()>& start, const std::vector<TWalkStep>& path) {
    auto state = std::make_shared<TWalkState>();
    state->Path = path;
    Arm(state, 0);
    start();
    WaitUntil([&] { return state->Done == int(path.size()); });
    for (QTimer* timer : state->Timers) delete timer;
    for (const QPointer<QWidget>& window : state->Opened)
      if (window) window->close();
    return state->Reached;
  }

 private:
  struct TWalkState {
    std::vector<TWalkStep> Path;
    QStringList Reached;
    int Done = 0;
    std::vector<QPointer<QTimer>> Timers;
    std::vector<QPointer<QWidget>> Opened;
  };
  static QWidget* ShownWindow(const char* className) {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window->inherits(className)) return window;
    return nullptr;
  }
  static void Arm(const std::shared_ptr<TWalkState>& state, std::size_t index) {
    auto* timer = new QTimer;
    state->Timers.emplace_back(timer);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [state, index, timer] {
      const TWalkStep& step = state->Path[index];
      QWidget* window = ShownWindow(step.Window);
      if (!window) return;
      timer->stop();
      state->Opened.emplace_back(window);
      const QString name = QString::fromLatin1(step.Window);
      state->Reached << (WaitUntil([&] { return ShowsText(*window, step.Shows); })
                             ? name
                             : name + QStringLiteral(" without \"%1\"").arg(step.Shows));
      ++state->Done;
      if (index + 1 < state->Path.size()) {
        Arm(state, index + 1);
        const QPointer<QWidget> shown(window);
        step.Next(*window);
        // A choice that closed its dialog lets the caller go on to the next window.
        if (!shown || !shown->isVisible()) return;
        WaitUntil([&] { return state->Done == int(state->Path.size()); });
      }
      if (window->isModal()) window->close();
    });
    timer->start();
  }

 private:
  std::unique_ptr<core::neighbours::TScopedNeighbours> real_;
};

}  // namespace zr::test

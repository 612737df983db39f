// Walking the windows from the signed-in home window as a user does: the
// real applications' windows behind the home's entries, the session's
// application lists, and a step run inside each modal window it opens.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

#include "apps/windows/AppsWindowEntries.h"
#include "tests/core/home/HomeWindowsFixture.h"

namespace zr::test {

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

 private:
  std::unique_ptr<core::neighbours::TScopedNeighbours> real_;
};

}  // namespace zr::test

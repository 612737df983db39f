// A request in a pool task with its own request object. The outcome is
// queued to the main thread and handed to the window only while it lives;
// offline (or an error while building) ends the task restoring only the
// window.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <utility>

#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"

namespace zr::apps {

// Work(TServerObject&) -> Result runs on the pool; Restore(Window&) and then
// Done(Window&, Result) run on the main thread. Restore alone runs when the
// call is abandoned.
template <class Window, class Work, class Done, class Restore>
void StartRequestTask(Window* window, Work work, Done done, Restore restore) {
  QPointer<Window> self(window);
  QThreadPool::globalInstance()->start([self, work = std::move(work), done = std::move(done),
                                        restore = std::move(restore)]() mutable {
    const auto post = [](auto step) {
      QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(step),
                                Qt::QueuedConnection);
    };
    core::TServerObject server{core::SessionRequestContext()};
    if (!server.ServerConnect()) {
      post([self, restore] {
        if (self) restore(*self);
      });
      return;
    }
    try {
      post([self, done, restore, result = work(server)]() mutable {
        if (!self) return;
        restore(*self);
        done(*self, std::move(result));
      });
    } catch (...) {
      post([self, restore] {
        if (self) restore(*self);
      });
    }
  });
}

// Work() -> Result runs on the pool with no request object (plain HTTP
// exchanges); Done(Window&, Result) runs on the main thread while the window
// lives.
template <class Window, class Work, class Done>
void StartPoolTask(Window* window, Work work, Done done) {
  QPointer<Window> self(window);
  QThreadPool::globalInstance()->start(
      [self, work = std::move(work), done = std::move(done)]() mutable {
        auto result = work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, done = std::move(done), result = std::move(result)]() mutable {
              if (self) done(*self, std::move(result));
            },
            Qt::QueuedConnection);
      });
}

}  // namespace zr::apps

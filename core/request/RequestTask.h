// Pool tasks of the windows: the work runs on the global pool, the outcome
// is queued to the main thread and handed to the window only while it
// lives. The request object is made, used and destroyed inside the task.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <optional>
#include <utility>

#include "core/request/ServerObject.h"
#include "platform/threads/PoolTask.h"

namespace zr::core {

// Work() -> Result on the given pool (no request object: plain HTTP
// exchanges, archives, a device's own worker); Done(Window&, Result) on the
// main thread while the window lives.
template <class Window, class Work, class Done>
void StartPoolTask(QThreadPool& pool, Window* window, Work work, Done done) {
  QPointer<Window> self(window);
  threads::StartInPool(pool, [self, work = std::move(work), done = std::move(done)]() mutable {
    auto result = work();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, done = std::move(done), result = std::move(result)]() mutable {
          if (self) done(*self, std::move(result));
        },
        Qt::QueuedConnection);
  });
}

// The same on the global pool.
template <class Window, class Work, class Done>
void StartPoolTask(Window* window, Work work, Done done) {
  StartPoolTask(*QThreadPool::globalInstance(), window, std::move(work), std::move(done));
}

// Work(TServerObject&) -> Result with a request object of MakeContext()'s
// context. Every outcome reaches Done, offline included (the request road
// answers RequestFailure::Offline); a throwing Work hands nothing back.
template <class Window, class MakeContext, class Work, class Done>
void StartRequestTaskWith(Window* window, MakeContext makeContext, Work work, Done done) {
  StartPoolTask(
      window,
      [makeContext = std::move(makeContext), work = std::move(work)]() mutable {
        using Result = decltype(work(std::declval<TServerObject&>()));
        TServerObject server{makeContext()};
        try {
          return std::optional<Result>(work(server));
        } catch (...) {
          return std::optional<Result>();
        }
      },
      [done = std::move(done)](Window& self, auto result) mutable {
        if (result) done(self, std::move(*result));
      });
}

// As above, but offline (or a throwing Work) ends the task restoring only
// the window: Restore(Window&) and then Done(Window&, Result) otherwise.
template <class Window, class MakeContext, class Work, class Done, class Restore>
void StartRequestTaskWith(Window* window, MakeContext makeContext, Work work, Done done,
                          Restore restore) {
  StartPoolTask(
      window,
      [makeContext = std::move(makeContext), work = std::move(work)]() mutable {
        using Result = decltype(work(std::declval<TServerObject&>()));
        TServerObject server{makeContext()};
        if (!server.ServerConnect()) return std::optional<Result>();
        try {
          return std::optional<Result>(work(server));
        } catch (...) {
          return std::optional<Result>();
        }
      },
      [done = std::move(done), restore = std::move(restore)](Window& self, auto result) mutable {
        restore(self);
        if (result) done(self, std::move(*result));
      });
}

}  // namespace zr::core

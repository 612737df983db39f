// The tour runs beside the program's own event loop: it asks the main thread
// for what it needs to read and posts what it does, so that a window opened
// with a nested loop (a modal one) never holds the tour up.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace zr::tour {

// Runs `work` on the main thread and answers its result; none when the main
// thread did not get to it within the time.
template <class R>
std::optional<R> OnGui(std::function<R()> work,
                       std::chrono::milliseconds within = std::chrono::seconds(20)) {
  auto answer = std::make_shared<std::promise<R>>();
  std::future<R> result = answer->get_future();
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [answer, work] { answer->set_value(work()); },
      Qt::QueuedConnection);
  if (result.wait_for(within) != std::future_status::ready) return std::nullopt;
  return result.get();
}

// Posts `work` to the main thread without waiting: it may open a modal window.
inline void PostGui(std::function<void()> work) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

}  // namespace zr::tour

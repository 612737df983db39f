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
#include <thread>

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

// Asks until `ok` holds or the time is out; answers the last answer.
template <class F>
bool Poll(F ok, std::chrono::milliseconds within) {
  const auto end = std::chrono::steady_clock::now() + within;
  while (true) {
    if (ok()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

// Posts `work` to the main thread without waiting: it may open a modal window.
inline void PostGui(std::function<void()> work) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

}  // namespace zr::tour

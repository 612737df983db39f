// Hands a task to a thread pool so that ThreadSanitizer sees the handover.
// The pool passes a task to a waiting or busy thread under its own lock inside
// Qt, which is not built with the sanitizer; with a busy thread nothing it can
// see orders the caller's writes (the task's captures among them) before the
// task reads them, nor the task's writes before a wait for the pool. The
// task's heap block is marked as released by the caller and taken by the task,
// and the pool as released by each task and taken by the wait; in other builds
// the marks are empty.
#pragma once

#include <QRunnable>
#include <QThreadPool>
#include <memory>
#include <type_traits>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define ZR_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZR_THREAD_SANITIZER 1
#endif
#endif

#ifdef ZR_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace zr::threads {

inline void MarkHandedOver([[maybe_unused]] void* token) {
#ifdef ZR_THREAD_SANITIZER
  __tsan_release(token);
#endif
}

inline void MarkTakenOver([[maybe_unused]] void* token) {
#ifdef ZR_THREAD_SANITIZER
  __tsan_acquire(token);
#endif
}

// Runs task() on the pool; it sees everything the caller wrote before. A
// runnable of ours is run, and deleted after it when it asks for it, as the pool does.
template <class Task>
void StartInPool(QThreadPool& pool, Task task, int priority = 0) {
  if constexpr (std::is_convertible_v<Task, QRunnable*>) {
    QRunnable* runnable = task;
    StartInPool(
        pool,
        [runnable] {
          const std::unique_ptr<QRunnable> owned(runnable->autoDelete() ? runnable : nullptr);
          runnable->run();
        },
        priority);
  } else {
    struct Held {
      QThreadPool* pool;
      Task task;
    };
    Held* held = new Held{&pool, std::move(task)};
    MarkHandedOver(held);
    pool.start(
        [held] {
          MarkTakenOver(held);
          QThreadPool* const from = held->pool;
          {
            const std::unique_ptr<Held> owned(held);
            owned->task();
          }
          MarkHandedOver(from);
        },
        priority);
  }
}

// Waits for every task of the pool; what they wrote is then seen by the caller.
inline void WaitForPool(QThreadPool& pool) {
  pool.waitForDone();
  MarkTakenOver(&pool);
}

template <class Task>
void StartInGlobalPool(Task task, int priority = 0) {
  StartInPool(*QThreadPool::globalInstance(), std::move(task), priority);
}

}  // namespace zr::threads

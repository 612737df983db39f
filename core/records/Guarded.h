// A value shared between threads: read as a copy, changed under its lock.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <utility>

namespace zr::core {

template <class T>
class TGuarded final {
 public:
  T Get() const {
    QMutexLocker lock(&mutex_);
    return value_;
  }
  void Set(T value) {
    QMutexLocker lock(&mutex_);
    value_ = std::move(value);
  }
  // Runs `edit` on the value with the lock held; keep it short.
  template <class F>
  void Edit(F&& edit) {
    QMutexLocker lock(&mutex_);
    std::forward<F>(edit)(value_);
  }

 private:
  mutable QMutex mutex_;
  T value_{};
};

}  // namespace zr::core

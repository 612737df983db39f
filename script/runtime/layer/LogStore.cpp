// Log entries appended under the log lock; readers take the same lock.
#include "script/runtime/layer/LogStore.h"

namespace zr::runtime {

// Filters log entries by importance and keeps the accepted ones in four parallel lists under one
// mutex. The switches are atomics read before the lock, so a refused entry costs no locking.
// Importance 0 passes whatever the switches say.
bool TLogStore::Kept(int Importance) const {
  if (Importance == 0) return true;
  if (LogsDisplay.load() != 1) return false;
  if (LogsLevelAll.load() == 1) return true;
  // The range test comes first because it guards the index: importance 3 reads LogsLevel[2], while
  // 7 is refused unless LogsLevelAll is 1.
  return Importance >= 1 && Importance <= 5 && LogsLevel[Importance - 1].load() == 1;
}

bool TLogStore::LogObjectAdd(const QString& Category, const QString& Value, int Importance,
                             int LogColor) {
  if (!Kept(Importance)) return false;
  QMutexLocker lock(&mutex_);
  category_ << Category;
  data_ << Value;
  importance_ << QString::number(Importance);
  color_ << QString::number(LogColor);
  return true;
}

int TLogStore::Count() const {
  QMutexLocker lock(&mutex_);
  return int(category_.size());
}

TLogEntry TLogStore::Entry(int index) const {
  QMutexLocker lock(&mutex_);
  // Checked under the lock, since Clear may shorten the lists after a caller has read Count.
  if (index < 0 || index >= category_.size()) return {};
  return {category_[index], data_[index], importance_[index], color_[index]};
}

void TLogStore::Clear() {
  QMutexLocker lock(&mutex_);
  category_.clear();
  data_.clear();
  importance_.clear();
  color_.clear();
}

}  // namespace zr::runtime

// One lock for all lists: a loader fills a name list and its identifier list
// one after the other, and readers copy.
#include "core/ReferenceLists.h"

#include <QMutexLocker>

namespace zr::core {

QStringList TReferenceLists::Get(TRefList list) const {
  QMutexLocker lock(&mutex_);
  return lists_[size_t(list)];
}

void TReferenceLists::Set(TRefList list, QStringList items) {
  QMutexLocker lock(&mutex_);
  lists_[size_t(list)] = std::move(items);
}

bool TReferenceLists::IsEmpty(TRefList list) const {
  QMutexLocker lock(&mutex_);
  return lists_[size_t(list)].isEmpty();
}

void TReferenceLists::Clear(std::initializer_list<TRefList> lists) {
  QMutexLocker lock(&mutex_);
  for (TRefList list : lists) lists_[size_t(list)].clear();
}

void TReferenceLists::ClearAll() {
  QMutexLocker lock(&mutex_);
  for (QStringList& list : lists_) list.clear();
}

}  // namespace zr::core

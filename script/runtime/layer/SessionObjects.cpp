// Session objects under one lock that readers take as well.
#include "script/runtime/layer/SessionObjects.h"

namespace zr::runtime {

// Keeps named values in one vector, where a name and group together identify an object. Deleting
// blanks a slot instead of erasing it, and SessionObjectAdd fills such slots before it appends, so
// the vector shrinks only through Clear. The public methods lock the mutex and then search through
// this helper, which must not lock again because the mutex is not recursive.
int TSessionObjects::FindLocked(const QString& Name, const QString& GroupID) const {
  for (size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i].Name == Name && objects_[i].GroupID == GroupID) return int(i);
  return -1;
}

bool TSessionObjects::SessionObjectAdd(const QString& Name, const QString& Value,
                                       const QString& GroupID) {
  QMutexLocker lock(&mutex_);
  int slot = FindLocked(Name, GroupID);
  if (slot < 0) {
    // Takes the first removed slot: with A, a removed one and B, adding C fills index 1 and Count
    // stays 3.
    for (size_t i = 0; i < objects_.size() && slot < 0; ++i)
      if (objects_[i].Removed) slot = int(i);
  }
  if (slot < 0) {
    objects_.push_back({Name, Value, GroupID, false});
    return true;
  }
  objects_[slot] = {Name, Value, GroupID, false};
  return true;
}

bool TSessionObjects::SessionObjectSet(const QString& Name, const QString& Value,
                                       const QString& GroupID) {
  QMutexLocker lock(&mutex_);
  const int slot = FindLocked(Name, GroupID);
  if (slot < 0) return false;
  objects_[slot] = {Name, Value, GroupID, false};
  return true;
}

bool TSessionObjects::SessionObjectDel(const QString& Name, const QString& GroupID) {
  QMutexLocker lock(&mutex_);
  const int slot = FindLocked(Name, GroupID);
  if (slot < 0) return false;
  objects_[slot] = {{}, {}, {}, true};
  return true;
}

int TSessionObjects::SessionObjectDelGroup(const QString& GroupID) {
  QMutexLocker lock(&mutex_);
  int removed = 0;
  for (TCompilerMemorySessionObject& object : objects_) {
    // Removed slots have a blank group, so without the first test an empty GroupID would count
    // them again.
    if (object.Removed || object.GroupID != GroupID) continue;
    object = {{}, {}, {}, true};
    ++removed;
  }
  return removed;
}

std::optional<QString> TSessionObjects::Value(const QString& Name, const QString& GroupID) const {
  QMutexLocker lock(&mutex_);
  const int slot = FindLocked(Name, GroupID);
  // No value means the object is absent; an existing object with empty text returns that empty
  // text.
  if (slot < 0) return std::nullopt;
  return objects_[slot].Value;
}

int TSessionObjects::Count() const {
  QMutexLocker lock(&mutex_);
  return int(objects_.size());
}

std::vector<TCompilerMemorySessionObject> TSessionObjects::Snapshot() const {
  QMutexLocker lock(&mutex_);
  // The copy includes removed slots, so callers have to check Removed themselves.
  return objects_;
}

void TSessionObjects::Clear() {
  QMutexLocker lock(&mutex_);
  objects_.clear();
}

}  // namespace zr::runtime

// Taking, re-binding and handing back pooled service objects.
#include "script/runtime/layer/ServiceObjectPool.h"

#include <QSqlDriver>
#include <QThread>

namespace zr::runtime {
namespace {

// A connection serves only the thread that made it: another thread gets an object of its own.
bool ConnectionServesThisThread(const TServerObjectLight& object) {
  // An object with no valid database or no driver is tied to no thread and passes.
  const QSqlDriver* driver = object.DataBase.isValid() ? object.DataBase.driver() : nullptr;
  return !driver || driver->thread() == QThread::currentThread();
}

}  // namespace

TServiceObjectPool::TServiceObjectPool(IServiceHost* host, std::function<int()> PoolCount)
    : host_(host), poolCount_(std::move(PoolCount)) {}

TServiceObjectPool::~TServiceObjectPool() {
  Clear();
}

bool TServiceObjectPool::Fits(const TServerObjectLight& object, const QString& ConnectionString,
                              const QSqlDatabase* DataBase) const {
  // Status 0 marks a free object; anything else is lent out or still being released.
  if (object.Status != 0) return false;
  // The current binding need not match, because ServerObjectLightGet binds the object to the given
  // database afterwards. Objects that made their own connection are passed over.
  if (DataBase) return object.DBInitiated && !object.DataBaseCreated;
  // Without a connection string the caller gets the first free object, whatever connection it
  // holds.
  if (ConnectionString.isEmpty()) return true;
  return object.ConnectionString == ConnectionString && object.DataBaseCreated &&
         object.DBInitiated && ConnectionServesThisThread(object);
}

TServerObjectLight* TServiceObjectPool::ServerObjectLightGet(const QString& ConnectionString,
                                                             const QSqlDatabase* DataBase,
                                                             const QString& TagString) {
  // Asked on every call, so pooling can be switched while running. An object made here is not in
  // the vector and lives until GarbageCollect deletes it.
  if (!Pooling()) {
    ++NBServerObjectLightsCalls;
    auto* object = new TServerObjectLight(ConnectionString, DataBase, TagString, host_);
    object->Status = 1;
    return object;
  }
  // Covers both the search and the change to Status 1, so two threads cannot take the same free
  // object. The mutex is not recursive: CreateDB and the constructor run under it and must not
  // call back into this pool.
  QMutexLocker lock(&CSServerObjectLightAdd);
  ++NBServerObjectLightsCalls;
  for (const auto& object : ServerObjectLightInstance) {
    if (!Fits(*object, ConnectionString, DataBase)) continue;
    object->Status = 1;
    ++NBServerObjectLightsReUsed;
    if (DataBase) object->CreateDB(ConnectionString, DataBase, TagString);
    return object.get();
  }
  // The vector holds owning pointers, so lent addresses stay valid when it grows.
  ServerObjectLightInstance.push_back(
      std::make_unique<TServerObjectLight>(ConnectionString, DataBase, TagString, host_));
  TServerObjectLight* object = ServerObjectLightInstance.back().get();
  object->Status = 1;
  return object;
}

bool TServiceObjectPool::GarbageCollect(TServerObjectLight* GarbageObject, int GarbageType,
                                        bool BoolParam) {
  // Another type or a null pointer leaves everything untouched.
  if (GarbageType != 1 || !GarbageObject) return false;
  try {
    // Status goes back to 0 last, inside Release: the object is free only when clean.
    GarbageObject->Release(BoolParam);
    // An object of the pool stays there even if pooling was switched off meanwhile.
    if (Pooling() || Owns(GarbageObject)) return true;
    delete GarbageObject;
  } catch (...) {
  }
  return false;
}

// Compares addresses only and never reads the object, since after Release another thread may
// already have borrowed it.
bool TServiceObjectPool::Owns(const TServerObjectLight* object) const {
  QMutexLocker lock(&CSServerObjectLightAdd);
  for (const auto& pooled : ServerObjectLightInstance)
    if (pooled.get() == object) return true;
  return false;
}

void TServiceObjectPool::Clear() {
  QMutexLocker lock(&CSServerObjectLightAdd);
  // Destroys lent objects along with free ones, so no pointer obtained from the pool may be used
  // afterwards. Objects made without pooling are not affected.
  ServerObjectLightInstance.clear();
}

int TServiceObjectPool::NBServerObjectLightInstances() const {
  QMutexLocker lock(&CSServerObjectLightAdd);
  return int(ServerObjectLightInstance.size());
}

}  // namespace zr::runtime

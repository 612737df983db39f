// The pool of service objects lent to script runs and the layer's own work.
#pragma once

#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "script/runtime/service/ServerObjectLight.h"

namespace zr::runtime {

class TServiceObjectPool final {
 public:
  // PoolCount: "ServerObjectLight_Pool_Count"; 0 or less (negative too) means no pooling.
  TServiceObjectPool(IServiceHost* host, std::function<int()> PoolCount);
  ~TServiceObjectPool();

  // A lent object (Status 1); never null, also when its database could not be opened.
  TServerObjectLight* ServerObjectLightGet(const QString& ConnectionString,
                                           const QSqlDatabase* DataBase, const QString& TagString);
  // GarbageType 1 only: released (QueriesOnly = BoolParam); true when it stays pooled,
  // false when it was freed or the type is another.
  bool GarbageCollect(TServerObjectLight* GarbageObject, int GarbageType, bool BoolParam);
  // Frees every pooled object (the layer's stop).
  void Clear();

  int NBServerObjectLightInstances() const;
  std::atomic<int> NBServerObjectLightsCalls{0};
  std::atomic<int> NBServerObjectLightsReUsed{0};

 private:
  bool Pooling() const { return poolCount_ && poolCount_() > 0; }
  bool Owns(const TServerObjectLight* object) const;
  bool Fits(const TServerObjectLight& object, const QString& ConnectionString,
            const QSqlDatabase* DataBase) const;

  IServiceHost* host_;
  std::function<int()> poolCount_;
  mutable QMutex CSServerObjectLightAdd;
  std::vector<std::unique_ptr<TServerObjectLight>> ServerObjectLightInstance;
};

}  // namespace zr::runtime

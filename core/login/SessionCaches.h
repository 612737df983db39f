// The session's response caches behind the request road: the deep cache that
// answers in restore mode and the per-account ordinary cache.
#pragma once

#include "core/request/ResponseCache.h"
#include "core/session/DeepCache.h"
#include "core/session/OrdinaryCache.h"

namespace zr::core {

class SessionCaches final : public IResponseCache {
 public:
  std::optional<DeepCacheHit> FindDeep(const QString& command,
                                       const QStringList& slotList) override;
  int AddDeep(const QString& command, const QStringList& slotList) override;
  void StoreDeepAnswer(int index, const QString& answer) override;
  void MarkUsed(int index) override;
  void RecordOrdinary(const QString& command, int cachedIndex, int cacheLevel,
                      const QStringList& sent, const QStringList& received) override;

  DeepCache& Deep() { return deep_; }
  OrdinaryCache& Ordinary() { return ordinary_; }

 private:
  DeepCache deep_;
  OrdinaryCache ordinary_;
};

}  // namespace zr::core

// Both stores lock for themselves, so the exchange may call from any task.
#include "core/login/SessionCaches.h"

#include "core/records/DateIdentifiers.h"
#include "core/request/CommandTable.h"

namespace zr::core {

// Joins two stores behind the response cache interface: the deep calls go to deep_, and finished
// exchanges are recorded in ordinary_. The index that FindDeep or AddDeep returns is the handle
// for the later StoreDeepAnswer and MarkUsed calls.
std::optional<DeepCacheHit> SessionCaches::FindDeep(const QString& command,
                                                    const QStringList& slotList) {
  const auto index = deep_.FindReplayable(command, slotList);
  if (!index) return std::nullopt;
  return DeepCacheHit{*index, deep_.Answer(*index)};
}

int SessionCaches::AddDeep(const QString& command, const QStringList& slotList) {
  return deep_.AddDeepBuffer(command, slotList);
}

void SessionCaches::StoreDeepAnswer(int index, const QString& answer) {
  deep_.StoreAnswer(index, answer);
}

void SessionCaches::MarkUsed(int index) {
  deep_.MarkUsed(index);
}

void SessionCaches::RecordOrdinary(const QString& command, int cachedIndex, int cacheLevel,
                                   const QStringList& sent, const QStringList& received) {
  // Commands that CacheMayKeep refuses are dropped here, before an identifier is made or the
  // ordinary cache is touched.
  if (!CacheMayKeep(command)) return;
  ordinary_.ZRUpdateCacheData(cachedIndex, cacheLevel, sent, received, GetIDDateTime(), command);
}

}  // namespace zr::core

// What the request road needs of the session's response caches; the caches
// themselves register an implementation on the session.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zr::core {

struct DeepCacheHit {
  int Index = -1;
  QString Answer;  // the stored reply: terminated slots, still escaped
};

class IResponseCache {
 public:
  virtual ~IResponseCache() = default;

  // In restore mode: the stored answer for exactly this command and these
  // slots; none unless the command table declares it a read the caches may
  // keep, so everything else always goes to the platform.
  virtual std::optional<DeepCacheHit> FindDeep(const QString& command,
                                               const QStringList& slotList) = 0;
  // Registers a request about to be sent; its entry index, -1 when none.
  virtual int AddDeep(const QString& command, const QStringList& slotList) = 0;
  virtual void StoreDeepAnswer(int index, const QString& answer) = 0;
  virtual void MarkUsed(int index) = 0;
  // Records decoded reply slots of `command` in the ordinary cache.
  virtual void RecordOrdinary(const QString& command, int cachedIndex, int cacheLevel,
                              const QStringList& sent, const QStringList& received) = 0;
};

// Remembers nothing; the session's default until the caches are installed.
class NullResponseCache final : public IResponseCache {
 public:
  std::optional<DeepCacheHit> FindDeep(const QString&, const QStringList&) override {
    return std::nullopt;
  }
  int AddDeep(const QString&, const QStringList&) override { return -1; }
  void StoreDeepAnswer(int, const QString&) override {}
  void MarkUsed(int) override {}
  void RecordOrdinary(const QString&, int, int, const QStringList&, const QStringList&) override {}
};

}  // namespace zr::core

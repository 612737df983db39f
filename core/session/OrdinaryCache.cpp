// One mutex stands for the session's ZRDataAccess flag; the writer copies
// entries out under it and touches files without holding it.
#include "core/session/OrdinaryCache.h"

#include "core/wire/SlotEscapes.h"
#include "core/session/CacheFiles.h"
#include "platform/settings/PrivateFiles.h"

#include <QDir>
#include <QFile>

namespace zr::core {
namespace {

QStringList unescaped(QStringList slotTexts) {
  for (QString& s : slotTexts) {
    s = wire::UnescapeLineBreaks(std::move(s));
  }
  return slotTexts;
}

}  // namespace

bool OrdinaryCache::ZRUpdateCacheData(int CacheIndex, int CacheLevel,
                                      const QStringList& DataSentBuffer,
                                      const QStringList& DataReceivedBuffer, qint64 now) {
  QMutexLocker lock(&mutex_);
  if (CacheIndex == -1) {
    TZRData entry;
    entry.TimeStamp = now;
    entry.CacheLevel = CacheLevel;
    entry.DataSentBuffer = DataSentBuffer;
    entry.DataReceivedBuffer = DataReceivedBuffer;
    ZRData_.push_back(std::move(entry));
    return true;
  }
  if (CacheIndex < 0 || size_t(CacheIndex) >= ZRData_.size()) return false;
  TZRData& entry = ZRData_[size_t(CacheIndex)];
  if (now >= entry.TimeStamp) entry.DataReceivedBuffer = DataReceivedBuffer;
  return true;
}

void OrdinaryCache::LoadPertinentCache(const QString& accountFolder, qint64 now) {
  zr::settings::MakePrivateDir(accountFolder);
  const QDir dir(accountFolder);
  std::vector<TZRData> loaded;
  for (int n = 0;; ++n) {
    auto sent = ReadCacheLines(dir.filePath(QStringLiteral("%1.txt").arg(n)));
    auto received = ReadCacheLines(dir.filePath(QStringLiteral("_%1.txt").arg(n)));
    if (!sent || !received) break;
    TZRData entry;
    entry.DataSentBuffer = unescaped(*sent);
    entry.DataReceivedBuffer = unescaped(*received);
    entry.CacheLevel = 1;
    entry.TimeStamp = now;
    loaded.push_back(std::move(entry));
  }
  QMutexLocker lock(&mutex_);
  ZRData_ = std::move(loaded);
}

void OrdinaryCache::WritePertinentCache(const QString& accountFolder) const {
  std::vector<TZRData> entries;
  {
    QMutexLocker lock(&mutex_);
    entries = ZRData_;
  }
  if (!zr::settings::MakePrivateDir(accountFolder)) return;
  const QDir dir(accountFolder);
  for (size_t n = 0; n < entries.size(); ++n) {
    if (entries[n].DataReceivedBuffer.isEmpty()) continue;
    const QString receivedPath = dir.filePath(QStringLiteral("_%1.txt").arg(n));
    const QByteArray received = CacheLinesText(entries[n].DataReceivedBuffer);
    QFile existing(receivedPath);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == received) continue;
    WriteCacheFile(dir.filePath(QStringLiteral("%1.txt").arg(n)), CacheLinesText(entries[n].DataSentBuffer));
    WriteCacheFile(receivedPath, received);
  }
}

void OrdinaryCache::Clear() {
  QMutexLocker lock(&mutex_);
  ZRData_.clear();
}

int OrdinaryCache::NBZRData() const {
  QMutexLocker lock(&mutex_);
  return int(ZRData_.size());
}

TZRData OrdinaryCache::Entry(int index) const {
  QMutexLocker lock(&mutex_);
  return ZRData_.at(size_t(index));
}

}  // namespace zr::core

// One mutex stands for the session's ZRDataAccess flag; the writer copies
// entries out under it and touches files without holding it.
#include "core/session/OrdinaryCache.h"

#include <QDir>
#include <QFile>

#include "core/request/CommandTable.h"
#include "core/session/CacheFiles.h"
#include "core/wire/SlotEscapes.h"
#include "platform/settings/PrivateFiles.h"

namespace zr::core {
namespace {

QStringList unescaped(QStringList slotTexts) {
  for (QString& s : slotTexts) {
    s = wire::UnescapeLineBreaks(std::move(s));
  }
  return slotTexts;
}

QString SentPath(const QDir& dir, int n) {
  return dir.filePath(QStringLiteral("%1.txt").arg(n));
}
QString ReceivedPath(const QDir& dir, int n) {
  return dir.filePath(QStringLiteral("_%1.txt").arg(n));
}

// Entries read back from the account's files carry no command name: they
// were written under the same rule. An item that would not read back as
// itself keeps its entry off disk.
bool KeptOnDisk(const TZRData& entry) {
  const bool allowed = entry.ZRDataHeader.isEmpty() || CacheMayKeep(entry.ZRDataHeader);
  return allowed && CacheItemsReadBack(entry.DataSentBuffer) &&
         CacheItemsReadBack(entry.DataReceivedBuffer);
}

}  // namespace

bool OrdinaryCache::ZRUpdateCacheData(int CacheIndex, int CacheLevel,
                                      const QStringList& DataSentBuffer,
                                      const QStringList& DataReceivedBuffer, qint64 now,
                                      const QString& ZRDataHeader) {
  QMutexLocker lock(&mutex_);
  if (CacheIndex == -1) {
    TZRData entry;
    entry.ZRDataHeader = ZRDataHeader;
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
    auto sent = ReadCacheLines(SentPath(dir, n));
    auto received = ReadCacheLines(ReceivedPath(dir, n));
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
  // Numbers stay dense (loading stops at the first missing pair), so an entry
  // without an answer is written too, as an empty answer file.
  int n = 0;
  for (const TZRData& entry : entries) {
    if (!KeptOnDisk(entry)) continue;
    WriteChangedCacheFile(SentPath(dir, n), CacheLinesText(entry.DataSentBuffer));
    WriteChangedCacheFile(ReceivedPath(dir, n), CacheLinesText(entry.DataReceivedBuffer));
    ++n;
  }
  // Pairs left from a longer cache would be read back as entries.
  for (;; ++n) {
    const bool sentGone = QFile::remove(SentPath(dir, n));
    const bool receivedGone = QFile::remove(ReceivedPath(dir, n));
    if (!sentGone && !receivedGone) break;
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

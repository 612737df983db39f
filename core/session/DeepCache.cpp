// All four lists change under one lock so an entry is always whole; a hash
// index keeps lookups flat as the cache grows with use.
#include "core/session/DeepCache.h"

#include <QDir>
#include <QFile>

#include "core/request/CommandTable.h"
#include "core/session/CacheFiles.h"
#include "core/wire/SlotEscapes.h"
#include "platform/settings/PrivateFiles.h"

namespace zr::core {
namespace {

const QString kHeadersFile = QStringLiteral("EntriesHeaders.txt");
const QString kDataFile = QStringLiteral("EntriesData.txt");
const QString kResultFile = QStringLiteral("EntriesResultData.txt");

// Spaces and control characters call for quotes too, not just the comma and the quote itself.
bool needsQuotes(const QString& item) {
  for (QChar c : item)
    if (c <= QChar(' ') || c == ',' || c == '"') return true;
  return false;
}

}  // namespace

// The slots 12, a b and x"y give the key 12,"a b","x""y": quotes inside a quoted item are doubled.
QString DeepCache::RequestKey(const QStringList& slotTexts) {
  QString key;
  for (qsizetype i = 0; i < slotTexts.size(); ++i) {
    if (i > 0) key += ',';
    const QString& item = slotTexts[i];
    if (needsQuotes(item)) {
      QString quoted = item;
      quoted.replace('"', QLatin1String("\"\""));
      key += '"' + quoted + '"';
    } else {
      key += item;
    }
  }
  // LoadDeepCache takes keys as they stand in the file, so lookups must build them in the escaped
  // form too.
  return wire::EscapeLineBreaks(std::move(key));
}

// The separator keeps command and key apart: "AB" with "C" and "A" with "BC" get different index
// keys.
QString DeepCache::indexKey(const QString& header, const QString& key) {
  return header + QChar(0x1F) + key;
}

// The caller holds mutex_. All four lists grow together, because one index addresses the same
// entry in each of them.
void DeepCache::appendLocked(const QString& header, const QString& key, const QString& answer) {
  const int index = int(headers_.size());
  headers_.append(header);
  keys_.append(key);
  answers_.append(answer);
  used_.append(QString());
  ++revision_;
  const QString k = indexKey(header, key);
  // first_ keeps the earliest position while last_ is overwritten; they differ only when an entry
  // occurs more than once.
  if (!first_.contains(k)) first_.insert(k, index);
  last_.insert(k, index);
}

int DeepCache::AddDeepBuffer(const QString& ZRDataHeader, const QStringList& slotTexts) {
  if (!CacheMayKeep(ZRDataHeader)) return -1;
  const QString key = RequestKey(slotTexts);
  QMutexLocker lock(&mutex_);
  // The lookup and the append share one lock, so two threads cannot register the same request
  // twice. A new entry has an empty answer until StoreAnswer fills it.
  if (auto it = last_.constFind(indexKey(ZRDataHeader, key)); it != last_.cend()) return *it;
  appendLocked(ZRDataHeader, key, QString());
  return int(headers_.size()) - 1;
}

// Duplicates can come only from loaded files, since AddDeepBuffer reuses an existing entry; the
// earliest one is returned here.
int DeepCache::ZRGetDeepCachedData(const QStringList& slotTexts,
                                   const QString& ZRDataHeader) const {
  const QString k = indexKey(ZRDataHeader, RequestKey(slotTexts));
  QMutexLocker lock(&mutex_);
  return first_.value(k, -1);
}

std::optional<int> DeepCache::FindReplayable(const QString& ZRDataHeader,
                                             const QStringList& slotTexts) const {
  if (!RestoreMayAnswer(ZRDataHeader)) return std::nullopt;
  const int index = ZRGetDeepCachedData(slotTexts, ZRDataHeader);
  // An empty answer marks a request still waiting for its reply, which must not be replayed. Both
  // calls take the mutex themselves, and it is not recursive, so it must not be held here.
  if (index < 0 || Answer(index).isEmpty()) return std::nullopt;
  return index;
}

void DeepCache::StoreAnswer(int index, const QString& answer) {
  QMutexLocker lock(&mutex_);
  // The range check also absorbs the -1 of AddDeepBuffer. Storing an equal answer leaves the
  // revision alone, so it causes no new save.
  if (index >= 0 && index < answers_.size() && answers_[index] != answer) {
    answers_[index] = answer;
    ++revision_;
  }
}

// The used flag is not saved to disk, so the revision stays as it is.
void DeepCache::MarkUsed(int index) {
  QMutexLocker lock(&mutex_);
  if (index >= 0 && index < used_.size()) used_[index] = QStringLiteral("1");
}

QString DeepCache::Answer(int index) const {
  QMutexLocker lock(&mutex_);
  return index >= 0 && index < answers_.size() ? answers_[index] : QString();
}

bool DeepCache::IsUsed(int index) const {
  QMutexLocker lock(&mutex_);
  return index >= 0 && index < used_.size() && used_[index] == QLatin1String("1");
}

int DeepCache::Count() const {
  QMutexLocker lock(&mutex_);
  return int(headers_.size());
}

quint64 DeepCache::Revision() const {
  QMutexLocker lock(&mutex_);
  return revision_;
}

void DeepCache::Clear() {
  QMutexLocker lock(&mutex_);
  headers_.clear();
  keys_.clear();
  answers_.clear();
  used_.clear();
  first_.clear();
  last_.clear();
  // The revision goes up instead of back to 0, so that a saver comparing numbers notices the
  // clearing.
  ++revision_;
}

// The caller holds mutex_. Needed after the lists were filled without appendLocked, as loading
// does.
void DeepCache::rebuildIndexLocked() {
  first_.clear();
  last_.clear();
  for (int i = 0; i < headers_.size(); ++i) {
    const QString k = indexKey(headers_[i], keys_[i]);
    if (!first_.contains(k)) first_.insert(k, i);
    last_.insert(k, i);
  }
}

void DeepCache::LoadDeepCache(const QString& folder) {
  // Clearing first means that each early return below leaves an empty cache. Clear releases the
  // mutex again, so the files are read without holding it.
  Clear();
  zr::settings::MakePrivateDir(folder);
  const QDir dir(folder);
  if (!QFile::exists(dir.filePath(kHeadersFile))) return;
  auto headers = ReadCacheLines(dir.filePath(kHeadersFile));
  auto keys = ReadCacheLines(dir.filePath(kDataFile));
  auto answers = ReadCacheLines(dir.filePath(kResultFile));
  if (!headers || !keys || !answers) return;
  QMutexLocker lock(&mutex_);
  for (qsizetype i = 0; i < headers->size(); ++i) {
    // The three files are matched by line number; a missing answer line counts as empty and drops
    // the entry, a missing key line gives an empty key.
    const QString answer = i < answers->size() ? answers->at(i) : QString();
    if (answer.isEmpty()) continue;               // an answer that never arrived
    if (!CacheMayKeep(headers->at(i))) continue;  // from before its command was declared
    headers_.append(headers->at(i));
    keys_.append(i < keys->size() ? keys->at(i) : QString());
    answers_.append(answer);
    used_.append(QString());
  }
  rebuildIndexLocked();
}

bool DeepCache::SaveDeepCache(const QString& folder) const {
  if (!zr::settings::MakePrivateDir(folder)) return false;
  QStringList headers, keys, answers;
  {
    // The lists are copied under the lock and written after its release, so slow disk work does
    // not block other threads.
    QMutexLocker lock(&mutex_);
    for (qsizetype i = 0; i < headers_.size(); ++i) {
      // Skipped entries shift the later ones, so a line number in the files need not equal the
      // index in memory.
      if (!CacheMayKeep(headers_[i])) continue;
      headers.append(headers_[i]);
      keys.append(keys_[i]);
      answers.append(answers_[i]);
    }
  }
  const QDir dir(folder);
  // The headers file comes last and loading gives up without it, so a first save that stops
  // halfway is not read back.
  return WriteCacheFile(dir.filePath(kDataFile), CacheLinesText(keys)) &&
         WriteCacheFile(dir.filePath(kResultFile), CacheLinesText(answers)) &&
         WriteCacheFile(dir.filePath(kHeadersFile), CacheLinesText(headers));
}

}  // namespace zr::core

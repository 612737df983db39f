// The ordinary cache: every decoded answer of the session, per account,
// written to numbered files and read back at sign-in.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <vector>

namespace zr::core {

struct TZRData {
  QString ZRDataHeader;
  QStringList DataSentBuffer;
  QStringList DataReceivedBuffer;
  bool Updated = false;
  int CacheLevel = 0;
  qint64 TimeStamp = 0;  // date-time identifier of the recording
};

class OrdinaryCache final {
 public:
  // Appends an entry (index -1) of the command `ZRDataHeader` or refreshes
  // entry `CacheIndex` when `now` is not older than its time stamp.
  bool ZRUpdateCacheData(int CacheIndex, int CacheLevel, const QStringList& DataSentBuffer,
                         const QStringList& DataReceivedBuffer, qint64 now,
                         const QString& ZRDataHeader = {});
  // Replaces the entries by the account's files n.txt / _n.txt, n = 0, 1, …
  // up to the first missing pair.
  void LoadPertinentCache(const QString& accountFolder, qint64 now);
  // Writes the entries as 0.txt / _0.txt, 1.txt / _1.txt, … (files that
  // already hold the same bytes are left alone) and removes any pair past
  // the last. Entries of commands the cache may not keep are not written.
  void WritePertinentCache(const QString& accountFolder) const;

  void Clear();
  int NBZRData() const;
  TZRData Entry(int index) const;

 private:
  mutable QMutex mutex_;  // ZRDataAccess
  std::vector<TZRData> ZRData_;
};

}  // namespace zr::core

// The deep cache: for every distinct request (command + slotTexts) the last
// answer text, kept in four parallel lists and three files.
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <optional>

namespace zr::core {

class DeepCache final {
 public:
  // The request key of list 1: comma-delimited slotTexts (quoted when needed),
  // line breaks escaped so a key stays one line in its file.
  static QString RequestKey(const QStringList& slotTexts);

  // Registers a request; the index of its entry (existing or new), -1 for a
  // command the cache may not keep (see CommandTable.h).
  int AddDeepBuffer(const QString& ZRDataHeader, const QStringList& slotTexts);
  // First entry for this command and slotTexts, -1 when none.
  int ZRGetDeepCachedData(const QStringList& slotTexts, const QString& ZRDataHeader) const;
  // Like ZRGetDeepCachedData, but only a command restore mode may answer,
  // with an answer.
  std::optional<int> FindReplayable(const QString& ZRDataHeader,
                                    const QStringList& slotTexts) const;

  void StoreAnswer(int index, const QString& answer);
  void MarkUsed(int index);
  QString Answer(int index) const;
  bool IsUsed(int index) const;
  int Count() const;
  // Grows with every change of the saved lists; lets a saver skip unchanged cycles.
  quint64 Revision() const;

  // Files "EntriesHeaders.txt", "EntriesData.txt", "EntriesResultData.txt"
  // in `folder`. Loading drops entries without answer; any failure leaves
  // the cache empty. Both skip commands the cache may not keep.
  void LoadDeepCache(const QString& folder);
  bool SaveDeepCache(const QString& folder) const;
  void Clear();

 private:
  static QString indexKey(const QString& header, const QString& key);
  void rebuildIndexLocked();
  void appendLocked(const QString& header, const QString& key, const QString& answer);

  mutable QMutex mutex_;
  // The four lists: command, request key, answer, used flag.
  QStringList headers_, keys_, answers_, used_;
  QHash<QString, int> first_;  // header+key -> first index
  QHash<QString, int> last_;   // header+key -> last index
  quint64 revision_ = 0;
};

}  // namespace zr::core

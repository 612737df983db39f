// The log mirror.
#include "script/runtime/commandserver/LogMirror.h"

namespace zr::runtime {

// Formats the log entries from MultipurposeLogsCount up to the count read on entry, and leaves the
// index there for the next call.
QStringList TLogMirror::TakeNew(const TLogStore& logs, const TLogMirrorFilter& filter) {
  QStringList lines;
  const int count = logs.Count();
  for (; MultipurposeLogsCount < count; ++MultipurposeLogsCount) {
    if (!filter.LogOn || filter.Level < 0) continue;
    const TLogEntry entry = logs.Entry(MultipurposeLogsCount);
    // Importance is compared as text, so level 3 matches "3" but not "03". A level above 5 shows
    // nothing.
    const bool levelShown =
        filter.Level == 0 ||
        (entry.Importance == QString::number(filter.Level) && filter.Level <= 5);
    if (!levelShown) continue;
    lines.append(QStringLiteral("Importance [") + entry.Importance + QStringLiteral("] -:- ") +
                 entry.Category + QStringLiteral(" -:- ") + entry.Data);
  }
  return lines;
}

}  // namespace zr::runtime

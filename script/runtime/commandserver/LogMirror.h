// The log window's view of the runtime layer's log: each entry looked at once, shown when the
// "Log" box and its level allow it.
#pragma once

#include <QStringList>

#include "script/runtime/layer/LogStore.h"

namespace zr::runtime {

// -1: "None", 0: "All", 1 to 5: that importance only.
struct TLogMirrorFilter {
  bool LogOn = false;
  int Level = -1;
};

class TLogMirror final {
 public:
  // The entries added since the last call, as "Importance [n] -:- category -:- text", those the
  // filter allows; every entry counts as looked at, shown or not.
  QStringList TakeNew(const TLogStore& logs, const TLogMirrorFilter& filter);
  int MultipurposeLogsCount = 0;
};

}  // namespace zr::runtime

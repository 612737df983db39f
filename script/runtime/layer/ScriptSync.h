// The bulk script synchronisation the layer runs every 5 s; the script-download road fills it.
#pragma once

#include "script/interpreter/ResultRecord.h"
#include "script/runtime/layer/ScriptCache.h"

namespace zr::runtime {

class IBulkScriptSync {
 public:
  virtual ~IBulkScriptSync() = default;
  // Runs on a pool thread with the cache's five texts.
  virtual interp::TAllResultTypeExtended ZRScriptDownload2(const TScriptSyncTexts& texts) = 0;
};

// Until the download road is joined: nothing to fetch, nothing to report.
class TNoBulkScriptSync final : public IBulkScriptSync {
 public:
  interp::TAllResultTypeExtended ZRScriptDownload2(const TScriptSyncTexts&) override {
    interp::TAllResultTypeExtended result;
    result.ResultBoolean = true;
    return result;
  }
};

}  // namespace zr::runtime

// The layer's 5 s bulk task reaches the download job through this.
#pragma once

#include <memory>

#include "script/runtime/download/DownloadConfig.h"
#include "script/runtime/layer/ScriptSync.h"

namespace zr::runtime {

class TMultipurposeLayer;

std::shared_ptr<IBulkScriptSync> MakeBulkScriptSync(TMultipurposeLayer& layer,
                                                    TScriptDownloadConfig config);

// The file secret from the keyring (made and saved there on first use); without a keyring the
// process keeps the one it made for this run. Main thread.
void LoadScriptFileSecret();

}  // namespace zr::runtime

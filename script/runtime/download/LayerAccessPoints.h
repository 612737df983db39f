// The layer's script cache and download job as the sub-run built-ins reach them.
#pragma once

#include <memory>

#include "script/runtime/download/DownloadConfig.h"
#include "script/services/AccessPointScripts.h"

namespace zr::runtime {

class TMultipurposeLayer;

std::unique_ptr<builtins::IAccessPointScripts> MakeLayerAccessPoints(TMultipurposeLayer& layer,
                                                                     TScriptDownloadConfig config);

// Registers the layer's access points for the process until the layer is destroyed.
void RegisterLayerAccessPoints(TMultipurposeLayer& layer);

}  // namespace zr::runtime

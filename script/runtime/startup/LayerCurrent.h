// The process's runtime layer: the one every interpreter, service object and WebSocket road uses.
#pragma once

#include "script/runtime/layer/MultipurposeLayer.h"

namespace zr::runtime {

// The process's layer once one is made current; none before and after it goes.
TMultipurposeLayer* MultipurposeLayer();

// Makes the layer every later interpreter's runtime layer, the service objects' host and the
// WebSocket connections' layer; undone when the layer is destroyed. Main thread only.
void MakeLayerCurrent(TMultipurposeLayer& layer);

}  // namespace zr::runtime

// The payment pages' browser on Qt WebEngine, hosted by one hidden-until-used window.
#pragma once

#include "script/runtime/layer/WebBrowserDriver.h"

namespace zr::runtime {

// Makes WebEngine browsers on the layer's browser window (created on first use, main thread).
WebBrowserFactory MakeWebEngineBrowserFactory();

}  // namespace zr::runtime

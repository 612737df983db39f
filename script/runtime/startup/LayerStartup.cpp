// The start-up factory of the runtime layer.
#include "script/runtime/startup/LayerStartup.h"

#include "script/runtime/download/BulkScriptSync.h"
#include "script/runtime/download/LayerAccessPoints.h"
#include "script/runtime/layer/windows/WebEngineBrowser.h"
#include "script/runtime/startup/LayerCurrent.h"

namespace zr::runtime {

void RegisterRuntimeLayer(core::startup::StartupWindows& windows) {
  windows.Register(
      core::startup::TWindowId::MultipurposeLayer, [](core::startup::IStartupContext&) {
        // Until the return this pointer owns the layer, so an exception in a later step destroys
        // it.
        auto layer = std::make_unique<TMultipurposeLayer>(TLayerEnvironment::FromProcess());
        layer->BrowserFactory = MakeWebEngineBrowserFactory();
        LoadScriptFileSecret();
        layer->SetBulkScriptSync(MakeBulkScriptSync(*layer, TScriptDownloadConfig::FromSettings()));
        RegisterLayerAccessPoints(*layer);
        // The browser factory, bulk sync and access points are in place before the layer starts,
        // and only a started layer is made current.
        layer->Start();
        MakeLayerCurrent(*layer);
        // Ownership passes to the start-up code; destroying the object undoes MakeLayerCurrent.
        return std::unique_ptr<QObject>(std::move(layer));
      });
}

}  // namespace zr::runtime

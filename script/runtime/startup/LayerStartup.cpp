// The start-up factory of the runtime layer and the process-wide reference to it.
#include "script/runtime/startup/LayerStartup.h"

#include <QPointer>

#include "script/interpreter/CompilerHost.h"
#include "script/runtime/download/BulkScriptSync.h"
#include "script/runtime/layer/windows/WebEngineBrowser.h"
#include "script/runtime/service/ServiceHost.h"
#include "script/runtime/websocket/WebSocketConnections.h"

namespace zr::runtime {
namespace {

QPointer<TMultipurposeLayer>& Current() {
  static QPointer<TMultipurposeLayer> layer;  // main thread only
  return layer;
}

void SetInterpreterLayer(interp::IRuntimeLayer* layer) {
  interp::TCompilerHost host = interp::CompilerHost();
  host.RuntimeLayer = layer;
  interp::SetCompilerHost(std::move(host));
}

}  // namespace

TMultipurposeLayer* MultipurposeLayer() {
  return Current().data();
}

void RegisterRuntimeLayer(core::startup::StartupWindows& windows) {
  windows.Register(
      core::startup::TWindowId::MultipurposeLayer, [](core::startup::IStartupContext&) {
        auto layer = std::make_unique<TMultipurposeLayer>(TLayerEnvironment::FromProcess());
        layer->BrowserFactory = MakeWebEngineBrowserFactory();
        LoadScriptFileSecret();
        layer->SetBulkScriptSync(MakeBulkScriptSync(*layer, TScriptDownloadConfig::FromSettings()));
        layer->Start();
        Current() = layer.get();
        SetInterpreterLayer(layer.get());
        SetServiceHost(layer.get());
        InstallWebSocketConnections(layer.get());
        QObject::connect(layer.get(), &QObject::destroyed, [] {
          InstallWebSocketConnections(nullptr);
          SetInterpreterLayer(nullptr);
          SetServiceHost(nullptr);
        });
        return std::unique_ptr<QObject>(std::move(layer));
      });
}

}  // namespace zr::runtime

// The process-wide reference to the runtime layer and the roads that reach it.
#include "script/runtime/startup/LayerCurrent.h"

#include <QPointer>

#include "script/interpreter/CompilerHost.h"
#include "script/runtime/service/ServiceHost.h"
#include "script/runtime/websocket/WebSocketClientConnections.h"

namespace zr::runtime {
namespace {

// The QPointer turns null by itself when the layer is destroyed, so MultipurposeLayer() then
// returns none.
QPointer<TMultipurposeLayer>& Current() {
  static QPointer<TMultipurposeLayer> layer;  // main thread only
  return layer;
}

// Copies the present host and changes one member, so its other settings survive.
void SetInterpreterLayer(interp::IRuntimeLayer* layer) {
  interp::TCompilerHost host = interp::CompilerHost();
  host.RuntimeLayer = layer;
  interp::SetCompilerHost(std::move(host));
}

}  // namespace

TMultipurposeLayer* MultipurposeLayer() {
  return Current().data();
}

void MakeLayerCurrent(TMultipurposeLayer& layer) {
  Current() = &layer;
  SetInterpreterLayer(&layer);
  SetServiceHost(&layer);
  InstallWebSocketConnections(&layer);
  // These three registrations were given a plain pointer to the layer, so they have to be reset
  // when it goes; the QPointer needs no such step.
  QObject::connect(&layer, &QObject::destroyed, [] {
    InstallWebSocketConnections(nullptr);
    SetInterpreterLayer(nullptr);
    SetServiceHost(nullptr);
  });
}

}  // namespace zr::runtime

// The scripted WebSocket client as the built-ins' named connections.
#pragma once

namespace zr::runtime {

class TMultipurposeLayer;

// Installs the factory of the built-ins' register: each new name gets a client object living on
// the application's thread. Layer null: event scripts come from script files only.
void InstallWebSocketConnections(TMultipurposeLayer* layer);

}  // namespace zr::runtime

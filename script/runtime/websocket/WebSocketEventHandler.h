// One event of a scripted WebSocket client run as the client's event script.
#pragma once

#include <QString>

#include "script/interpreter/ResultRecord.h"

namespace zr::runtime {

class TWebSocketClientObject;

class TWebSocketEventHandler final {
 public:
  TWebSocketEventHandler(const QString& Event, const QString& EventScript,
                         TWebSocketClientObject* WebSocketClientObject, const QString& WSMessage);

  // Runs the event script with the event's name and data as input variables; never throws.
  interp::TAllResultTypeExtended HandleEvent();

  QString WSMessage, Event, EventScript;
  TWebSocketClientObject* WebSocketClientObject;  // not owned
};

}  // namespace zr::runtime

// The simulator's protocol endpoints, decoded and answered with the client's own wire code.
#pragma once

#include <functional>
#include <optional>

#include "tools/platform-sim/PlatformSim.h"

namespace zr::sim {

struct ProtocolContext {
  QString keyConstant;
  std::shared_ptr<const js::JsHostConfig> js;
  // The reply slots for a decoded request; none when no rule answers.
  std::function<std::optional<QStringList>(const QString&, const QStringList&)> answer;
  // True while the wrong-key fault is on.
  std::function<bool()> wrongKey;
};

// POST "/ZR/PROTOCOLFINAL".
Route MakeProtocolRoute(ProtocolContext context);
// POST "/ZR/CheckConnection": "OK".
Route MakeCheckConnectionRoute();

// A fresh reply key word (letters and digits).
QString NewReplyKey();

}  // namespace zr::sim

// The simulator's protocol endpoints, decoded and answered with the client's own wire code.
#pragma once

#include <QElapsedTimer>
#include <functional>
#include <optional>

#include "core/protocol/WireFraming.h"
#include "tools/platform-sim/PlatformSim.h"

namespace zr::sim {

struct ProtocolContext {
  QString keyConstant;
  std::shared_ptr<const js::JsHostConfig> js;
  // The reply for a decoded request and what gave it; none when no rule answers.
  std::function<std::optional<FoundReply>(const QString&, const QStringList&)> answer;
  // True while the wrong-key fault is on.
  std::function<bool()> wrongKey;
};

// Records the decoded request and frames its answer from the rules, with the
// wrong key word while that fault is on; `since` runs from the request's
// arrival, for the replies that report the platform's processing time.
QString AnswerRequest(const ProtocolContext& context, const core::wire::DecodedRequest& request,
                      RecordedRequest& record, const QElapsedTimer& since);

// POST "/ZR/PROTOCOLFINAL".
Route MakeProtocolRoute(ProtocolContext context);
// POST "/ZR/CheckConnection": "OK".
Route MakeCheckConnectionRoute();

// A fresh reply key word (letters and digits).
QString NewReplyKey();

}  // namespace zr::sim

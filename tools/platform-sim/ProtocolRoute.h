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
  // The reply slots for a decoded request; none when no rule answers. Names
  // in `rule` what answered when that is not a plain rule.
  std::function<std::optional<QStringList>(const QString&, const QStringList&, QString* rule)>
      answer;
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

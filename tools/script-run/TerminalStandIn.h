// The terminal a run's live session belongs to: an HTTP terminal whose connection receives the
// first prompt, and whose user answers every pending input from the run's answers.
#pragma once

#include <QStringList>

#include "script/runtime/layer/MultipurposeLayer.h"
#include "script/runtime/service/answers/HttpExchange.h"
#include "tools/script-run/RunAnswers.h"

namespace zr::tools {

class TTerminalStandIn final {
 public:
  // Listens to the layer's pending inputs until destroyed.
  TTerminalStandIn(runtime::TMultipurposeLayer& layer, TRunAnswers& answers);
  ~TTerminalStandIn();
  TTerminalStandIn(const TTerminalStandIn&) = delete;
  TTerminalStandIn& operator=(const TTerminalStandIn&) = delete;

  // The session's connection: the request that started the run and the answer written to it.
  runtime::THttpExchange Connection;
  // The prompts left unanswered that timed out (their records expired).
  int TimedOutPrompts() const;

 private:
  void Pending(int index);

  runtime::TMultipurposeLayer& layer_;
  TRunAnswers& answers_;
  QStringList unanswered_;  // input references; the run's thread only
};

}  // namespace zr::tools

// A pending input: its screen is the first prompt written to the connection, or the prompt the
// record carries; an answer left becomes the record's received text, else the prompt times out.
#include "tools/script-run/TerminalStandIn.h"

namespace zr::tools {

TTerminalStandIn::TTerminalStandIn(runtime::TMultipurposeLayer& layer, TRunAnswers& answers)
    : layer_(layer), answers_(answers) {
  layer_.Inputs.OnFilled = [this](int index) { Pending(index); };
}

TTerminalStandIn::~TTerminalStandIn() {
  layer_.Inputs.OnFilled = {};
}

void TTerminalStandIn::Pending(int index) {
  const std::optional<interp::TInputRecord> record = layer_.Inputs.Record(index);
  if (!record) return;
  QString screen = record->InputRequest;
  if (screen.isEmpty()) {
    // The first prompt went out as the answer to the request that started the run.
    screen = QString::fromUtf8(Connection.Response.Body);
    if (screen.startsWith(QLatin1StringView("OK,"))) screen.remove(0, 3);
  }
  const std::optional<QString> answer = answers_.Answer(screen);
  // An empty text is no answer on this road: the prompt waits on and times out.
  if (!answer || answer->isEmpty()) {
    unanswered_.append(record->InputReference);
    return;
  }
  layer_.Inputs.Update(index, [&answer](interp::TInputRecord& r) { r.InputReceived = *answer; });
}

int TTerminalStandIn::TimedOutPrompts() const {
  int count = 0;
  for (int index = 0; index < layer_.Inputs.Count(); ++index) {
    const std::optional<interp::TInputRecord> record = layer_.Inputs.Record(index);
    if (record && unanswered_.contains(record->InputReference) &&
        record->Expired == QLatin1StringView("1"))
      ++count;
  }
  return count;
}

}  // namespace zr::tools

// Reading an operation's reply.
#include "apps/common/OperationReply.h"

namespace zr::apps {

// Turns a request result into a flat record. A failed or slotless result leaves the defaults, so
// Answered tells no reply from a refused operation.
TOperationReply ReadOperationReply(const core::RequestResult& result) {
  TOperationReply reply;
  if (!result || result->Size() == 0) return reply;
  reply.Answered = true;
  reply.Status = result->Text(0);
  reply.Ok = reply.Status == QStringLiteral("OK");
  reply.Message = result->Text(1);
  reply.Third = result->Text(2);
  return reply;
}

}  // namespace zr::apps

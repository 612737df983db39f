// The reply of a single operation (a save, delete, payment or purchase):
// slot 0 the status, "OK" on success; slot 1 the platform's message; slot 2
// a third value where the operation has one.
#pragma once

#include <QString>

#include "core/request/RequestResult.h"

namespace zr::apps {

struct TOperationReply {
  bool Answered = false;  // a reply with at least one slot came
  bool Ok = false;
  QString Status;
  QString Message;
  QString Third;
};
TOperationReply ReadOperationReply(const core::RequestResult& result);

}  // namespace zr::apps

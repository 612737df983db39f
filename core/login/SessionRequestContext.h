// The request road's context built from the session: the one place that
// hands the session's hosts, time-outs, cache and counters to requests.
#pragma once

#include "core/request/RequestContext.h"

namespace zr::core {

class TLogin;

RequestContext SessionRequestContext(TLogin& session);
// Watches the session's requests; the program installs its handler.
RequestFailureWatch& SessionFailureWatch();
// The process-wide session's context.
RequestContext SessionRequestContext();

}  // namespace zr::core

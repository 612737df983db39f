// The client's recorded requests replayed, in their order, against one demo
// model: what each was answered while the model was as it was then.
#pragma once

#include <functional>
#include <vector>

#include "tests/tools/platform-sim/DemoAsk.h"

namespace zr::test {

// One request of a walk, the answer it got and its place in the walk (from 1).
struct Replayed {
  const RecordedRequest& request;
  const sim::FoundReply& found;
  int step;
};

// The requests of the walks through the program that the demo answered.
inline std::vector<RecordedRequest> WalkRequests() {
  return RecordedRequests(ZR_SIM_WALK_REQUESTS);
}

// Asks `demo` every request in turn; `each` sees each answer at once, before
// the next request changes the model.
inline void Replay(DemoPlatform& demo, const std::vector<RecordedRequest>& requests,
                   const std::function<void(const Replayed&)>& each) {
  int step = 0;
  for (const RecordedRequest& request : requests) {
    const sim::FoundReply found = demo.Ask(request.command, request.slotList);
    each({request, found, ++step});
  }
}

}  // namespace zr::test

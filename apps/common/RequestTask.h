// The windows' request task of the core, under the names the window
// families of applications and votes call.
#pragma once

#include "core/login/SessionRequestTask.h"

namespace zr::apps {

using core::StartPoolTask;
using core::StartRequestTask;

}  // namespace zr::apps

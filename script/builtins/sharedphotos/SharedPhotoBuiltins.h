// The shared-photos family: a user's enabled photos in the session's application, and the
// activity one of them belongs to.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void RegisterSharedPhotoBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins

// The rows a made sponsoring writes: the sponsoring itself and the member's social mark.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

// Each raises when a row is not written; the caller's transaction then takes the credit back.
void ActivitySponsorRows(TBuiltinCall& Call);
void CommentSponsorRows(TBuiltinCall& Call);
void ImageSponsorRows(TBuiltinCall& Call);
void MessageSponsorRows(TBuiltinCall& Call);

}  // namespace zr::builtins

// The SMS family: queued SMS, in-platform messages paid or drawn on the account's options, and
// messenger rows between users for the head office's scripts.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void RegisterSmsBuiltins(interp::TBuiltinRegistry& Registry);

// The in-platform message rows, registered with the family.
void SendZrs(TBuiltinCall& Call);
void SendZrsRoot(TBuiltinCall& Call);
void SendZrsP2P(TBuiltinCall& Call);
void SendZrsP2P2(TBuiltinCall& Call);

}  // namespace zr::builtins

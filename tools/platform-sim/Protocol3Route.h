// The simulator's "/ZR/PROTOCOL3" endpoint: plain, encrypted and command-less
// requests in Windows-1252, answered without the outer layer.
#pragma once

#include <optional>

#include "core/protocol/WireFraming.h"
#include "tools/platform-sim/ProtocolRoute.h"

namespace zr::sim {

inline constexpr auto kProtocol3Path = "/ZR/PROTOCOL3";

// "CMD " + AES(slots SEP CMD), "CMD " + slots, or the bare slots. A leading
// word of letters, digits and underscores followed by a blank is the command.
std::optional<core::wire::DecodedRequest> DecodeProtocol3(const QString& body,
                                                          const QString& keyConstant);

Route MakeProtocol3Route(ProtocolContext context);

}  // namespace zr::sim

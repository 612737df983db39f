// The pcsc-lite card reader, built as a module of its own beside the program: its library
// loads with the first use of the card reader, not at the start.
#pragma once

#include "platform/devices/CardReader.h"

namespace zr::devices {

// The module's file name beside the program, and its one entry: a reader owned by the caller.
inline constexpr char kPcscModule[] = "libzr_pcsc_card_reader.so";
inline constexpr char kPcscEntry[] = "ZrCreatePcscCardReader";
using PcscEntry = ICardReader* (*)();

}  // namespace zr::devices

// The QtKeychain store, built as a module of its own beside the program: its library loads
// with the first secret read or written, not at the start.
#pragma once

#include "platform/keyring/SecretStore.h"

namespace zr::keyring {

// The module's file name beside the program, and its one entry: a store owned by the caller.
inline constexpr char kKeyringModule[] = "libzr_system_keyring.so";
inline constexpr char kKeyringEntry[] = "ZrCreateSystemKeyring";
using KeyringEntry = ISecretStore* (*)(const QString& service);

}  // namespace zr::keyring

// The user-data family's tables, registered together.
#include "script/builtins/userdata/UserDataBuiltins.h"

namespace zr::builtins {

void RegisterUserDataBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, MediaRows());
  RegisterRows(Registry, DeviceQueryRows());
  RegisterRows(Registry, RelationsRows());
  RegisterRows(Registry, UserPhotosRows());
}

}  // namespace zr::builtins

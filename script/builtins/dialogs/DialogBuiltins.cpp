// The dialogs family's tables, registered together.
#include "script/builtins/dialogs/DialogBuiltins.h"

#include "script/builtins/dialogs/DeviceActionBuiltins.h"
#include "script/builtins/dialogs/DeviceReadBuiltins.h"
#include "script/builtins/dialogs/ImportFileBuiltins.h"
#include "script/builtins/dialogs/InstallAppBuiltin.h"
#include "script/builtins/dialogs/MessageBoxBuiltin.h"

namespace zr::builtins {

// Collects the tables of the message box, device action, device read, application install and file
// import built-ins in one registry; a further table of this family needs its own RegisterRows line
// here.
void RegisterDialogBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, MessageBoxRows());
  RegisterRows(Registry, DeviceActionRows());
  RegisterRows(Registry, DeviceReadRows());
  RegisterRows(Registry, InstallAppRows());
  RegisterRows(Registry, ImportFileRows());
}

}  // namespace zr::builtins

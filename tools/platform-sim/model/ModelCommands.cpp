// The one place every family of model commands is registered.
#include "tools/platform-sim/model/ModelCommands.h"

namespace zr::sim {

const ModelCommands& AllModelCommands() {
  static const ModelCommands commands = [] {
    ModelCommands all;
    RegisterAccountCommands(all);
    RegisterMoneyCommands(all);
    RegisterUserCommands(all);
    RegisterBillCommands(all);
    RegisterAccountSettingsCommands(all);
    return all;
  }();
  return commands;
}

}  // namespace zr::sim

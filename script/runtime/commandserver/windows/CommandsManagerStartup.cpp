// The start-up factory of the command server's window.
#include "script/runtime/commandserver/windows/CommandsManagerStartup.h"

#include "script/runtime/commandserver/windows/CommandsManager.h"
#include "script/runtime/startup/LayerStartup.h"

namespace zr::runtime {

// Registers the factory that builds the command server's window when start-up asks for it, with
// settings read at that moment.
void RegisterCommandsManager(core::startup::StartupWindows& windows) {
  windows.Register(core::startup::TWindowId::CommandsManager, [](core::startup::IStartupContext&) {
    TCommandsManagerDeps deps;
    // A function, not a pointer, so the window asks for the current layer at each use.
    deps.Layer = [] { return MultipurposeLayer(); };
    return std::unique_ptr<QObject>(std::make_unique<TCommandsManager>(std::move(deps)));
  });
}

}  // namespace zr::runtime

// The input dialog joins the program's start-up and becomes every interpreter's desktop dialog.
#include "script/interpreter/windows/UserInputStartup.h"

#include "script/interpreter/CompilerHost.h"
#include "script/interpreter/windows/UserInput.h"

namespace zr::interp {
namespace {

void SetHostDialog(IUserInput* dialog) {
  TCompilerHost host = CompilerHost();
  host.UserInput = dialog;
  SetCompilerHost(std::move(host));
}

}  // namespace

void RegisterUserInput(core::startup::StartupWindows& windows) {
  windows.Register(core::startup::TWindowId::UserInput, [](core::startup::IStartupContext&) {
    auto dialog = std::make_unique<TUserInput>();
    SetHostDialog(dialog.get());
    QObject::connect(dialog.get(), &QObject::destroyed, [] { SetHostDialog(nullptr); });
    return std::unique_ptr<QObject>(std::move(dialog));
  });
}

}  // namespace zr::interp

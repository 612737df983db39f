// Starts the console command work item.
#include "script/builtins/runtime/ConsoleCommandItem.h"

#include "platform/process/ConsoleCommands.h"
#include "platform/threads/PoolTask.h"

namespace zr::builtins {

void LaunchConsoleCommand(TBuiltinCall& Call, const QString& DosCommand, const QString& Directory) {
  Call.Frame->Texts = {DosCommand, Directory};
  const std::shared_ptr<TBuiltinFrame> frame = Call.Frame;
  // The service object's console command is stateless: the item runs it without the run's
  // object, which may be lent to another run by the time the command ends.
  threads::StartInGlobalPool(
      [frame] { process::GetDosOutput(frame->Texts.value(0), frame->Texts.value(1)); });
}

}  // namespace zr::builtins

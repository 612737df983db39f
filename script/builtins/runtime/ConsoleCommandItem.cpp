// Starts the console command work item.
#include "script/builtins/runtime/ConsoleCommandItem.h"

#include <QThreadPool>

#include "platform/process/ConsoleCommands.h"

namespace zr::builtins {

void LaunchConsoleCommand(TBuiltinCall& Call, const QString& DosCommand, const QString& Directory) {
  Call.Frame->Texts = {DosCommand, Directory};
  const std::shared_ptr<TBuiltinFrame> frame = Call.Frame;
  // The service object's console command is stateless: the item runs it without the run's
  // object, which may be lent to another run by the time the command ends.
  QThreadPool::globalInstance()->start(
      [frame] { process::GetDosOutput(frame->Texts.value(0), frame->Texts.value(1)); });
}

}  // namespace zr::builtins

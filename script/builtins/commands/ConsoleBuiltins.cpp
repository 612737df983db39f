// EXECUTEDOSCOMMAND runs one command line through "/bin/sh -c" (the line is one argument) in the
// given folder; EXECUTECOMMANDPROMPT talks to the interpreter's own hidden console.
#include <QCoreApplication>
#include <QThread>

#include "platform/process/ConsoleCommands.h"
#include "platform/threads/PoolTask.h"
#include "script/builtins/commands/CommandRows.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/runtime/protocol/JsonHelpers.h"
#include "script/services/HostServices.h"

namespace zr::builtins {
namespace {

constexpr int kWaitStepMs = 100;
constexpr int kPassesPerStep = 11;
constexpr int kPassSleepMs = kWaitStepMs / 10;

bool EmptyTyped(TBuiltinCall& c, int index, const char* parameter, const char* signature) {
  if (!c.Text(index).isEmpty()) return false;
  ErrorsFailure(c, QStringLiteral("Invalid parameters [") + QLatin1StringView(parameter) +
                       QStringLiteral("] type for function call [") + c.Name +
                       QLatin1StringView(signature));
  return true;
}

// The task keeps its own copies of both texts; the run may be over before the command is.
void LaunchInBackground(TBuiltinCall& c) {
  c.Frame->Texts = {c.Text(0), c.Text(1)};
  const std::shared_ptr<TBuiltinFrame> frame = c.Frame;
  threads::StartInGlobalPool(
      [frame] { process::GetDosOutput(frame->Texts.value(0), frame->Texts.value(1)); });
}

void ExecuteDosCommand(TBuiltinCall& c) {
  if (c.Count() != 3)
    return ErrorsFailure(c, QStringLiteral("Invalid parameters count for function call "
                                           "[(DosCommand, Directory : String; Threaded : Integer = "
                                           "0))*//Return String]"));
  const char* signature = "(DosCommand, Directory : String)]";
  if (EmptyTyped(c, 0, "DosCommand", signature) || EmptyTyped(c, 1, "Directory", signature)) return;
  try {
    if (c.Text(2) == u"1") {
      LaunchInBackground(c);
      return SetString(c, QStringLiteral("Dos Command launched"));
    }
    TRunState& compiler = c.Compiler;
    interp::IRuntimeLayer* layer = compiler.Host().RuntimeLayer;
    // An aborted run or a closing program ends the command; what it printed is answered.
    const auto stop = [&compiler, layer] {
      return compiler.Aborted.load() || (layer && layer->AppCloseRequested());
    };
    SetString(c, HostServicesOf(compiler).GetDosOutputUntil(c.Text(0), c.Text(1), stop));
  } catch (...) {
    // Ends without a message.
  }
}

// The interpreter's own thread hands the console's chunks over while it waits here.
void WaitStep() {
  for (int pass = 0; pass < kPassesPerStep; ++pass) {
    QCoreApplication::processEvents();
    QThread::msleep(kPassSleepMs);
  }
}

QString ChunksAsJson(const QStringList& chunks) {
  QStringList elements;
  for (qsizetype i = 0; i < chunks.size(); ++i) {
    QString chunk = chunks[i];
    chunk.replace(u'[', u'(').replace(u']', u')');
    elements.append(QStringLiteral("{\"") + QString::number(i) + QStringLiteral("\":") +
                    runtime::JSonFormating(chunk) + u'}');
  }
  return u'[' + elements.join(QStringLiteral(", ")) + u']';
}

void ExecuteCommandPrompt(TBuiltinCall& c) {
  if (c.Count() < 2)
    return ErrorsFailure(c, QStringLiteral("Invalid parameters count for function call "
                                           "[(CommandText : String, MaxResponseCount : Integer, "
                                           "WaitTimeOut : Integer = 500))*//Return String]"));
  const char* signature =
      "(CommandText : String, MaxResponseCount : Integer, WaitTimeOut : Integer = 500)]";
  if (EmptyTyped(c, 0, "CommandText", signature)) return;
  if (c.Text(1) == u"0") {
    ErrorsFailure(c, QStringLiteral("Invalid parameters [MaxResponseCount] type for function "
                                    "call [") +
                         c.Name + QLatin1StringView(signature));
    return;
  }
  try {
    const int max = ArgToInt32(c.Text(1));
    const int waitTimeOut = c.Count() >= 3 ? ArgToInt32(c.Text(2)) : 500;
    TRunState& compiler = c.Compiler;
    if (!compiler.CommandLinePrompt)
      compiler.CommandLinePrompt = HostServicesOf(compiler).CreateCommandLine();
    if (!compiler.CommandLinePrompt) return;
    interp::ICommandLine& console = *compiler.CommandLinePrompt;
    console.WriteLine(c.Text(0));
    for (int waited = 0; console.OutputChunks().size() < max && waited < waitTimeOut;
         waited += kWaitStepMs)
      WaitStep();
    SetString(c, ChunksAsJson(console.OutputChunks()));
  } catch (...) {
    // Ends without a message and without an answer.
  }
}

}  // namespace

std::vector<TBuiltinRow> ConsoleRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  // Their count messages are fixed texts without the name: the bodies check.
  return {
      UntypedRow({"EXECUTEDOSCOMMAND"}, AtLeast, 0, {}, Outer, &ExecuteDosCommand),
      UntypedRow({"EXECUTECOMMANDPROMPT"}, AtLeast, 0, {}, Outer, &ExecuteCommandPrompt),
  };
}

}  // namespace zr::builtins

// The threaded registered-function call: the road's code and the child's frame are made here, on
// the caller's thread; a worker runs the child.
#include <QThread>

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/RegisteredFunction.h"
#include "script/builtins/subscripts/ExecuteScript.h"
#include "script/builtins/subscripts/ExternalFunction.h"
#include "script/builtins/subscripts/RegisteredCode.h"
#include "script/builtins/subscripts/SubRun.h"
#include "script/builtins/subscripts/SubRunWorkers.h"

namespace zr::builtins {
namespace {

const QString kExecuting = QStringLiteral("1, Thread Executing");

// The code into StaticText and the child's object into the frame; false when no worker starts.
bool Prepare(TBuiltinCall& c, TRoad road, const QString& id) {
  TBuiltinFrame& f = *c.Frame;
  if (road == TRoad::Local) {
    const std::optional<QString> code = LocalCode(
        c.Compiler, id, kExternalFunctionThreadedScriptIDKey, "QK-Sauve-Conduits", c.Result);
    if (!code) {
      AnswerNotAccessible(c, id);
      return false;
    }
    // A threaded child never shares the caller's connection nor its named ones.
    BorrowSubObject(f, c.Compiler,
                    c.Compiler.DatabaseEnabled ? TSubDatabase::Own : TSubDatabase::None);
    f.StaticText = *code;
    c.Result.ResultString = kExecuting;
    return true;
  }
  if (road == TRoad::Request) {
    BorrowSubObject(f, c.Compiler, TSubDatabase::None);
    const QString errors = c.Result.Errors;
    const bool fetched = RequestCode(c, id, c.Text(1), true);
    f.StaticText = c.Result.ResultString;
    // A refusal or a failed exchange still answers that the thread runs.
    c.Result.Errors = errors;
    c.Result.ResultString = kExecuting;
    c.Result.ResultBoolean = true;
    return fetched;
  }
  BorrowSubObject(f, c.Compiler, TSubDatabase::Own);
  if (!ServerCode(c, id)) return false;
  f.StaticText = c.Result.ResultString;
  c.Result.ResultString = kExecuting;
  return true;
}

}  // namespace

void ExternalFunctionThreaded(TBuiltinCall& c) {
  TBuiltinFrame& f = *c.Frame;
  c.Result.TypeResult = QStringLiteral("STRING");
  c.Result.ResultString = kExecuting;
  c.Result.ResultBoolean = true;
  const TRoad road = RoadOf(c.Compiler, true);
  std::shared_ptr<TWorkerEnd> end;
  try {
    const std::optional<QString> id = FunctionNumber(c.Text(0));
    if (!id && road == TRoad::Local) return AnswerNotAccessible(c, c.Text(0));
    if (!id && road == TRoad::Server) {
      c.Result.ResultString = QStringLiteral("0, Sub Routine not found.");
      c.Result.ResultBoolean = false;
      return;
    }
    if (id && Prepare(c, road, *id)) {
      CopyCodeVariables(f, c.Compiler, c.Text(1));
      f.iCompilerSub = MakeChildCompiler(c.Compiler);
      f.iCompilerSub->CompilerRoot = nullptr;
      f.iCompilerSub->iExpressionMonitor = c.Compiler.iExpressionMonitor;
      f.iCompilerSub->iExpressionVarMonitor = c.Compiler.iExpressionVarMonitor;
      f.iCompilerSub->iExpressionErrorsMonitor = c.Compiler.iExpressionErrorsMonitor;
      end = StartSubRunWorker(c.Frame,
                              road == TRoad::Local ? TWorkerKind::Cached : TWorkerKind::Fetched);
    } else {
      EndSubRun(f);
    }
  } catch (...) {
    EndSubRun(f);
    throw;
  }
  if (!end) return;
  WaitForWorker(end, WaitForArgument(c, 2));
  QThread::msleep(25);
}

}  // namespace zr::builtins

// The executor frame: entry, dispatch, outer handlers and the shared end that every call leaves by.
#include "script/builtins/frame/BuiltinFrame.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/RegisteredFunction.h"
#include "script/services/InterpreterLife.h"

namespace zr::builtins {
namespace {

// Takes a built-in call from entry to exit. Run prepares the frame and the initial result,
// Dispatch finds the body, checks the platform and calls it, OuterHandler turns an escaped
// exception into error text, and SharedEnd finishes the result on both paths. A body receives only
// plain arguments, so a row finds its full call through tCurrentCall. That pointer, the spare
// frame and the last interpreter reference are kept per thread and need no lock.
thread_local TBuiltinCall* tCurrentCall = nullptr;

// Most calls never touch their frame: one that nothing else holds and no sub-run used serves the
// next call on this thread instead of a new one.
thread_local std::shared_ptr<TBuiltinFrame> tSpareFrame;

// Moving the pointer out leaves the spare empty, so a call nested in this one makes its own frame
// instead of sharing this one.
std::shared_ptr<TBuiltinFrame> TakeFrame() {
  if (tSpareFrame) return std::move(tSpareFrame);
  return std::make_shared<TBuiltinFrame>();
}

void GiveBack(std::shared_ptr<TBuiltinFrame>& frame) {
  // A count above 1 means that work handed to another thread still uses the frame; it is then left
  // alone and dies with its last holder.
  if (!frame || frame.use_count() != 1) return;
  TBuiltinFrame& f = *frame;
  // A frame used for a sub-run is not reused, because its destructor is what hands the service
  // objects back.
  if (f.Layer || f.ServerObjectLightSub || f.ServerObjectLightInput || f.CodeVariablesSub ||
      f.iCompilerSub)
    return;
  // The next call must find the values of a new frame, so each field a plain call may have set is
  // put back to its default.
  f.Interpreter = {};
  f.Texts.clear();
  f.StaticText.clear();
  f.ValueStr.clear();
  f.ValueStr1.clear();
  f.Level = 0;
  f.IndexDB = -1;
  tSpareFrame = std::move(frame);
}

// The reference to the interpreter the last call on this thread ran in, while it is the same
// one and alive: taking a fresh one locks the process-wide table.
TInterpreterRef ReferenceTo(TRunState& compiler) {
  thread_local const TRunState* known = nullptr;
  thread_local TInterpreterRef reference;
  // The address alone is not enough: a new interpreter may lie where a destroyed one was, so the
  // kept reference must still lead to it as well.
  if (known != &compiler || reference.Get() != &compiler) {
    reference = InterpreterRefOf(compiler);
    known = &compiler;
  }
  return reference;
}

// Makes a call the current one for its lifetime; calls nest when a built-in runs a sub-script.
class TCurrentCallScope {
 public:
  // The outer call is saved before it is replaced, and the destructor restores it even when the
  // body throws.
  explicit TCurrentCallScope(TBuiltinCall* call) : saved_(tCurrentCall) { tCurrentCall = call; }
  ~TCurrentCallScope() { tCurrentCall = saved_; }
  TCurrentCallScope(const TCurrentCallScope&) = delete;
  TCurrentCallScope& operator=(const TCurrentCallScope&) = delete;

 private:
  TBuiltinCall* saved_;
};

// Excludes EditorCondition: a run in production or with an engine type above 0 can meet only this
// one, so a message goes to the station or to the monitor, not both.
bool StationCondition(const TRunState& compiler) {
  return (compiler.InProduction || compiler.StandAloneEngineType > 0) && compiler.DEBUG;
}

bool EditorCondition(const TRunState& compiler) {
  return !compiler.InProduction && compiler.StandAloneEngineType == 0 &&
         compiler.iExpressionErrorsMonitor != nullptr;
}

void AddMonitorLine(const TRunState& compiler, const QString& line) {
  if (line.isEmpty() || !EditorCondition(compiler)) return;
  try {
    compiler.iExpressionErrorsMonitor->AddLine(line);
  } catch (...) {
    // The monitor is a view only; the result stays complete.
  }
}

// If F throws "x", Errors becomes "Compiler function [Exception] F :x" and ResultString the same
// text after "0,". ResultBoolean1 stays as the body left it, and SharedEnd decides by it whether
// to wrap the text again.
void OuterHandler(TBuiltinCall& call, const TCaughtException& caught) {
  TAllResultTypeExtended& result = call.Result;
  result.Errors =
      QStringLiteral("Compiler function [") +
      (caught.Database ? QStringLiteral("EDatabaseError") : QStringLiteral("Exception")) +
      QStringLiteral("] ") + call.Name + QStringLiteral(" :") + caught.Message;
  result.ResultString = QStringLiteral("0,") + result.Errors;
  TRunState& compiler = call.Compiler;
  if (StationCondition(compiler) && compiler.ServerObjectLight) {
    compiler.ServerObjectLight->WriteStationMessage(
        QStringLiteral("Compiler function ") + call.Name + QStringLiteral(" :") + caught.Message,
        QStringLiteral("Server ipw"), QString());
  }
  // A database error reaches the monitor only through SharedEnd.
  if (!caught.Database) AddMonitorLine(compiler, result.Errors);
}

void SharedEnd(TBuiltinCall& call) {
  interp::ResetAllResultTypeExtended(call.Scratch);
  if (call.TempMenu) {
    call.TempMenu->Clear();
    call.TempMenu.reset();
  }
  TAllResultTypeExtended& result = call.Result;
  result.TypeResult = result.TypeResult.toUpper();
  // Only a call marked as failed is wrapped. For F with Errors "bad", Errors becomes "Unexpected
  // error in function F. [bad]", and ResultString then gets ". Error : " and that longer text
  // appended, so Errors must be rewritten first.
  if (!result.ResultBoolean1 && !result.Errors.isEmpty()) {
    result.Errors = QStringLiteral("Unexpected error in function ") + call.Name +
                    QStringLiteral(". [") + result.Errors + u']';
    result.ResultString += QStringLiteral(". Error : ") + result.Errors;
  }
  // Comes after the wrapping, so that the monitor shows the final text; an empty one adds no line.
  AddMonitorLine(call.Compiler, result.Errors);
}

}  // namespace

TBuiltinCall* CurrentBuiltinCall() {
  return tCurrentCall;
}

TFrameExecutor::TFrameExecutor(const interp::TBuiltinRegistry& Registry)
    : registry_(Registry),
      unregistered_([](interp::TiCompiler& compiler, const QString& name,
                       std::vector<TiExpressionRecord>& args, TAllResultTypeExtended& result) {
        return CallRegisteredFunction(interp::RunStateOf(compiler), name, args, result);
      }) {}

void TFrameExecutor::Dispatch(interp::TiCompiler& compiler, TBuiltinCall& call,
                              const interp::TBuiltinBody* body) {
  // CallResolved passes a body found earlier and saves this lookup; a null body is looked up by
  // name and, if still missing, goes to the hook.
  if (!body) body = registry_.Find(call.Name);
  if (!body) {
    if (unregistered_) unregistered_(compiler, call.Name, call.Args, call.Result);
    return;
  }
  // Applies to registry bodies only, since the hook has already returned above. A refusal leaves
  // its reason in Errors and the body does not run.
  const TAllResultTypeExtended check = call.Compiler.CheckPlatform(call.Name);
  call.Result.ResultBoolean = check.ResultBoolean;
  if (!check.ResultBoolean) {
    call.Result.Errors = check.Errors;
    return;
  }
  // Set only around a registry body; the hook is called while the enclosing call, if there is one,
  // is still the current one.
  const TCurrentCallScope scope(&call);
  (*body)(compiler, call.Name, call.Args, call.Result);
}

TAllResultTypeExtended TFrameExecutor::AssignFunctions(interp::TiCompiler& Compiler,
                                                       const QString& FunctionName,
                                                       std::vector<TiExpressionRecord>& ParamList,
                                                       bool /*InForDebug*/) {
  return Run(Compiler, nullptr, FunctionName, ParamList);
}

const interp::TBuiltinBody* TFrameExecutor::Resolve(const QString& FunctionName) const {
  return registry_.Find(FunctionName);
}

const interp::IPureBuiltin* TFrameExecutor::ResolvePure(const QString& FunctionName) const {
  return registry_.FindPure(FunctionName);
}

TAllResultTypeExtended TFrameExecutor::CallResolved(interp::TiCompiler& Compiler,
                                                    const interp::TBuiltinBody* Body,
                                                    const QString& FunctionName,
                                                    std::vector<TiExpressionRecord>& ParamList) {
  return Run(Compiler, Body, FunctionName, ParamList);
}

TAllResultTypeExtended TFrameExecutor::Run(interp::TiCompiler& Compiler,
                                           const interp::TBuiltinBody* Body,
                                           const QString& FunctionName,
                                           std::vector<TiExpressionRecord>& ParamList) {
  TAllResultTypeExtended result;
  TRunState& run = interp::RunStateOf(Compiler);
  // A stopped run gets a default result at once, without a frame, dispatch or shared end.
  if (run.Aborted || run.Exited) return result;
  auto frame = TakeFrame();
  frame->Interpreter = ReferenceTo(run);
  run.RefreshClient();
  result = interp::InitialBuiltinResult();
  // The call refers to the local result rather than copying it, so what the body, the handler and
  // SharedEnd write is what gets returned. Its address also tells a row that this call is its own.
  TBuiltinCall call{run, FunctionName, ParamList, result, std::move(frame), {}, {}};
  try {
    Dispatch(Compiler, call, Body);
  } catch (...) {
    OuterHandler(call, CurrentException());
  }
  SharedEnd(call);
  // Must be the last use of the frame, as its fields are cleared for the next call.
  GiveBack(call.Frame);
  return result;
}

}  // namespace zr::builtins

// NATIVEACTIONEXECUTE: forwards both texts to the runtime layer's named actions and answers the
// action's text. The layer's success flag is not passed on: scripts read the text.
#include "script/builtins/actions/ActionBuiltins.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"

namespace zr::builtins {
namespace {

void NativeActionExecute(TBuiltinCall& c) {
  if (c.Text(0).isEmpty())
    return ErrorsFailure(c, QStringLiteral("Invalid ActionID value for function call [") + c.Name +
                                QStringLiteral("(ActionID : String)]"));
  c.Result.TypeResult = QStringLiteral("STRING");
  interp::IRuntimeLayer* layer = c.Compiler.Host().RuntimeLayer;
  if (!layer) throw interp::EZRException(QStringLiteral("No runtime layer for this run"));
  c.Result.ResultString = layer->ZRSActionExecute(c.Text(0), c.Text(1)).ResultString;
}

}  // namespace

void RegisterActionBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, {UntypedRow({"NATIVEACTIONEXECUTE"}, TCountRule::Exactly, 2,
                                     "(ActionID, InputStr : String)]",
                                     TExceptionForm::ZeroCommaFailure, &NativeActionExecute)});
}

}  // namespace zr::builtins

// The family's rows: names, counts, type checks and messages.
#include "script/builtins/subscripts/SubscriptBuiltins.h"

#include "script/builtins/subscripts/ExecuteScript.h"
#include "script/builtins/subscripts/ExternalFunction.h"

namespace zr::builtins {
namespace {

// Builds four table rows that tie the sub-script built-ins to their work procedures and hands them
// to the registry. The signature texts are cut into pieces so that the plain and threaded forms
// can share them: kScriptArgs stops before its closing parenthesis, and each row that uses it adds
// the rest. The rows are put together when the registering function runs.
const QString kScriptArgs = QStringLiteral(
    "(ScriptRessource : String, Parameters : String, ScriptRessourceType : String (0=File, "
    "1=Text), InheritedDB : Integer = 0");
const QString kFunctionArgs =
    QStringLiteral("(FunctionID : String, Parameters : String, InheritedDB : String = \"0\")");
const QString kThreadedArgs =
    QStringLiteral("(FunctionID : String, Parameters : String, WaitFor : Integer = -1)");
const QString kReturn = QStringLiteral("; //Return String]");

// Only the first two arguments are type-checked, so a WaitFor or InheritedDB of another type gets
// past the row's checks. The count message ends with the return note, while the type message
// closes its bracket right after the arguments.
TBuiltinRow FunctionRow(const char* name, const QString& args, TRowWork work) {
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, TCountRule::AtLeast, 2, args + kReturn,
                               TExceptionForm::Outer, work);
  row.TypeChecks = {{0, {QStringLiteral("STRING")}}, {1, {QStringLiteral("STRING")}}};
  row.TypeMessage = TypeText(args + u']');
  return row;
}

std::vector<TBuiltinRow> SubscriptRows() {
  return {
      UntypedRow({QStringLiteral("EXECUTE_SCRIPT")}, TCountRule::AtLeast, 3,
                 kScriptArgs + u')' + kReturn, TExceptionForm::Outer, &ExecuteScript),
      UntypedRow({QStringLiteral("EXECUTE_SCRIPT_THREADED")}, TCountRule::AtLeast, 3,
                 kScriptArgs + QStringLiteral(", WaitFor : Integer = -1)") + kReturn,
                 TExceptionForm::Outer, &ExecuteScriptThreaded),
      FunctionRow("EXTERNALFUNCTION", kFunctionArgs, &ExternalFunction),
      FunctionRow("EXTERNALFUNCTION_THREADED", kThreadedArgs, &ExternalFunctionThreaded),
  };
}

}  // namespace

void RegisterSubscriptBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, SubscriptRows());
}

}  // namespace zr::builtins

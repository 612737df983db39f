// Runs one row: the shared checks, the work, and the exception form the row names.
#include "script/builtins/frame/BuiltinRow.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinFrame.h"
#include "script/builtins/frame/CaughtException.h"

namespace zr::builtins {

// Turns table rows into callable built-ins. RegisterRows wraps each row in one body for all its
// names; when called, the body picks up the frame's current call, and RunRow checks the count,
// then the types, then does the work. An exception is written in the form the row names, or left
// to the frame's outer handler. A row with a Pure function is also registered as a TPureRow, which
// applies the same checks to values.
TBuiltinFrame::TBuiltinFrame() = default;

TBuiltinFrame::~TBuiltinFrame() {
  // The child goes first, so it is gone before the pool can lend its service objects to another
  // borrower.
  iCompilerSub.reset();
  for (interp::IServiceObject* object : {ServerObjectLightSub, ServerObjectLightInput}) {
    if (!object || !Layer) continue;
    // An exception that left a destructor would end the program, so each hand-back catches its
    // own.
    try {
      Layer->GarbageCollect(object, 1, false);
    } catch (...) {
      // The other object still goes back.
    }
  }
}

namespace {

// None ignores the row's Count; AtLeast with 2 accepts 2, 3 and more.
bool CountFits(const TBuiltinRow& row, int count) {
  switch (row.Rule) {
    case TCountRule::None:
      return count == 0;
    case TCountRule::Exactly:
      return count == row.Count;
    case TCountRule::AtLeast:
      return count >= row.Count;
  }
  return false;
}

// With ZeroInteger the answer is "0" here, and the shared end then extends it to "0. Error : " and
// the wrapped message, because ResultBoolean1 is false and Errors is set.
void FailCount(const TBuiltinRow& row, TBuiltinCall& call) {
  TAllResultTypeExtended& result = call.Result;
  result.Errors = row.CountMessage.For(call.Name);
  result.ResultBoolean1 = false;
  if (row.CountExtra == TCountExtra::CopyMessage) {
    result.ResultString = result.Errors;
  } else if (row.CountExtra == TCountExtra::ZeroInteger) {
    result.ResultInteger = 0;
    result.ResultString = QStringLiteral("0");
  }
}

// Reads arguments by the row's indexes without a bounds check, so CountFits must have passed, and
// the row's count rule must cover its highest index. A row without type checks accepts any types.
bool TypesFit(const TBuiltinRow& row, const TBuiltinCall& call) {
  for (const TTypeCheck& check : row.TypeChecks)
    if (!check.Types.contains(call.Args[std::size_t(check.Index)].TypeVariable.text()))
      return false;
  return true;
}

// Terminal built-ins keep what they had when the exception came and only log it when debugging.
void LogToStation(TBuiltinCall& call, const QString& message) {
  interp::IServiceObject* service = call.Compiler.ServerObjectLight;
  if (!call.Compiler.DEBUG || !service) return;
  service->WriteStationMessage(
      QStringLiteral("Compiler ") + call.Name + QStringLiteral(" received : ") + message,
      QStringLiteral("Server ipw"), QString());
}

void ApplyForm(const TBuiltinRow& row, TBuiltinCall& call, const QString& message) {
  // Returns before the result is touched, so whatever the work wrote before it threw remains the
  // answer.
  if (row.Form == TExceptionForm::StationLog) return LogToStation(call, message);
  TAllResultTypeExtended& result = call.Result;
  result.Errors = message;
  result.TypeResult = QStringLiteral("STRING");
  switch (row.Form) {
    case TExceptionForm::ZeroCommaFailure:
      // Differs from ZeroComma only in this flag, which makes the shared end wrap the message.
      result.ResultBoolean1 = false;
      [[fallthrough]];
    case TExceptionForm::ZeroComma:
      result.ResultString = QStringLiteral("0,") + message;
      break;
    case TExceptionForm::ErrorsOnly:
      // ResultString keeps what the work had written.
      break;
    case TExceptionForm::TripleColon:
      result.ResultString = QStringLiteral("0:::") + call.Name + u' ' + message;
      // For F and the message "x" this gives "0:::F x".
      break;
    case TExceptionForm::Integer:
      result.TypeResult = QStringLiteral("INTEGER");
      result.ResultInteger = row.FormValue;
      result.ResultString = QString::number(row.FormValue);
      break;
    case TExceptionForm::StationLog:
    case TExceptionForm::Outer:
      break;  // not reached: handled above, or rethrown
  }
}

// The row's checks on values, then its work on values.
class TPureRow final : public interp::IPureBuiltin {
 public:
  explicit TPureRow(std::shared_ptr<const TBuiltinRow> row) : row_(std::move(row)) {
    for (const TTypeCheck& check : row_->TypeChecks) {
      // One bit per accepted type: types numbered 2 and 4 give 4 + 16 = 20. Bit 0 is cleared
      // below, so a name that maps to 0 never lets a value pass.
      unsigned mask = 0;
      for (const QString& type : check.Types)
        mask |= 1u << unsigned(interp::prepared::TypeFromName(type));
      checks_.push_back({check.Index, mask & ~1u});  // no argument has no type
    }
  }

  // False means that the arguments do not fit or that Pure declined. Unlike RunRow, it writes no
  // error text of its own.
  bool Answer(interp::TPureArguments arguments, interp::TValue& result) const override {
    if (!CountFits(*row_, int(arguments.size()))) return false;
    for (const TValueCheck& check : checks_)
      if (!(check.types & (1u << unsigned(arguments[std::size_t(check.index)]->type))))
        return false;
    return row_->Pure(arguments, result);
  }

 private:
  struct TValueCheck {
    int index;
    unsigned types;  // one bit per value type
  };
  std::shared_ptr<const TBuiltinRow> row_;
  std::vector<TValueCheck> checks_;
};

}  // namespace

TNamedText CountText(const QString& Signature) {
  return {QStringLiteral("Invalid parameters count for function call ["), Signature};
}

TNamedText TypeText(const QString& Signature) {
  return {QStringLiteral("Invalid parameters type for function call ["), Signature};
}

// With no type checks the type message is never used, and the Integer form would answer 0, the
// FormValue set here.
TBuiltinRow UntypedRow(QStringList Names, TCountRule Rule, int Count, const QString& Signature,
                       TExceptionForm Form, TRowWork Work) {
  return {std::move(Names),  Rule, Count, CountText(Signature), {}, {}, Form, 0,
          TCountExtra::None, Work};
}

void RunRow(const TBuiltinRow& Row, TBuiltinCall& Call) {
  if (!CountFits(Row, Call.Count())) return FailCount(Row, Call);
  // The count is already known to fit, which the type check relies on. A wrong type sets Errors
  // but leaves ResultString as it was.
  if (!TypesFit(Row, Call)) {
    Call.Result.Errors = Row.TypeMessage.For(Call.Name);
    Call.Result.ResultBoolean1 = false;
    return;
  }
  // No try here: the exception travels on to the frame, whose handler adds the function name and
  // tells database errors from others.
  if (Row.Form == TExceptionForm::Outer) return Row.Work(Call);
  try {
    Row.Work(Call);
  } catch (...) {
    ApplyForm(Row, Call, CurrentException().Message);
  }
}

void RegisterRows(interp::TBuiltinRegistry& Registry, const std::vector<TBuiltinRow>& Rows) {
  for (const TBuiltinRow& source : Rows) {
    // The body and the pure form share this copy of the row, so the caller's table need not
    // outlive the registration.
    const auto row = std::make_shared<const TBuiltinRow>(source);
    const interp::TBuiltinBody body = [row](interp::TiCompiler& compiler, const QString& name,
                                            std::vector<TiExpressionRecord>& args,
                                            TAllResultTypeExtended& result) {
      TBuiltinCall* current = CurrentBuiltinCall();
      // The current call may be an outer one whose built-in invoked this body directly. Only the
      // same result record proves that the call is this one.
      if (current && &current->Result == &result) return RunRow(*row, *current);
      // Run by an executor without the frame: a call of its own.
      TRunState& run = interp::RunStateOf(compiler);
      // The row's checks and exception form still apply on this path; the platform check and the
      // shared end belong to the frame and do not run here.
      TBuiltinCall call{run, name, args, result, std::make_shared<TBuiltinFrame>(), {}, {}};
      call.Frame->Interpreter = InterpreterRefOf(run);
      RunRow(*row, call);
    };
    for (const QString& name : row->Names) Registry.Register(name, body);
    // A row without a Pure function is registered as a body only.
    if (!row->Pure) continue;
    const auto pure = std::make_shared<const TPureRow>(row);
    for (const QString& name : row->Names) Registry.RegisterPure(name, pure);
  }
}

}  // namespace zr::builtins

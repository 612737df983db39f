// Result writing the array, grid and JSON families share.
#include "script/builtins/frame/BuiltinResults.h"

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {

// Writes answers and refusals into the call's result record. A refusal sets Errors and clears
// ResultBoolean1 together, the pair by which the frame's shared end recognizes a failed call and
// wraps its text. These helpers do not end the built-in, so the caller must return by itself; only
// the index check raises, which leaves the answer to the row's exception form.
void SetString(TBuiltinCall& Call, const QString& Value) {
  Call.Result.TypeResult = QStringLiteral("STRING");
  Call.Result.ResultString = Value;
}

void SetIntegerAndText(TBuiltinCall& Call, qint64 Value) {
  Call.Result.TypeResult = QStringLiteral("INTEGER");
  Call.Result.ResultInteger = Value;
  Call.Result.ResultString = QString::number(Value);
}

// ResultString keeps what it had; RefuseCall is the variant that replaces it too.
void ErrorsFailure(TBuiltinCall& Call, const QString& Text) {
  Call.Result.Errors = Text;
  Call.Result.ResultBoolean1 = false;
}

void RefuseCall(TBuiltinCall& Call, const QString& Text, const QString& AnswerPrefix) {
  ErrorsFailure(Call, Text);
  Call.Result.ResultString = AnswerPrefix + Text;
}

void ResultFailure(TBuiltinCall& Call, const QString& Text) {
  SetString(Call, Text);
  // Earlier text is kept: "a" and then "b" give "a b", while an empty Errors gives " b" with a
  // leading blank.
  Call.Result.Errors = Call.Result.Errors + u' ' + Text;
  Call.Result.ResultBoolean1 = false;
}

bool ArgumentTypeFits(TBuiltinCall& Call, int Index, const QString& Type, const QString& Label,
                      bool CopyToResult) {
  // The type name must match exactly, including case. Index is not checked, so the argument count
  // has to be checked before.
  if (Call.Args[std::size_t(Index)].TypeVariable.text() == Type) return true;
  ErrorsFailure(Call, QStringLiteral("Invalid parameters type for function \"") + Label + u'"');
  if (CopyToResult) Call.Result.ResultString = Call.Result.Errors;
  return false;
}

void CheckListIndex(qsizetype Index, qsizetype Count) {
  // With 3 items, 0 to 2 pass while -1 and 3 raise; an empty list refuses every index.
  if (Index < 0 || Index >= Count)
    throw interp::EZRException(QStringLiteral("List index out of bounds (") +
                               QString::number(Index) + u')');
}

}  // namespace zr::builtins

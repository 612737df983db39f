// One built-in as a table row: names, checks, exception form and work.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {

enum class TCountRule { None, Exactly, AtLeast };

// How an exception from a row's work ends (Outer: the frame's outer handlers take it).
enum class TExceptionForm {
  ZeroComma,
  ZeroCommaFailure,
  ErrorsOnly,
  TripleColon,
  Integer,
  StationLog,  // the result as it stood; "Compiler " + name + " received : " + message logged
  Outer,
};

// What a count failure does beyond Errors and the failure flag.
enum class TCountExtra { None, CopyMessage, ZeroInteger };

// A message built around the built-in's name: Prefix + name + Suffix.
struct TNamedText {
  QString Prefix;
  QString Suffix;
  QString For(const QString& Name) const { return Prefix + Name + Suffix; }
};

// Argument Index (0 = the first) must have one of Types.
struct TTypeCheck {
  int Index;
  QStringList Types;
};

using TRowWork = void (*)(TBuiltinCall& Call);

// The row's work on values alone, for a built-in that reads and changes nothing of the run: it
// runs after the row's count and type checks passed and answers exactly what Work would; false
// where Work would fail or raise (the full call then answers).
using TPureWork = bool (*)(interp::TPureArguments Arguments, interp::TValue& Result);

struct TBuiltinRow {
  QStringList Names;
  TCountRule Rule = TCountRule::None;
  int Count = 0;
  TNamedText CountMessage;
  std::vector<TTypeCheck> TypeChecks;
  TNamedText TypeMessage;
  TExceptionForm Form = TExceptionForm::Outer;
  qint64 FormValue = 0;  // the value of the integer form
  TCountExtra CountExtra = TCountExtra::None;
  TRowWork Work = nullptr;
  TPureWork Pure = nullptr;
};

// The usual messages: "Invalid parameters count/type for function call [" + name + Signature.
TNamedText CountText(const QString& Signature);
TNamedText TypeText(const QString& Signature);

// A row without type checks whose count failure quotes Signature.
TBuiltinRow UntypedRow(QStringList Names, TCountRule Rule, int Count, const QString& Signature,
                       TExceptionForm Form, TRowWork Work);

// Runs a row for one call: count check, type checks, work, the row's exception form. Exceptions
// of the outer form leave to the caller.
void RunRow(const TBuiltinRow& Row, TBuiltinCall& Call);

// Registers each row under each of its names; the body runs in the frame's current call.
void RegisterRows(interp::TBuiltinRegistry& Registry, const std::vector<TBuiltinRow>& Rows);

}  // namespace zr::builtins

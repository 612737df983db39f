// One built-in as a table row (names, checks, exception form, work) and the call a row's work sees.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/PureBuiltin.h"
#include "script/interpreter/ResultRecord.h"
#include "script/interpreter/UssdMenu.h"
#include "script/services/InterpreterLife.h"

namespace zr::interp {
class TiCompiler;
class TBuiltinRegistry;
class IRuntimeLayer;
class IServiceObject;
}  // namespace zr::interp

namespace zr::builtins {

using interp::TAllResultTypeExtended;
using interp::TiCompiler;
using interp::TiExpressionRecord;

// The values one call shares with work it hands to other threads; those keep a reference, so
// the frame lives until the last of them has run. The interpreter is not kept alive by it.
struct TBuiltinFrame {
  TBuiltinFrame();
  // Hands back to Layer the service objects a sub-run still holds.
  ~TBuiltinFrame();
  TBuiltinFrame(const TBuiltinFrame&) = delete;
  TBuiltinFrame& operator=(const TBuiltinFrame&) = delete;

  TInterpreterRef Interpreter;
  QStringList Texts;

  // A sub-run (sub-script or registered function): what the call prepares for its child run.
  interp::IRuntimeLayer* Layer = nullptr;
  interp::IServiceObject* ServerObjectLightSub = nullptr;
  interp::IServiceObject* ServerObjectLightInput = nullptr;
  std::unique_ptr<interp::TiCodeSource> CodeVariablesSub;
  // The child; for a threaded run, the snapshot of the caller's settings its worker reads.
  std::unique_ptr<TiCompiler> iCompilerSub;
  QString StaticText;
  QString ValueStr;
  QString ValueStr1;
  int Level = 0;
  int IndexDB = -1;
};

// What a row's work sees of one call.
struct TBuiltinCall {
  TiCompiler& Compiler;
  const QString& Name;
  std::vector<TiExpressionRecord>& Args;
  TAllResultTypeExtended& Result;
  std::shared_ptr<TBuiltinFrame> Frame;
  TAllResultTypeExtended Scratch;               // sub-results; reset by the shared end
  std::unique_ptr<interp::TUssdMenu> TempMenu;  // cleared and freed by the shared end

  // The value text of argument Index (0 = the first).
  const QString& Text(int Index) const { return Args[std::size_t(Index)].ElementValeur; }
  int Count() const { return int(Args.size()); }
};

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

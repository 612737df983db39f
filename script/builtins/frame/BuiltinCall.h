// The door of every built-in family: the call a built-in's work sees (its arguments, its result
// record, the values it shares with work it hands on) and, through the interpreter's public
// header, the run and session values and the service interfaces a built-in may reach.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "script/interpreter/BuiltinInterface.h"
#include "script/services/InterpreterLife.h"

namespace zr::builtins {

using interp::TAllResultTypeExtended;
using interp::TiExpressionRecord;
using interp::TRunState;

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
  std::unique_ptr<TRunState> iCompilerSub;
  QString StaticText;
  QString ValueStr;
  QString ValueStr1;
  int Level = 0;
  int IndexDB = -1;
};

// What a row's work sees of one call.
struct TBuiltinCall {
  TRunState& Compiler;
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

}  // namespace zr::builtins

// What every interpreter of the process is built with: the runtime layer, the executor,
// the executable name that gives the platform role and the user-message road.
#pragma once

#include <QString>
#include <functional>

namespace zr::interp {

class IBuiltinExecutor;
class IRuntimeLayer;
class IUserInput;
class TiCompiler;

struct TCompilerHost {
  IRuntimeLayer* RuntimeLayer = nullptr;  // none: counters and pool are skipped
  IBuiltinExecutor* BuiltinExecutor = nullptr;
  IUserInput* UserInput = nullptr;  // the desktop input dialog; none: desktop prompts cancel
  QString ExecutableName;           // empty: the running program's file
  // Shows a modal message to the user (the unknown-platform message); none: logged.
  std::function<void(const QString& text)> ShowMessage;
  // Called first when an interpreter is destroyed, so work handed on by its built-ins lets go.
  std::function<void(TiCompiler& compiler)> InterpreterEnded;
};

// The process's host, registered at start-up by the runtime; a copy, safe from any thread.
TCompilerHost CompilerHost();
void SetCompilerHost(TCompilerHost host);
// Only the host's runtime layer (no copy of the rest).
IRuntimeLayer* CurrentRuntimeLayer();

// The executable name to take the platform role from: the host's, else the running program's.
QString EffectiveExecutableName(const TCompilerHost& host);

}  // namespace zr::interp

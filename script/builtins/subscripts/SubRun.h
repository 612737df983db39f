// The steps every sub-run takes (sub-scripts and registered functions, in the caller's thread or
// a worker's): the child's service object and session, its variables, the child interpreter, the
// run and what flows back, the pending-input restore and the hand-backs.
#pragma once

#include <QString>
#include <memory>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::interp {
class IMonitorView;
struct TTerminalUserSession;
}  // namespace zr::interp

namespace zr::builtins {

// The child's database: none, a connection of its own for the caller's connection text, or the
// caller's connection object itself (inside the caller's open transaction).
enum class TSubDatabase { None, Own, Shared };

// Frame.ServerObjectLightSub acts for the caller's session without API consumer.
// Raises EZRException when the run has no runtime layer, or Shared/Own finds no connection.
void BorrowSubObject(TBuiltinFrame& Frame, TRunState& Caller, TSubDatabase Database);

// The caller's code variables; the system ones tell the child session's identities.
void CopyCodeVariables(TBuiltinFrame& Frame, const TRunState& Caller, const QString& Parameters);

// Runs Text on the caller's thread in Frame.iCompilerSub: the child's result text; the input
// count and an abort flow back to the caller.
QString RunChildHere(TBuiltinFrame& Frame, TRunState& Caller, const QString& Text,
                     bool WithMonitors, interp::IMonitorView* MemoLogs);

// The session's latest pending-input row names AppID again. Nothing without a database.
void RestoreInputReference(TBuiltinFrame& Frame, const QString& ConnectionText,
                           const interp::TTerminalUserSession& Session);

// The child and its variables go, then the borrowed objects go back; never throws.
void EndSubRun(TBuiltinFrame& Frame);

}  // namespace zr::builtins

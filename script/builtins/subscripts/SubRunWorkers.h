// Threaded sub-runs: the workers' own pool, the three worker procedures and the bounded wait of
// the built-ins that start them.
#pragma once

#include <QString>
#include <memory>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

enum class TWorkerKind {
  SubScript,  // EXECUTE_SCRIPT_THREADED
  Cached,     // a registered function of the stand-alone road
  Fetched,    // a registered function of the request and server roads
};

// Tells when a started worker has ended.
class TWorkerEnd;

// Starts the worker over the frame, which the built-in filled on the caller's thread
// (iCompilerSub holding the caller's settings); from here the worker owns what the frame holds.
std::shared_ptr<TWorkerEnd> StartSubRunWorker(std::shared_ptr<TBuiltinFrame> Frame,
                                              TWorkerKind Kind);

// Waits at most Milliseconds (read unsigned) for the worker; -1 does not wait.
void WaitForWorker(const std::shared_ptr<TWorkerEnd>& End, qint32 Milliseconds);

// Aborts every running child and waits until every worker has ended.
void StopSubRunWorkers();

}  // namespace zr::builtins

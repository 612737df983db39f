// Weak references to interpreters, for work a built-in hands on that may run after its
// interpreter ended: the reference turns null instead of dangling.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

class TInterpreterRef {
 public:
  TInterpreterRef() = default;
  // The interpreter while it lives, else null. Deferred work reads it on the interpreter's thread.
  interp::TRunState* Get() const;

 private:
  friend TInterpreterRef InterpreterRefOf(interp::TRunState& Compiler);
  // Runs Work on the referenced interpreter while it lives, from any thread: its end waits until
  // Work returns. Nothing when it has ended. Work must not take another reference.
  void WithLiveInterpreter(const TInterpreterRef& Ref,
                           const std::function<void(interp::TRunState&)>& Work);
  std::weak_ptr<std::atomic<interp::TRunState*>> life_;
};

TInterpreterRef InterpreterRefOf(interp::TRunState& Compiler);
// Runs Work on the referenced interpreter while it lives, from any thread: its end waits until
// Work returns. Nothing when it has ended. Work must not take another reference.
void WithLiveInterpreter(const TInterpreterRef& Ref,
                         const std::function<void(interp::TRunState&)>& Work);
// The interpreter's owner calls this before destroying it; every reference turns null.
void InterpreterEnded(interp::TRunState& Compiler);

}  // namespace zr::builtins

// The service object lent to the run a built-in works for.
#pragma once

namespace zr::interp {
class IServiceObject;
class TRunState;
}  // namespace zr::interp

namespace zr::builtins {

// Raises EZRException when the run has no service object.
interp::IServiceObject& ServiceObjectOf(interp::TRunState& Compiler);

}  // namespace zr::builtins

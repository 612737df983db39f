// Every built-in family in one registry, and the frame every interpreter of the process runs them
// in.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
struct TCompilerHost;
}  // namespace zr::interp

namespace zr::builtins {

class TFrameExecutor;

// Registers each family's rows; a new family adds its one call here.
void RegisterBuiltinFamilies(interp::TBuiltinRegistry& Registry);

// The process's registry (all families) and its frame, made on first use and kept to the end.
TFrameExecutor& ProcessBuiltinFrame();

// Gives a host the process's frame, and tells the built-ins when its interpreters end.
void UseBuiltinFrame(interp::TCompilerHost& Host);
// Makes the process's frame every later interpreter's executor (the host keeps its other values).
void InstallBuiltinFrame();

}  // namespace zr::builtins

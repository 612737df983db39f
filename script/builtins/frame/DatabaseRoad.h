// Which road a data built-in takes in this run: SQL on the runtime's database, or a request to
// the platform's script service.
#pragma once

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

// Production, or a stand-alone platform with its database.
bool DatabaseMode(const interp::TRunState& Compiler);

// DatabaseMode, or a stand-alone engine (type above 0).
bool DatabaseRoad(const interp::TRunState& Compiler);

// Neither, and no stand-alone engine at all (type 0).
bool ServerRoad(const interp::TRunState& Compiler);

}  // namespace zr::builtins

// The XML family: getters over the runtime's XML helpers and four bodies that walk the parsed
// document themselves.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterXmlBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins

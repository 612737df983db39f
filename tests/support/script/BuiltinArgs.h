// Arguments of a built-in call as typed texts, for the families' case tables.
#pragma once

#include <vector>

#include "script/interpreter/CodeModel.h"

namespace zr::builtins::test {

struct Arg {
  const char* type;
  const char* value;
};

inline Arg S(const char* v) {
  return {"STRING", v};
}
inline Arg I(const char* v) {
  return {"INTEGER", v};
}
inline Arg D(const char* v) {
  return {"DOUBLE", v};
}

// The argument records a call hands to the executor.
inline std::vector<interp::TiExpressionRecord> Records(const std::vector<Arg>& in) {
  std::vector<interp::TiExpressionRecord> args;
  for (const Arg& a : in) {
    interp::TiExpressionRecord record;
    record.TypeVariable = QString::fromLatin1(a.type);
    record.ElementValeur = QString::fromUtf8(a.value);
    args.push_back(record);
  }
  return args;
}

}  // namespace zr::builtins::test

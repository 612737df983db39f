// A built-in whose answer depends on its argument values alone: it reads and changes nothing of
// the run, so the prepared road answers it from the values in place, without argument records,
// the frame or the checks of a call that may reach into the run.
#pragma once

#include <span>

#include "script/interpreter/PreparedValues.h"

namespace zr::interp {

using prepared::TValue;
using prepared::TValueType;

// The arguments as the prepared road holds them; none is changed by the call.
using TPureArguments = std::span<const TValue* const>;

class IPureBuiltin {
 public:
  virtual ~IPureBuiltin() = default;
  // The answer into Result (its other fields cleared); false, with nothing else changed, when
  // the full call must answer instead: a count, type or value it reports as an error.
  virtual bool Answer(TPureArguments Arguments, TValue& Result) const = 0;
};

}  // namespace zr::interp

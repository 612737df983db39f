// A script of the shape of a USSD handler for the evaluator benchmark.
#pragma once

#include <QString>

namespace zr::interp::bench {

// About 200 statements: menu choices in nested IFs, WHILE loops building texts, counters.
QString HandlerScript();

}  // namespace zr::interp::bench

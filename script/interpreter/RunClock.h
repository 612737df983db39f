// The tick marks of a run's timing lines.
#pragma once

#include "script/interpreter/Compiler.h"

namespace zr::interp {

// The start tick of the run and the tick of the previous timing line.
struct TiCompiler::TRunClock {
  quint32 start = TickCount();
  quint32 last = start;
  // Milliseconds since the previous line, in decimal.
  QString Elapsed() {
    const quint32 now = TickCount();
    const QString text = QString::number(now - last);
    last = now;
    return text;
  }
  QString Start() const { return QString::number(start); }
};

}  // namespace zr::interp

// Runs one script through the reference road and through the program's road (prepared where it
// applies) and describes what each left behind, so that a test compares two texts.
#pragma once

#include <QString>

#include "tests/script/interpreter/DispatchRecordingExecutor.h"

namespace zr::interp::test {

struct TRoadOutcome {
  QString reference;  // result record, variables, flags, element errors, messages, calls
  QString program;
  bool prepared = false;  // the prepared road ran the script to its end
};

// functions: names tagged as built-ins, answered by a recording executor on both roads.
TRoadOutcome CompareRoads(const QString& script, QChar decimalSeparator = u'.',
                          const QStringList& functions = {});

}  // namespace zr::interp::test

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

// The whole run pipeline on both roads, with the process's built-in frame (every family), the
// caller's variables CI0 = 7, CD0 = 2.5, CS0 = 'cv' and CB0 = True, an errors monitor and a
// recording service object; each outcome adds the caller's variables, the monitor's lines and what
// the service object and the layer recorded. prepared: the prepared road ran the script to its end.
TRoadOutcome ComparePipelineRoads(const QString& script, QChar decimalSeparator = u'.');

}  // namespace zr::interp::test

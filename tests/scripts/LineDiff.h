// A line diff of two texts for the script-test driver's update mode.
#pragma once

#include <QString>

namespace zr::interp::test {

// "-" lines of before, "+" lines of after, each change with up to two unchanged lines around it
// and "@@ line N" (of after) at the start of each hunk; empty when the texts are equal.
QString LineDiff(const QString& before, const QString& after);

}  // namespace zr::interp::test

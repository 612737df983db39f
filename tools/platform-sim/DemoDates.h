// Keeping the demo's money, bill and sale rows as recent as when the data was
// written, so that the lists' default periods (today, the last 20 days) find them.
#pragma once

#include <QDate>

#include "tools/platform-sim/CommandRules.h"

namespace zr::sim {

// The day the demo's dated rows were written for.
QDate DemoDataDay();

// Moves every d/m/yyyy day in the replies of the dated lists and their
// details by the days from DemoDataDay() to `today`.
void DateDemoListsTo(CommandTable& table, const QDate& today);

}  // namespace zr::sim

// Keeping the demo's dated rows as recent as when the data was written: the
// money, bill, sale and basket rows for the lists' default periods (today, the
// last 20 days), the feed and what speaks of its activities for the current
// month, a live match at the current hour.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include "tools/platform-sim/CommandRules.h"

namespace zr::sim {

// The day the demo's dated rows were written for.
QDate DemoDataDay();

// Moves every d/m/yyyy day in the replies of the dated lists and their
// details by the days from DemoDataDay() to `today`.
void DateDemoListsTo(CommandTable& table, const QDate& today);

// Moves every day in the replies of `command` and of `along` by the days from
// the latest day of `command` to `today`.
void DateRepliesUpTo(CommandTable& table, const QString& command, const QDate& today,
                     const QStringList& along = {});

// The feed ends today; its comments, actors and notifications move with it.
void DateSocialListsTo(CommandTable& table, const QDate& today);

// The demo as it reads at `now`: the feed and the dated lists moved as above,
// and a live match kicked off in the hour before the current one.
void DateDemoTo(CommandTable& table, const QDateTime& now);

}  // namespace zr::sim

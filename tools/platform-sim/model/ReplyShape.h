// Shaping query rows into the platform's reply slots: list columns joined by
// "`", days and times in the platform's forms, pages counted from the rows.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "tools/platform-sim/model/DemoModel.h"

namespace zr::sim {

// "a`b`c`": one cell per row; "" for no rows.
QString ListColumn(const ModelRows& rows, int column);
// The list columns `first`..`last` (inclusive) of `rows`, one slot each.
QStringList ListColumns(const ModelRows& rows, int first, int last);
// Every column of `rows`, one slot each (`columns` of them when there are no rows).
QStringList ListColumns(const ModelRows& rows, qsizetype columns);

// A stored value as the platform writes it: an ISO day "2026-12-15" as
// "15/12/2026", an ISO date and time as "15/12/2026 07:10:33", NULL as "".
QString PlatformText(const QVariant& value);
QString PlatformDate(const QDate& day);   // d/m/yyyy without leading zeros
QString PlatformTime(const QTime& time);  // hh:mm:ss
QString PlatformDateTime(const QDateTime& at);
// A platform day ("15/12/2026", "5/1/2027") as ISO; empty when it is none.
QString IsoDate(const QString& platformDay);

// Rows `page` (from 1) of `size` rows each; all rows when size <= 0.
ModelRows PageOf(const ModelRows& rows, int page, int size);
// Pages needed for `count` rows of `size` (at least 1).
int PageCount(qint64 count, int size);

// The refusal the client reads for what is not there: status "NO" and why.
QStringList Refused(const QString& message);
// The reply slot whose text a command's window shows on a refusal (1 for most).
int RefusalSlot(const QString& command);
// `reply` with a refusal's words also in the slot its window shows.
QStringList ShownRefusal(const QString& command, QStringList reply);
// Whether `reply` of `command` is a refusal, its words wherever they are shown.
bool IsRefusal(const QString& command, const QStringList& reply);

}  // namespace zr::sim

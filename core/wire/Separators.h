// The platform's slot and row separators.
#pragma once

#include <QChar>
#include <QString>

namespace zr::core::wire {

// Field separator written after every row of a column slot.
inline constexpr QChar csSimple = u'`';
// Record separator ending every slot of a request and of a reply.
inline const QString csExtended = QStringLiteral("**1ZREOLZR1**");
// Packet split marker; kept for callers, the exchange does not use it.
inline const QString csExtendedSplit = QStringLiteral("*#ZREOLPKTSPT#*");

}  // namespace zr::core::wire

// The mobile-money endpoints' query and the readings of their replies.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace zr::builtins {

// "?k=v&k=v" with every value percent-encoded (UTF-8), so no value opens a key of its own.
QByteArray MobileMoneyQuery(const QList<QPair<QString, QString>>& Keys);

// A placement reply beginning with "1": "1:" + the text after its first "=" up to its first ","
// (both looked for after the first two characters); any other reply unchanged.
QString PlacementResult(const QString& Reply);

// A status reply with every "|" made ":".
QString StatusResult(const QString& Reply);

}  // namespace zr::builtins

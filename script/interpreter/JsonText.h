// A small JSON object writer that keeps member order.
#pragma once

#include <QList>
#include <QString>

namespace zr::interp {

struct TJsonMember {
  QString Name;
  QString Value;
  bool Raw = false;  // Value is JSON text already (an object, true, a number)
};

// The text as a JSON string literal, quotes, backslashes and control characters escaped.
QString JsonQuoted(const QString& text);

// {"a":"1"<sep>"b":...} in the members' order.
QString JsonObjectText(const QList<TJsonMember>& members,
                       const QString& pairSeparator = QStringLiteral(","));

}  // namespace zr::interp

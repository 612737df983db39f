// Mobile-money query and replies.
#include "script/builtins/extpayments/PaymentReplies.h"

#include <QUrl>

namespace zr::builtins {

QByteArray MobileMoneyQuery(const QList<QPair<QString, QString>>& Keys) {
  QByteArray query;
  for (const auto& [key, value] : Keys) {
    query += query.isEmpty() ? '?' : '&';
    query += key.toUtf8() + '=' + QUrl::toPercentEncoding(value);
  }
  return query;
}

QString PlacementResult(const QString& Reply) {
  if (!Reply.startsWith(u'1')) return Reply;
  const QString rest = Reply.mid(2);
  // The old reading copied from after "=" for (comma - equals - 1) characters: a comma before
  // the "=" (or none) gives nothing; no "=" reads from the start.
  const qsizetype start = rest.indexOf(u'=') + 1;
  const qsizetype comma = rest.indexOf(u',');
  const qsizetype count = comma - start;
  return QStringLiteral("1:") + (comma < 0 || count <= 0 ? QString() : rest.mid(start, count));
}

QString StatusResult(const QString& Reply) {
  return QString(Reply).replace(u'|', u':');
}

}  // namespace zr::builtins

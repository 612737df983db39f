// Shared by the social graph's commands: a select list laid out as the reply's
// columns, and the ids a request names.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "tools/platform-sim/model/DemoModel.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim::social {

// "e1, '', e3, ...": the expression of each reply column first..last, '' for
// the columns the reply leaves empty.
inline QString Columns(std::initializer_list<std::pair<int, const char*>> at, int first, int last) {
  QStringList picks;
  for (int column = first; column <= last; ++column) {
    QString pick = QStringLiteral("''");
    for (const auto& [where, expression] : at)
      if (where == column) pick = QString::fromLatin1(expression);
    picks << pick;
  }
  return picks.join(QStringLiteral(", "));
}

// A list reply: slot 0 the rows, then one slot per column (`columns` of them).
inline QStringList CountedList(const ModelRows& rows, int columns) {
  return QStringList{QString::number(rows.size())} + ListColumns(rows, columns);
}

// The pictures a page's photos panel lists (as "p", of the account bound
// next): those of its photo and video albums that show the account or its
// users; products' pictures are their products' own.
inline constexpr auto kPagePictures =
    "p.type <> 3 AND p.album IN (SELECT id FROM albums WHERE kind IN ('photo', 'video')) AND "
    "p.account = ?";

// SQL that holds when the account `viewer` may see the members and
// publications of the group `group` (both SQL expressions; 0 is no group):
// every group's but a secret one's, which only the accounts inside it see.
inline QString GroupSeen(const char* group, const char* viewer) {
  return QStringLiteral(
             "%1 NOT IN (SELECT id FROM social_groups WHERE type = 2 AND id NOT IN (SELECT "
             "group_id FROM group_insiders WHERE account = %2))")
      .arg(QLatin1String(group), QLatin1String(viewer));
}
// The account of the user bound there: the viewer the group commands name.
inline constexpr auto kAccountOfUser = "(SELECT account FROM users WHERE id = ?)";

// An id slot as a number; 0 (no thing of the model) when it is none.
inline qint64 IdOf(const QString& slot) {
  bool ok = false;
  const qint64 id = slot.trimmed().toLongLong(&ok);
  return ok ? id : 0;
}

// The time a write stores.
inline QString Stamp(const DemoModel& model) {
  return model.Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A comma list of ids ("2101,2102"), numbers only.
inline QVariantList IdList(const QString& text) {
  QVariantList ids;
  for (const QString& item : text.split(u',', Qt::SkipEmptyParts))
    if (const qint64 id = IdOf(item)) ids << id;
  return ids;
}

// "?, ?, ?" for `count` bound values; for none, a list that holds nothing
// (so "x NOT IN (...)" holds and "x IN (...)" does not).
inline QString Marks(qsizetype count) {
  if (count == 0) return QStringLiteral("SELECT NULL WHERE 0");
  QStringList marks;
  for (qsizetype i = 0; i < count; ++i) marks << QStringLiteral("?");
  return marks.join(QStringLiteral(", "));
}

}  // namespace zr::sim::social

// A seller's advertisements: the paged list, one loaded into the editor and
// its save.
#include "tools/platform-sim/RowFilter.h"
#include "tools/platform-sim/model/CommerceShared.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

// Answers three requests about ads from the demo model's ads table: a filtered page of the list,
// one record for the editor, and a save. Each handler reads its request by slot number and returns
// the reply with the slots it uses, the same slots the registration at the end gives. Only rows
// with status 1 are listed, loaded or accepted for an edit. A save of a new ad first inserts a
// short row, then goes through the same UPDATE as an edit.
constexpr int kAdsPageSize = 10;
// The default cost of one showing, by audience category (All, Standard,
// Silver, Premium).
constexpr double kCategoryCost[] = {1000, 1500, 2500, 4000};

// Request: 0 account, 2 and 3 the period (day identifiers), 4 country, 5
// city, 7 category, 8 gender, 9 marital status, 10 page. Reply: rows, columns
// 1..20, pages in slot 24. An ad is listed when it runs on a day of the period.
ModelAnswer AdsList(DemoModel& model, const QStringList& s) {
  QString sql = QStringLiteral(
      "SELECT id, header, description, '', start_day, stop_day, countries, cities, category, "
      "cost, age_min, age_max, '', '', '', '', '', '', '', '' FROM ads WHERE account = ? AND "
      "status = 1");
  // The values are bound by position, so each condition added to the SQL below must append its
  // value in the same step.
  QVariantList values{s.value(0).toLongLong()};
  const std::optional<QDate> from = RequestDay(s.value(2)), to = RequestDay(s.value(3));
  // Two closed ranges overlap when each starts no later than the other stops. An ad from
  // 2024-03-05 to 2024-03-10 is listed for a period starting 2024-03-10. A missing day leaves that
  // side open.
  if (from) {
    sql += QStringLiteral(" AND stop_day >= ?");
    values << from->toString(Qt::ISODate);
  }
  if (to) {
    sql += QStringLiteral(" AND start_day <= ?");
    values << to->toString(Qt::ISODate);
  }
  // Matches a whole entry of a comma list by putting commas round both sides: "fr" is found in
  // ",de,fr," but "f" is not. Blank or "*" adds no condition. Only the column name goes into the
  // SQL text; the typed value is bound.
  const auto listed = [&](int slot, const char* column) {
    const QString v = s.value(slot).trimmed();
    if (v.isEmpty() || v == QLatin1String("*")) return;
    sql += QStringLiteral(" AND instr(',' || lower(%1) || ',', ',' || lower(?) || ',') > 0")
               .arg(QLatin1String(column));
    values << v;
  };
  listed(4, "countries");
  listed(5, "cities");
  // Index 0 of each choice is "All".
  for (const auto& [slot, column] :
       {std::pair{7, "category"}, std::pair{8, "gender"}, std::pair{9, "marital"}}) {
    // toInt gives 0 for a blank or non-numeric slot, so those count as "All" too.
    if (s.value(slot).toInt() <= 0) continue;
    sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
    values << s.value(slot).toInt();
  }
  // All matches are read because the page count needs the total. The id settles ties between equal
  // start days, which keeps the pages stable.
  const ModelRows all = model.Rows(sql + QStringLiteral(" ORDER BY start_day, id"), values);
  const ModelRows page = PageOf(all, std::max(1, s.value(10).toInt()), kAdsPageSize);
  // The count and 20 columns fill slots 0 to 20; three blanks then bring the page count to slot
  // 24.
  QStringList reply = QStringList{QString::number(page.size())} + ListColumns(page, 20);
  while (reply.size() < 24) reply << QString();
  reply << QString::number(PageCount(all.size(), kAdsPageSize));
  return {reply, {0, 2, 3, 4, 5, 7, 8, 9, 10}};
}

// Request: 0 the ad. Reply: the record, status "OK" in slot 17; an unknown
// ad answers "NO" there.
ModelAnswer AdsLoad(DemoModel& model, const QStringList& s) {
  // The order of the SELECT is the layout of the reply: 'OK' is the eighteenth column and so lands
  // in slot 17. A column added before it would move the status.
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT header, description, start_day, stop_day, countries, cities, "
                     "category, '', age_min, age_max, marital, gender, redirect, link_id, "
                     "link_text, country_kind, city_kind, 'OK', activity, terminal, text_colour, "
                     "back_colour FROM ads WHERE id = ? AND status = 1"),
      {s.value(0).toLongLong()});
  if (rows.isEmpty()) {
    QStringList none(18, QString());
    none[17] = QStringLiteral("NO");
    return {none, {0}};
  }
  QStringList reply;
  for (const QVariant& v : rows[0]) reply << PlatformText(v);
  return {reply, {0}};
}

// Request: 0 the ad (0: new), 1 account, 2 user, 3 and 4 the days, 5 header,
// 6 description, 7..15 the audience, 16..20 where a click leads, 21 and 22
// the colours.
ModelAnswer AdsSave(DemoModel& model, const QStringList& s) {
  QVector<int> keys;
  for (int i = 0; i <= 22; ++i) keys << i;
  const qint64 ad = s.value(0).toLongLong();
  if (!KnownAccount(model, s.value(1))) return {Refused(QStringLiteral("Unknown account.")), keys};
  if (s.value(6).trimmed().isEmpty()) return {Refused(QStringLiteral("Description missing...")), keys};
  const QString start = IsoDate(s.value(3)), stop = IsoDate(s.value(4));
  // ISO dates sort as text in date order, so a plain string comparison is enough. A period of a
  // single day passes.
  if (start.isEmpty() || stop.isEmpty() || stop < start)
    return {Refused(QStringLiteral("The period is not valid.")), keys};
  if (ad > 0 && model.Count(QStringLiteral("SELECT COUNT(*) FROM ads WHERE id = ? AND account = ? "
                                           "AND status = 1"),
                            {ad, s.value(1).toLongLong()}) == 0)
    return {Refused(QStringLiteral("This advertisement is not one of yours.")), keys};
  // Keeps the category inside the four entries of kCategoryCost: 7 becomes 3 and costs 4000, -1
  // becomes 0 and costs 1000.
  const int category = std::clamp(s.value(11).toInt(), 0, 3);
  qint64 id = ad;
  if (ad <= 0) {
    // Account, user, cost and creation time are written only here; the UPDATE below leaves them
    // alone.
    model.Exec(QStringLiteral("INSERT INTO ads (account, user, cost, created) VALUES (?, ?, ?, ?)"),
               {s.value(1).toLongLong(), s.value(2).toLongLong(), kCategoryCost[category],
                model.Now()});
    id = model.LastId();
  }
  // The values follow the order of the SET list, which is not quite the request's: country_kind
  // (slot 8) comes right after countries (slot 7), and the id comes last for the WHERE.
  model.Exec(
      QStringLiteral("UPDATE ads SET start_day = ?, stop_day = ?, header = ?, description = ?, "
                     "countries = ?, country_kind = ?, cities = ?, city_kind = ?, category = ?, "
                     "gender = ?, marital = ?, age_min = ?, age_max = ?, redirect = ?, link_text = ?, "
                     "link_id = ?, activity = ?, terminal = ?, text_colour = ?, back_colour = ? "
                     "WHERE id = ?"),
      {start, stop, Text(s.value(5)), Text(s.value(6)), Text(s.value(7)), s.value(8).toInt(),
       Text(s.value(9)), s.value(10).toInt(), category, s.value(12).toInt(), s.value(13).toInt(),
       Text(s.value(14)), Text(s.value(15)), Text(s.value(16)), Text(s.value(17)),
       s.value(18).toLongLong(), Text(s.value(19)), Text(s.value(20)), Text(s.value(21)),
       Text(s.value(22)), id});
  return {{QStringLiteral("OK"), QStringLiteral("Ads saved."), QString::number(id)}, keys};
}

}  // namespace

void RegisterAdsCommands(ModelCommands& commands) {
  QVector<int> save;
  for (int i = 0; i <= 22; ++i) save << i;
  commands.insert(QStringLiteral("ACCOUNT_ADS_LIST"), {AdsList, {0, 2, 3, 4, 5, 7, 8, 9, 10}});
  commands.insert(QStringLiteral("ACCOUNT_ADS_LOAD"), {AdsLoad, {0}});
  commands.insert(QStringLiteral("ACCOUNT_ADS_SAVE"), {AdsSave, save});
}

}  // namespace zr::sim

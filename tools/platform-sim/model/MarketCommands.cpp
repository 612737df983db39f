// The market: the items on sale on a day, the search suggestions, a
// publication's link and its details.
#include <QDate>
#include <QRegularExpression>

#include "tools/platform-sim/RowFilter.h"
#include "tools/platform-sim/model/MarketRows.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace market {

// Answers the market's commands by querying the model with values from the request slots and
// laying the rows out in the numbered slots of a reply. The two searches grow their SQL piece by
// piece and append the bound values in the same order, so a new condition must add its text and
// its value together. In the listings a slot holds one column, with a cell for each row, so the
// nth cells of the slots belong together. The helpers at the top bring typed days, counts and
// words into the form the queries compare.
std::optional<QString> RequestIsoDay(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || trimmed == u"0" || trimmed.startsWith(u'-')) return std::nullopt;
  const std::optional<QDate> day = RequestDay(trimmed);
  if (!day || !day->isValid()) return std::nullopt;
  return day->toString(Qt::ISODate);
}

// The nine-digit limit keeps the number within an int, so toInt cannot overflow. Leading zeros
// pass ("007" gives 7), while "0", "+5", "1.5" and an empty text give none.
std::optional<int> PositiveCount(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
  const QString trimmed = text.trimmed();
  if (!digits.match(trimmed).hasMatch()) return std::nullopt;
  const int count = trimmed.toInt();
  if (count <= 0) return std::nullopt;
  return count;
}

QString PriceText(double amount) {
  // Two decimals are always written first, so the pattern stops at the point and leaves the zeros
  // of a whole number alone: 100 becomes "100.00", then "100"; 12.5 becomes "12.50", then "12.5".
  return QString::number(amount, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QStringList SearchWords(const QString& text) {
  // Runs of white space count as one separator. A blank text gives an empty list, which adds no
  // condition to a query.
  return text.simplified().split(u' ', Qt::SkipEmptyParts);
}

// The haystack goes into the SQL as it stands, so it must be a column expression and not request
// text. The caller binds the words, one for each "?".
QString WordsCondition(const QString& haystack, int words) {
  QString condition;
  for (int word = 0; word < words; ++word)
    condition += QStringLiteral(" AND instr(lower(%1), lower(?)) > 0").arg(haystack);
  return condition;
}

}  // namespace market

namespace {

using namespace market;

constexpr int kMarketPageSize = 4;

// The market's rows: the search (slot 0) in the product's, the seller's or
// the publication's name; the seller's country (5) and city (6); the day (1):
// publications that sell on it, within their validity.
ModelAnswer MarketProducts(DemoModel& model, const QStringList& s) {
  const QStringList words = SearchWords(s.value(0));
  QVariantList values;
  // Replies below read these columns by position, so a column added in the middle shifts the
  // indexes after it. The spaces joining the three names stop a word, which holds no space itself,
  // from matching across two of them.
  QString sql = QStringLiteral(
                    "SELECT i.id, pb.id, p.id, pb.name, a.name, pb.start_day, pb.stop_day, pb.mon, "
                    "pb.tue, pb.wed, pb.thu, pb.fri, pb.sat, pb.sun, p.name, i.price, %1, "
                    "p.currency, pb.account, i.stock_kept, i.quantity, a.city, "
                    "COALESCE(a.district, ''), p.picture, COALESCE(a.verified, 1)")
                    .arg(QLatin1String(kItemUnit)) +
                QLatin1String(kLiveItems) +
                WordsCondition(QStringLiteral("p.name || ' ' || a.name || ' ' || pb.name"),
                               int(words.size()));
  for (const QString& word : words) values << word;
  // A day that can't be read sets no condition, so publications are then listed whatever their
  // days.
  if (const auto day = RequestIsoDay(s.value(1))) {
    sql += QLatin1String(kSellsOnDay);
    // Bound twice: once for the validity range, once for the weekday.
    values << *day << *day;
  }
  for (const auto& [slot, column] : {std::pair{5, "a.country"}, std::pair{6, "a.city"}})
    if (!s.value(slot).trimmed().isEmpty()) {
      sql += QStringLiteral(" AND lower(%1) = lower(?)").arg(QLatin1String(column));
      values << s.value(slot).trimmed();
    }
  sql += QStringLiteral(" ORDER BY pb.id, i.position, i.id");
  // The query has no LIMIT because the reply also gives the total found; the page is cut from the
  // full list afterwards.
  const ModelRows found = model.Rows(sql, values);
  // An empty or non-numeric page reads as 0 and so becomes page 1.
  const int page = std::max(1, s.value(10).toInt());
  const ModelRows rows = PageOf(found, page, kMarketPageSize);
  QStringList reply(33);
  reply[0] = QString::number(rows.size());
  // Page count, total found and a 0, each closed by a backtick, while slot 0 counts only the rows
  // on this page.
  reply[1] =
      QStringLiteral("%1`%2`0`").arg(PageCount(found.size(), kMarketPageSize)).arg(found.size());
  // The last cell gets its backtick too: three rows give "a`b`c`".
  const auto column = [&rows](auto cell) {
    QString slot;
    for (const ModelRow& row : rows) slot += cell(row) + u'`';
    return slot;
  };
  const auto at = [&column](int index) {
    return column([index](const ModelRow& row) { return PlatformText(row.value(index)); });
  };
  reply[2] = at(0);
  reply[3] = at(1);
  reply[4] = at(2);
  reply[5] = at(3);
  reply[6] = at(4);
  reply[7] = column([](const ModelRow& row) {
    return PlatformText(row.value(5)) + QStringLiteral(" - ") + PlatformText(row.value(6));
  });
  // Monday to Sunday, from columns 7 to 13 into slots 8 to 14.
  for (int day = 0; day < 7; ++day) reply[8 + day] = at(7 + day);
  reply[16] = at(14);
  reply[17] = column([](const ModelRow& row) { return PriceText(row.value(15).toDouble()); });
  reply[18] = at(16);
  reply[19] = at(17);
  reply[21] = at(18);
  reply[22] = at(19);
  reply[25] = at(20);
  reply[26] = at(21);
  reply[27] = at(22);
  reply[28] = at(23);
  reply[30] = at(24);
  // Slots without data still get an empty cell for each row, so four rows give "````" and the cell
  // count agrees with the other columns.
  for (int blank : {15, 20, 23, 24, 29, 31, 32})
    reply[blank] = column([](const ModelRow&) { return QString(); });
  return {reply, {0, 1, 5, 6, 10}};
}

// Names of the products on sale, for the search box: the text typed (slot
// 2), the seller's country (0) and city (1).
ModelAnswer SellerProducts(DemoModel& model, const QStringList& s) {
  const QStringList words = SearchWords(s.value(2));
  QVariantList values;
  // DISTINCT lists a name once even when several items or publications sell it.
  QString sql = QStringLiteral("SELECT DISTINCT p.name") + QLatin1String(kLiveItems);
  // Each word typed starts a word of the name.
  for (const QString& word : words) {
    // The space put before both sides ties the match to a word's start: "ap" finds "Red Apple",
    // "pple" does not.
    sql += QStringLiteral(" AND instr(' ' || lower(p.name), ' ' || lower(?)) > 0");
    values << word;
  }
  for (const auto& [slot, column] : {std::pair{0, "a.country"}, std::pair{1, "a.city"}})
    if (!s.value(slot).trimmed().isEmpty()) {
      sql += QStringLiteral(" AND lower(%1) = lower(?)").arg(QLatin1String(column));
      values << s.value(slot).trimmed();
    }
  const ModelRows names = model.Rows(sql + QStringLiteral(" ORDER BY p.name"), values);
  return {{QString::number(names.size()), ListColumn(names, 0)}, {0, 1, 2}};
}

// A publication's link: the search text that finds it, its name.
ModelAnswer SpecificLink(DemoModel& model, const QStringList& s) {
  // Unlike the details below, a link is given only for a publication that is not switched off.
  const QVariant name = model.Value(
      QStringLiteral("SELECT name FROM publications WHERE id = ? AND status = 1 AND disabled = 0"),
      {s.value(0).trimmed()});
  if (!name.isValid()) return {Refused(QStringLiteral("Publication not found.")), {0}};
  return {{QStringLiteral("OK"), name.toString()}, {0}};
}

// Pads both parts to two digits, so 9 and 5 give "09:05"; null values read as 0 and give "00:00".
QString HourText(const QVariant& hour, const QVariant& minute) {
  return QStringLiteral("%1:%2")
      .arg(hour.toInt(), 2, 10, QLatin1Char('0'))
      .arg(minute.toInt(), 2, 10, QLatin1Char('0'));
}

// A null or unreadable day gives an empty text, so an open-ended validity shows no date.
QString PaddedDay(const QVariant& iso) {
  const QDate day = QDate::fromString(iso.toString(), Qt::ISODate);
  return day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A publication (slot 0) with its items, switched off or not (its owner
// opens it too), from one of its products (slot 1): a product it does not
// sell gets the empty reply, as does an id that is no publication.
ModelAnswer PublicationDetails(DemoModel& model, const QStringList& s) {
  const QStringList none{QStringLiteral("0")};
  // The account's user with the lowest id stands for the seller. The LEFT JOIN keeps the
  // publication when the account has no user, leaving slots 1 and 19 empty.
  const ModelRows pub = model.Rows(
      QStringLiteral("SELECT pb.id, pb.account, a.name, pb.name, pb.description, pb.mon, pb.tue, "
                     "pb.wed, pb.thu, pb.fri, pb.sat, pb.sun, pb.start_day, pb.stop_day, "
                     "pb.start_hour, pb.start_minute, pb.stop_hour, pb.stop_minute, u.id, "
                     "u.picture FROM publications pb JOIN accounts a ON a.id = pb.account "
                     "LEFT JOIN users u ON u.id = (SELECT MIN(id) FROM users WHERE account = "
                     "pb.account) WHERE pb.id = ? AND pb.status = 1"),
      {s.value(0).trimmed()});
  if (pub.isEmpty()) return {none, {0, 1}};
  const ModelRows items = model.Rows(
      QStringLiteral("SELECT i.price, p.id, p.name, p.description, p.currency, p.picture, "
                     "CASE WHEN p.description = '' THEN NULL ELSE date(p.created) END, i.id "
                     "FROM publication_items i JOIN products p ON p.id = i.product "
                     "WHERE i.publication = ? AND i.status = 1 AND p.status = 1 "
                     "ORDER BY i.position, i.id"),
      {s.value(0).trimmed()});
  const QString product = s.value(1).trimmed();
  // Ids are compared as text, so "07" does not match product 7.
  const bool sold = std::any_of(items.cbegin(), items.cend(), [&product](const ModelRow& row) {
    return row.value(1).toString() == product;
  });
  // A publication without products still shows its message.
  if (!items.isEmpty() && !product.isEmpty() && product != u"0" && !sold) return {none, {0, 1}};
  const ModelRow& p = pub.first();
  const QString user = p.value(18).toString();
  // Slots not set below stay empty strings, but the list keeps its full length of 45.
  QStringList reply(45);
  reply[0] = QString::number(items.size());
  reply[1] = user;
  reply[2] = p.value(2).toString();
  reply[5] = p.value(1).toString();
  reply[6] = p.value(3).toString();
  reply[7] = p.value(4).toString();
  for (int day = 0; day < 7; ++day) reply[8 + day] = p.value(5 + day).toString();
  reply[15] = PaddedDay(p.value(12));
  reply[16] = PaddedDay(p.value(13));
  reply[17] = HourText(p.value(14), p.value(15));
  reply[18] = HourText(p.value(16), p.value(17));
  reply[19] = p.value(19).toString();
  QString prices;
  for (const ModelRow& row : items) prices += PriceText(row.value(0).toDouble()) + u'`';
  reply[20] = prices;
  reply[21] = ListColumn(items, 1);
  reply[22] = ListColumn(items, 2);
  reply[23] = ListColumn(items, 3);
  reply[26] = ListColumn(items, 4);
  reply[27] = ListColumn(items, 5);
  reply[28] = ListColumn(items, 6);
  reply[29] = ListColumn(items, 7);
  // One backtick for each item, the same shape as a column of empty cells.
  const QString blank = QString(items.size(), u'`');
  for (int slot : {24, 25, 30, 31, 32, 33, 34, 35}) reply[slot] = blank;
  reply[37] = p.value(0).toString();
  return {reply, {0, 1}};
}

}  // namespace

// Each slot list repeats the keys its handler returns, so a handler that starts reading another
// slot needs both changed.
void RegisterMarketCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ZR_MARKET_PRODUCTS"), {MarketProducts, {0, 1, 5, 6, 10}});
  commands.insert(QStringLiteral("SELLER_PRODUCTS"), {SellerProducts, {0, 1, 2}});
  commands.insert(QStringLiteral("ZR_MARKET_GET_SPECIFIC_LINK"), {SpecificLink, {0}});
  commands.insert(QStringLiteral("PUB_DETAILS_FULL"), {PublicationDetails, {0, 1}});
}

}  // namespace zr::sim

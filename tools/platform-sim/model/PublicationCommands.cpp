// The seller's publications: the editor's record, its save and publish, the
// product lines of a publication and the list of everything published.
#include <QRegularExpression>

#include "tools/platform-sim/model/CommerceShared.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

// Answers the commands on a seller's publications and their product lines from the demo model's
// tables. A handler reads its request by slot number, runs its SQL and returns the reply slots
// together with a list of request slots; the registration at the end ties each handler to its
// command name. The handlers share state only through the tables: status 1 marks a kept row and 0
// a removed one, while the separate disabled flag leaves the row in place. Where a handler can
// refuse a request, it does so before its first write, so a refusal changes nothing.
constexpr int kLinesPageSize = 3;
constexpr int kPublishedPageSize = 10;
// The record's market-day fields (tags, booking days) stand in reply slots
// 16..28 and are saved two slots later.
constexpr int kFirstTagSlot = 15;
// The last slot is inclusive and also sizes the record reply (28 + 1 = 29 slots), while the first
// is exclusive: slot 15 itself holds the disabled flag, so loops over the tags start at 16.
constexpr int kLastTagSlot = 28;
// Reply slot 16 is saved from request slot 18, and 28 from 30. The shift holds for the tags only:
// the description is read back in slot 7 but saved from 16, and Monday is read back in 8 but saved
// from 9.
constexpr int kSaveShift = 2;

// These are column names of the publications table, put into SQL as they stand. They run from
// Monday because they are indexed with Qt's dayOfWeek() minus one.
const QStringList kDays{QStringLiteral("mon"), QStringLiteral("tue"), QStringLiteral("wed"),
                        QStringLiteral("thu"), QStringLiteral("fri"), QStringLiteral("sat"),
                        QStringLiteral("sun")};

// The publication of `account`, when it is one of its own and kept.
bool OwnPublication(DemoModel& model, const QString& pub, const QString& account) {
  // A removed publication has status 0 and so counts as not owned. Text that is no number converts
  // to 0 and is looked up as id 0.
  return model.Count(
             QStringLiteral("SELECT COUNT(*) FROM publications WHERE id = ? AND account = ? "
                            "AND status = 1"),
             {pub.toLongLong(), account.toLongLong()}) > 0;
}

// Request: 0 the publication. Reply: the record, slots 0..28; an unknown
// publication gives an empty record.
ModelAnswer PublicationInfos(DemoModel& model, const QStringList& s) {
  // The order of the selected columns is the reply's order: the 16 columns land in slots 0 to 15,
  // so moving one here moves it for the client.
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT name, start_day, stop_day, start_hour, stop_hour, start_minute, "
                     "stop_minute, description, mon, tue, wed, thu, fri, sat, sun, disabled "
                     "FROM publications WHERE id = ? AND status = 1"),
      {s.value(0).toLongLong()});
  // All 29 slots exist from the start, so the writes by index below stay in range and a tag
  // without a stored row stays empty.
  QStringList reply(kLastTagSlot + 1, QString());
  if (rows.isEmpty()) return {reply, {0}};
  for (int i = 0; i < rows[0].size(); ++i) reply[i] = PlatformText(rows[0][i]);
  // The range test keeps a stored slot number from overwriting the 16 columns above or indexing
  // past the end of the reply.
  for (const ModelRow& f : model.Rows(
           QStringLiteral("SELECT slot, value FROM publication_fields WHERE publication = ?"),
           {s.value(0).toLongLong()}))
    if (f[0].toInt() > kFirstTagSlot && f[0].toInt() <= kLastTagSlot)
      reply[f[0].toInt()] = f[1].toString();
  return {reply, {0}};
}

// The save's record (slots 2..30) into the publication's row and fields.
bool WritePublication(DemoModel& model, qint64 pub, const QStringList& s) {
  // An empty hour or minute converts to 0, so leaving the field blank stores 0 and does not keep
  // the old value. The range is not tested here; both callers run HoursValid first.
  const int hour0 = s.value(5).toInt(), hour1 = s.value(6).toInt();
  const int minute0 = s.value(7).toInt(), minute1 = s.value(8).toInt();
  // The values are bound by position, so they must follow the order of the placeholders in the
  // UPDATE below: name, description, hours, minutes, seven days, disabled.
  QVariantList values{s.value(2).trimmed(), Text(s.value(16)), hour0, hour1, minute0, minute1};
  // The days come from request slots 9 (Monday) to 15 (Sunday).
  for (int d = 0; d < 7; ++d) values << OnOff(s.value(9 + d)).toInt();
  values << OnOff(s.value(17)).toInt();
  QString sql = QStringLiteral(
      "UPDATE publications SET name = ?, description = ?, start_hour = ?, stop_hour = ?, "
      "start_minute = ?, stop_minute = ?, mon = ?, tue = ?, wed = ?, thu = ?, fri = ?, sat = ?, "
      "sun = ?, disabled = ?");
  // Dates the editor shows as it received them; a text that is no day keeps the stored one.
  for (const auto& [slot, column] : {std::pair{3, "start_day"}, std::pair{4, "stop_day"}}) {
    // The column and its value are added together or not at all, which keeps placeholders and
    // values in step.
    const QString day = IsoDate(s.value(slot));
    if (day.isEmpty()) continue;
    sql += QStringLiteral(", %1 = ?").arg(QLatin1String(column));
    values << day;
  }
  // The id goes last because its placeholder stands in the WHERE clause. With both dates given
  // there are 14 + 2 + 1 = 17 values, with none 15.
  values << pub;
  if (!model.Exec(sql + QStringLiteral(" WHERE id = ?"), values)) return false;
  // All 13 tag slots are written on every save, including those the request leaves empty, so a tag
  // cleared in the editor does not keep its former text.
  for (int slot = kFirstTagSlot + 1; slot <= kLastTagSlot; ++slot)
    model.Exec(
        QStringLiteral("INSERT OR REPLACE INTO publication_fields (publication, slot, value) "
                       "VALUES (?, ?, ?)"),
        {pub, slot, Text(s.value(slot + kSaveShift))});
  return true;
}

// Each of the four fields is tested by itself, and an empty one passes because WritePublication
// turns it into 0.
bool HoursValid(const QStringList& s) {
  const auto in = [&](int slot, int top) {
    // The flag is needed because toInt() gives 0 both for "0" and for text that is no number; only
    // the first may pass.
    bool ok = false;
    const int v = s.value(slot).toInt(&ok);
    return s.value(slot).isEmpty() || (ok && v >= 0 && v <= top);
  };
  // Slots 5 and 6 are the hours, 0 to 23, and slots 7 and 8 the minutes, 0 to 59.
  return in(5, 23) && in(6, 23) && in(7, 59) && in(8, 59);
}

// Request: 0 account, 1 its name, 2..30 the record. Reply: OK, text, the new id.
ModelAnswer NewPublication(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                          16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
  if (!KnownAccount(model, s.value(0))) return {Refused(QStringLiteral("Unknown account.")), keys};
  // A new publication has no stored dates to fall back on, so both must be readable here, unlike
  // in an update.
  if (s.value(2).trimmed().isEmpty() || IsoDate(s.value(3)).isEmpty() ||
      IsoDate(s.value(4)).isEmpty())
    return {Refused(QStringLiteral("Field value missing...")), keys};
  // ISO dates sort as text in calendar order: "2024-03-15" comes before "2035-03-13". Equal dates
  // pass, so a publication may last a single day.
  if (IsoDate(s.value(4)) < IsoDate(s.value(3)) || !HoursValid(s))
    return {Refused(QStringLiteral("The dates or hours are not valid.")), keys};
  // This insert sets only the owner, name, dates and creation time. The hours, days, description
  // and tags follow from WritePublication, which needs an existing row to update.
  model.Exec(
      QStringLiteral("INSERT INTO publications (account, name, start_day, stop_day, created) "
                     "VALUES (?, ?, ?, ?, ?)"),
      {s.value(0).toLongLong(), s.value(2).trimmed(), IsoDate(s.value(3)), IsoDate(s.value(4)),
       model.Now()});
  // The id has to be read before WritePublication runs, because its own inserts into the fields
  // table would change the last id.
  const qint64 pub = model.LastId();
  WritePublication(model, pub, s);
  return {{QStringLiteral("OK"), QStringLiteral("Created"), QString::number(pub)}, keys};
}

// Request: 0 account, 1 the publication, 2..30 the record.
ModelAnswer UpdatePublication(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                          16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
  // WritePublication updates by id alone, so this is the step that ties the publication to the
  // account.
  if (!OwnPublication(model, s.value(1), s.value(0)))
    return {Refused(QStringLiteral("This publication is not one of yours.")), keys};
  // Only the name is required. A date that cannot be read is no error, since WritePublication then
  // leaves the stored one as it is.
  if (s.value(2).trimmed().isEmpty())
    return {Refused(QStringLiteral("Field value missing...")), keys};
  if (!HoursValid(s)) return {Refused(QStringLiteral("The hours are not valid.")), keys};
  WritePublication(model, s.value(1).toLongLong(), s);
  return {{QStringLiteral("OK"), QStringLiteral("Publication saved.")}, keys};
}

// Request: 0 the publication, 1 user, 2 account, 3 the products album. Kept
// as the account's activity for the publication.
ModelAnswer PublishActivity(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3};
  if (!OwnPublication(model, s.value(0), s.value(2)))
    return {Refused(QStringLiteral("This publication is not one of yours.")), keys};
  // Publishing only adds a row to the activity table; the publication and its lines stay as they
  // were.
  model.Exec(QStringLiteral("INSERT INTO publish_activity (publication, user, account, album, at) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {s.value(0).toLongLong(), s.value(1).toLongLong(), s.value(2).toLongLong(),
              s.value(3).toLongLong(), model.Now()});
  return {{QStringLiteral("OK"), QString()}, keys};
}

// "6,500.0 XAF"
QString PriceText(double price, const QString& currency) {
  // The fixed English locale keeps the comma grouping and decimal point the same on every machine.
  // One decimal is kept, so 1234.56 becomes "1,234.6".
  return QLocale(QLocale::English).toString(price, 'f', 1) + QLatin1Char(' ') + currency;
}

// Request: 0 the publication, 10 the page (-1: the first). Reply: rows, pages,
// then the line columns 2..15.
ModelAnswer PublicationLines(DemoModel& model, const QStringList& s) {
  // The 14 selected columns are the reply's columns in order, and the two empty texts hold the
  // places of columns with nothing to send. A line's own unit wins over the product's when it is
  // not null.
  const ModelRows all = model.Rows(
      QStringLiteral("SELECT i.id, i.publication, i.product, p.name, i.price, "
                     "COALESCE(i.unit, p.unit), p.currency, '', i.quantity, i.stock_kept, "
                     "i.renew_daily, p.picture, '', i.position FROM publication_items i "
                     "JOIN products p ON p.id = i.product WHERE i.publication = ? AND i.status = 1 "
                     "ORDER BY i.position, i.id"),
      {s.value(0).toLongLong()});
  // Both -1 and text that is no number end up as page 1.
  const int page = std::max(1, s.value(10).toInt());
  ModelRows rows = PageOf(all, page, kLinesPageSize);
  // The currency column is replaced by the full price text, built from the raw price in column 4,
  // which is itself still sent. A price of 6500 with "XAF" gives "6,500.0 XAF".
  for (ModelRow& r : rows) r[6] = PriceText(r[4].toDouble(), r[6].toString());
  // An empty publication answers with the two counts alone and no columns.
  if (all.isEmpty()) return {{QStringLiteral("0"), QStringLiteral("0")}, {0, 10}};
  return {QStringList{QString::number(rows.size()),
                      QString::number(PageCount(all.size(), kLinesPageSize))} +
              ListColumns(rows, 14),
          {0, 10}};
}

// "15/3/2024 - 13/3/2035, 6:00 - 18:30"
QString Validity(const ModelRow& r, int at) {
  // Hours are written without padding and minutes with two digits, so 6 and 0 give "6:00".
  const auto time = [](const QVariant& h, const QVariant& m) {
    return QStringLiteral("%1:%2").arg(h.toInt()).arg(m.toInt(), 2, 10, QLatin1Char('0'));
  };
  // The row holds both hours before both minutes, so each time pairs columns two apart. With `at`
  // 5, the opening time is columns 7 and 9 and the closing time 8 and 10.
  return PlatformText(r[at]) + QStringLiteral(" - ") + PlatformText(r[at + 1]) +
         QStringLiteral(", ") + time(r[at + 2], r[at + 4]) + QStringLiteral(" - ") +
         time(r[at + 3], r[at + 5]);
}

// Request: 0 account, 1 search, 2 market day, 4 product, 5 family, 6 category,
// 7 publication, 10 page, 11 show disabled. Reply: rows, pages, columns 2..30.
ModelAnswer PublishedProducts(DemoModel& model, const QStringList& s) {
  // The copy into reply columns below addresses this list by number (0 to 27), so a column added
  // in the middle shifts the ones after it. The WHERE clause is already open, which lets each
  // filter simply append " AND ...".
  QString sql = QStringLiteral(
      "SELECT i.id, i.publication, i.product, b.name, a.name, b.start_day, b.stop_day, "
      "b.start_hour, b.stop_hour, b.start_minute, b.stop_minute, b.mon, b.tue, b.wed, b.thu, "
      "b.fri, b.sat, b.sun, p.name, i.price, COALESCE(i.unit, p.unit), p.currency, b.account, "
      "i.stock_kept, i.quantity, i.renew_daily, b.disabled, i.disabled FROM publication_items i "
      "JOIN publications b ON b.id = i.publication JOIN products p ON p.id = i.product "
      "JOIN accounts a ON a.id = b.account WHERE b.account = ? AND i.status = 1 AND b.status = 1");
  // Each filter must append its values in the same order as its placeholders, because they are
  // bound by position.
  QVariantList values{s.value(0).toLongLong()};
  if (!s.value(1).trimmed().isEmpty()) {
    sql += QStringLiteral(
        " AND (instr(lower(p.name), lower(?)) > 0 OR instr(lower(b.name), lower(?)) > 0)");
    // The term is bound twice, once for the product's name and once for the publication's. instr()
    // looks for plain text, so % and _ are ordinary characters here.
    values << s.value(1).trimmed() << s.value(1).trimmed();
  }
  const QString day = IsoDate(s.value(2));
  if (!day.isEmpty()) {
    // Qt counts Monday as 1 and Sunday as 7: 2024-03-15 is a Friday, so 5 - 1 picks "fri". An
    // invalid date would give 0 and the index -1, which is why an empty day skips this block.
    const int weekday = QDate::fromString(day, Qt::ISODate).dayOfWeek();
    sql += QStringLiteral(" AND b.start_day <= ? AND b.stop_day >= ? AND b.%1 = 1")
               .arg(kDays[weekday - 1]);
    // The day is bound once for each end of the period, and both ends are inclusive.
    values << day << day;
  }
  // An empty slot or "*" means no filter. The column name comes from the literals below and goes
  // into the SQL text, while the client's value is bound.
  const auto exact = [&](int slot, const char* column) {
    const QString v = s.value(slot).trimmed();
    if (v.isEmpty() || v == QLatin1String("*")) return;
    sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
    values << v;
  };
  exact(4, "i.product");
  exact(5, "p.family");
  exact(6, "p.category");
  exact(7, "i.publication");
  if (s.value(11) != QLatin1String("1"))
    sql += QStringLiteral(" AND b.disabled = 0 AND i.disabled = 0");
  // The line id settles equal positions, so the order is fixed and a line does not drift between
  // pages.
  const ModelRows all =
      model.Rows(sql + QStringLiteral(" ORDER BY b.id, i.position, i.id"), values);
  // Paging happens after the whole result is read, because the page count needs the total number
  // of matches.
  const ModelRows page = PageOf(all, std::max(1, s.value(10).toInt()), kPublishedPageSize);
  ModelRows rows;
  for (const ModelRow& r : page) {
    // The reply has 29 columns, one more than the query, and in a different order. Columns 13, 18,
    // 21, 22, 27 and 28 are not assigned and stay null, which keeps the later ones in their
    // places.
    ModelRow o(29);
    o[0] = r[0], o[1] = r[1], o[2] = r[2], o[3] = r[3], o[4] = r[4];
    o[5] = Validity(r, 5);
    // The day flags move from query columns 11 to 17 into reply columns 6 to 12.
    for (int d = 0; d < 7; ++d) o[6 + d] = r[11 + d];
    o[14] = r[18], o[15] = r[19], o[16] = r[20], o[17] = r[21], o[19] = r[22];
    o[20] = r[23], o[23] = r[24], o[24] = r[25], o[25] = r[26], o[26] = r[27];
    rows << o;
  }
  return {QStringList{QString::number(rows.size()),
                      QString::number(PageCount(all.size(), kPublishedPageSize))} +
              ListColumns(rows, 29),
          {0, 1, 2, 4, 5, 6, 7, 10, 11}};
}

// Accepts one to nine digits after trimming, so the largest value, 999999999, still fits an int. "
// 12 " gives 12, while "-5" and "1.5" fail and leave `value` untouched.
bool Whole(const QString& text, int& value) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
  if (!digits.match(text.trimmed()).hasMatch()) return false;
  value = text.trimmed().toInt();
  return true;
}

// Request: 0 account, 1 publication, 2 product, 3 quantity (empty: no stock
// kept), 4 account name, 5 renew daily, 6 line (0), 7 price, 8 hide the price.
ModelAnswer InsertLine(DemoModel& model, const QStringList& s) {
  // Slots 4 and 6 are missing from the list because nothing below reads them.
  const QVector<int> keys{0, 1, 2, 3, 5, 7, 8};
  if (!OwnPublication(model, s.value(1), s.value(0)))
    return {Refused(QStringLiteral("This publication is not one of yours.")), keys};
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM products WHERE id = ? AND account = ? AND "
                                 "status = 1"),
                  {s.value(2).toLongLong(), s.value(0).toLongLong()}) == 0)
    return {Refused(QStringLiteral("This product is not one of yours.")), keys};
  // Only kept lines count as duplicates, so a product removed from the publication can be added
  // again as a new line.
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM publication_items WHERE publication = ? AND "
                                 "product = ? AND status = 1"),
                  {s.value(1).toLongLong(), s.value(2).toLongLong()}) > 0)
    return {Refused(QStringLiteral("This product is already in the publication.")), keys};
  int quantity = 0;
  // An empty quantity and "0" both store 0, but only the second sets stock_kept: it is a line
  // whose stock is counted and stands at zero.
  const bool kept = !s.value(3).trimmed().isEmpty();
  if (kept && !Whole(s.value(3), quantity))
    return {Refused(QStringLiteral("The quantity must be a whole number.")), keys};
  double price = 0;
  // Without a typed price the line copies the product's current one. It is a copy, so a later
  // change to the product's price does not reach the line.
  if (s.value(7).trimmed().isEmpty())
    price = model
                .Value(QStringLiteral("SELECT price FROM products WHERE id = ?"),
                       {s.value(2).toLongLong()})
                .toDouble();
  else if (!ReadPrice(s.value(7), price))
    return {Refused(QStringLiteral("The price must be above 0.")), keys};
  // Removed lines are counted too, so the new line lands after every position used so far: with 1,
  // 2 and a removed 5 it gets 6, and the first line gets 1.
  const qint64 position =
      model
          .Value(QStringLiteral("SELECT COALESCE(MAX(position), 0) + 1 FROM publication_items "
                                "WHERE publication = ?"),
                 {s.value(1).toLongLong()})
          .toLongLong();
  model.Exec(QStringLiteral("INSERT INTO publication_items (publication, product, price, quantity, "
                            "stock_kept, renew_daily, hide_cost, position, created) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {s.value(1).toLongLong(), s.value(2).toLongLong(), price, quantity, kept ? 1 : 0,
              OnOff(s.value(5)).toInt(), OnOff(s.value(8)).toInt(), position, model.Now()});
  return {{QStringLiteral("OK"), QStringLiteral("The product was added to the publication."),
           QString::number(model.LastId())},
          keys};
}

// Request: 0 the line, 1 quantity (empty for a line without stock), 2 price,
// 3 order, 4 renew daily.
ModelAnswer SaveLine(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3, 4};
  if (model.Count(
          QStringLiteral("SELECT COUNT(*) FROM publication_items WHERE id = ? AND status = 1"),
          {s.value(0).toLongLong()}) == 0)
    return {Refused(QStringLiteral("This line is not in one of your publications.")), keys};
  // Here an empty price has no fallback to the product's, as it does when a line is inserted.
  double price = 0;
  if (!ReadPrice(s.value(2), price))
    return {Refused(QStringLiteral("The price must be above 0.")), keys};
  // Quantity and order are both parsed before the first UPDATE, so a bad order cannot leave a line
  // with only its price changed.
  int quantity = 0, order = 0;
  if (!s.value(1).trimmed().isEmpty() && !Whole(s.value(1), quantity))
    return {Refused(QStringLiteral("The quantity must be a whole number.")), keys};
  if (!s.value(3).trimmed().isEmpty() && !Whole(s.value(3), order))
    return {Refused(QStringLiteral("The order must be a whole number.")), keys};
  model.Exec(QStringLiteral("UPDATE publication_items SET price = ?, renew_daily = ? WHERE id = ?"),
             {price, OnOff(s.value(4)).toInt(), s.value(0).toLongLong()});
  // An empty quantity keeps the stored one. For a line without stock the condition in the SQL
  // matches no row, so a quantity sent anyway is ignored and the reply is still OK.
  if (!s.value(1).trimmed().isEmpty())
    model.Exec(
        QStringLiteral("UPDATE publication_items SET quantity = ? WHERE id = ? AND stock_kept = 1"),
        {quantity, s.value(0).toLongLong()});
  // The other lines are not renumbered. Two lines may then share a position, and the lists order
  // them by id.
  if (!s.value(3).trimmed().isEmpty())
    model.Exec(QStringLiteral("UPDATE publication_items SET position = ? WHERE id = ?"),
               {order, s.value(0).toLongLong()});
  return {{QStringLiteral("OK"), QStringLiteral("The line was saved.")}, keys};
}

// Request: 0 target publication, 1 source, 2 account name, 3 account. The
// source's products the target lacks are added with their price and stock.
ModelAnswer CopyLines(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 3};
  if (!OwnPublication(model, s.value(0), s.value(3)) ||
      !OwnPublication(model, s.value(1), s.value(3)))
    return {Refused(QStringLiteral("Both publications must be yours.")), keys};
  // The ids are compared as numbers, so "7" and "07" count as the same publication.
  if (s.value(0).toLongLong() == s.value(1).toLongLong())
    return {Refused(QStringLiteral("Choose another publication to copy from.")), keys};
  // The count before the copy is subtracted from the count after it to report how many lines were
  // added.
  const qint64 before = model.Count(
      QStringLiteral("SELECT COUNT(*) FROM publication_items WHERE publication = ? AND status = 1"),
      {s.value(0).toLongLong()});
  // The values are the target, the time, the source and the target again. With products 4 and 5 in
  // the target and 5, 6 and 7 in the source, 6 and 7 are added and the reply says 2. Positions are
  // copied unchanged and may coincide with the target's.
  model.Exec(
      QStringLiteral(
          "INSERT INTO publication_items (publication, product, price, unit, quantity, "
          "stock_kept, renew_daily, hide_cost, position, disabled, created) "
          "SELECT ?, product, price, unit, quantity, stock_kept, renew_daily, hide_cost, "
          "position, disabled, ? FROM publication_items WHERE publication = ? AND status = 1 "
          "AND product NOT IN (SELECT product FROM publication_items WHERE publication = ? "
          "AND status = 1) ORDER BY position, id"),
      {s.value(0).toLongLong(), model.Now(), s.value(1).toLongLong(), s.value(0).toLongLong()});
  const qint64 copied =
      model.Count(QStringLiteral("SELECT COUNT(*) FROM publication_items WHERE publication = ? AND "
                                 "status = 1"),
                  {s.value(0).toLongLong()}) -
      before;
  return {{QStringLiteral("OK"), QStringLiteral("%1 products were copied.").arg(copied)}, keys};
}

// The line's publication when it is one of `account`'s.
bool OwnLine(DemoModel& model, qint64 line, const QString& account) {
  // The account is checked through the publication the line belongs to.
  return model.Count(
             QStringLiteral("SELECT COUNT(*) FROM publication_items i JOIN publications b ON "
                            "b.id = i.publication WHERE i.id = ? AND b.account = ? AND "
                            "i.status = 1"),
             {line, account.toLongLong()}) > 0;
}

// Request: 0 the line, 1 account.
ModelAnswer DeleteLine(DemoModel& model, const QStringList& s) {
  if (!OwnLine(model, s.value(0).toLongLong(), s.value(1)))
    return {Refused(QStringLiteral("This product is not in one of your publications.")), {0, 1}};
  // The row stays in the table with status 0, and the lists and checks here then pass over it.
  model.Exec(QStringLiteral("UPDATE publication_items SET status = 0 WHERE id = ?"),
             {s.value(0).toLongLong()});
  return {{QStringLiteral("OK"), QStringLiteral("The product was removed from the publication.")},
          {0, 1}};
}

// Request: 0 the lines "a`b`", 1 account, 2 their count.
ModelAnswer DeleteLines(DemoModel& model, const QStringList& s) {
  // Empty parts are dropped, so the closing separator in "12`15`" adds no third id. The count in
  // slot 2 is not compared with the list.
  QStringList ids = s.value(0).split(QLatin1Char('`'), Qt::SkipEmptyParts);
  if (ids.isEmpty()) return {Refused(QStringLiteral("No product chosen.")), {0, 1, 2}};
  // Every line is checked before any is removed, so a single foreign id refuses the whole request.
  for (const QString& id : ids)
    if (!OwnLine(model, id.toLongLong(), s.value(1)))
      return {Refused(QStringLiteral("A product is not in one of your publications.")), {0, 1, 2}};
  for (const QString& id : ids)
    model.Exec(QStringLiteral("UPDATE publication_items SET status = 0 WHERE id = ?"),
               {id.toLongLong()});
  return {{QStringLiteral("OK"), QStringLiteral("The products were removed from the publication.")},
          {0, 1, 2}};
}

// Request: 0 the publication, 1 its name, 2 account.
ModelAnswer DeletePublication(DemoModel& model, const QStringList& s) {
  if (!OwnPublication(model, s.value(0), s.value(2)))
    return {Refused(QStringLiteral("This publication is not one of yours.")), {0, 2}};
  model.Exec(QStringLiteral("UPDATE publications SET status = 0 WHERE id = ?"),
             {s.value(0).toLongLong()});
  // The lines are removed along with their publication because OwnLine, SaveLine and SwitchStatus
  // test only the line's own status and would still accept them.
  model.Exec(QStringLiteral("UPDATE publication_items SET status = 0 WHERE publication = ?"),
             {s.value(0).toLongLong()});
  return {{QStringLiteral("OK"), QStringLiteral("The publication was removed.")}, {0, 2}};
}

// Request: 0 the line (0: the whole publication), 1 "1" disable / "0"
// enable, 2 the publication (0: one line). Reply: the status now in force.
ModelAnswer SwitchStatus(DemoModel& model, const QStringList& s) {
  const int disabled = OnOff(s.value(1)).toInt();
  const qint64 line = s.value(0).toLongLong(), pub = s.value(2).toLongLong();
  // A publication id takes precedence when both ids are sent. The table name cannot be a bound
  // value, so it is put into the SQL from one of these two literals.
  const QString table =
      pub > 0 ? QStringLiteral("publications") : QStringLiteral("publication_items");
  const qint64 id = pub > 0 ? pub : line;
  // When no kept row has the id, nothing is written and the reply is the opposite of what was
  // asked: a request to disable (1) answers "0".
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = ? AND status = 1").arg(table),
                  {id}) == 0)
    return {{QString::number(1 - disabled)}, {0, 1, 2}};
  // Disabling a publication leaves its lines' own flags alone, so a line disabled separately is
  // still disabled once the publication is enabled again.
  model.Exec(QStringLiteral("UPDATE %1 SET disabled = ? WHERE id = ?").arg(table), {disabled, id});
  return {{QString::number(disabled)}, {0, 1, 2}};
}

// Request: 0 account. Reply: rows, ids, names, "".
ModelAnswer AccountPublications(DemoModel& model, const QStringList& s) {
  // Disabled publications are listed too, since only the status is tested.
  const ModelRows rows = model.Rows(
      QStringLiteral(
          "SELECT id, name FROM publications WHERE account = ? AND status = 1 ORDER BY id"),
      {s.value(0).toLongLong()});
  return {QStringList{QString::number(rows.size())} + ListColumns(rows, 2) + QStringList{QString()},
          {0}};
}

// Request: 0 account, 1 search. Reply: rows, "product - publication" names, lines, "".
ModelAnswer PublishedPicker(DemoModel& model, const QStringList& s) {
  // The shown name joins the two parts with " - ", but the search runs over them joined by a
  // single space: for "Rice" in "Market", "rice market" matches and "rice - market" does not.
  // Disabled lines are included.
  const ModelRows rows = model.Rows(
      QStringLiteral(
          "SELECT p.name || ' - ' || b.name, i.id FROM publication_items i JOIN "
          "publications b ON b.id = i.publication JOIN products p ON p.id = i.product "
          "WHERE b.account = ? AND i.status = 1 AND b.status = 1 AND "
          "instr(lower(p.name || ' ' || b.name), lower(?)) > 0 ORDER BY b.id, i.position, i.id"),
      {s.value(0).toLongLong(), s.value(1).trimmed()});
  return {QStringList{QString::number(rows.size())} + ListColumns(rows, 2) + QStringList{QString()},
          {0, 1}};
}

}  // namespace

void RegisterPublicationCommands(ModelCommands& commands) {
  // The slot lists passed here repeat the ones the handlers return with their answers, so a change
  // to one belongs in both places.
  const auto add = [&](const char* name, ModelQuery query, QVector<int> keys) {
    commands.insert(QLatin1String(name), {std::move(query), std::move(keys)});
  };
  // Creating and updating share this list of slots 0 to 30, as both take the whole record after
  // two leading slots.
  QVector<int> record;
  for (int i = 0; i <= 30; ++i) record << i;
  add("ACCOUNT_PRODUCT_PUBLICATION_INFOS", PublicationInfos, {0});
  add("ACCOUNT_NEW_PRODUCT_PUBLICATION", NewPublication, record);
  add("ACCOUNT_UPDATE_PRODUCT_PUBLISH", UpdatePublication, record);
  add("ZR_PROD_PUBLISH_ACTIVITY", PublishActivity, {0, 1, 2, 3});
  add("ACCOUNT_PUB_PRODUCTS_LIST", PublicationLines, {0, 10});
  add("ACCOUNT_PUBLISHED_PRODUCTS", PublishedProducts, {0, 1, 2, 4, 5, 6, 7, 10, 11});
  add("ACCOUNT_INSERT_PRODUCT_PUBLICATION", InsertLine, {0, 1, 2, 3, 5, 7, 8});
  add("ACCOUNT_UPDATE_PRODUCT_PUBLICATION_LINE", SaveLine, {0, 1, 2, 3, 4});
  add("COPY_PUB_PRODUCTS", CopyLines, {0, 1, 3});
  add("ACCOUNT_DELETE_PUB_PRODUCT", DeleteLine, {0, 1});
  add("ACCOUNT_DELETE_PUB_PRODUCT_MULTI", DeleteLines, {0, 1, 2});
  add("ACCOUNT_DELETE_PUB", DeletePublication, {0, 2});
  add("UPDATE_PUB_PRODUCT_STATUS", SwitchStatus, {0, 1, 2});
  add("ACCOUNT_PRODUCTS_PUBLISHES_LIST", AccountPublications, {0});
  add("ACCOUNT_PRODUCTS_PUBLISHED", PublishedPicker, {0, 1});
}

}  // namespace zr::sim

// Purchases and sales (one row, the buyer's and the seller's view), the
// seller's new-sales alerts, deliveries and the deliverers' prices by weight.
#include <QDate>
#include <QLocale>
#include <cmath>

#include "tools/platform-sim/model/MarketRows.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

using namespace market;

// PageOf and PageCount must be given the same size for a list, or the pager's number stops
// matching the rows shown. Seven purchases at 3 a page make (7 + 2) / 3 = 3 pages, the last
// holding one row.
constexpr int kMoneyPageSize = 3;
constexpr int kAlertsPageSize = 5;
constexpr int kWeightPageSize = 10;

// The columns both views share, then the other party's name: product, quantity,
// amount, currency, market day, other party, unit, publication, the answers,
// time, information, then the purchase's id, item, product, serials, payment
// ids, buyer's phone.
QString OrderColumns(const QString& otherParty) {
  // The text ends at WHERE, so the caller has to append a condition before any " AND ..." filter.
  // otherParty is pasted in as SQL, so pass only an expression written in the code, never a
  // request value. The deliverer is left-joined and the buyer's user is read by a subquery, so a
  // sale lacking either still comes back, with NULL in that column.
  return QStringLiteral(
             "SELECT p.name, o.quantity, o.amount, p.currency, o.market_day, %1, %2, pb.name, "
             "o.answer1, o.answer2, o.at, o.information, o.id, i.id, p.id, o.serials, o.payment, "
             "o.buyer_phone, o.payment_ext, o.buyer_user, o.seen, b.id, "
             "(SELECT u.name FROM users u WHERE u.id = o.buyer_user) "
             "FROM purchases o JOIN publication_items i ON i.id = o.item "
             "JOIN publications pb ON pb.id = i.publication JOIN products p ON p.id = i.product "
             "JOIN accounts s ON s.id = pb.account JOIN accounts b ON b.id = o.buyer "
             "LEFT JOIN delivery_operators d ON d.id = o.deliverer WHERE ")
      .arg(otherParty, QLatin1String(kItemUnit));
}
// Each value is a position in the select list of OrderColumns, so the two must change together.
// SalesList also copies Name to Id (0 to 12) straight into reply slots 1 to 13, so a column added
// among those moves the reply's slots too; new ones belong at the end.
enum OrderColumn {
  Name,
  Quantity,
  Amount,
  Currency,
  MarketDay,
  Party,
  Unit,
  Publication,
  Answer1,
  Answer2,
  At,
  Information,
  Id,
  Item,
  Product,
  Serials,
  Payment,
  BuyerPhone,
  PaymentExt,
  BuyerUser,
  Seen,
  Buyer,
  BuyerUserName
};

// The columns a list's filters compare.
struct FilterColumns {
  // These names are pasted into the SQL text, while the values compared with them are bound. They
  // must therefore stay constants of the code.
  const char* currency;
  const char* at;
  const char* marketDay;
  const char* searched;  // the product and the other party
};
// The sale list filters inside its joins, so these use the table aliases of OrderColumns.
const FilterColumns kSaleFilters{"p.currency", "o.at", "o.market_day", "p.name || ' ' || b.name"};
// The purchase list filters the outside of a union, where only the output names of its first
// SELECT can be seen.
const FilterColumns kPurchaseFilters{"currency", "at", "market_day", "name || ' ' || party"};

// The filters the purchase and sale lists share: 1 currency, 2 and 3 the
// purchase days, 4 the search (product or the other party), 5 and 6 the
// market days (each a date identifier; none filters nothing).
void AddListFilters(QString& sql, QVariantList& values, const QStringList& s,
                    const FilterColumns& columns) {
  // The caller's SQL must already hold a WHERE condition, since what is added starts with AND.
  // Placeholders are positional: each value has to be appended in the same order as its "?".
  if (!s.value(1).trimmed().isEmpty()) {
    sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(columns.currency));
    values << s.value(1).trimmed();
  }
  // date() drops the time of day. A purchase at "2026-12-15 18:30:00" compares as "2026-12-15" and
  // so passes an upper bound of that day; compared whole, it would sort after the bound and be
  // lost.
  const QString at = QStringLiteral("date(%1)").arg(QLatin1String(columns.at));
  const QString marketDay = QLatin1String(columns.marketDay);
  // Each tuple is the slot of the first day, the slot of the last day and the column they bound.
  // Both ends are inclusive, and either may be given alone.
  for (const auto& [from, to, column] : {std::tuple{2, 3, at}, std::tuple{5, 6, marketDay}}) {
    if (const auto day = RequestIsoDay(s.value(from))) {
      sql += QStringLiteral(" AND %1 >= ?").arg(column);
      values << *day;
    }
    if (const auto day = RequestIsoDay(s.value(to))) {
      sql += QStringLiteral(" AND %1 <= ?").arg(column);
      values << *day;
    }
  }
  // One value is bound per word, so the condition is built for exactly that number of words. A
  // word may match in the product or in the other party, as both are searched as one joined text.
  const QStringList words = SearchWords(s.value(4));
  sql += WordsCondition(QLatin1String(columns.searched), int(words.size()));
  for (const QString& word : words) values << word;
}

// The id settles the order of sales made at the same moment. Without it, a row could change place
// between two requests and show on two pages or on none.
const QString kNewestFirst = QStringLiteral(" ORDER BY o.at DESC, o.id DESC");

// Works as ListColumn does, one "`" after each cell, but writes the number through PriceText
// instead of PlatformText. A value that is no number counts as 0, so the row keeps its cell.
QString Amounts(const ModelRows& rows, int column) {
  QString slot;
  for (const ModelRow& row : rows) slot += PriceText(row.value(column).toDouble()) + u'`';
  return slot;
}

// The buyer's purchases (slot 0 the buyer), 12 the page; the sponsorings
// it paid are among them when the model keeps sponsorings, and what it paid
// the platform. Those two are bought on no market day: theirs is none, and a
// market-day filter leaves them out.
ModelAnswer PurchasesList(DemoModel& model, const QStringList& s) {
  // The union takes its column names from this first SELECT, and the other arms are matched by
  // position alone. Each arm must list the same 17 columns in this order, ending with the buyer
  // and the id. The prefixes PC-, SP- and OP- keep codes distinct when rows of different tables
  // share an id.
  QString rows = QStringLiteral(
                     "SELECT p.name AS name, o.quantity AS quantity, o.amount AS amount, "
                     "p.currency AS currency, o.market_day AS market_day, s.name AS party, "
                     "%1 AS unit, pb.name AS publication, o.answer1 AS answer1, "
                     "o.answer2 AS answer2, o.at AS at, o.information AS information, "
                     "'PC-' || o.id AS code, i.id AS item, o.serials AS serials, o.buyer AS buyer, "
                     "o.id AS id FROM purchases o JOIN publication_items i ON i.id = o.item "
                     "JOIN publications pb ON pb.id = i.publication "
                     "JOIN products p ON p.id = i.product JOIN accounts s ON s.id = pb.account")
                     .arg(QLatin1String(kItemUnit));
  // SQLite refuses a whole statement that names a missing table, so the sponsorings arm is added
  // only once the table is known to exist.
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND "
                                 "name = 'sponsorings'")) > 0)
    rows += QStringLiteral(
        " UNION ALL SELECT 'Sponsoring', 1, sp.amount, sp.currency, NULL, "
        "COALESCE(a.name, ''), '', "
        // A product's picture sponsored: the publication that sells the product.
        "COALESCE((SELECT pb.name FROM products p JOIN publication_items i ON i.product = p.id "
        "JOIN publications pb ON pb.id = i.publication WHERE sp.target_kind = 'picture' AND "
        "p.picture = CAST(sp.target AS TEXT) ORDER BY i.id LIMIT 1), ''), "
        "'', '', sp.at, sp.said, 'SP-' || sp.id, '', '', sp.account, sp.id "
        "FROM sponsorings sp LEFT JOIN accounts a ON a.id = sp.item_account");
  // What the account paid the platform itself: activations and services.
  rows += QStringLiteral(
      " UNION ALL SELECT o.designation, 1, o.amount, o.currency, NULL, '', '', '', '', '', "
      "o.at, o.description, 'OP-' || o.id, '', '', o.account, o.id FROM money_operations o "
      "WHERE o.kind = 'purchase'");
  // Wrapping the union lets one buyer condition and one set of filters apply to the rows of each
  // arm alike.
  QString sql = QStringLiteral("SELECT * FROM (") + rows + QStringLiteral(") WHERE buyer = ?");
  QVariantList values{s.value(0).trimmed()};
  AddListFilters(sql, values, s, kPurchaseFilters);
  const ModelRows found = model.Rows(sql + QStringLiteral(" ORDER BY at DESC, id DESC"), values);
  // An empty or unreadable page slot reads as 0, which PageOf takes as page 1. A page past the end
  // gives no rows, and the page count stays right because it is taken from found.
  const ModelRows page = PageOf(found, s.value(12).toInt(), kMoneyPageSize);
  QStringList reply(20);
  reply[0] = QString::number(page.size());
  // Only the first 15 columns go out, to slots 1 to 15; buyer and id serve the condition and the
  // order. The 15 given here matters only when the page is empty, since otherwise the width comes
  // from the first row.
  const QStringList columns = ListColumns(page, 15);
  for (int column = 0; column < 15; ++column) reply[1 + column] = columns.value(column);
  // Replaces the plain amounts the loop has just put in slot 3, so it must come after it.
  reply[3] = Amounts(page, 2);
  // These slots carry no data but still need one empty cell per row, to stay in line with the
  // other columns: two rows give "``".
  for (int slot : {16, 17, 18}) reply[slot] = QString(page.size(), u'`');
  reply[19] = QString::number(PageCount(found.size(), kMoneyPageSize));
  return {reply, {0, 1, 2, 3, 4, 5, 6, 12}};
}

// The seller's sales (slot 0 the seller, or the deliverer of the sale), with
// the shared filters; 14 "1" the new ones only; the long form (32 slots) adds
// 15 the lines per page, 16 the publication, 17 the product.
ModelRows SalesRows(const DemoModel& model, const QStringList& s, bool longForm) {
  // The parentheses are needed because the filters are appended with AND, which binds tighter than
  // OR. Without them the filters would narrow the deliverer's sales only, and the seller's would
  // come back unfiltered. The account is bound twice, once for each side.
  QString sql =
      OrderColumns(QStringLiteral("b.name")) + QStringLiteral("(pb.account = ? OR d.account = ?)");
  QVariantList values{s.value(0).trimmed(), s.value(0).trimmed()};
  AddListFilters(sql, values, s, kSaleFilters);
  if (s.value(14).trimmed() == u"1") sql += QStringLiteral(" AND o.seen = 0");
  if (longForm)
    for (const auto& [slot, column] : {std::pair{16, "pb.id"}, std::pair{17, "p.id"}})
      if (!s.value(slot).trimmed().isEmpty()) {
        // The column comes from the pairs above and only the slot's value is bound, so the request
        // never reaches the SQL text.
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        values << s.value(slot).trimmed();
      }
  return model.Rows(sql + kNewestFirst, values);
}

ModelAnswer SalesList(DemoModel& model, const QStringList& s) {
  // The length of the request alone tells the two forms apart, and it decides the page size, the
  // extra filters and the layout of the reply.
  const bool longForm = s.size() > 22;
  // Slot 15 counts in the long form only; when it is empty, zero or negative the usual size
  // applies.
  const int size = longForm && s.value(15).toInt() > 0 ? s.value(15).toInt() : kMoneyPageSize;
  const ModelRows found = SalesRows(model, s, longForm);
  const ModelRows rows = PageOf(found, s.value(12).toInt(), size);
  QStringList reply(longForm ? 22 : 15);
  reply[0] = QString::number(rows.size());
  // Name is 0 and Id is 12, so this fills slots 1 to 13, each one past its column number. Slot 3
  // is then rewritten as prices.
  for (int column = Name; column <= Id; ++column) reply[1 + column] = ListColumn(rows, column);
  reply[3] = Amounts(rows, Amount);
  const QString pages = QString::number(PageCount(found.size(), size));
  if (!longForm) {
    // The page count sits in slot 14 here but in slot 19 of the long form, where slot 14 holds the
    // product ids.
    reply[14] = pages;
    return {reply, {0, 1, 2, 3, 4, 5, 6, 12, 14}};
  }
  reply[14] = ListColumn(rows, Product);
  reply[15] = ListColumn(rows, Serials);
  reply[16] = ListColumn(rows, Payment);
  reply[17] = ListColumn(rows, BuyerPhone);
  reply[18] = ListColumn(rows, PaymentExt);
  reply[19] = pages;
  reply[20] = reply[21] = QString(rows.size(), u'`');
  return {reply, {0, 1, 2, 3, 4, 5, 6, 12, 14, 15, 16, 17}};
}

// The seller's new sales: the sales list's new ones. The count (3 slots:
// 0 the seller, 2 "1") is that list's length; the list (7 slots) starts
// after the rows shown (slot 1), or after the sale of slot 2.
ModelAnswer SalesAlerts(DemoModel& model, const QStringList& s) {
  // A blank request of its own keeps the alert's slots from being read as filters: slot 2 is a
  // sale id here but a purchase day in the sales list. Both the count and the list start from
  // these same rows, so they agree.
  QStringList ask(22);
  ask[0] = s.value(0).trimmed();
  ask[14] = QStringLiteral("1");
  const ModelRows unseen = SalesRows(model, ask, false);
  // The count is taken before the offset and the page limit, so it covers the new sales as a whole
  // and not just the lines sent.
  if (s.size() <= 3) return {{QStringLiteral("OK"), QString::number(unseen.size())}, {0, 2}};
  // An empty slot reads as 0, which lets through any sale with a positive id.
  const qint64 after = s.value(2).toLongLong();
  ModelRows rows;
  for (const ModelRow& row : unseen)
    if (row.value(Id).toLongLong() > after) rows << row;
  // The offset applies to what is left after the id test, newest first. With 8 new sales and 5
  // already shown, the remaining 3 are sent; an offset past the end sends none. A negative one is
  // taken as 0.
  rows = rows.mid(std::max(0, s.value(1).toInt()), kAlertsPageSize);
  QStringList reply(15);
  reply[0] = QString::number(rows.size());
  reply[2] = ListColumn(rows, Product);
  // The alert's lines as the seller reads them: "13,000", the day "Sat".
  QString totals, days;
  for (const ModelRow& row : rows) {
    // Whole amounts lose their decimals and others get two: 13000 gives "13,000" and 12.5 gives
    // "12.50".
    totals +=
        QLocale(QLocale::English)
            .toString(
                row.value(Amount).toDouble(), 'f',
                row.value(Amount).toDouble() == std::floor(row.value(Amount).toDouble()) ? 0 : 2) +
        u'`';
    // The day is read from the stored ISO form, not from PlatformText's. A missing or unreadable
    // day leaves its cell empty but still closed by "`", so the later rows keep their place.
    const QDate day = QDate::fromString(row.value(MarketDay).toString(), Qt::ISODate);
    days += (day.isValid() ? QLocale(QLocale::English).toString(day, QStringLiteral("ddd"))
                           : QString()) +
            u'`';
  }
  reply[3] = totals;
  reply[5] = ListColumn(rows, BuyerUser);
  reply[6] = ListColumn(rows, BuyerUserName);
  reply[7] = ListColumn(rows, Party);
  reply[8] = ListColumn(rows, Buyer);
  reply[9] = ListColumn(rows, Quantity);
  reply[11] = ListColumn(rows, Name);
  reply[12] = ListColumn(rows, At);
  reply[13] = days;
  reply[14] = ListColumn(rows, Seen);
  for (int slot : {4, 10}) reply[slot] = QString(rows.size(), u'`');
  return {reply, {0, 1, 2}};
}

// One sale as its deliverer sees it (slot 0 the sale).
ModelAnswer DeliveryInfos(DemoModel& model, const QStringList& s) {
  // The recipient is the delivery name of the sale; NULLIF turns an empty one into NULL, so that
  // both cases fall back to the buyer's account name.
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT p.name, o.quantity, COALESCE(NULLIF(o.delivery_name, ''), b.name), "
                     "p.id, pb.account, s.name, o.buyer, "
                     "o.weight, o.delivery_country, o.delivery_city, o.delivery_phone, "
                     "o.delivery_address, pb.id, p.picture, o.delivered "
                     "FROM purchases o JOIN publication_items i ON i.id = o.item "
                     "JOIN publications pb ON pb.id = i.publication "
                     "JOIN products p ON p.id = i.product JOIN accounts s ON s.id = pb.account "
                     "JOIN accounts b ON b.id = o.buyer WHERE o.id = ?"),
      {s.value(0).trimmed()});
  if (rows.isEmpty()) return {Refused(QStringLiteral("Sale not found.")), {0}};
  const ModelRow& r = rows.first();
  QStringList reply(29);
  reply[0] = QStringLiteral("OK");
  // Each pair is a reply slot and the position of its column in the SELECT above, so {6, 2} puts
  // the recipient's name in slot 6. Inserting a column in the query means renumbering the pairs
  // after it. Slots without a pair stay empty, and 28, the highest, sets the reply's 29 slots.
  for (const auto& [slot, column] : std::initializer_list<std::pair<int, int>>{{1, 0},
                                                                               {2, 1},
                                                                               {6, 2},
                                                                               {13, 3},
                                                                               {14, 4},
                                                                               {15, 5},
                                                                               {16, 6},
                                                                               {17, 7},
                                                                               {19, 8},
                                                                               {20, 9},
                                                                               {22, 10},
                                                                               {23, 11},
                                                                               {25, 12},
                                                                               {27, 13},
                                                                               {28, 14}})
    reply[slot] = PlatformText(r.value(column));
  return {reply, {0}};
}

// The buyer's code (slot 1) for a sale (0), given by its seller or deliverer (2).
ModelAnswer DeliveryCode(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2};
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT o.delivery_code, o.delivered, pb.account, d.account "
                     "FROM purchases o JOIN publication_items i ON i.id = o.item "
                     "JOIN publications pb ON pb.id = i.publication "
                     "LEFT JOIN delivery_operators d ON d.id = o.deliverer WHERE o.id = ?"),
      {s.value(0).trimmed()});
  if (rows.isEmpty()) return {Refused(QStringLiteral("Sale not found.")), keys};
  const ModelRow& r = rows.first();
  const QString by = s.value(2).trimmed();
  if (by != r.value(2).toString() && by != r.value(3).toString())
    return {Refused(QStringLiteral("This sale is not yours to deliver.")), keys};
  // Tested before the code, so a second try on a delivered sale gets this answer whether its code
  // is right or wrong.
  if (r.value(1).toInt() == 1) return {Refused(QStringLiteral("Already delivered.")), keys};
  // A sale with no stored code is refused outright; otherwise a blank entry would equal it and
  // pass.
  if (r.value(0).toString().isEmpty() || s.value(1).trimmed() != r.value(0).toString())
    return {Refused(QStringLiteral("Wrong code")), keys};
  // Reached only when each check above has passed. From then on the sale answers "Already
  // delivered."
  model.Exec(QStringLiteral("UPDATE purchases SET delivered = 1 WHERE id = ?"),
             {s.value(0).trimmed()});
  return {{QStringLiteral("OK"), QStringLiteral("Delivered")}, keys};
}

// The deliverers working in a country (slot 2).
ModelAnswer DeliveryOperators(DemoModel& model, const QStringList& s) {
  // An empty country lists the deliverers of all countries, which is why the slot is bound twice:
  // once for that test, once for the comparison. The linked account's name is preferred, and the
  // deliverer's own name serves when there is no account.
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT d.id, d.currency, COALESCE(a.name, d.name) FROM delivery_operators d "
                     "LEFT JOIN accounts a ON a.id = d.account "
                     "WHERE ? = '' OR lower(d.country) = lower(?) ORDER BY d.id"),
      {s.value(2).trimmed(), s.value(2).trimmed()});
  // Slot 1 stays empty, so the ids, currencies and names land in slots 2 to 4. The 3 keeps those
  // slots present when no deliverer is found.
  return {QStringList{QString::number(rows.size()), QString()} + ListColumns(rows, 3), {2}};
}

// A deliverer's (slot 0) price bands, 10 the page.
ModelAnswer WeightPrices(DemoModel& model, const QStringList& s) {
  // Disabled bands are left out here, as they are in DeliveryCost, so the list shows only bands
  // that can price a parcel.
  const ModelRows found = model.Rows(
      QStringLiteral("SELECT id, weight_from, weight_to, cost, currency FROM delivery_prices "
                     "WHERE account = ? AND disabled = 0 ORDER BY weight_from, id"),
      {s.value(0).trimmed()});
  const ModelRows rows = PageOf(found, s.value(10).toInt(), kWeightPageSize);
  QStringList reply(25);
  reply[0] = QString::number(rows.size());
  reply[1] = ListColumn(rows, 0);
  reply[2] = Amounts(rows, 1);
  reply[3] = Amounts(rows, 2);
  reply[4] = Amounts(rows, 3);
  reply[5] = ListColumn(rows, 4);
  reply[24] = QString::number(PageCount(found.size(), kWeightPageSize));
  return {reply, {0, 10}};
}

// Takes a comma as the decimal mark: "2,5" is 2.5. There is no thousands mark, so "1,000" is 1 and
// "1,000.5", with two points after the change, is no number. Empty text gives nullopt, which lets
// callers tell it from a typed 0.
std::optional<double> TypedNumber(const QString& text) {
  QString typed = text.trimmed();
  bool ok = false;
  const double value = typed.replace(u',', u'.').toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

// A band (slot 0, 0 a new one) of a deliverer (1): 3 from, 4 to, 5 cost, 6
// currency (one the deliverers are paid in), 7 "1" disabled.
ModelAnswer SaveWeightPrice(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 3, 4, 5, 6, 7};
  const QString account = s.value(1).trimmed();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE id = ?"), {account}) == 0)
    return {Refused(QStringLiteral("Invalid Account: (Sender) does not exist. ")), keys};
  const auto from = TypedNumber(s.value(3));
  const auto to = TypedNumber(s.value(4));
  const auto cost = TypedNumber(s.value(5));
  // A band may start at 0 but must have a width: 0 to 5 is accepted, 5 to 5 is refused.
  if (!from || !to || *from < 0 || *to <= *from)
    return {Refused(QStringLiteral("Invalid weight range.")), keys};
  if (!cost || *cost <= 0) return {Refused(QStringLiteral("Invalid Amount")), keys};
  // Only the first three letters count, in capitals, so "eur" is stored as "EUR". DeliveryCost
  // cuts its currency the same way, and the two must stay alike for a saved band to be found.
  const QString currency = s.value(6).trimmed().left(3).toUpper();
  // One deliverer with this currency is enough, and it need not be the account that saves the
  // band.
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM delivery_operators WHERE currency = ?"),
                  {currency}) == 0)
    return {Refused(QStringLiteral("This currency is not served.")), keys};
  // Anything but "1" is stored as 0, so an empty slot leaves the band in use, or puts a disabled
  // one back in use.
  const QString disabled = s.value(7).trimmed() == u"1" ? QStringLiteral("1") : QStringLiteral("0");
  const QString band = s.value(0).trimmed();
  if (band.isEmpty() || band == u"0") {
    model.Exec(QStringLiteral("INSERT INTO delivery_prices (account, weight_from, weight_to, cost, "
                              "currency, disabled) VALUES (?, ?, ?, ?, ?, ?)"),
               {account, *from, *to, *cost, currency, disabled});
  } else if (model.Count(QStringLiteral("SELECT COUNT(*) FROM delivery_prices WHERE id = ? AND "
                                        "account = ?"),
                         {band, account}) == 0) {
    // A band of another account gets the same answer as one that does not exist. This test is what
    // allows the UPDATE below to select by id alone.
    return {Refused(QStringLiteral("Price not found.")), keys};
  } else {
    model.Exec(
        QStringLiteral("UPDATE delivery_prices SET weight_from = ?, weight_to = ?, cost = ?, "
                       "currency = ?, disabled = ? WHERE id = ?"),
        {*from, *to, *cost, currency, disabled, band});
  }
  return {{QStringLiteral("OK"), QStringLiteral("Saved.")}, keys};
}

// What a deliverer (slot 0) charges for a parcel of a weight (1, the whole
// parcel's, in whole kilograms) in a currency (3); 2 the quantity is in the
// weight already. A band holds both its bounds, as its deliverer reads "0 to
// 5 kg"; at a bound two bands share, the one starting there prices, as it did
// when the upper bound was left out.
ModelAnswer DeliveryCost(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 3};
  // COALESCE turns a deliverer's missing account into 0, so an invalid result is left to mean that
  // no such deliverer exists.
  const QVariant account = model.Value(
      QStringLiteral("SELECT COALESCE(account, 0) FROM delivery_operators WHERE id = ?"),
      {s.value(0).trimmed()});
  if (!account.isValid()) return {Refused(QStringLiteral("Unknown deliverer.")), keys};
  const QString currency = s.value(3).trimmed().left(3).toUpper();
  // Asked before the weight is looked at, so that a courier with no band at all in this currency
  // is told apart from one whose bands do not reach the weight.
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM delivery_prices WHERE account = ? AND "
                                 "currency = ? AND disabled = 0"),
                  {account, currency}) == 0)
    return {Refused(QStringLiteral("This courier does not serve your city.")), keys};
  const auto weight = TypedNumber(s.value(1));
  if (!weight || *weight < 0) return {Refused(QStringLiteral("Invalid weight.")), keys};
  // With bands 0 to 5 and 5 to 10, a weight of 5 matches both; the descending order puts the one
  // starting at 5 first, so it gives the price. The lower id wins between bands with the same
  // start. A weight in a gap, or above the last band, finds nothing.
  const QVariant cost = model.Value(
      QStringLiteral("SELECT cost FROM delivery_prices WHERE account = ? AND currency = ? AND "
                     "disabled = 0 AND weight_from <= ? AND ? <= weight_to ORDER BY weight_from "
                     "DESC, id LIMIT 1"),
      {account, currency, *weight, *weight});
  if (!cost.isValid()) return {Refused(QStringLiteral("No delivery price for this weight.")), keys};
  // The cost is the band's price for the parcel as a whole and is not multiplied by the weight.
  // Slot 2 is not read, as the weight already covers the quantity.
  return {{QStringLiteral("OK"), PriceText(cost.toDouble())}, keys};
}

}  // namespace

// The slots listed beside each handler repeat those the handler returns with its answers, so a
// slot that a handler starts to read has to be added in both places.
void RegisterSalesCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_PURCHASES_LIST"),
                  {PurchasesList, {0, 1, 2, 3, 4, 5, 6, 12}});
  // This is the long form's list; the short form answers with a smaller one, without 15, 16 and
  // 17.
  commands.insert(QStringLiteral("ACCOUNT_SALES_LIST"),
                  {SalesList, {0, 1, 2, 3, 4, 5, 6, 12, 14, 15, 16, 17}});
  // This one command serves both the count and the list of alerts; SalesAlerts tells them apart by
  // the number of slots.
  commands.insert(QStringLiteral("GET_ACCOUNT_SALES_ALERTS_COUNT"), {SalesAlerts, {0, 1, 2}});
  commands.insert(QStringLiteral("SALE_GET_DELIVERY_INFOS"), {DeliveryInfos, {0}});
  commands.insert(QStringLiteral("SALE_SUMIT_DELIVERY_CODE"), {DeliveryCode, {0, 1, 2}});
  commands.insert(QStringLiteral("ACCOUNT_LOAD_DELIVERIES_OPERATORS"), {DeliveryOperators, {2}});
  commands.insert(QStringLiteral("ACCOUNT_LOAD_DELIVERER_WEIGTH_PRICE"), {WeightPrices, {0, 10}});
  commands.insert(QStringLiteral("ACCOUNT_SAVE_DELIVERER_WEIGTH_PRICE"),
                  {SaveWeightPrice, {0, 1, 3, 4, 5, 6, 7}});
  commands.insert(QStringLiteral("PURCHASE_GET_DELIVERY_COST"), {DeliveryCost, {0, 1, 3}});
}

}  // namespace zr::sim

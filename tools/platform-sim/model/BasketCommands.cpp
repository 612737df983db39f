// The basket and the purchase: lines added, answered, removed, and bought
// from the item's stock; a purchase is the buyer's and the seller's at once.
#include "tools/platform-sim/model/MarketRows.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

using namespace market;

constexpr int kBasketWidth = 25;

QString NowIso(const DemoModel& model) {
  return model.Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The account's basket lines (slot 0), those whose product holds the search
// (slot 2). Columns 2..18: day, quantity, product, the two answers, picture,
// name, price, currency, unit, the product's two requests, added, item,
// publication, seller, line.
ModelRows BasketLines(const DemoModel& model, const QString& account, const QString& search) {
  const QStringList words = SearchWords(search);
  QVariantList values{account};
  for (const QString& word : words) values << word;
  return model.Rows(
      QStringLiteral("SELECT b.market_day, b.quantity, p.id, b.answer1, b.answer2, p.picture, "
                     "p.name, i.price, p.currency, %1, "
                     "(SELECT value FROM product_fields WHERE product = p.id AND slot = 13), "
                     "(SELECT value FROM product_fields WHERE product = p.id AND slot = 15), "
                     "b.added, i.id, pb.id, pb.account, b.id "
                     "FROM basket b JOIN publication_items i ON i.id = b.item "
                     "JOIN publications pb ON pb.id = i.publication "
                     "JOIN products p ON p.id = i.product WHERE b.account = ?")
              .arg(QLatin1String(kItemUnit)) +
          WordsCondition(QStringLiteral("p.name"), int(words.size())) +
          QStringLiteral(" ORDER BY b.added, b.id"),
      values);
}

ModelAnswer BasketList(DemoModel& model, const QStringList& s) {
  const ModelRows lines = BasketLines(model, s.value(0).trimmed(), s.value(2));
  QStringList reply(kBasketWidth);
  reply[0] = QString::number(lines.size());
  reply[1] = QStringLiteral("1");
  const QStringList columns = ListColumns(lines, 17);
  for (int column = 0; column < 17; ++column) reply[2 + column] = columns.value(column);
  QString prices;
  for (const ModelRow& row : lines) prices += PriceText(row.value(7).toDouble()) + u'`';
  reply[9] = prices;
  return {reply, {0, 2}};
}

// The basket's count is its list's.
ModelAnswer BasketCount(DemoModel& model, const QStringList& s) {
  return {{QStringLiteral("OK"),
           QString::number(BasketLines(model, s.value(0).trimmed(), QString()).size())},
          {0}};
}

// Slots 1 the account, 2 its user, 3 the market day, 5 the item. The same
// item for the same day again adds one to its line.
ModelAnswer BasketInsert(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{1, 2, 3, 5};
  const QString account = s.value(1).trimmed();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE id = ?"), {account}) == 0)
    return {Refused(QStringLiteral("Invalid Account: (Sender) does not exist. ")), keys};
  const QString item = s.value(5).trimmed();
  if (model.Count(QStringLiteral("SELECT COUNT(*)") + QLatin1String(kLiveItems) +
                      QStringLiteral(" AND i.id = ?"),
                  {item}) == 0)
    return {Refused(QStringLiteral("Product not found.")), keys};
  const QVariant day = RequestIsoDay(s.value(3)).value_or(QString());
  const QVariant line =
      model.Value(QStringLiteral("SELECT id FROM basket WHERE account = ? AND item = ? AND "
                                 "COALESCE(market_day, '') = ?"),
                  {account, item, day});
  const bool done =
      line.isValid()
          ? model.Exec(QStringLiteral("UPDATE basket SET quantity = quantity + 1 WHERE id = ?"),
                       {line})
          : model.Exec(QStringLiteral("INSERT INTO basket (account, user, item, market_day, "
                                      "quantity, added) VALUES (?, ?, ?, NULLIF(?, ''), 1, ?)"),
                       {account, s.value(2).trimmed(), item, day, NowIso(model)});
  if (!done) return {Refused(QStringLiteral("The basket could not be saved.")), keys};
  return {{QStringLiteral("OK"), QStringLiteral("Added.")}, keys};
}

// Slot 0 "*" empties the account's (slot 1) basket; else the line of slot 2
// goes. A line already gone (bought from the basket) is gone: the client
// removes what it bought.
ModelAnswer BasketRemove(DemoModel& model, const QStringList& s) {
  const QString account = s.value(1).trimmed();
  if (s.value(0).trimmed() == u"*")
    model.Exec(QStringLiteral("DELETE FROM basket WHERE account = ?"), {account});
  else
    model.Exec(QStringLiteral("DELETE FROM basket WHERE account = ? AND id = ?"),
               {account, s.value(2).trimmed()});
  return {{QStringLiteral("OK"), QStringLiteral("Removed.")}, {0, 1, 2}};
}

// Slots 1 the lines, 2 and 3 their answers, each a "," list in the same order.
ModelAnswer BasketSave(DemoModel& model, const QStringList& s) {
  const QStringList lines = s.value(1).split(u',', Qt::SkipEmptyParts);
  const QStringList first = s.value(2).split(u',');
  const QStringList second = s.value(3).split(u',');
  for (qsizetype at = 0; at < lines.size(); ++at)
    model.Exec(
        QStringLiteral(
            "UPDATE basket SET answer1 = COALESCE(?, ''), answer2 = COALESCE(?, '') WHERE id = ?"),
        {first.value(at), second.value(at), lines[at].trimmed()});
  return {{QStringLiteral("OK"), QStringLiteral("Your basket is saved.")}, {1, 2, 3}};
}

// A delivery cost as typed, either decimal separator.
double TypedCost(const QString& text) {
  QString typed = text.trimmed();
  return typed.replace(u',', u'.').toDouble();
}

// The buyer's balance in a currency when the model keeps balances; none when
// it keeps none (the purchase is then not held to one).
std::optional<double> Balance(const DemoModel& model, const QString& account,
                              const QString& currency) {
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND "
                                 "name = 'balances'")) == 0)
    return std::nullopt;
  const QVariant balance =
      model.Value(QStringLiteral("SELECT amount FROM balances WHERE account = ? AND currency = ?"),
                  {account, currency});
  return balance.isValid() ? std::optional<double>(balance.toDouble()) : std::nullopt;
}

// The financial operator a purchase is paid through (slot 8): none when the
// slot is empty or 0, else it must be one of the platform's.
std::optional<QVariant> PaidThrough(const DemoModel& model, const QString& slot) {
  const QString op = slot.trimmed();
  if (op.isEmpty() || op == u"0") return QVariant();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM financial_operators WHERE id = ?"), {op}) ==
      0)
    return std::nullopt;
  return QVariant(op.toLongLong());
}

// The delivery operator of the long form's slot 11 (its id or account); none
// for the short form or no deliverer.
QVariant DelivererOf(const DemoModel& model, const QStringList& s) {
  const QString deliverer = s.value(11).trimmed();
  if (s.size() <= 12 || deliverer.isEmpty() || deliverer == u"0") return {};
  return model.Value(QStringLiteral("SELECT id FROM delivery_operators WHERE id = ? OR "
                                    "account = ? ORDER BY id LIMIT 1"),
                     {deliverer, deliverer});
}

// What a purchase stores beside the request's own texts.
struct PurchaseRow {
  QString buyer;
  QVariant item;
  int quantity;
  double amount;
  QVariant day, deliverer;
  double deliveryCost;
  QVariant op;
};

bool RecordPurchase(DemoModel& model, const QStringList& s, const PurchaseRow& p) {
  return model.Exec(
      QStringLiteral(
          "INSERT INTO purchases (buyer, buyer_user, item, quantity, amount, market_day, "
          "answer1, answer2, information, deliverer, delivery_cost, delivery_phone, "
          "delivery_address, delivery_country, delivery_city, weight, delivery_code, seen, at, "
          "operator, delivery_name) "
          "VALUES (?, ?, ?, ?, ?, NULLIF(?, ''), COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, "
          "''), ?, ?, COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''), ?, '', "
          "0, ?, ?, COALESCE(?, ''))"),
      {p.buyer, s.value(7).trimmed(), p.item, p.quantity, p.amount, p.day, s.value(4), s.value(5),
       s.value(17), p.deliverer, p.deliveryCost, s.value(13), s.value(14), s.value(15), s.value(16),
       s.value(19).isEmpty() ? QStringLiteral("0") : s.value(19), NowIso(model), p.op,
       s.value(12).trimmed()});
}

// Slots 0 the buyer, 1 the item, 2 the quantity, 3 the market day, 4 and 5
// the answers, 7 the user; the long form adds the operator paid through (8)
// and the delivery (11 the deliverer, 12 to 17 for whom and where to, 18 its
// cost, 19 the weight). The item's stock, when it keeps one, must hold the
// quantity and loses it.
ModelAnswer ProductPurchase(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3, 4, 5, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  const auto quantity = PositiveCount(s.value(2));
  if (!quantity) return {Refused(QStringLiteral("Invalid quantity")), keys};
  const QString buyer = s.value(0).trimmed();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE id = ?"), {buyer}) == 0)
    return {Refused(QStringLiteral("Invalid Account: (Sender) does not exist. ")), keys};
  const auto op = PaidThrough(model, s.value(8));
  if (!op) return {Refused(QStringLiteral("Unknown operator.")), keys};
  const ModelRows items =
      model.Rows(QStringLiteral("SELECT i.id, i.price, p.currency, "
                                "i.stock_kept, i.quantity") +
                     QLatin1String(kLiveItems) + QStringLiteral(" AND i.id = ?"),
                 {s.value(1).trimmed()});
  if (items.isEmpty()) return {Refused(QStringLiteral("Product not found.")), keys};
  const ModelRow& item = items.first();
  const bool stockKept = item.value(3).toInt() == 1;
  const int stock = item.value(4).toInt();
  if (stockKept && stock == 0)
    return {Refused(QStringLiteral("This product is out of stock, contact the seller...")), keys};
  if (stockKept && *quantity > stock)
    return {Refused(QStringLiteral("Only %1 left in stock.").arg(stock)), keys};
  const double deliveryCost = s.size() > 12 ? TypedCost(s.value(18)) : 0;
  if (deliveryCost < 0) return {Refused(QStringLiteral("Invalid Amount")), keys};
  const double amount = item.value(1).toDouble() * *quantity + deliveryCost;
  const QString currency = item.value(2).toString();
  if (const auto balance = Balance(model, buyer, currency); balance && *balance < amount)
    return {
        Refused(QStringLiteral("Insufficient balance for %1 %2").arg(PriceText(amount), currency)),
        keys};
  const QVariant day = RequestIsoDay(s.value(3)).value_or(QString());
  const QVariant deliverer = DelivererOf(model, s);
  if (!RecordPurchase(model, s,
                      {buyer, item.value(0), *quantity, amount, day, deliverer, deliveryCost, *op}))
    return {Refused(QStringLiteral("The purchase could not be registered.")), keys};
  const qint64 id = model.LastId();
  // The code the buyer gives the deliverer on arrival.
  if (deliverer.isValid())
    model.Exec(QStringLiteral("UPDATE purchases SET delivery_code = "
                              "printf('%05d', (id * 7919 + 48213) % 100000) WHERE id = ?"),
               {id});
  // The balance is a running total every payment changes in its own write.
  if (Balance(model, buyer, currency))
    model.Exec(QStringLiteral("UPDATE balances SET amount = amount - ? WHERE account = ? AND "
                              "currency = ?"),
               {amount, buyer, currency});
  if (stockKept)
    model.Exec(QStringLiteral("UPDATE publication_items SET quantity = quantity - ? WHERE id = ?"),
               {*quantity, item.value(0)});
  // The basket line it was bought from (the same day's first) is done.
  model.Exec(
      QStringLiteral("DELETE FROM basket WHERE id = (SELECT id FROM basket WHERE account = ? "
                     "AND item = ? ORDER BY COALESCE(market_day, '') = ? DESC, id LIMIT 1)"),
      {buyer, item.value(0), day});
  return {
      {QStringLiteral("OK"), QStringLiteral("Your purchase is registered."), QString::number(id)},
      keys};
}

}  // namespace

void RegisterBasketCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_PURCHASES_PENDING_LIST"), {BasketList, {0, 2}});
  commands.insert(QStringLiteral("ACCOUNT_PURCHASES_PENDING_LIST_COUNT"), {BasketCount, {0}});
  commands.insert(QStringLiteral("ACCOUNT_PURCHASES_PENDING_INSERT"), {BasketInsert, {1, 2, 3, 5}});
  commands.insert(QStringLiteral("ACCOUNT_PURCHASES_PENDING_LIST_REMOVE"),
                  {BasketRemove, {0, 1, 2}});
  commands.insert(QStringLiteral("ACCOUNT_PURCHASES_PENDING_LIST_SAVE"), {BasketSave, {1, 2, 3}});
  commands.insert(QStringLiteral("ZR_PRODUCT_PURCHASE"),
                  {ProductPurchase, {0, 1, 2, 3, 4, 5, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19}});
}

}  // namespace zr::sim

// Basket rows kept per account.
#include "tools/platform-sim/SessionBasket.h"

#include <algorithm>

namespace zr::sim {
namespace {

const QString kInsert = QStringLiteral("ACCOUNT_PURCHASES_PENDING_INSERT");
const QString kList = QStringLiteral("ACCOUNT_PURCHASES_PENDING_LIST");
const QString kCount = QStringLiteral("ACCOUNT_PURCHASES_PENDING_LIST_COUNT");
const QString kRemove = QStringLiteral("ACCOUNT_PURCHASES_PENDING_LIST_REMOVE");
const QString kSave = QStringLiteral("ACCOUNT_PURCHASES_PENDING_LIST_SAVE");

// The basket reply: slot 0 rows, slot 1 pages, columns 2 to 18.
enum Column {
  // The enumerators are the reply's column numbers, counted on from 2: Quantity is 3, Cost 9 and
  // Entry 18. A name inserted in the middle would shift all those after it.
  Day = 2,
  Quantity,
  Prod,
  Answer1,
  Answer2,
  Image,
  Name,
  Cost,
  Currency,
  Unit,
  Label1,
  Label2,
  Time,
  PubProd,
  Pub,
  Seller,
  Entry
};
const ColumnLayout kBasket{0,
                           {Day, Quantity, Prod, Answer1, Answer2, Image, Name, Cost, Currency,
                            Unit, Label1, Label2, Time, PubProd, Pub, Seller, Entry},
                           25};
// A publication's product lines in its details.
const ColumnLayout kLines{0, {20, 21, 22, 26, 27, 29}, 0};

}  // namespace

// Builds the product table that Insert, Product and PublicationName read, from two kinds of demo
// reply. The market is read second, and since insert replaces, its line wins for a product found
// in both.
Basket::Basket(const CommandTable& demo) {
  for (const QStringList& reply : DemoReplies(demo, QStringLiteral("PUB_DETAILS_FULL")))
    for (int row = 0; row < RowCount(reply, kLines); ++row) {
      const Row line = RowAt(reply, kLines, row);
      // The line's own columns are mixed with slots 37, 6, 5 and 2 of the whole reply, which are
      // therefore the same for all products of that publication. Market rows carry all their
      // values themselves.
      products_.insert(line.value(29), {line.value(21), line.value(22), line.value(20),
                                        line.value(26), QString(), line.value(27), reply.value(37),
                                        reply.value(6), reply.value(5), reply.value(2)});
    }
  const ColumnLayout market{0, {2, 3, 4, 5, 6, 16, 17, 18, 19, 21, 28}, 0};
  for (const QStringList& reply : DemoReplies(demo, QStringLiteral("ZR_MARKET_PRODUCTS")))
    for (int row = 0; row < RowCount(reply, market); ++row) {
      const Row line = RowAt(reply, market, row);
      products_.insert(
          line.value(2),
          {line.value(4), line.value(16), line.value(17), line.value(19), line.value(18),
           line.value(28), line.value(3), line.value(5), line.value(21), line.value(6)});
    }
  // Lines without an identifier were all stored under the empty key. Dropping it makes Insert
  // refuse a request whose slot 5 is empty.
  products_.remove(QString());
}

void Basket::Register(SessionHandlers& handlers) {
  handlers.insert(kInsert, Bound(this, &Basket::Insert));
  handlers.insert(kList, Bound(this, &Basket::List));
  handlers.insert(kCount, Bound(this, &Basket::Count));
  handlers.insert(kRemove, Bound(this, &Basket::Remove));
  handlers.insert(kSave, Bound(this, &Basket::Save));
}

// The first use of an account copies its demo basket; later calls return that session copy, so
// changes last. An account the demo does not know starts empty. The reference points into the
// hash, so finish with it before calling Of for another account, which may insert and move the
// entries.
std::vector<Row>& Basket::Of(const QString& account, const DemoAnswer& demo) {
  auto it = baskets_.find(account);
  if (it != baskets_.end()) return *it;
  std::vector<Row> rows;
  // The search slot stays empty, so the demo is asked for the basket without a search text.
  QStringList ask(3);
  ask[0] = account;
  const QStringList reply = demo(kList, ask).value_or(QStringList());
  for (int row = 0; row < RowCount(reply, kBasket); ++row)
    rows.push_back(RowAt(reply, kBasket, row));
  return *baskets_.insert(account, std::move(rows));
}

Basket::Answer Basket::Insert(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:basket-insert");
  const auto product = products_.constFind(s.value(5));
  if (product == products_.cend()) return Refusal(rule, QStringLiteral("Product not found."));
  std::vector<Row>& basket = Of(s.value(1), demo);
  // A basket line is a product on a day. Inserting a product twice for one day gives one line with
  // quantity 2; a third insert for another day gives a second line with quantity 1.
  const auto same = std::find_if(basket.begin(), basket.end(), [&s](const Row& row) {
    return row.value(PubProd) == s.value(5) && row.value(Day) == s.value(3);
  });
  if (same != basket.end()) {
    (*same)[Quantity] = QString::number(same->value(Quantity).toInt() + 1);
  } else {
    Row row{{Prod, product->prod}, {Image, product->image},       {Name, product->name},
            {Cost, product->cost}, {Currency, product->currency}, {Unit, product->unit},
            {Pub, product->pub},   {Seller, product->seller}};
    row.insert(Day, s.value(3));
    row.insert(Quantity, QStringLiteral("1"));
    row.insert(Time, NowText());
    row.insert(PubProd, s.value(5));
    // The entry number identifies the line from now on: Remove and Save look lines up by it, not
    // by product.
    row.insert(Entry, QString::number(nextEntry_++));
    basket.push_back(std::move(row));
  }
  return SessionAnswer{demo(kInsert, s).value_or(QStringList{QStringLiteral("OK")}), rule};
}

Basket::Answer Basket::List(const QStringList& s, const DemoAnswer& demo) {
  // The search, which ignores case, narrows what is shown and leaves the stored basket whole, so
  // Count can be higher than the rows listed here.
  const QString search = s.value(2).trimmed();
  std::vector<Row> shown;
  for (const Row& row : Of(s.value(0), demo))
    if (search.isEmpty() || row.value(Name).contains(search, Qt::CaseInsensitive))
      shown.push_back(row);
  QStringList reply = EmptyPage(kBasket);
  // All matching lines go out on one page, even when there are none.
  reply[1] = QStringLiteral("1");
  PrependRows(reply, kBasket, shown);
  return SessionAnswer{reply, QStringLiteral("session:basket")};
}

Basket::Answer Basket::Count(const QStringList& s, const DemoAnswer& demo) {
  // Counts lines, not pieces: one product with quantity 3 counts as 1.
  const auto count = qsizetype(Of(s.value(0), demo).size());
  return SessionAnswer{{QStringLiteral("OK"), QString::number(count)},
                       QStringLiteral("session:basket-count")};
}

Basket::Answer Basket::Remove(const QStringList& s, const DemoAnswer& demo) {
  std::vector<Row>& basket = Of(s.value(1), demo);
  // "*" in slot 0 empties the basket whatever slot 2 holds. Otherwise the line with the entry in
  // slot 2 goes, and an unknown entry removes nothing.
  const bool all = s.value(0) == u"*";
  std::erase_if(basket, [&](const Row& row) { return all || row.value(Entry) == s.value(2); });
  return SessionAnswer{demo(kRemove, s).value_or(QStringList{QStringLiteral("OK")}),
                       QStringLiteral("session:basket-remove")};
}

Basket::Answer Basket::Save(const QStringList& s, const DemoAnswer& demo) {
  // Three lists matched by position: with entries "5,9" and first answers "a,b", entry 9 gets "b".
  // A list that is too short gives an empty answer for the rest.
  const QStringList entries = s.value(1).split(u',');
  const QStringList first = s.value(2).split(u',');
  const QStringList second = s.value(3).split(u',');
  // Goes through the baskets loaded so far and finds lines by entry number; lines not named in the
  // request keep their answers.
  for (std::vector<Row>& basket : baskets_)
    for (Row& row : basket) {
      const qsizetype at = entries.indexOf(row.value(Entry));
      if (at < 0) continue;
      row[Answer1] = first.value(at);
      row[Answer2] = second.value(at);
    }
  return SessionAnswer{demo(kSave, s).value_or(QStringList{QStringLiteral("OK")}),
                       QStringLiteral("session:basket-save")};
}

// Returns a copy, so a caller holds no pointer into the table.
std::optional<ProductLine> Basket::Product(const QString& pubProd) const {
  const auto it = products_.constFind(pubProd);
  if (it == products_.cend()) return std::nullopt;
  return *it;
}

// Lines of the publication without a name are passed over, so one named line is enough. An unknown
// publication gives an empty text.
QString Basket::PublicationName(const QString& pub) const {
  for (const ProductLine& line : products_)
    if (line.pub == pub && !line.pubName.isEmpty()) return line.pubName;
  return QString();
}

// Takes a bought product out of the account's basket, loading that basket first if needed. At most
// one line goes, with its whole quantity.
void Basket::Bought(const QString& account, const QString& pubProd, const QString& day,
                    const DemoAnswer& demo) {
  std::vector<Row>& basket = Of(account, demo);
  const auto of = [&](const Row& row) { return row.value(PubProd) == pubProd; };
  auto line = std::find_if(basket.begin(), basket.end(),
                           [&](const Row& row) { return of(row) && row.value(Day) == day; });
  // With no line for that day, the first line of the product on another day is taken instead. If
  // there is none either, the basket stays unchanged.
  if (line == basket.end()) line = std::find_if(basket.begin(), basket.end(), of);
  if (line != basket.end()) basket.erase(line);
}

}  // namespace zr::sim

// The seller's products: the record, its save and delete, the lists and
// pickers that name products, and the families and categories they are filed
// under.
#include "tools/platform-sim/model/CommerceShared.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

// Answers the product commands of a simulated platform from the model's SQL tables. Each handler
// takes the request as numbered text slots and returns the reply's slots together with the request
// slot numbers that belong to the command. Both product saves pass through SaveRefusal and then
// WriteProduct, which splits the record between the products row and product_fields; ProductInfos
// puts the two back together. Deleting sets status to 0, and the product queries ask for status 1,
// so a deleted product drops out without its row being removed. RegisterCommerceCommands ties the
// handlers to their command names.
constexpr int kProductRecordSlots = 46;
// The page cut and the page count in ProductsList both use this size and must keep doing so, or
// the last pages would go missing or come up empty.
constexpr int kProductsPageSize = 3;

// The record's fields kept in product_fields: reply slot from save slot.
int FieldReplySlot(int saveSlot) {
  // Save and reply number the same field differently: save slot 12 comes back in reply slot 11,
  // and 44 in 45. The results cover 11..15 and 24..45, clear of the slots ProductInfos fills from
  // the products row. Slots that give -1 are not kept in product_fields.
  if (saveSlot >= 12 && saveSlot <= 16) return saveSlot - 1;
  if (saveSlot >= 23 && saveSlot <= 44) return saveSlot + 1;
  return -1;
}

// Request: 0 the product, 1 the line it is bought from (its price and unit
// then). Reply: the record, 46 slots; an unknown product is refused.
ModelAnswer ProductInfos(DemoModel& model, const QStringList& s) {
  const qint64 product = s.value(0).toLongLong();
  // The line's conditions stand in the ON clause, not in WHERE, so a product still comes back when
  // slot 1 is empty or names a withdrawn line or another product's line. COALESCE then falls back
  // to the product's own unit and price.
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT p.name, p.id, p.family, p.category, p.code, p.kind, "
                     "COALESCE(i.unit, p.unit), COALESCE(i.price, p.price), p.currency, "
                     "p.stock_kept, p.serials, p.description, p.picture, p.weight, p.electronic, "
                     "p.physical FROM products p LEFT JOIN publication_items i ON i.id = ? AND "
                     "i.product = p.id AND i.status = 1 WHERE p.id = ? AND p.status = 1"),
      {s.value(1).toLongLong(), product});
  if (rows.isEmpty()) return {Refused(QStringLiteral("Unknown product.")), {0, 1}};
  const ModelRow& r = rows[0];
  QStringList reply(kProductRecordSlots, QString());
  // The first eleven columns are selected in reply order and copy straight across; the five after
  // them go to scattered slots. Adding or moving a column in the SELECT shifts these indexes.
  for (int i = 0; i <= 10; ++i) reply[i] = PlatformText(r[i]);
  reply[16] = PlatformText(r[11]);
  reply[19] = PlatformText(r[12]);
  reply[20] = PlatformText(r[13]);
  reply[22] = PlatformText(r[14]);
  reply[23] = PlatformText(r[15]);
  // The stored slot is already a reply slot, converted by FieldReplySlot when it was saved. The
  // range test keeps a stray row from indexing past the 46 slots.
  for (const ModelRow& f : model.Rows(
           QStringLiteral("SELECT slot, value FROM product_fields WHERE product = ?"), {product}))
    if (f[0].toInt() >= 0 && f[0].toInt() < kProductRecordSlots)
      reply[f[0].toInt()] = f[1].toString();
  return {reply, {0, 1}};
}

// The save's fields (slots 1..44) into the product's row and fields.
void WriteProduct(DemoModel& model, qint64 product, const QStringList& s, double price) {
  // Callers run SaveRefusal first: price arrives already parsed, and the family has been looked
  // up. An empty family or "*" is stored as NULL, meaning the product is filed under none.
  const QString family = s.value(3).trimmed();
  // The row is picked by id alone, so the caller has to settle whose product it is. Empty
  // currency, type and weight become XAF, Physical and 0. The picture is not among the columns
  // set, so an update leaves it as it was.
  model.Exec(
      QStringLiteral("UPDATE products SET name = ?, family = ?, category = ?, price = ?, "
                     "currency = ?, unit = ?, kind = ?, code = ?, stock_kept = ?, serials = ?, "
                     "description = ?, electronic = ?, physical = ?, weight = ? WHERE id = ?"),
      {s.value(1).trimmed(),
       family.isEmpty() || family == QLatin1String("*") ? QVariant()
                                                        : QVariant(family.toLongLong()),
       Text(s.value(4)), price, s.value(6).isEmpty() ? QStringLiteral("XAF") : s.value(6),
       Text(s.value(7)), s.value(8).isEmpty() ? QStringLiteral("Physical") : s.value(8),
       Text(s.value(9)), OnOff(s.value(10)).toInt(), OnOff(s.value(11)).toInt(), Text(s.value(18)),
       OnOff(s.value(20)).toInt(), OnOff(s.value(21)).toInt(),
       s.value(22).isEmpty() ? QStringLiteral("0") : s.value(22), product});
  // Slots 17..22 map to -1 and are skipped. Each mapped slot is written even when the request
  // leaves it empty, so clearing a field in an update overwrites the value kept before. Replacing
  // relies on product_fields being unique by product and slot.
  for (int save = 12; save <= 44; ++save) {
    const int slot = FieldReplySlot(save);
    if (slot < 0) continue;
    model.Exec(QStringLiteral("INSERT OR REPLACE INTO product_fields (product, slot, value) "
                              "VALUES (?, ?, ?)"),
               {product, slot, Text(s.value(save))});
  }
}

// Slots 0..44 without 2 and 17, which neither save reads: 43 numbers. The handlers and the
// registration both call this, so their lists cannot drift apart.
QVector<int> SaveKeys() {
  QVector<int> keys;
  for (int i = 0; i <= 44; ++i)
    if (i != 2 && i != 17) keys << i;
  return keys;
}

// The checks both saves make; empty when the record may be kept.
QString SaveRefusal(DemoModel& model, const QStringList& s, double& price) {
  // The checks run in order and the first failure is the one answered. The caller may use price
  // only when the result is empty, since ReadPrice fills it partway through.
  if (!KnownAccount(model, s.value(0))) return QStringLiteral("Unknown account.");
  if (s.value(1).trimmed().isEmpty()) return QStringLiteral("Field value missing...");
  if (!ReadPrice(s.value(5), price)) return QStringLiteral("The price must be above 0.");
  const QString family = s.value(3).trimmed();
  // Empty and "*" skip the lookup, just as WriteProduct stores them as NULL; the two tests have to
  // stay alike. Text that is not a number converts to 0 and is looked up as family 0.
  if (!family.isEmpty() && family != QLatin1String("*") &&
      model.Count(QStringLiteral("SELECT COUNT(*) FROM product_families WHERE id = ?"),
                  {family.toLongLong()}) == 0)
    return QStringLiteral("Unknown family.");
  return {};
}

// Request: 0 account, 1 name, 3 family, 4 category, 5 price, 6 currency,
// 7 unit, 8 type, 9 reference, 10.. the switches and texts of the record.
ModelAnswer NewProduct(DemoModel& model, const QStringList& s) {
  double price = 0;
  const QString refusal = SaveRefusal(model, s, price);
  if (!refusal.isEmpty()) return {Refused(refusal), SaveKeys()};
  // A bare row goes in first because WriteProduct updates an existing row and needs the id for
  // product_fields. The id is read straight after this insert, before WriteProduct inserts rows of
  // its own.
  model.Exec(QStringLiteral("INSERT INTO products (account, name, created) VALUES (?, ?, ?)"),
             {s.value(0).toLongLong(), s.value(1).trimmed(), model.Now()});
  const qint64 product = model.LastId();
  WriteProduct(model, product, s, price);
  return {{QStringLiteral("OK"), QStringLiteral("Saved"), QString::number(product)}, SaveKeys()};
}

// Request: as the new product's, with 19 the product.
ModelAnswer UpdateProduct(DemoModel& model, const QStringList& s) {
  double price = 0;
  const QString refusal = SaveRefusal(model, s, price);
  if (!refusal.isEmpty()) return {Refused(refusal), SaveKeys()};
  // This is where the product is tied to the account and known to be undeleted, because
  // WriteProduct filters on the id alone. It must come before the write.
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM products WHERE id = ? AND account = ? AND "
                                 "status = 1"),
                  {s.value(19).toLongLong(), s.value(0).toLongLong()}) == 0)
    return {Refused(QStringLiteral("This product is not one of yours.")), SaveKeys()};
  WriteProduct(model, s.value(19).toLongLong(), s, price);
  return {{QStringLiteral("OK"), QStringLiteral("Product updated.")}, SaveKeys()};
}

// Request: 0 the product. Its publication lines go with it.
ModelAnswer DeleteProduct(DemoModel& model, const QStringList& s) {
  const qint64 product = s.value(0).toLongLong();
  // A product already deleted has status 0 and no longer counts, so a second delete is refused as
  // unknown.
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM products WHERE id = ? AND status = 1"),
                  {product}) == 0)
    return {Refused(QStringLiteral("Unknown product.")), {0}};
  model.Exec(QStringLiteral("UPDATE products SET status = 0 WHERE id = ?"), {product});
  // The lines are withdrawn in the same way, by status, and stay in the table. The product's
  // fields and serial numbers are not touched.
  model.Exec(QStringLiteral("UPDATE publication_items SET status = 0 WHERE product = ?"),
             {product});
  return {{QStringLiteral("OK"), QStringLiteral("The product was deleted.")}, {0}};
}

// Request: 0 account, 1 the name's first letters. Reply: rows, names, ids, prices.
ModelAnswer ProductsPicker(DemoModel& model, const QStringList& s) {
  // An empty start leaves the pattern as '%', which lists all of the account's active products.
  // The id breaks ties between equal names, so the order stays stable.
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT name, id, price FROM products WHERE account = ? AND status = 1 AND "
                     "lower(name) LIKE lower(?) || '%' ORDER BY name, id"),
      {s.value(0).toLongLong(), s.value(1).trimmed()});
  return {QStringList{QString::number(rows.size())} + ListColumns(rows, 3), {0, 1}};
}

// Request: 0 account, 1 currency, 3 family, 4 category, 5 search, 10 page.
// Reply: rows, columns 1..10, pages in slot 24.
ModelAnswer ProductsList(DemoModel& model, const QStringList& s) {
  QString sql = QStringLiteral(
      "SELECT p.name, COALESCE(f.name, ''), p.category, p.code, p.kind, p.unit, p.price, "
      "p.currency, p.id, p.description FROM products p LEFT JOIN product_families f ON "
      "f.id = p.family WHERE p.account = ? AND p.status = 1");
  QVariantList values{s.value(0).toLongLong()};
  // Adds a condition and its value together, so the placeholders and the bound values stay in the
  // same order. Empty or "*" means no filter. The column name goes into the SQL text and must come
  // from the code; what the request holds is only ever bound.
  const auto exact = [&](int slot, const char* column) {
    const QString v = s.value(slot).trimmed();
    if (v.isEmpty() || v == QLatin1String("*")) return;
    sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
    values << v;
  };
  exact(1, "p.currency");
  exact(3, "p.family");
  exact(4, "p.category");
  if (!s.value(5).trimmed().isEmpty()) {
    // The text may stand anywhere in the name or the code, and instr takes % and _ literally,
    // unlike the LIKE used by the pickers. The value is bound twice, once for each placeholder.
    sql += QStringLiteral(
        " AND (instr(lower(p.name), lower(?)) > 0 OR instr(lower(p.code), lower(?)) > 0)");
    values << s.value(5).trimmed() << s.value(5).trimmed();
  }
  // All matches are read before the page is cut, because the page count needs their full number.
  // Ordering by id keeps a product from moving between pages from one request to the next.
  const ModelRows all = model.Rows(sql + QStringLiteral(" ORDER BY p.id"), values);
  // A missing or unreadable page number converts to 0 and is raised to 1, so the first page is
  // answered.
  const ModelRows page = PageOf(all, std::max(1, s.value(10).toInt()), kProductsPageSize);
  // Slot 0 counts the rows of this page, not all matches. The count and ten columns fill slots
  // 0..10; empty slots then pad the list to 24 entries, so that the page count appended next lands
  // in slot 24.
  QStringList reply = QStringList{QString::number(page.size())} + ListColumns(page, 10);
  while (reply.size() < 24) reply << QString();
  reply << QString::number(PageCount(all.size(), kProductsPageSize));
  return {reply, {0, 1, 3, 4, 5, 10}};
}

// Request: 0 sector, 1 account, 2 first letters. Reply: every family (count,
// names, ids), then those the account's products use.
ModelAnswer Families(DemoModel& model, const QStringList& s) {
  const ModelRows all = model.Rows(
      QStringLiteral("SELECT name, id FROM product_families WHERE lower(name) LIKE lower(?) || '%' "
                     "ORDER BY id"),
      {s.value(2).trimmed()});
  // The same name filter, narrowed to families that at least one active product of the account is
  // filed under.
  const ModelRows used = model.Rows(
      QStringLiteral(
          "SELECT f.name, f.id FROM product_families f WHERE lower(f.name) LIKE lower(?) "
          "|| '%' AND f.id IN (SELECT family FROM products WHERE account = ? AND "
          "status = 1) ORDER BY f.id"),
      {s.value(2).trimmed(), s.value(1).toLongLong()});
  // Two blocks of three slots: 0..2 hold the count, names and ids of all matching families, 3..5
  // the same for the used ones.
  return {QStringList{QString::number(all.size())} + ListColumns(all, 2) +
              QStringList{QString::number(used.size())} + ListColumns(used, 2),
          {1, 2}};
}

// Request: 1 account, 2 first letters. Reply: count, every category, the
// account's used ones, their count, the used ones again (two readers read
// the used list at different places).
ModelAnswer Categories(DemoModel& model, const QStringList& s) {
  const ModelRows all = model.Rows(
      QStringLiteral("SELECT name FROM product_categories WHERE lower(name) LIKE lower(?) || '%' "
                     "ORDER BY id"),
      {s.value(2).trimmed()});
  // Products hold their category as text, so the match is by name, not id. A category typed on a
  // product but absent from product_categories does not show up here; FamilyCategories does
  // include such names.
  const ModelRows used = model.Rows(
      QStringLiteral("SELECT c.name FROM product_categories c WHERE lower(c.name) LIKE lower(?) || "
                     "'%' AND c.name IN (SELECT category FROM products WHERE account = ? AND "
                     "status = 1) ORDER BY c.id"),
      {s.value(2).trimmed(), s.value(1).toLongLong()});
  return {{QString::number(all.size()), ListColumn(all, 0), ListColumn(used, 0),
           QString::number(used.size()), ListColumn(used, 0)},
          {1, 2}};
}

// Request: 0 the family's name, 1 the typed start. Reply: count, the known
// categories and those the family's products are filed under, starting with
// the text.
ModelAnswer FamilyCategories(DemoModel& model, const QStringList& s) {
  // A known category ranks by its id, one found on a product by 1000000. Grouping by name merges
  // the two and MIN keeps the lower rank: a category with id 4 that the family also uses appears
  // once, at rank 4. Names found only on products follow, in alphabetical order, as long as real
  // ids stay below 1000000. The family's products are taken from all accounts.
  const ModelRows rows = model.Rows(
      QStringLiteral(
          "SELECT name FROM (SELECT name, id AS rank FROM product_categories UNION "
          "SELECT p.category, 1000000 FROM products p JOIN product_families f ON "
          "f.id = p.family WHERE f.name = ? AND p.status = 1 AND p.category <> '') "
          "WHERE lower(name) LIKE lower(?) || '%' GROUP BY name ORDER BY MIN(rank), name"),
      {s.value(0).trimmed(), s.value(1).trimmed()});
  return {{QString::number(rows.size()), ListColumn(rows, 0)}, {0, 1}};
}

// Request: 0 account, 1 rows per page, 10 page. Reply: rows, "", the
// account's products in all, then columns 3..30 (4 product, 6 account name,
// 7 picture, 16 product name).
ModelAnswer AccountProducts(DemoModel& model, const QStringList& s) {
  const ModelRows all = model.Rows(
      QStringLiteral("SELECT p.id, a.name, p.picture, p.name FROM products p JOIN accounts a ON "
                     "a.id = p.account WHERE p.account = ? AND p.status = 1 ORDER BY p.id"),
      {s.value(0).toLongLong()});
  // An empty or zero size becomes 1, and 500 becomes 100.
  const int size = std::clamp(s.value(1).toInt(), 1, 100);
  const ModelRows page = PageOf(all, std::max(1, s.value(10).toInt()), size);
  // An account without products gets just three slots, with no columns after them. A page with no
  // rows for an account that has products still goes through the full layout below.
  if (all.isEmpty()) return {{QStringLiteral("0"), QString(), QStringLiteral("0")}, {0, 1, 10}};
  ModelRows rows;
  for (const ModelRow& r : page) {
    ModelRow o(28);
    // Three slots precede the columns, so cell n lands in reply slot n + 3: cell 1 in slot 4, 3 in
    // 6, 4 in 7 and 13 in 16. The 28 cells thus fill slots 3..30, and those not set here stay
    // empty.
    o[1] = r[0], o[3] = r[1], o[4] = r[2], o[13] = r[3];
    rows << o;
  }
  return {QStringList{QString::number(rows.size()), QString(), QString::number(all.size())} +
              ListColumns(rows, 28),
          {0, 1, 10}};
}

// Request: 0 how many, 2 the asking account. Reply: rows, then product,
// picture, seller, publication, seller's name, product name, price: lines
// other sellers offer now.
ModelAnswer ProductsSelection(DemoModel& model, const QStringList& s) {
  // A line is offered only while the line, its publication and the product are all active and
  // neither line nor publication is disabled. A product on two such lines comes back twice. The
  // columns are selected in reply order, and the limit is held within 1..50.
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT p.id, p.picture, b.account, b.id, a.name, p.name, i.price FROM "
                     "publication_items i JOIN publications b ON b.id = i.publication JOIN "
                     "products p ON p.id = i.product JOIN accounts a ON a.id = b.account WHERE "
                     "b.account <> ? AND i.status = 1 AND i.disabled = 0 AND b.status = 1 AND "
                     "b.disabled = 0 AND p.status = 1 ORDER BY i.id LIMIT ?"),
      {s.value(2).toLongLong(), std::clamp(s.value(0).toInt(), 1, 50)});
  return {QStringList{QString::number(rows.size())} + ListColumns(rows, 7), {0, 2}};
}

constexpr int kSerialsPageSize = 10;

// Request: 0 account, 1 product, 2 "0" available / "1" sold, 10 page.
// Reply: rows, references, numbers, expiries, ids, 5..8 empty, status, pages.
ModelAnswer SerialNumbers(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 10};
  // The refusal keeps the same eleven slots as a normal answer: its text stands in slot 9, where
  // OK would be, and the page count in slot 10.
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM products WHERE id = ? AND account = ? AND "
                                 "status = 1"),
                  {s.value(1).toLongLong(), s.value(0).toLongLong()}) == 0)
    return {{QStringLiteral("0"), QString(), QString(), QString(), QString(), QString(), QString(),
             QString(), QString(), QStringLiteral("This product is not one of yours."),
             QStringLiteral("0")},
            keys};
  // A serial number is available while its item is NULL. The comparison yields 1 or 0, so binding
  // 1 picks the available ones and 0 the sold. Only "1" in slot 2 asks for sold numbers; other
  // text, or none, lists the available ones.
  const ModelRows all = model.Rows(
      QStringLiteral("SELECT reference, number, expires, id FROM serial_numbers WHERE product = ? "
                     "AND status = 1 AND (item IS NULL) = ? ORDER BY id"),
      {s.value(1).toLongLong(), s.value(2) == QLatin1String("1") ? 0 : 1});
  const ModelRows page = PageOf(all, std::max(1, s.value(10).toInt()), kSerialsPageSize);
  return {QStringList{QString::number(page.size())} + ListColumns(page, 4) +
              QStringList{QString(), QString(), QString(), QString(), QStringLiteral("OK"),
                          QString::number(PageCount(all.size(), kSerialsPageSize))},
          keys};
}

// Splits a slot whose cells each end in a backtick, dropping the one empty piece after the last
// mark: "A`B`" gives A and B, and an empty slot gives no cells. Empty cells elsewhere are kept,
// since the columns are matched by position.
QStringList Column(const QString& slot) {
  QStringList cells = slot.split(QLatin1Char('`'));
  if (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
  return cells;
}

// Request: 0 product, 3..6 new (count, references, numbers, expiries),
// 7..11 corrected (count, references, numbers, expiries, ids), 12..13
// removed (count, ids). Reply: OK, text, the count of lines, the lines.
ModelAnswer SaveSerialNumbers(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  const qint64 product = s.value(0).toLongLong();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM products WHERE id = ? AND status = 1"),
                  {product}) == 0)
    return {Refused(QStringLiteral("Unknown product.")), keys};
  // The columns run side by side: cell i of each belongs to line i. The counts in slots 3, 7 and
  // 12 are not read; the lengths of the number and id columns decide how many lines there are.
  const QStringList refs = Column(s.value(4)), numbers = Column(s.value(5)),
                    expiries = Column(s.value(6));
  const QStringList fixRefs = Column(s.value(8)), fixNumbers = Column(s.value(9)),
                    fixExpiries = Column(s.value(10)), fixIds = Column(s.value(11));
  const QStringList removed = Column(s.value(13));
  QStringList lines;
  for (qsizetype i = 0; i < numbers.size(); ++i) {
    if (numbers[i].trimmed().isEmpty()) {
      lines << QStringLiteral("Line %1: no serial number.").arg(i + 1);
      continue;
    }
    // A references or expiries column that is too short reads as empty rather than failing. An
    // expiry for which IsoDate gives nothing is stored as NULL.
    model.Exec(
        QStringLiteral("INSERT INTO serial_numbers (product, reference, number, expires) "
                       "VALUES (?, ?, ?, ?)"),
        {product, Text(refs.value(i)), numbers[i].trimmed(),
         IsoDate(expiries.value(i)).isEmpty() ? QVariant() : QVariant(IsoDate(expiries.value(i)))});
  }
  // The ids drive the corrections. Asking for the product as well means an id belonging to another
  // product changes nothing.
  for (qsizetype i = 0; i < fixIds.size(); ++i)
    model.Exec(QStringLiteral("UPDATE serial_numbers SET reference = ?, number = ?, expires = ? "
                              "WHERE id = ? AND product = ?"),
               {Text(fixRefs.value(i)), Text(fixNumbers.value(i)),
                IsoDate(fixExpiries.value(i)).isEmpty() ? QVariant()
                                                        : QVariant(IsoDate(fixExpiries.value(i))),
                fixIds[i].toLongLong(), product});
  // A number already tied to an item is left as it is, and no line is added to the report for it.
  for (const QString& id : removed)
    model.Exec(QStringLiteral("UPDATE serial_numbers SET status = 0 WHERE id = ? AND product = ? "
                              "AND item IS NULL"),
               {id.toLongLong(), product});
  // Added in every case, so the report has at least one line; with one blank number the count is
  // 2.
  lines << QStringLiteral("Rows checked.");
  QString column;
  // Each line ends in a backtick, the last one included, which is the form Column reads.
  for (const QString& line : lines) column += line + QLatin1Char('`');
  return {{QStringLiteral("OK"), QStringLiteral("Serial numbers saved."),
           QString::number(lines.size()), column},
          keys};
}

}  // namespace

// Enters each handler under its command name, with the request slots that belong to it. Each list
// repeats the one its handler returns, so a handler that starts reading another slot needs both
// changed. The names are plain text keys and have to keep their exact spelling.
void RegisterCommerceCommands(ModelCommands& commands) {
  const auto add = [&](const char* name, ModelQuery query, QVector<int> keys) {
    commands.insert(QLatin1String(name), {std::move(query), std::move(keys)});
  };
  add("ACCOUNT_PRODUCT_INFOS", ProductInfos, {0, 1});
  add("ACCOUNT_NEW_PRODUCT", NewProduct, SaveKeys());
  add("ACCOUNT_UPDATE_PRODUCT", UpdateProduct, SaveKeys());
  add("ACCOUNT_DELETE_PRODUCT", DeleteProduct, {0});
  add("ACCOUNT_PRODUCTS", ProductsPicker, {0, 1});
  add("ACCOUNT_PRODUCTS_LIST", ProductsList, {0, 1, 3, 4, 5, 10});
  add("ZR_PRODUCTS_FAMILLIES", Families, {1, 2});
  add("ZR_PRODUCTS_CATEGORIES", Categories, {1, 2});
  add("GET_FAMILLY_PROD_CATEGORIES", FamilyCategories, {0, 1});
  add("ACCOUNT_PUBLISHED_PRODUCTS_SIMPLE", AccountProducts, {0, 1, 10});
  add("ZR_PRODUCTS_SELECTION", ProductsSelection, {0, 2});
  add("ACCOUNT_PRODUCT_SN_LIST", SerialNumbers, {0, 1, 2, 10});
  add("ACCOUNT_PRODUCT_SN_SAVE_FINAL", SaveSerialNumbers, {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
}

}  // namespace zr::sim

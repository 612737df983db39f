// Bills: those an account issued, those it can find and pay, and the
// payments made and received. What a bill still owes is its amount less the
// payments booked against it, counted in every reply that shows it.
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/MoneyBooking.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

constexpr int kBillsPageSize = 3;
constexpr int kBillsPagesSlot = 15;

const QString kBillAmountRefusal = QStringLiteral("Invalid Amount");
const QString kBillPayerRefusal = QStringLiteral("Invalid Account: (Sender) does not exist. ");

// What bill "b" still owes.
const QString kDue = QStringLiteral(
    "(b.amount - COALESCE((SELECT SUM(q.amount) FROM money_operations q WHERE q.kind = "
    "'bill_payment' AND q.bill = b.id), 0))");
// What bill "b" owed after payment "p".
const QString kDueAfter = QStringLiteral(
    "(b.amount - (SELECT SUM(q.amount) FROM money_operations q WHERE q.kind = 'bill_payment' AND "
    "q.bill = b.id AND (q.at < p.at OR (q.at = p.at AND q.id <= p.id))))");
const QString kIssuer = QStringLiteral(
    "COALESCE((SELECT name FROM accounts WHERE id = b.issuer_account), (SELECT name FROM "
    "bill_operators WHERE id = b.issuer_operator))");

QString BillText(const QStringList& s, int slot) {
  const QString text = s.value(slot).trimmed();
  return text.isNull() ? QStringLiteral("") : text;
}

// A list page: the count, the columns from slot 1, the pages in slot 15.
QStringList BillPage(const ModelRows& found, const QStringList& s, int pageSlot, int linesSlot,
                     int columns) {
  const int size = linesSlot >= 0 && s.value(linesSlot).toInt() > 0 ? s.value(linesSlot).toInt()
                                                                    : kBillsPageSize;
  const ModelRows page = PageOf(found, std::max(1, s.value(pageSlot).toInt()), size);
  QStringList reply{QString::number(page.size())};
  reply += ListColumns(page, columns);
  reply.insert(kBillsPagesSlot, QString::number(PageCount(found.size(), size)));
  return reply;
}

// Request: 0 the issuer, 1 currency, 2-3 period issued, 4-5 period due,
// 6 search, 12 page. Reply slots 1-14 and 16-17: payer, contract, number,
// amount, still owed, issued, due, minimum, currency, status, time,
// designation, -, bill, fee, phone.
ModelAnswer BillsList(DemoModel& model, const QStringList& s) {
  const Period issued = PeriodOf(s, 2, 3);
  const Period due = PeriodOf(s, 4, 5);
  const ModelRows found = NumberedRows(
      model,
      QStringLiteral("SELECT b.payer_name, b.contract, b.number, b.amount, ") + kDue +
          QStringLiteral(
              ", b.issued, b.due, b.minimum, b.currency, b.status, b.at, b.designation, "
              "'', b.id, b.fee, b.phone FROM bills b WHERE b.issuer_account = ?1 AND "
              "b.deleted = 0 AND (?2 = '' OR b.currency = ?2) AND (?3 = '' OR date(b.at) "
              ">= ?3) AND (?4 = '' OR date(b.at) <= ?4) AND (?5 = '' OR b.due >= ?5) AND "
              "(?6 = '' OR b.due <= ?6) AND (?7 = '' OR instr(lower(b.payer_name || ' ' || "
              "b.contract || ' ' || b.number), lower(?7)) > 0) ORDER BY b.at DESC, b.id DESC"),
      {s.value(0), BillText(s, 1), issued.from, issued.to, due.from, due.to, BillText(s, 6)});
  return {BillPage(found, s, 12, -1, 16), {0, 1, 2, 3, 4, 5, 6, 12}};
}

// Request: 0 the reference typed (part of a contract or bill number), 12
// page. Reply slots 1-14 and 16: payer, contract, number, amount, still
// owed, issued, due, minimum, currency, status, time, designation, issuer,
// bill, fee.
ModelAnswer BillsReference(DemoModel& model, const QStringList& s) {
  const ModelRows found = NumberedRows(
      model,
      QStringLiteral("SELECT b.payer_name, b.contract, b.number, b.amount, ") + kDue +
          QStringLiteral(
              ", b.issued, b.due, b.minimum, b.currency, b.status, b.at, b.designation, ") +
          kIssuer +
          QStringLiteral(", b.id, b.fee FROM bills b WHERE b.deleted = 0 AND (?1 = '' OR "
                         "instr(lower(b.contract || ' ' || b.number), lower(?1)) > 0) "
                         "ORDER BY b.at DESC, b.id DESC"),
      {BillText(s, 0)});
  return {BillPage(found, s, 12, -1, 15), {0, 12}};
}

// Request: 0 the bill. Reply: status, bill, payer, contract, number, amount,
// issued, due, minimum, currency, status, designation, still owed, -, fee.
ModelAnswer BillInfos(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT 'OK', b.id, b.payer_name, b.contract, b.number, b.amount, b.issued, "
                     "b.due, b.minimum, b.currency, b.status, b.designation, ") +
          kDue + QStringLiteral(", '', b.fee FROM bills b WHERE b.id = ? AND b.deleted = 0"),
      {s.value(0)});
  if (rows.isEmpty()) return {Refused(QStringLiteral("Bill not found.")), {0}};
  QStringList reply;
  for (const QVariant& value : rows.first()) reply << PlatformText(value);
  return {reply, {0}};
}

// The payments columns shared by the payer's and the issuer's lists.
QString PaymentColumns() {
  return QStringLiteral("SELECT b.payer_name, b.contract, b.number, p.amount, ") + kDueAfter +
         QStringLiteral(
             ", b.issued, b.due, b.amount, p.currency, date(p.at), b.at, b.designation, ");
}

QVariantList PaymentFilters(const QStringList& s) {
  const Period paid = PeriodOf(s, 2, 3);
  return {s.value(0), BillText(s, 1), paid.from, paid.to, BillText(s, 6)};
}

QString PaymentWhere() {
  return QStringLiteral(
             " AND (?2 = '' OR p.currency = ?2) AND (?3 = '' OR date(p.at) >= ?3) AND (?4 = '' OR "
             "date(p.at) <= ?4) AND (?5 = '' OR instr(lower(p.party || ' ' || b.contract || ' ' || "
             "b.number || ' ' || ") +
         kIssuer + QStringLiteral("), lower(?5)) > 0) ORDER BY p.at DESC, p.id DESC");
}

// Request: 0 the payer, 1 currency, 2-3 period paid, 6 search, 12 page,
// 13 rows per page. Reply slots 1-14: payer, contract, number, paid, owed
// after, issued, due, amount, currency, day paid, bill's time, designation,
// issuer, bill.
ModelAnswer BillsPayments(DemoModel& model, const QStringList& s) {
  const ModelRows found = NumberedRows(
      model,
      PaymentColumns() + kIssuer +
          QStringLiteral(", b.id FROM money_operations p JOIN bills b ON b.id = p.bill "
                         "WHERE p.kind = 'bill_payment' AND p.account = ?1") +
          PaymentWhere(),
      PaymentFilters(s));
  return {BillPage(found, s, 12, 13, 14), {0, 1, 2, 3, 6, 12, 13}};
}

// The payments an issuer received: as the payer's list, with 13 the payer,
// 16 the payment's reference and 17 its external one.
ModelAnswer BillsSettled(DemoModel& model, const QStringList& s) {
  const ModelRows found = NumberedRows(
      model,
      PaymentColumns() +
          QStringLiteral("p.party, b.id, p.reference, p.external_reference FROM money_operations p "
                         "JOIN bills b ON b.id = p.bill WHERE p.kind = 'bill_payment' AND "
                         "b.issuer_account = ?1") +
          PaymentWhere(),
      PaymentFilters(s));
  return {BillPage(found, s, 12, 15, 16), {0, 1, 2, 3, 6, 12, 15}};
}

// Books `amount` of the payer's money against `bill`: what it owes is the
// limit, the issuer's account (when it has one) receives it.
std::optional<QString> PayBill(DemoModel& model, qint64 payer, const QVariant& user,
                               const QString& bill, double amount) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT ") + kDue +
          QStringLiteral(
              ", b.currency, b.issuer_account FROM bills b WHERE b.id = ? AND b.deleted = 0"),
      {bill});
  if (rows.isEmpty()) return QStringLiteral("Bill not found.");
  const double due = rows[0][0].toDouble();
  if (due <= 0.005) return QStringLiteral("This bill is already paid.");
  if (amount > due + 0.005) return QStringLiteral("The bill's balance is %1.").arg(MoneyText(due));
  const QString currency = rows[0][1].toString();
  if (auto refused = Take(model, payer, amount, currency)) return refused;
  if (!rows[0][2].isNull()) Give(model, rows[0][2].toLongLong(), amount, currency);
  model.Exec(QStringLiteral("INSERT INTO money_operations (kind, account, user_id, party, amount, "
                            "currency, at, bill) VALUES ('bill_payment', ?, ?, (SELECT name FROM "
                            "accounts WHERE id = ?), ?, ?, ?, ?)"),
             {payer, user, payer, amount, currency, model.Now(), bill});
  return std::nullopt;
}

QVariant UserOf(const QString& slot) {
  return slot.toLongLong() > 0 ? QVariant(slot.toLongLong())
                               : QVariant(QMetaType::fromType<qint64>());
}

// Request: 0 the payer, 1 the bill, 2 amount, 4 the user, 5 the user's
// code (the bill window sends none: the signed-in session vouches for it).
ModelAnswer BillPaymentFinal(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 4, 5};
  const auto amount = MoneyAmount(s.value(2));
  if (!amount || *amount <= 0) return {Refused(kBillAmountRefusal), keys};
  const qint64 payer = s.value(0).toLongLong();
  if (!AccountExists(model, payer)) return {Refused(kBillPayerRefusal), keys};
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM bills WHERE id = ? AND deleted = 0"),
                  {s.value(1)}) == 0)
    return {Refused(QStringLiteral("Bill not found.")), keys};
  if (s.value(4).toLongLong() > 0 && !UserExists(model, s.value(4).toLongLong()))
    return {Refused(QStringLiteral("Unknown user.")), keys};
  if (!s.value(5).isEmpty())
    if (auto refused = CodeRefused(model, s.value(4).toLongLong(), s.value(5)))
      return {*refused, keys};
  if (auto refused = PayBill(model, payer, UserOf(s.value(4)), s.value(1), *amount))
    return {Refused(*refused), keys};
  return {{QStringLiteral("OK"), QStringLiteral("Bill paid. Thank you.")}, keys};
}

// Request: 0 the payer, 2 the payer's name, 3 contract, 4 bill number,
// 5 amount, 12 the bill operator's code. A number of a bill the operator
// issued on the platform, still owing, pays that bill; any other becomes a
// bill of its own, paid whole.
// Reply: status, text, the bill.
ModelAnswer DirectPayment(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 2, 3, 4, 5, 12};
  const auto amount = MoneyAmount(s.value(5));
  if (!amount || *amount <= 0) return {Refused(kBillAmountRefusal), keys};
  const qint64 payer = s.value(0).toLongLong();
  if (!AccountExists(model, payer)) return {Refused(kBillPayerRefusal), keys};
  const QVariant op =
      model.Value(QStringLiteral("SELECT id FROM bill_operators WHERE code = ? OR short_name = ?"),
                  {BillText(s, 12), BillText(s, 12)});
  if (!op.isValid()) return {Refused(QStringLiteral("Unknown bill operator.")), keys};
  QVariant bill = model.Value(
      QStringLiteral("SELECT b.id FROM bills b WHERE b.issuer_operator = ? AND b.number = ? AND "
                     "b.number <> '' AND b.deleted = 0 AND ") +
          kDue + QStringLiteral(" > 0"),
      {op, BillText(s, 4)});
  const bool issued = bill.isValid();
  if (!issued) {
    if (Held(model, payer, HomeCurrency(model, payer)) + 0.005 < *amount)
      return {Refused(*Take(model, payer, *amount, HomeCurrency(model, payer))), keys};
    const QString payerName =
        BillText(s, 2).isEmpty()
            ? model.Value(QStringLiteral("SELECT name FROM accounts WHERE id = ?"), {payer})
                  .toString()
            : BillText(s, 2);
    model.Exec(QStringLiteral("INSERT INTO bills (issuer_operator, payer, payer_name, contract, "
                              "number, amount, issued, due, minimum, currency, at) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {op, payer, payerName, BillText(s, 3), BillText(s, 4), *amount, model.Today(),
                model.Today(), *amount, HomeCurrency(model, payer), model.Now()});
    bill = model.LastId();
  }
  if (auto refused = PayBill(model, payer, QVariant(QMetaType::fromType<qint64>()), bill.toString(),
                             *amount)) {
    if (!issued) model.Exec(QStringLiteral("DELETE FROM bills WHERE id = ?"), {bill});
    return {Refused(*refused), keys};
  }
  return {
      {QStringLiteral("OK"), QStringLiteral("Payment sent to the bill operator."), bill.toString()},
      keys};
}

// Request: 0 the bill. An issuer's bill nobody paid yet can go.
ModelAnswer DeleteBill(DemoModel& model, const QStringList& s) {
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM bills WHERE id = ? AND deleted = 0"),
                  {s.value(0)}) == 0)
    return {Refused(QStringLiteral("Bill not found.")), {0}};
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM money_operations WHERE kind = "
                                 "'bill_payment' AND bill = ?"),
                  {s.value(0)}) > 0)
    return {Refused(QStringLiteral("The bill has payments.")), {0}};
  model.Exec(QStringLiteral("UPDATE bills SET deleted = 1 WHERE id = ?"), {s.value(0)});
  return {{QStringLiteral("OK"), QStringLiteral("Bill deleted.")}, {0}};
}

// Reply: the count, then id, code, short name, name, help, contract label,
// number label of each operator.
ModelAnswer BillOperators(DemoModel& model, const QStringList&) {
  const ModelRows rows = model.Rows(QStringLiteral(
      "SELECT id, code, short_name, name, help, contract_label, number_label FROM bill_operators "
      "ORDER BY id"));
  return {QStringList{QString::number(rows.size())} + ListColumns(rows, 7), {}};
}

}  // namespace

void RegisterBillCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_BILLS_LIST"), {BillsList, {0, 1, 2, 3, 4, 5, 6, 12}});
  commands.insert(QStringLiteral("ACCOUNT_BILLS_REFERENCE"), {BillsReference, {0, 12}});
  commands.insert(QStringLiteral("ACCOUNT_BILL_INFOS"), {BillInfos, {0}});
  commands.insert(QStringLiteral("ACCOUNT_BILLS_PAYMENTS_LIST"),
                  {BillsPayments, {0, 1, 2, 3, 6, 12, 13}});
  commands.insert(QStringLiteral("ACCOUNT_BILLS_SETTLED_LIST"),
                  {BillsSettled, {0, 1, 2, 3, 6, 12, 15}});
  commands.insert(QStringLiteral("ZR_BILL_PAYMENT_FINAL"), {BillPaymentFinal, {0, 1, 2, 4, 5}});
  commands.insert(QStringLiteral("OPERATOR_BILL_DIRECT_PAYMENT"),
                  {DirectPayment, {0, 2, 3, 4, 5, 12}});
  commands.insert(QStringLiteral("ACCOUNT_LOAD_BILLS_OPERATORS"), {BillOperators, {}});
  commands.insert(QStringLiteral("ACCOUNT_DELETE_BILL"), {DeleteBill, {0}});
}

}  // namespace zr::sim

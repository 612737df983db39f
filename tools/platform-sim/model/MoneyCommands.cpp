// The wallet's money: balances, transfers, recharges and withdrawals, each
// list one query over the operations and each write an operation with the
// balances it moves.
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/MoneyBooking.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

constexpr int kPageSize = 3;

const QString kInvalidAmount = QStringLiteral("Invalid Amount");
const QString kUnknownSender = QStringLiteral("Invalid Account: (Sender) does not exist. ");
const QString kUnknownReceiver =
    QStringLiteral("Invalid Account (Receiver or payer) does not exist.");

// The page a list asks: "-1" (a fresh load) is the first.
int PageAsked(const QString& block) {
  return std::max(1, block.toInt());
}

// A list reply: the page's row count, its columns from slot 1, empty slots up
// to the page-count slot.
QStringList ListReply(const ModelRows& found, int page, int size, int columns, int pagesSlot) {
  const ModelRows rows = PageOf(found, page, size);
  QStringList reply{QString::number(rows.size())};
  reply += ListColumns(rows, columns);
  while (reply.size() < pagesSlot) reply << QString();
  reply.insert(pagesSlot, QString::number(PageCount(found.size(), size)));
  return reply;
}

// The filters every money list shares: currency and period, as ?1 to ?3 of
// the operations "o".
QString Filters() {
  return QStringLiteral(
      " AND (?1 = '' OR o.currency = ?1) AND (?2 = '' OR date(o.at) >= ?2) "
      "AND (?3 = '' OR date(o.at) <= ?3)");
}

QVariantList FilterValues(const QStringList& s) {
  const Period period = PeriodOf(s, 2, 3);
  return {s.value(1).trimmed(), period.from, period.to};
}

// A text column's value: an empty slot is '' (a null QString binds as NULL).
QString NotNull(const QString& text) {
  return text.isNull() ? QStringLiteral("") : text;
}

QVariant OrNull(qint64 id) {
  return id > 0 ? QVariant(id) : QVariant(QMetaType::fromType<qint64>());
}

// Request: 0 the account, 1 a currency ("" every one). Reply: the count, then
// currency, amount, credit type and operator per balance.
ModelAnswer Balance(DemoModel& model, const QStringList& s) {
  const ModelRows rows = NumberedRows(
      model,
      QStringLiteral("SELECT b.currency, b.amount, COALESCE(ct.name, ''), COALESCE(b.operator, '') "
                     "FROM balances b LEFT JOIN credit_types ct ON ct.id = b.credit_type "
                     "WHERE b.account = ?1 AND (?2 = '' OR b.currency = ?2) ORDER BY b.rowid"),
      {s.value(0), s.value(1).trimmed()});
  return {QStringList{QString::number(rows.size())} + ListColumns(rows, 4), {0, 1}};
}

// Request: 0 account, 1 currency, 2-3 period, 4 search, 6 the user's login
// ("" every user), 10 page. Reply slots 1-8: to, amount, currency, user,
// time, operator, -, credit type; 10 the pages.
ModelAnswer TransfersList(DemoModel& model, const QStringList& s) {
  QVariantList values = FilterValues(s);
  values << s.value(0) << s.value(4).trimmed() << s.value(6).trimmed();
  const ModelRows found = NumberedRows(
      model,
      QStringLiteral("SELECT COALESCE(ra.name, o.party), o.amount, o.currency, "
                     "COALESCE(u.login, ''), o.at, COALESCE(o.operator, ''), '', "
                     "COALESCE(ct.name, '') FROM money_operations o "
                     "LEFT JOIN accounts ra ON ra.id = o.party_account "
                     "LEFT JOIN users u ON u.id = o.user_id "
                     "LEFT JOIN credit_types ct ON ct.id = o.credit_type "
                     "WHERE o.kind = 'transfer' AND o.account = ?4") +
          Filters() +
          QStringLiteral(" AND (?5 = '' OR instr(lower(COALESCE(ra.name, o.party)), lower(?5)) > 0)"
                         " AND (?6 = '' OR u.login = ?6) ORDER BY o.at DESC, o.id DESC"),
      values);
  return {ListReply(found, PageAsked(s.value(10)), kPageSize, 8, 10), {0, 1, 2, 3, 4, 6, 10}};
}

// Request: 0 sender, 3 receiver's name, 4 amount, 5 currency, 7 receiver,
// 8 the user, 24 the user's code, 27 credit type.
ModelAnswer TransferFinal(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 4, 5, 7, 8, 24, 27};
  const auto amount = MoneyAmount(s.value(4));
  if (!amount || *amount <= 0) return {Refused(kInvalidAmount), keys};
  const qint64 sender = s.value(0).toLongLong();
  const qint64 receiver = s.value(7).toLongLong();
  if (!AccountExists(model, sender)) return {Refused(kUnknownSender), keys};
  if (!AccountExists(model, receiver) || receiver == sender)
    return {Refused(kUnknownReceiver), keys};
  const qint64 user = s.value(8).toLongLong();
  if (auto refused = SignedPaymentRefused(model, user, s.value(24), s.value(27)))
    return {*refused, keys};
  const QString currency = s.value(5).trimmed();
  if (auto refused = Take(model, sender, *amount, currency)) return {Refused(*refused), keys};
  Give(model, receiver, *amount, currency);
  model.Exec(QStringLiteral("INSERT INTO money_operations (kind, account, user_id, party, "
                            "party_account, amount, currency, credit_type, operator, at) "
                            "VALUES ('transfer', ?, ?, (SELECT name FROM accounts WHERE id = ?), "
                            "?, ?, ?, ?, 71, ?)"),
             {sender, user, receiver, receiver, *amount, currency,
              OrNull(CreditTypeOf(model, s.value(27))), model.Now()});
  return {{QStringLiteral("OK"), QStringLiteral("Transfer done.")}, keys};
}

// A cash withdrawal (slot 11 "1", no code): the customer in slot 0 signs with
// its user in slot 8 and the agent's account in slot 7 pays the cash. An
// operator withdrawal: the account in slot 0 sends to the operator in slot 7,
// the user in slot 8 typing the code in slot 24, the phone in slot 25.
ModelAnswer TransferNew(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 4, 5, 7, 8, 11, 24, 25};
  const auto amount = MoneyAmount(s.value(4));
  if (!amount || *amount <= 0) return {Refused(kInvalidAmount), keys};
  const qint64 account = s.value(0).toLongLong();
  const qint64 user = s.value(8).toLongLong();
  const QString currency = s.value(5).trimmed();
  const bool cash = s.value(11) == u"1" && s.value(24).isEmpty();
  if (cash) {
    const qint64 agent = s.value(7).toLongLong();
    if (!AccountExists(model, account)) return {Refused(kUnknownReceiver), keys};
    if (!AccountExists(model, agent) || agent == account) return {Refused(kUnknownSender), keys};
    if (model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE id = ? AND account = ?"),
                    {user, account}) == 0)
      return {Refused(QStringLiteral("The signatory is no user of this account.")), keys};
    if (auto refused = Take(model, account, *amount, currency)) return {Refused(*refused), keys};
    Give(model, agent, *amount, currency);
    model.Exec(QStringLiteral("INSERT INTO money_operations (kind, account, user_id, party, "
                              "party_account, amount, currency, at) VALUES ('withdrawal', ?, ?, "
                              "(SELECT name FROM accounts WHERE id = ?), ?, ?, ?, ?)"),
               {account, user, account, agent, *amount, currency, model.Now()});
    return {{QStringLiteral("OK"), QStringLiteral("Withdrawal done.")}, keys};
  }
  if (!AccountExists(model, account)) return {Refused(kUnknownSender), keys};
  const qint64 op = s.value(7).toLongLong();
  if (!OperatorExists(model, op)) return {Refused(QStringLiteral("Unknown operator.")), keys};
  if (auto refused = CodeRefused(model, user, s.value(24))) return {*refused, keys};
  if (auto refused = Take(model, account, *amount, currency)) return {Refused(*refused), keys};
  model.Exec(
      QStringLiteral("INSERT INTO money_operations (kind, account, user_id, party, amount, "
                     "currency, operator, at, recipient) VALUES ('withdrawal', ?, ?, "
                     "(SELECT name FROM accounts WHERE id = ?), ?, ?, ?, ?, ?)"),
      {account, user, account, *amount, currency, op, model.Now(), NotNull(s.value(25).trimmed())});
  return {{QStringLiteral("OK"), QStringLiteral("Withdrawal sent.")}, keys};
}

// Request: 0 account, 1 currency, 2-3 period, 10 page. Reply slots 1-6: from,
// amount, currency, time, operator, recipient; 10 the pages. An agent's list
// holds the cash it paid out too.
ModelAnswer WithdrawsList(DemoModel& model, const QStringList& s) {
  QVariantList values = FilterValues(s);
  values << s.value(0);
  const ModelRows found = NumberedRows(
      model,
      QStringLiteral("SELECT o.party, o.amount, o.currency, o.at, COALESCE(f.name, 'Cash'), "
                     "o.recipient FROM money_operations o "
                     "LEFT JOIN financial_operators f ON f.id = o.operator "
                     "WHERE o.kind = 'withdrawal' AND (o.account = ?4 OR o.party_account = ?4)") +
          Filters() + QStringLiteral(" ORDER BY o.at DESC, o.id DESC"),
      values);
  return {ListReply(found, PageAsked(s.value(10)), kPageSize, 6, 10), {0, 1, 2, 3, 10}};
}

// Request: 0 account, 1 currency, 2-3 period, 7 search, 8 rows per page
// (3 when none), 10 page. Reply slots 1-15 (6 and 10 no column): from,
// amount, currency, time, operator, -, credit type, payment id, settlement,
// pages, category, designation, description, settled, external id. Money in
// is a recharge or a transfer from another account.
ModelAnswer Recharges(DemoModel& model, const QStringList& s) {
  QVariantList values = FilterValues(s);
  values << s.value(0) << s.value(7).trimmed();
  const ModelRows found = NumberedRows(
      model,
      QStringLiteral(
          "SELECT * FROM (SELECT CASE o.kind WHEN 'transfer' THEN sa.name ELSE o.party END AS "
          "party, o.amount, o.currency, o.at, COALESCE(o.operator, ''), '', COALESCE(ct.name, ''), "
          "CASE o.reference WHEN '' THEN o.id ELSE o.reference END, o.settlement, '', o.category, "
          "o.designation AS designation, o.description AS description, o.settled, "
          "o.external_reference, o.id AS id FROM money_operations o "
          "LEFT JOIN accounts sa ON sa.id = o.account "
          "LEFT JOIN credit_types ct ON ct.id = o.credit_type "
          "WHERE ((o.kind = 'recharge' AND o.account = ?4) OR "
          "(o.kind = 'transfer' AND o.party_account = ?4))") +
          Filters() +
          QStringLiteral(") WHERE ?5 = '' OR instr(lower(party || ' ' || designation || ' ' || "
                         "description), lower(?5)) > 0 ORDER BY 4 DESC, id DESC"),
      values);
  const int size = s.value(8).toInt() > 0 ? s.value(8).toInt() : kPageSize;
  ModelRows page = PageOf(found, PageAsked(s.value(10)), size);
  for (ModelRow& row : page) row.removeLast();  // the id only orders
  QStringList reply{QString::number(page.size())};
  reply += ListColumns(page, 15);
  reply[10] = QString::number(PageCount(found.size(), size));
  return {reply, {0, 1, 2, 3, 7, 8, 10}};
}

// What a recharge credits: the credit type asked, else the account's
// principal balance.
qint64 CreditedType(const DemoModel& model, const QString& asked) {
  if (const qint64 type = CreditTypeOf(model, asked.trimmed())) return type;
  return model.Value(QStringLiteral("SELECT id FROM credit_types WHERE name = 'Principal'"))
      .toLongLong();
}

// A code recharge (slot 8 "3"): 0 account, 2 user, 4 the code. By phone (slot 8 "1"),
// 7 the amount and 11 the credit type; the client's window sends 4 the phone
// and 9 the operator, the USSD terminal 3 the operator's name and 4 the PIN
// of the user in slot 2 (the account's first user when none).
ModelAnswer RechargeZr(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 2, 3, 4, 7, 8, 9, 11};
  const qint64 account = s.value(0).toLongLong();
  if (!AccountExists(model, account)) return {Refused(kUnknownReceiver), keys};
  const QString currency = HomeCurrency(model, account);
  qint64 user = s.value(2).toLongLong();
  if (s.value(8) == u"1") {
    const auto amount = MoneyAmount(s.value(7));
    if (!amount || *amount <= 0) return {Refused(kInvalidAmount), keys};
    const bool terminal = s.value(9).trimmed().isEmpty();
    const ModelRows op = model.Rows(
        terminal ? QStringLiteral(
                       "SELECT id, name FROM financial_operators WHERE lower(name) = lower(?)")
                 : QStringLiteral("SELECT id, name FROM financial_operators WHERE id = ?"),
        {terminal ? s.value(3).trimmed() : s.value(9).trimmed()});
    if (op.isEmpty()) return {Refused(QStringLiteral("Unknown operator.")), keys};
    if (terminal) {
      if (user <= 0)
        user = model.Value(QStringLiteral("SELECT MIN(id) FROM users WHERE account = ?"), {account})
                   .toLongLong();
      if (auto refused = CodeRefused(model, user, s.value(4))) return {*refused, keys};
    }
    Give(model, account, *amount, currency);
    model.Exec(
        QStringLiteral("INSERT INTO money_operations (kind, account, user_id, party, amount, "
                       "currency, credit_type, operator, at, recipient, designation) "
                       "VALUES ('recharge', ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Phone recharge')"),
        {account, OrNull(user), op[0][1], *amount, currency,
         OrNull(CreditedType(model, s.value(11))), op[0][0], model.Now(),
         NotNull(terminal ? QString() : s.value(4).trimmed())});
    return {{QStringLiteral("OK"), QStringLiteral("Account recharged.")}, keys};
  }
  if (s.value(8) != u"3") return {Refused(QStringLiteral("Unknown recharge kind.")), keys};
  const QString code = s.value(4).trimmed();
  if (code == u"00000")
    return {{QStringLiteral("NO-DEFAULT-CODE"), QStringLiteral("No code yet.")}, keys};
  const ModelRows voucher = model.Rows(
      QStringLiteral("SELECT amount, used_by FROM recharge_codes WHERE code = ?"), {code});
  if (voucher.isEmpty()) return {Refused(QStringLiteral("Wrong code")), keys};
  if (!voucher[0][1].isNull())
    return {Refused(QStringLiteral("This code was already used.")), keys};
  const double amount = voucher[0][0].toDouble();
  model.Exec(QStringLiteral("UPDATE recharge_codes SET used_by = ? WHERE code = ?"),
             {account, code});
  Give(model, account, amount, currency);
  model.Exec(QStringLiteral("INSERT INTO money_operations (kind, account, user_id, party, amount, "
                            "currency, credit_type, at, designation) VALUES ('recharge', ?, ?, "
                            "'Recharge code', ?, ?, ?, ?, 'Recharge code')"),
             {account, OrNull(user), amount, currency, OrNull(CreditedType(model, QString())),
              model.Now()});
  return {{QStringLiteral("OK"), QStringLiteral("Account recharged.")}, keys};
}

// A mobile-money recharge asked of the operator: 0 account, 2 amount,
// 3 phone, 5 operator. Nothing moves until the payer confirms on the phone,
// which the demo's phones never do.
ModelAnswer RechargePlaceRequest(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 2, 3, 5};
  if (!AccountExists(model, s.value(0).toLongLong())) return {Refused(kUnknownReceiver), keys};
  const auto amount = MoneyAmount(s.value(2));
  if (!amount || *amount <= 0) return {Refused(kInvalidAmount), keys};
  if (!OperatorExists(model, s.value(5)))
    return {Refused(QStringLiteral("Unknown operator.")), keys};
  if (s.value(3).trimmed().isEmpty())
    return {Refused(QStringLiteral("Invalid phone number.")), keys};
  return {{QStringLiteral("OK"), QStringLiteral("Recharge requested: confirm it on your phone.")},
          keys};
}

// Reply: the count, -, then id and name of each credit type.
ModelAnswer CreditTypes(DemoModel& model, const QStringList&) {
  const ModelRows rows =
      model.Rows(QStringLiteral("SELECT id, name FROM credit_types ORDER BY id"));
  return {QStringList{QString::number(rows.size()), QString()} + ListColumns(rows, 2), {}};
}

// Request: 2 a country ("" every one). Reply: the count, -, then id,
// currency and name of each operator.
ModelAnswer FinancialOperators(DemoModel& model, const QStringList& s) {
  const ModelRows rows = NumberedRows(
      model,
      QStringLiteral("SELECT id, currency, name FROM financial_operators WHERE ?1 = '' OR "
                     "lower(country) = lower(?1) ORDER BY id"),
      {s.value(2).trimmed()});
  return {QStringList{QString::number(rows.size()), QString()} + ListColumns(rows, 3), {2}};
}

// Request: 0 the account, 10 the page. Reply: the count, the pages, then
// operator, identifier, off, -, -, id of each identifier.
ModelAnswer OperatorIdentifiers(DemoModel& model, const QStringList& s) {
  const ModelRows found = model.Rows(
      QStringLiteral(
          "SELECT f.name, i.identifier, i.disabled, '', '', i.id FROM operator_identifiers "
          "i JOIN financial_operators f ON f.id = i.operator WHERE i.account = ? ORDER BY i.id"),
      {s.value(0)});
  constexpr int kIdentifiersPage = 20;
  const ModelRows page = PageOf(found, PageAsked(s.value(10)), kIdentifiersPage);
  return {QStringList{QString::number(page.size()),
                      QString::number(PageCount(found.size(), kIdentifiersPage))} +
              ListColumns(page, 6),
          {0, 10}};
}

// Request: 0 the account, 2 an operator: a new identifier to fill in.
ModelAnswer AddOperator(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 2};
  if (!AccountExists(model, s.value(0).toLongLong())) return {Refused(kUnknownSender), keys};
  if (!OperatorExists(model, s.value(2)))
    return {Refused(QStringLiteral("Unknown operator.")), keys};
  model.Exec(QStringLiteral("INSERT INTO operator_identifiers (account, operator) VALUES (?, ?)"),
             {s.value(0), s.value(2)});
  return {{QStringLiteral("OK"), QStringLiteral("Operator added")}, keys};
}

// Request: 0 the identifier's id, 1 the identifier, 2 "1" when off.
ModelAnswer SaveIdentifier(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2};
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM operator_identifiers WHERE id = ?"),
                  {s.value(0)}) == 0)
    return {Refused(QStringLiteral("Identifier not found.")), keys};
  if (s.value(1).trimmed().isEmpty())
    return {Refused(QStringLiteral("The identifier is required.")), keys};
  model.Exec(
      QStringLiteral("UPDATE operator_identifiers SET identifier = ?, disabled = ? WHERE id = ?"),
      {s.value(1).trimmed(), s.value(2) == u"1" ? 1 : 0, s.value(0)});
  return {{QStringLiteral("OK"), QStringLiteral("Identifier saved")}, keys};
}

// Request: 0 the identifier's id.
ModelAnswer RemoveIdentifier(DemoModel& model, const QStringList& s) {
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM operator_identifiers WHERE id = ?"),
                  {s.value(0)}) == 0)
    return {Refused(QStringLiteral("Identifier not found.")), {0}};
  model.Exec(QStringLiteral("DELETE FROM operator_identifiers WHERE id = ?"), {s.value(0)});
  return {{QStringLiteral("OK"), QStringLiteral("Identifier removed")}, {0}};
}

}  // namespace

void RegisterMoneyCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_BALANCE"), {Balance, {0, 1}});
  commands.insert(QStringLiteral("ACCOUNT_TRANSFERS_LIST"),
                  {TransfersList, {0, 1, 2, 3, 4, 6, 10}});
  commands.insert(QStringLiteral("ACCOUNT_TRANSFER_FINAL"),
                  {TransferFinal, {0, 4, 5, 7, 8, 24, 27}});
  commands.insert(QStringLiteral("ACCOUNT_TRANSFER_NEW"),
                  {TransferNew, {0, 4, 5, 7, 8, 11, 24, 25}});
  commands.insert(QStringLiteral("ACCOUNT_WITHDRAW"), {WithdrawsList, {0, 1, 2, 3, 10}});
  commands.insert(QStringLiteral("ACCOUNT_RECHARGES"), {Recharges, {0, 1, 2, 3, 7, 8, 10}});
  commands.insert(QStringLiteral("ACCOUNT_RECHARGE_ZR"), {RechargeZr, {0, 2, 3, 4, 7, 8, 9, 11}});
  commands.insert(QStringLiteral("ACCOUNT_LOAD_CREDITS_TYPES"), {CreditTypes, {}});
  commands.insert(QStringLiteral("ACCOUNT_LOAD_OPERATORS_IDENTIFIERS"),
                  {OperatorIdentifiers, {0, 10}});
  commands.insert(QStringLiteral("ACCOUNT_ADD_FINANCIALS_OPERATORS"), {AddOperator, {0, 2}});
  commands.insert(QStringLiteral("ACCOUNT_SAVE_FINANCIALS_OPERATORS_IDENTIFIER"),
                  {SaveIdentifier, {0, 1, 2}});
  commands.insert(QStringLiteral("ACCOUNT_REMOVE_FINANCIALS_OPERATORS_IDENTIFIER"),
                  {RemoveIdentifier, {0}});
  commands.insert(QStringLiteral("ACCOUNT_LOAD_FINANCIALS_OPERATORS"), {FinancialOperators, {2}});
  commands.insert(QStringLiteral("ACCOUNT_RECHARGE_PLACE_REQUEST"),
                  {RechargePlaceRequest, {0, 2, 3, 5}});
}

}  // namespace zr::sim

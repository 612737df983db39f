// Transfers, bill payments and recharges: checked, recorded and shown.
#include "tools/platform-sim/SessionMoney.h"

#include <QDate>

namespace zr::sim {
namespace {

const QString kTransfer = QStringLiteral("ACCOUNT_TRANSFER_FINAL");
const QString kWithdraw = QStringLiteral("ACCOUNT_TRANSFER_NEW");
const QString kBillPayment = QStringLiteral("ZR_BILL_PAYMENT_FINAL");
const QString kDirectPayment = QStringLiteral("OPERATOR_BILL_DIRECT_PAYMENT");
const QString kRecharge = QStringLiteral("ACCOUNT_RECHARGE_ZR");
const QString kBalance = QStringLiteral("ACCOUNT_BALANCE");
const QString kTransfers = QStringLiteral("ACCOUNT_TRANSFERS_LIST");
const QString kBillPayments = QStringLiteral("ACCOUNT_BILLS_PAYMENTS_LIST");
const QString kRecharges = QStringLiteral("ACCOUNT_RECHARGES");
const QString kWithdraws = QStringLiteral("ACCOUNT_WITHDRAW");
const QString kBillInfos = QStringLiteral("ACCOUNT_BILL_INFOS");
const QString kCheckCode = QStringLiteral("ZR_CHECK_CODE_ACCESS");
const QString kBillSearch = QStringLiteral("ACCOUNT_BILLS_REFERENCE");
// The bill search's rows: number in column 3, balance due in 5, issuer in 13, bill in 14.
const ColumnLayout kBillRows{0, {3, 5, 13, 14}, 0};
// The bill operators: code in slot 2, name in slot 4.
const ColumnLayout kBillOperators{0, {2, 4}, 0};

// The platform's own refusal texts.
const QString kInvalidAmount = QStringLiteral("Invalid Amount");
const QString kInvalidSender = UnknownSenderText();
const QString kInvalidReceiver =
    QStringLiteral("Invalid Account (Receiver or payer) does not exist.");

// What a recharge code is worth: the demo has one code and no voucher table.
constexpr double kVoucherValue = 5000;

struct MoneyList {
  ColumnLayout layout;
  int blockSlot;       // the page asked for: -1 or 1 is the first
  int pagesSlot;       // the reply's page count
  int currencyColumn;  // what a currency filter compares
};

const QHash<QString, MoneyList>& Lists() {
  static const QHash<QString, MoneyList> lists{
      {kTransfers, {{0, {1, 2, 3, 4, 5, 6, 8}, 11}, 10, 10, 3}},
      {kRecharges, {{0, {1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15}, 16}, 10, 10, 3}},
      {kBillPayments, {{0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 18}, 12, 15, 9}},
      {kWithdraws, {{0, {1, 2, 3, 4, 5, 6}, 11}, 10, 10, 3}},
  };
  return lists;
}

const ColumnLayout kBalanceLayout{0, {1, 2, 3, 4}, 5};

// The rows the demo's filter keeps for the request: the session's rows are
// searched and dated as the demo's are.
std::vector<Row> Narrowed(const std::vector<Row>& rows, const ColumnLayout& layout,
                          const ReplyRows& spec, const RowFilter& filter, const QStringList& s) {
  QStringList page = EmptyPage(layout);
  PrependRows(page, layout, rows);
  page = FilterRows(filter, spec, page, s);
  std::vector<Row> kept;
  for (int row = 0; row < RowCount(page, layout); ++row) kept.push_back(RowAt(page, layout, row));
  return kept;
}

}  // namespace

QString UnknownSenderText() {
  return QStringLiteral("Invalid Account: (Sender) does not exist. ");
}

std::vector<QStringList> DemoReplies(const CommandTable& demo, const QString& command) {
  std::vector<QStringList> replies;
  for (const CommandRule& rule : demo.value(command)) {
    if (!rule.reply.isEmpty()) replies.push_back(rule.reply);
    for (const QStringList& keyed : rule.keyed) replies.push_back(keyed);
  }
  return replies;
}

MoneyBook::MoneyBook(const CommandTable& demo) {
  const ColumnLayout search{0, {5}, 0};
  for (const QStringList& reply : DemoReplies(demo, QStringLiteral("ACCOUNT_SEARCH")))
    for (int row = 0; row < RowCount(reply, search); ++row)
      accounts_.insert(RowAt(reply, search, row).value(5));
  for (const QStringList& reply : DemoReplies(demo, QStringLiteral("GET_SOCIAL_PAGE_INFOS")))
    accounts_.insert(reply.value(6));
  for (const QString& command : {kBalance, QStringLiteral("ACCOUNT_BASIC_INFOS")})
    for (const CommandRule& rule : demo.value(command))
      for (const auto& [slot, text] : rule.match)
        if (slot == 0) accounts_.insert(text);
  accounts_.remove(QString());
  accounts_.remove(QStringLiteral("0"));
  for (const QStringList& reply : DemoReplies(demo, kBillSearch))
    for (int row = 0; row < RowCount(reply, kBillRows); ++row) {
      const Row bill = RowAt(reply, kBillRows, row);
      issuers_.insert(bill.value(14), bill.value(13));
      billNumbers_.insert({bill.value(13), bill.value(3)}, bill.value(14));
    }
  for (const QStringList& reply : DemoReplies(demo, QStringLiteral("ACCOUNT_LOAD_BILLS_OPERATORS")))
    for (int row = 0; row < RowCount(reply, kBillOperators); ++row) {
      const Row op = RowAt(reply, kBillOperators, row);
      billOperators_.insert(op.value(2), op.value(4));
    }
  for (const QString& list : Lists().keys())
    for (const CommandRule& rule : demo.value(list))
      if (rule.rows && rule.filter && !listFilters_.contains(list))
        listFilters_.insert(list, {*rule.rows, *rule.filter});
  const ColumnLayout types{0, {2, 3}, 0};
  for (const QStringList& reply : DemoReplies(demo, QStringLiteral("ACCOUNT_LOAD_CREDITS_TYPES")))
    for (int row = 0; row < RowCount(reply, types); ++row) {
      const Row type = RowAt(reply, types, row);
      creditTypeNames_.insert(type.value(2), type.value(3));
    }
}

void MoneyBook::Register(SessionHandlers& handlers) {
  handlers.insert(kTransfer, Bound(this, &MoneyBook::Transfer));
  handlers.insert(kWithdraw, Bound(this, &MoneyBook::Withdraw));
  handlers.insert(kBillPayment, Bound(this, &MoneyBook::BillPayment));
  handlers.insert(kBillInfos, Bound(this, &MoneyBook::BillInfos));
  handlers.insert(kBillSearch, Bound(this, &MoneyBook::BillSearch));
  handlers.insert(kDirectPayment, Bound(this, &MoneyBook::DirectPayment));
  handlers.insert(kRecharge, Bound(this, &MoneyBook::Recharge));
  handlers.insert(kBalance, Bound(this, &MoneyBook::Balance));
  for (const QString& list : Lists().keys())
    handlers.insert(list, [this, list](const QStringList& s, const DemoAnswer& demo) {
      return ListPage(list, s, demo);
    });
}

double MoneyBook::Available(const QString& account, const QString& currency,
                            const DemoAnswer& demo) const {
  const QStringList reply = demo(kBalance, {account}).value_or(QStringList());
  double base = 0;
  for (int row = 0; row < RowCount(reply, kBalanceLayout); ++row) {
    const Row line = RowAt(reply, kBalanceLayout, row);
    if (line.value(1) == currency) {
      base = line.value(2).toDouble();
      break;
    }
  }
  return base + moved_.value(account).value(currency);
}

MoneyBook::Answer MoneyBook::Covered(const QString& account, double amount, const QString& currency,
                                     const DemoAnswer& demo, const QString& rule) const {
  // An account the demo lists no balance for is not held to one.
  const QStringList listed = demo(kBalance, {account}).value_or(QStringList());
  if (RowCount(listed, kBalanceLayout) == 0) return std::nullopt;
  if (Available(account, currency, demo) >= amount) return std::nullopt;
  return Refusal(
      rule, QStringLiteral("Insufficient balance for %1 %2").arg(AmountText(amount), currency));
}

QString MoneyBook::HomeCurrency(const QString& account, const DemoAnswer& demo) const {
  const QStringList reply = demo(kBalance, {account}).value_or(QStringList());
  if (RowCount(reply, kBalanceLayout) == 0) return QStringLiteral("XAF");
  return RowAt(reply, kBalanceLayout, 0).value(1);
}

MoneyBook::Answer MoneyBook::Spend(const QString& account, double amount, const QString& currency,
                                   const DemoAnswer& demo, const QString& rule) {
  if (auto refused = Covered(account, amount, currency, demo, rule)) return refused;
  moved_[account][currency] -= amount;
  return std::nullopt;
}

void MoneyBook::Record(const QString& command, const QString& account, Row row) {
  auto& rows = rows_[command][account];
  rows.insert(rows.begin(), std::move(row));
}

MoneyBook::Answer MoneyBook::Transfer(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:transfer");
  const auto amount = ReadAmount(s.value(4));
  if (!amount || *amount <= 0) return Refusal(rule, kInvalidAmount);
  const QString account = s.value(0);
  if (!accounts_.contains(account)) return Refusal(rule, kInvalidSender);
  if (!accounts_.contains(s.value(7)) || s.value(7) == account)
    return Refusal(rule, kInvalidReceiver);
  // The demo's rules judge the financial code.
  const QStringList decided = demo(kTransfer, s).value_or(QStringList());
  if (decided.value(0) != u"OK") return SessionAnswer{decided, rule};
  const QString currency = s.value(5);
  if (auto refused = Covered(account, *amount, currency, demo, rule)) return refused;
  moved_[account][currency] -= *amount;
  Record(kTransfers, account,
         {{1, s.value(3)},
          {2, AmountText(*amount)},
          {3, currency},
          {4, s.value(2)},
          {5, NowText()},
          {6, QStringLiteral("0")},
          {8, creditTypeNames_.value(s.value(27))}});
  return SessionAnswer{decided, rule};
}

// A cash withdrawal (15 slots) takes from the customer's account in slot 0; an
// operator withdrawal (32 slots) from the signed-in account, the operator in slot 7.
MoneyBook::Answer MoneyBook::Withdraw(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:withdraw");
  const auto amount = ReadAmount(s.value(4));
  if (!amount || *amount <= 0) return Refusal(rule, kInvalidAmount);
  const QString account = s.value(0);
  const bool cash = s.size() < 32;
  if (!accounts_.contains(account)) return Refusal(rule, cash ? kInvalidReceiver : kInvalidSender);
  const QStringList decided = demo(kWithdraw, s).value_or(QStringList());
  if (decided.value(0) != u"OK") return SessionAnswer{decided, rule};
  const QString currency = s.value(5);
  if (auto refused = Covered(account, *amount, currency, demo, rule)) return refused;
  moved_[account][currency] -= *amount;
  Record(kWithdraws, cash ? s.value(7) : account,
         {{1, s.value(1)},
          {2, AmountText(*amount)},
          {3, currency},
          {4, NowText()},
          {5, cash ? QStringLiteral("Cash") : s.value(3)},
          {6, cash ? s.value(2) : s.value(25)}});
  return SessionAnswer{decided, rule};
}

// The bill window sends no code (its code field is hidden): the signed-in
// session is the payer's proof then; a code that is sent is checked.
MoneyBook::Answer MoneyBook::BillPayment(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:bill-payment");
  QString typed = s.value(2);
  const auto amount = ReadAmount(typed.replace(u',', u'.'));
  if (!amount || *amount <= 0) return Refusal(rule, kInvalidAmount);
  const QString account = s.value(0);
  if (!accounts_.contains(account)) return Refusal(rule, kInvalidSender);
  const QStringList bill = demo(kBillInfos, {s.value(1)}).value_or(QStringList());
  if (bill.value(0) != u"OK")
    return Refusal(rule, bill.value(1, QStringLiteral("Bill not found.")));
  if (!s.value(5).isEmpty()) {
    QStringList codeAsk(4);
    codeAsk[3] = s.value(5);
    const QStringList code = demo(kCheckCode, codeAsk).value_or(QStringList());
    if (code.value(0) != u"OK") return SessionAnswer{code, rule};
  }
  if (auto refused = Owed(bill, *amount, rule)) return refused;
  const QString currency = s.value(7).isEmpty() ? bill.value(9) : s.value(7);
  const QStringList decided = demo(kBillPayment, s).value_or(QStringList());
  if (decided.value(0) != u"OK") return SessionAnswer{decided, rule};
  if (auto refused = Spend(account, *amount, currency, demo, rule)) return refused;
  BookBill(bill, account, *amount, currency);
  return SessionAnswer{decided, rule};
}

MoneyBook::Answer MoneyBook::Owed(const QStringList& bill, double amount,
                                  const QString& rule) const {
  const double due = bill.value(12).toDouble() - billsPaid_.value(bill.value(1));
  if (due <= 0) return Refusal(rule, QStringLiteral("This bill is already paid."));
  if (amount > due + 0.005)
    return Refusal(rule, QStringLiteral("The bill's balance is %1.").arg(AmountText(due)));
  return std::nullopt;
}

void MoneyBook::BookBill(const QStringList& bill, const QString& account, double amount,
                         const QString& currency) {
  const QString id = bill.value(1);
  const double due = bill.value(12).toDouble() - billsPaid_.value(id);
  billsPaid_[id] += amount;
  Record(kBillPayments, account,
         {{1, bill.value(2)},
          {2, bill.value(3)},
          {3, bill.value(4)},
          {4, AmountText(amount)},
          {5, AmountText(std::max(0.0, due - amount))},
          {6, bill.value(6)},
          {7, bill.value(7)},
          {8, bill.value(5)},
          {9, currency},
          {10, TodayText()},
          {11, NowText()},
          {12, bill.value(11)},
          {13, issuers_.value(id)},
          {14, id}});
}

// The bills found show what is still due after this session's payments.
MoneyBook::Answer MoneyBook::BillSearch(const QStringList& s, const DemoAnswer& demo) {
  if (billsPaid_.isEmpty()) return std::nullopt;
  QStringList reply = demo(kBillSearch, s).value_or(QStringList());
  EditRows(reply, kBillRows, [this](Row& row) {
    const auto paid = billsPaid_.constFind(row.value(14));
    if (paid != billsPaid_.cend())
      row[5] = AmountText(std::max(0.0, row.value(5).toDouble() - *paid));
  });
  return SessionAnswer{reply, QStringLiteral("session:bill-search")};
}

// A bill paid in this session shows what is still due.
MoneyBook::Answer MoneyBook::BillInfos(const QStringList& s, const DemoAnswer& demo) {
  const auto paid = billsPaid_.constFind(s.value(0));
  if (paid == billsPaid_.cend()) return std::nullopt;
  QStringList bill = demo(kBillInfos, s).value_or(QStringList());
  if (bill.value(0) != u"OK" || bill.size() <= 12) return std::nullopt;
  bill[12] = AmountText(std::max(0.0, bill[12].toDouble() - *paid));
  return SessionAnswer{bill, QStringLiteral("session:bill-infos")};
}

// A bill number the chosen operator issued on the platform is paid against
// that bill; any other is a bill of its own, settled by the payment.
MoneyBook::Answer MoneyBook::DirectPayment(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:direct-payment");
  const auto amount = ReadAmount(s.value(5));
  if (!amount || *amount <= 0) return Refusal(rule, kInvalidAmount);
  const QString account = s.value(0);
  if (!accounts_.contains(account)) return Refusal(rule, kInvalidSender);
  const QString issuer = billOperators_.value(s.value(12), s.value(12));
  const QString billId = billNumbers_.value({issuer, s.value(4).trimmed()});
  const QStringList bill =
      billId.isEmpty() ? QStringList() : demo(kBillInfos, {billId}).value_or(QStringList());
  const bool onPlatform = bill.value(0) == u"OK";
  if (onPlatform)
    if (auto refused = Owed(bill, *amount, rule)) return refused;
  const QString currency = onPlatform ? bill.value(9) : HomeCurrency(account, demo);
  if (auto refused = Covered(account, *amount, currency, demo, rule)) return refused;
  QStringList decided = demo(kDirectPayment, s).value_or(QStringList());
  if (decided.value(0) != u"OK") return SessionAnswer{decided, rule};
  const QString reference = onPlatform ? billId : QString::number(nextReference_++);
  if (decided.size() > 2) decided[2] = reference;
  moved_[account][currency] -= *amount;
  if (onPlatform) {
    BookBill(bill, account, *amount, currency);
    return SessionAnswer{decided, rule};
  }
  Record(kBillPayments, account,
         {{1, s.value(2)},
          {2, s.value(3)},
          {3, s.value(4)},
          {4, AmountText(*amount)},
          {5, QStringLiteral("0")},
          {6, s.value(6)},
          {7, s.value(7)},
          {8, AmountText(*amount)},
          {9, currency},
          {10, TodayText()},
          {11, NowText()},
          {12, s.value(11)},
          {13, issuer},
          {14, reference}});
  return SessionAnswer{decided, rule};
}

MoneyBook::Answer MoneyBook::Recharge(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:recharge");
  const QString account = s.value(0);
  if (!accounts_.contains(account)) return Refusal(rule, kInvalidReceiver);
  const bool byPhone = s.value(8) == u"1";
  const auto amount = byPhone ? ReadAmount(s.value(7)) : std::optional<double>(kVoucherValue);
  if (!amount || *amount <= 0) return Refusal(rule, kInvalidAmount);
  const QStringList decided = demo(kRecharge, s).value_or(QStringList());
  if (decided.value(0) != u"OK") return SessionAnswer{decided, rule};
  const QString currency = HomeCurrency(account, demo);
  moved_[account][currency] += *amount;
  Record(kRecharges, account,
         // Slot 4 holds the payer's code: never shown.
         {{1, byPhone ? s.value(3) : QStringLiteral("Recharge code")},
          {2, AmountText(*amount)},
          {3, currency},
          {4, NowText()},
          {5, byPhone ? s.value(9) : QStringLiteral("0")},
          {7, creditTypeNames_.value(s.value(11))},
          {8, QString::number(nextReference_++)},
          {9, QStringLiteral("0")},
          {11, QStringLiteral("0")},
          {12, byPhone ? QStringLiteral("Phone recharge") : QStringLiteral("Recharge code")},
          {14, QStringLiteral("1")}});
  return SessionAnswer{decided, rule};
}

MoneyBook::Answer MoneyBook::Balance(const QStringList& s, const DemoAnswer& demo) {
  const auto moved = moved_.constFind(s.value(0));
  if (moved == moved_.cend()) return std::nullopt;
  QStringList reply = demo(kBalance, s).value_or(EmptyPage(kBalanceLayout));
  QHash<QString, double> left = *moved;
  // A balance asked in one currency shows that one only.
  if (!s.value(1).isEmpty()) left = {{s.value(1), left.value(s.value(1))}};
  EditRows(reply, kBalanceLayout, [&left](Row& row) {
    const auto it = left.find(row.value(1));
    if (it == left.end()) return;
    row[2] = AmountText(row.value(2).toDouble() + *it);
    left.erase(it);  // a currency held under several credit types moves once
  });
  std::vector<Row> added;
  for (auto it = left.cbegin(); it != left.cend(); ++it)
    added.push_back({{1, it.key()}, {2, AmountText(*it)}});
  if (!added.empty()) PrependRows(reply, kBalanceLayout, added);
  return SessionAnswer{reply, QStringLiteral("session:balance")};
}

MoneyBook::Answer MoneyBook::ListPage(const QString& command, const QStringList& s,
                                      const DemoAnswer& demo) {
  const MoneyList& list = Lists()[command];
  const QString block = s.value(list.blockSlot);
  if (block != u"-1" && block != u"1") return std::nullopt;
  std::vector<Row> rows;
  const QString currency = s.value(1);
  for (const Row& row : rows_.value(command).value(s.value(0))) {
    const QString rowCurrency = row.value(list.currencyColumn);
    if (currency.isEmpty() || currency == rowCurrency) rows.push_back(row);
  }
  QVector<int> keys{0, 1, list.blockSlot};
  const auto narrowing = listFilters_.constFind(command);
  if (narrowing != listFilters_.cend()) {
    rows = Narrowed(rows, list.layout, narrowing->first, narrowing->second, s);
    keys << narrowing->first.Keys() << narrowing->second.Keys();
  }
  if (rows.empty()) return std::nullopt;
  QStringList reply = demo(command, s).value_or(EmptyPage(list.layout));
  if (reply.size() <= list.pagesSlot) reply.resize(list.pagesSlot + 1);
  if (reply[list.pagesSlot].toInt() < 1) reply[list.pagesSlot] = QStringLiteral("1");
  PrependRows(reply, list.layout, rows);
  return SessionAnswer{reply, QStringLiteral("session:") + command.toLower(), keys};
}

}  // namespace zr::sim

// Purchases: checked against the model's balance, recorded and shown.
#include "tools/platform-sim/SessionMoney.h"

#include <QDate>

namespace zr::sim {
namespace {

// Layers the session's purchases over the demo's replies. The constructor gathers the known
// accounts and each list's filter from the command table. Spend reads the demo's balance, adds the
// change kept in moved_, and either refuses or lowers that change. Spend writes no row and Record
// touches no balance, so a payment that must show in both needs both calls. ListPage then puts the
// recorded rows ahead of the demo's first page.
const QString kBalance = QStringLiteral("ACCOUNT_BALANCE");
const QString kPurchases = QStringLiteral("ACCOUNT_PURCHASES_LIST");

struct MoneyList {
  ColumnLayout layout;
  int blockSlot;       // the page asked for: -1 or 1 is the first
  int pagesSlot;       // the reply's page count
  int currencyColumn;  // what a currency filter compares
};

// Built once, on the first call. The constructor walks these keys to gather filters, but Register
// names its command itself, so a new entry here also needs a handler there.
const QHash<QString, MoneyList>& Lists() {
  static const QHash<QString, MoneyList> lists{
      {kPurchases, {{0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 20}, 12, 19, 4}},
  };
  return lists;
}

const ColumnLayout kBalanceLayout{0, {1, 2, 3, 4}, 5};

// The rows the demo's filter keeps for the request: the session's rows are
// searched and dated as the demo's are.
std::vector<Row> Narrowed(const std::vector<Row>& rows, const ColumnLayout& layout,
                          const ReplyRows& spec, const RowFilter& filter, const QStringList& s) {
  // The rows are laid out as a reply page because FilterRows works on replies; what it keeps is
  // then read back as rows.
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
    // An empty default reply is skipped, but keyed replies are passed on as they are, so callers
    // must cope with short ones.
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
  for (const CommandRule& rule : demo.value(kBalance))
    for (const auto& [slot, text] : rule.match)
      if (slot == 0) accounts_.insert(text);
  // A reply too short for its slot yields an empty identifier, so this cleanup must come after all
  // the inserts for Knows to reject blank and "0".
  accounts_.remove(QString());
  accounts_.remove(QStringLiteral("0"));
  // The first rule with both rows and a filter wins; later ones for the same list are passed over.
  for (const QString& list : Lists().keys())
    for (const CommandRule& rule : demo.value(list))
      if (rule.rows && rule.filter && !listFilters_.contains(list))
        listFilters_.insert(list, {*rule.rows, *rule.filter});
}

void MoneyBook::Register(SessionHandlers& handlers) {
  handlers.insert(kPurchases, [this](const QStringList& s, const DemoAnswer& demo) {
    return ListPage(kPurchases, s, demo);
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
  // The change is negative after spending: a demo line of 100 with 30 spent gives 70, so 70 more
  // is covered and 71 is refused. A currency without a line starts from 0.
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
  // The check comes before the deduction, so a refusal leaves moved_ untouched; an empty result
  // means the amount was taken.
  if (auto refused = Covered(account, amount, currency, demo, rule)) return refused;
  moved_[account][currency] -= amount;
  return std::nullopt;
}

void MoneyBook::Record(const QString& command, const QString& account, Row row) {
  auto& rows = rows_[command][account];
  rows.insert(rows.begin(), std::move(row));
}

MoneyBook::Answer MoneyBook::ListPage(const QString& command, const QStringList& s,
                                      const DemoAnswer& demo) {
  const MoneyList& list = Lists()[command];
  const QString block = s.value(list.blockSlot);
  // Recorded rows belong to the first page only, so a request for another page gets no answer
  // here.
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
  // The page count is reached by index, so a reply shorter than 20 slots is grown to include slot
  // 19. A blank or zero count then becomes 1, as there is at least one row to show.
  if (reply.size() <= list.pagesSlot) reply.resize(list.pagesSlot + 1);
  if (reply[list.pagesSlot].toInt() < 1) reply[list.pagesSlot] = QStringLiteral("1");
  PrependRows(reply, list.layout, rows);
  return SessionAnswer{reply, QStringLiteral("session:") + command.toLower(), keys};
}

}  // namespace zr::sim

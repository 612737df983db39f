// Money as the platform keeps it: amounts, accounts and codes checked before
// anything moves; what moved shows in the balance and the money lists.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <utility>
#include <vector>

#include "tools/platform-sim/SessionRows.h"
#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

// The platform's refusal of a payer account it does not know.
QString UnknownSenderText();

class MoneyBook final {
 public:
  using Answer = std::optional<SessionAnswer>;

  explicit MoneyBook(const CommandTable& demo);
  void Register(SessionHandlers& handlers);

  bool Knows(const QString& account) const { return accounts_.contains(account); }
  // Takes `amount` from the account; a refusal, and nothing taken, when the
  // balance does not cover it.
  Answer Spend(const QString& account, double amount, const QString& currency,
               const DemoAnswer& demo, const QString& rule);
  // The account's first balance currency, for payments that name none.
  QString HomeCurrency(const QString& account, const DemoAnswer& demo) const;
  // A row on top of the account's first page of a money list.
  void Record(const QString& command, const QString& account, Row row);

 private:
  Answer BillPayment(const QStringList& s, const DemoAnswer& demo);
  Answer BillInfos(const QStringList& s, const DemoAnswer& demo);
  Answer BillSearch(const QStringList& s, const DemoAnswer& demo);
  Answer DirectPayment(const QStringList& s, const DemoAnswer& demo);
  Answer ListPage(const QString& command, const QStringList& s, const DemoAnswer& demo);

  // The account's balance in `currency`: the demo's figure and what moved since.
  double Available(const QString& account, const QString& currency, const DemoAnswer& demo) const;
  // Refuses more than the bill still owes; none when it owes that much.
  Answer Owed(const QStringList& bill, double amount, const QString& rule) const;
  // The payment against a platform bill: its balance and the payer's list.
  void BookBill(const QStringList& bill, const QString& account, double amount,
                const QString& currency);
  // Refuses what the balance does not cover; none when it does.
  Answer Covered(const QString& account, double amount, const QString& currency,
                 const DemoAnswer& demo, const QString& rule) const;

  QSet<QString> accounts_;
  QHash<QString, QString> creditTypeNames_;
  QHash<QString, QHash<QString, double>> moved_;  // account -> currency -> change
  QHash<QString, QHash<QString, std::vector<Row>>>
      rows_;                          // list command -> account -> newest first
  QHash<QString, double> billsPaid_;  // bill -> paid since the demo's balance
  QHash<QString, QString> issuers_;   // bill -> the account that issued it
  // list command -> the demo rule's rows and filter, which narrow the session's rows too
  QHash<QString, std::pair<ReplyRows, RowFilter>> listFilters_;
  QHash<std::pair<QString, QString>, QString> billNumbers_;  // (issuer, number) -> bill
  QHash<QString, QString> billOperators_;                    // operator code -> name
  qint64 nextReference_ = 5000000100;
};

}  // namespace zr::sim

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
  Answer ListPage(const QString& command, const QStringList& s, const DemoAnswer& demo);

  // The account's balance in `currency`: the demo's figure and what moved since.
  double Available(const QString& account, const QString& currency, const DemoAnswer& demo) const;
  // Refuses what the balance does not cover; none when it does.
  Answer Covered(const QString& account, double amount, const QString& currency,
                 const DemoAnswer& demo, const QString& rule) const;

  QSet<QString> accounts_;
  QHash<QString, QHash<QString, double>> moved_;  // account -> currency -> change
  QHash<QString, QHash<QString, std::vector<Row>>>
      rows_;  // list command -> account -> newest first
  // list command -> the demo rule's rows and filter, which narrow the session's rows too
  QHash<QString, std::pair<ReplyRows, RowFilter>> listFilters_;
};

}  // namespace zr::sim

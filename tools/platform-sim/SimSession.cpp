// The session layer: one handler per command it keeps state for.
#include "tools/platform-sim/SimSession.h"

#include "tools/platform-sim/SessionAccount.h"
#include "tools/platform-sim/SessionBasket.h"
#include "tools/platform-sim/SessionMoney.h"
#include "tools/platform-sim/SessionPublications.h"

namespace zr::sim {

SessionAnswer Refusal(const QString& rule, const QString& message) {
  return {{QStringLiteral("NO"), message}, rule};
}

SimSession::SimSession(const CommandTable& demo)
    : money_(std::make_unique<MoneyBook>(demo)),
      basket_(std::make_unique<Basket>(demo)),
      publications_(std::make_unique<Publications>(demo)),
      account_(std::make_unique<AccountDetails>()) {
  money_->Register(handlers_);
  basket_->Register(handlers_);
  publications_->Register(handlers_);
  account_->Register(handlers_);
}

SimSession::~SimSession() = default;

std::optional<SessionAnswer> SimSession::Answer(const QString& command, const QStringList& slotList,
                                                const DemoAnswer& demo) {
  const auto handler = handlers_.constFind(command);
  if (handler == handlers_.cend()) return std::nullopt;
  return (*handler)(slotList, demo);
}

}  // namespace zr::sim

// Billing plans as the platform checks them: a credit that is no number is
// refused. The e-mail check is the one every account and user save makes.
#pragma once

#include <QString>
#include <QStringList>

#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class AccountDetails final {
 public:
  void Register(SessionHandlers& handlers);

 private:
  using Answer = std::optional<SessionAnswer>;
  Answer SaveBilling(const QStringList& s, const DemoAnswer& demo);
};

// Whether a platform takes `text` as an e-mail address (empty: none given).
bool EmailAccepted(const QString& text);

}  // namespace zr::sim

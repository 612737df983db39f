// Account details, users and billing plans as the platform checks them: a
// malformed e-mail, a user without a login or a credit that is no number is
// refused; saved details load next.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class AccountDetails final {
 public:
  void Register(SessionHandlers& handlers);

 private:
  using Answer = std::optional<SessionAnswer>;
  Answer UpdateBasics(const QStringList& s, const DemoAnswer& demo);
  Answer UpdateAdditional(const QStringList& s, const DemoAnswer& demo);
  Answer LoadAdditional(const QStringList& s, const DemoAnswer& demo);

  QHash<QString, QStringList> additional_;  // account -> the seven saved details
};

// Whether a platform takes `text` as an e-mail address (empty: none given).
bool EmailAccepted(const QString& text);

}  // namespace zr::sim

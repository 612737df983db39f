// Who is signed in: a password sign-in, or a switch to one of the pages the
// signed-in account links to (and back again), as its links list allows.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class SignIn final {
 public:
  // The demo's sign-in replies, one per user; the demo's own user is signed in first.
  explicit SignIn(const CommandTable& demo);
  void Register(SessionHandlers& handlers);

 private:
  using Answer = std::optional<SessionAnswer>;
  Answer Login(const QStringList& s, const DemoAnswer& demo);
  Answer Logout(const QStringList& s, const DemoAnswer& demo);
  bool Linked(const QString& to, const DemoAnswer& demo) const;

  QHash<QString, QStringList> replies_;  // user -> the demo's sign-in reply
  QString first_;                        // who the demo signs in with its password
  QString user_;
};

}  // namespace zr::sim

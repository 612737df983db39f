// Sign-ins and switches between linked accounts.
#include "tools/platform-sim/SessionSignIn.h"

#include <algorithm>

#include "tools/platform-sim/SessionRows.h"

namespace zr::sim {
namespace {

const QString kLogin = QStringLiteral("USER_LOGIN");
const QString kLogout = QStringLiteral("QR_USER_LOGOUT");
const QString kLinks = QStringLiteral("ACCOUNT_LINKS_LIST");

// Request slot 9: the user a linked account's row signs in as.
constexpr int kSwitchUser = 9;
// Reply slots of a full sign-in: 3 the user, up to 52 the account's root user.
constexpr int kSignedUser = 3;
constexpr int kFullReply = 53;
// Links list: slot 2 the signed-in user asking, column 3 the users it may switch to.
constexpr int kLinksAsker = 2;
constexpr int kLinkedUsers = 3;
constexpr int kLinksSlots = 11;

bool FullSignIn(const QStringList& reply) {
  return reply.value(0) == u"OK" && reply.size() >= kFullReply;
}

}  // namespace

SignIn::SignIn(const CommandTable& demo) {
  for (const CommandRule& rule : demo.value(kLogin)) {
    if (!FullSignIn(rule.reply)) continue;
    const QString user = rule.reply.value(kSignedUser);
    if (!replies_.contains(user)) replies_.insert(user, rule.reply);
    const bool switchOnly = std::any_of(rule.match.begin(), rule.match.end(),
                                        [](const auto& m) { return m.first == kSwitchUser; });
    if (!switchOnly && first_.isEmpty()) first_ = user;
  }
  user_ = first_;
}

void SignIn::Register(SessionHandlers& handlers) {
  handlers.insert(kLogin, Bound(this, &SignIn::Login));
  handlers.insert(kLogout, Bound(this, &SignIn::Logout));
}

bool SignIn::Linked(const QString& to, const DemoAnswer& demo) const {
  if (to == user_) return true;
  QStringList ask(kLinksSlots);
  ask[kLinksAsker] = user_;
  const QStringList links = demo(kLinks, ask).value_or(QStringList());
  return links.value(kLinkedUsers).split(u'`', Qt::SkipEmptyParts).contains(to);
}

// A switch signs in the user of a linked account with that account's own
// reply; anyone else is refused as an unknown sign-in.
SignIn::Answer SignIn::Login(const QStringList& s, const DemoAnswer& demo) {
  const QString rule = QStringLiteral("session:sign-in");
  const QString to = s.value(kSwitchUser);
  if (Names(to)) {
    const auto reply = replies_.constFind(to);
    if (reply != replies_.cend() && Linked(to, demo)) {
      user_ = to;
      return SessionAnswer{*reply, rule, {kSwitchUser}};
    }
    const QStringList unknown = demo(kLogin, QStringList(s.size())).value_or(QStringList());
    return SessionAnswer{unknown, rule, {kSwitchUser}};
  }
  // A password sign-in is the rule table's to answer (and to name in the log);
  // the session only learns who it signed in.
  if (const auto decided = demo(kLogin, s); decided && FullSignIn(*decided))
    user_ = decided->value(kSignedUser);
  return std::nullopt;
}

// Signing out leaves the demo's own user to sign in again.
SignIn::Answer SignIn::Logout(const QStringList&, const DemoAnswer&) {
  user_ = first_;
  return std::nullopt;
}

}  // namespace zr::sim

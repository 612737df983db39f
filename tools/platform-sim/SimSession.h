// What the simulator remembers while it runs: money moved, the basket, posts
// and comments. Asked before the rule table for the commands it keeps state
// for; the rule table still answers what the session leaves to it.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "tools/platform-sim/CommandRules.h"

namespace zr::sim {

// The rule table's reply to a request, when one answers.
using DemoAnswer =
    std::function<std::optional<QStringList>(const QString& command, const QStringList& slotList)>;

struct SessionAnswer {
  QStringList reply;
  QString rule;         // "session:<what>", for the request log
  QVector<int> keys{};  // the request slots the answer was chosen by
};

// None: the session has nothing to add and the rule table answers.
using SessionHandler =
    std::function<std::optional<SessionAnswer>(const QStringList& slotList, const DemoAnswer&)>;
using SessionHandlers = QHash<QString, SessionHandler>;
// Told of the session's answer to a command after it is given, so that one
// change can show in lists that another part of the session keeps.
using SessionWatcher = std::function<void(const QStringList& slotList, const SessionAnswer&)>;
using SessionWatchers = QHash<QString, std::vector<SessionWatcher>>;

// A platform's refusal: status "NO" and its message.
SessionAnswer Refusal(const QString& rule, const QString& message);

// A handler calling `method` on `owner`, which outlives the handler table.
template <typename Owner>
SessionHandler Bound(Owner* owner,
                     std::optional<SessionAnswer> (Owner::*method)(const QStringList&,
                                                                   const DemoAnswer&)) {
  return [owner, method](const QStringList& slotList, const DemoAnswer& demo) {
    return (owner->*method)(slotList, demo);
  };
}

class DemoModel;

class SimSession final {
 public:
  // Seeded from the demo rules: the accounts, products and balances they hold.
  explicit SimSession(const CommandTable& demo);
  ~SimSession();
  SimSession(const SimSession&) = delete;
  SimSession& operator=(const SimSession&) = delete;

  // Callers serialise calls.
  std::optional<SessionAnswer> Answer(const QString& command, const QStringList& slotList,
                                      const DemoAnswer& demo);

 private:
  SessionHandlers handlers_;
  SessionWatchers watchers_;
};

// The answers a session asks for while it decides: the model's for the
// commands it knows (a balance, a bill), else the demo's rules.
DemoAnswer ModelFirst(const CommandTable& demo, DemoModel* model);

// What the platform answers: the session's answer when it has one, else the
// first rule that holds.
// The model, when given, answers the commands it knows before both.
std::optional<FoundReply> AnswerRequest(const CommandTable& demo, SimSession* session,
                                        const QString& command, const QStringList& slotList,
                                        DemoModel* model = nullptr);

// The texts of every reply of `command`'s rules, keyed ones included.
std::vector<QStringList> DemoReplies(const CommandTable& demo, const QString& command);
// An account's holder as the demo's page descriptions show them.
struct Holder {
  QString name;
  QString user;
  QString userPicture;
  QString accountPicture;
};
// Account -> its holder.
QHash<QString, Holder> Holders(const CommandTable& demo);
// Account -> its holder's name.
QHash<QString, QString> HolderNames(const CommandTable& demo);

}  // namespace zr::sim

// The session layer: one handler per command it keeps state for.
#include "tools/platform-sim/SimSession.h"

#include "tools/platform-sim/model/ModelCommands.h"

namespace zr::sim {

SessionAnswer Refusal(const QString& rule, const QString& message) {
  // The rule's keys stay empty: a refusal names no request slots it was chosen by.
  return {{QStringLiteral("NO"), message}, rule};
}

SimSession::SimSession(const CommandTable& /*demo*/) {}

SimSession::~SimSession() = default;

std::optional<SessionAnswer> SimSession::Answer(const QString& command, const QStringList& slotList,
                                                const DemoAnswer& demo) {
  // A command without a handler and a handler that declines both give none, which sends
  // AnswerRequest on to the rule table.
  const auto handler = handlers_.constFind(command);
  if (handler == handlers_.cend()) return std::nullopt;
  std::optional<SessionAnswer> answer = (*handler)(slotList, demo);
  // Watchers run only when the handler answered, and after it has returned, so they see the
  // finished answer. They get it as const and cannot change the reply.
  if (answer)
    for (const SessionWatcher& watch : watchers_.value(command)) watch(slotList, *answer);
  return answer;
}

std::vector<QStringList> DemoReplies(const CommandTable& demo, const QString& command) {
  std::vector<QStringList> replies;
  for (const CommandRule& rule : demo.value(command)) {
    // A rule's own reply comes before its keyed ones, and an empty one is left out. Holders keeps
    // the first reply per account, so the order of the rules matters there.
    if (!rule.reply.isEmpty()) replies.push_back(rule.reply);
    for (const QStringList& keyed : rule.keyed) replies.push_back(keyed);
  }
  return replies;
}

QHash<QString, Holder> Holders(const CommandTable& demo) {
  // Page slots: 0 the name, 3 the account's picture, 6 the account, 7 the
  // user's picture, 21 the user.
  QHash<QString, Holder> holders;
  // The first page seen for an account wins; later ones are ignored. value() gives an empty text
  // past the end, so a short reply leaves fields empty instead of failing.
  for (const QStringList& reply : DemoReplies(demo, QStringLiteral("GET_SOCIAL_PAGE_INFOS")))
    if (!holders.contains(reply.value(6)))
      holders.insert(reply.value(6),
                     {reply.value(0), reply.value(21), reply.value(7), reply.value(3)});
  return holders;
}

QHash<QString, QString> HolderNames(const CommandTable& demo) {
  QHash<QString, QString> names;
  const QHash<QString, Holder> holders = Holders(demo);
  for (auto it = holders.cbegin(); it != holders.cend(); ++it) names.insert(it.key(), it->name);
  return names;
}

DemoAnswer ModelFirst(const CommandTable& demo, DemoModel* model) {
  // The returned function holds `demo` by reference and `model` as a bare pointer, so it must not
  // outlive either. AnswerRequest uses it only within its own call.
  return [&demo, model](const QString& asked, const QStringList& askedSlots) {
    if (model)
      if (const auto known = AllModelCommands().constFind(asked);
          known != AllModelCommands().cend())
        return std::optional<QStringList>(known->answer(*model, askedSlots).reply);
    const auto found = demo.constFind(asked);
    return found == demo.cend() ? std::nullopt : FindReply(*found, askedSlots);
  };
}

std::optional<FoundReply> AnswerRequest(const CommandTable& demo, SimSession* session,
                                        const QString& command, const QStringList& slotList,
                                        DemoModel* model) {
  // Session handlers ask through this function, so what they read of the model's commands agrees
  // with what the client is told.
  const DemoAnswer rules = ModelFirst(demo, model);
  if (model)
    if (const auto known = AllModelCommands().constFind(command);
        known != AllModelCommands().cend()) {
      // The session is passed over for a model command: neither its handler nor its watchers run.
      ModelAnswer answer = known->answer(*model, slotList);
      return FoundReply{std::move(answer.reply), QStringLiteral("model:") + command, answer.keys};
    }
  // No answer from the session falls through to the rules; without a session the rules are reached
  // directly.
  if (session)
    if (auto answer = session->Answer(command, slotList, rules))
      return FoundReply{answer->reply, answer->rule, answer->keys};
  const auto it = demo.constFind(command);
  return it == demo.cend() ? std::nullopt : FindRule(command, *it, slotList);
}

}  // namespace zr::sim

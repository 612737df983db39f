// The session layer: one handler per command it keeps state for.
#include "tools/platform-sim/SimSession.h"

#include "tools/platform-sim/SessionAccount.h"
#include "tools/platform-sim/SessionActors.h"
#include "tools/platform-sim/SessionAlbums.h"
#include "tools/platform-sim/SessionBasket.h"
#include "tools/platform-sim/SessionCounters.h"
#include "tools/platform-sim/SessionMembers.h"
#include "tools/platform-sim/SessionMoney.h"
#include "tools/platform-sim/SessionNotifications.h"
#include "tools/platform-sim/SessionPictures.h"
#include "tools/platform-sim/SessionPublications.h"
#include "tools/platform-sim/SessionPurchases.h"
#include "tools/platform-sim/SessionRelations.h"
#include "tools/platform-sim/SessionSearch.h"

namespace zr::sim {

SessionAnswer Refusal(const QString& rule, const QString& message) {
  return {{QStringLiteral("NO"), message}, rule};
}

SimSession::SimSession(const CommandTable& demo)
    : money_(std::make_unique<MoneyBook>(demo)),
      basket_(std::make_unique<Basket>(demo)),
      publications_(std::make_unique<Publications>(demo)),
      account_(std::make_unique<AccountDetails>()),
      relations_(std::make_unique<Relations>()),
      albums_(std::make_unique<Albums>()),
      counters_(std::make_unique<Counters>(
          [posts = publications_.get()](const QString& thread) { return posts->AddedIn(thread); })),
      search_(std::make_unique<Search>()),
      members_(std::make_unique<Members>()),
      notifications_(std::make_unique<Notifications>()),
      purchases_(std::make_unique<Purchases>(*money_, *basket_)),
      actors_(std::make_unique<Actors>(HolderNames(demo))),
      pictures_(std::make_unique<RecordPictures>()) {
  money_->Register(handlers_);
  basket_->Register(handlers_);
  publications_->Register(handlers_);
  account_->Register(handlers_);
  relations_->Register(handlers_);
  albums_->Register(handlers_);
  counters_->Register(handlers_);
  search_->Register(handlers_);
  members_->Register(handlers_);
  notifications_->Register(handlers_);
  purchases_->Register(handlers_);
  actors_->Register(handlers_, watchers_);
  pictures_->Register(handlers_);
}

SimSession::~SimSession() = default;

std::optional<SessionAnswer> SimSession::Answer(const QString& command, const QStringList& slotList,
                                                const DemoAnswer& demo) {
  const auto handler = handlers_.constFind(command);
  if (handler == handlers_.cend()) return std::nullopt;
  std::optional<SessionAnswer> answer = (*handler)(slotList, demo);
  if (answer)
    for (const SessionWatcher& watch : watchers_.value(command)) watch(slotList, *answer);
  return answer;
}

QHash<QString, QString> HolderNames(const CommandTable& demo) {
  QHash<QString, QString> names;
  for (const QStringList& reply : DemoReplies(demo, QStringLiteral("GET_SOCIAL_PAGE_INFOS")))
    if (!names.contains(reply.value(6))) names.insert(reply.value(6), reply.value(0));
  return names;
}

std::optional<FoundReply> AnswerRequest(const CommandTable& demo, SimSession* session,
                                        const QString& command, const QStringList& slotList) {
  const DemoAnswer rules = [&demo](const QString& asked, const QStringList& askedSlots) {
    const auto found = demo.constFind(asked);
    return found == demo.cend() ? std::nullopt : FindReply(*found, askedSlots);
  };
  if (session)
    if (auto answer = session->Answer(command, slotList, rules))
      return FoundReply{answer->reply, answer->rule, answer->keys};
  const auto it = demo.constFind(command);
  return it == demo.cend() ? std::nullopt : FindRule(command, *it, slotList);
}

}  // namespace zr::sim

// The suggested-users strip without widgets: its identifiers and batches,
// a card's page information request and its relation button table.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/home/SocialPageInfos.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::feed {

inline constexpr auto kRelationRequestText =
    "Please, accept my zandorel relation request.\r\nYours Sincerely.";
// Below this many identifiers the strip gets small side margins.
inline constexpr int kFewSuggestions = 3;

// The identifiers of a strip, split at ","; "0" and "" give none.
QStringList SuggestionIDs(const QString& SuggestionsIDs);
// The index after the last card of the call that starts at `DisplayIndex`:
// the first call adds 3 cards, every later one 4, never beyond `count`.
int SuggestionBatchEnd(int DisplayIndex, int count);

// Suggestion type 1 lists accounts, 2 users.
struct TCardIds {
  qint64 AccountID = 0;
  qint64 UserID = 0;
};
// None when the identifier is no number (the call ends there).
std::optional<TCardIds> CardIds(int SuggestionType, const QString& id);

struct TCardViewer {
  qint64 AccountID = 0;
  qint64 UserID = 0;
  int AccountType = 0;  // 0 a person
};
// 12 slots: 0 account, 1 user, 2 viewer's type, 3 viewer's account, 4 user.
QStringList CardInfosSlots(const TCardIds& card, const TCardViewer& viewer);

// The card's page information at cache level 2; none on a failed exchange
// or a reply that is not read to its end.
std::optional<core::home::TZRSocialPageInfos> LoadCardInfos(
    core::TServerObject& server, const TCardIds& card, const TCardViewer& viewer,
    const settings::FormatSettings& regional);

// What the relation button does, from the viewer's and the page's types.
enum class TRelationAction { None, Invite, Subscribe };
TRelationAction RelationAction(int ViewerAccountType, int PageAccountType);
// The button's text, empty when it stays hidden.
QString RelationButtonText(int ViewerAccountType, int PageAccountType, int Relation);
// After a subscription report: "+1" is now a subscriber.
QString SubscriptionText(bool subscribed);

}  // namespace zr::social::feed

// The suggested-users strip's rules and its card request.
#include "social/feed/UserSuggestionCards.h"

#include <algorithm>
#include <array>

#include "core/request/LoggedRequest.h"

namespace zr::social::feed {
namespace {

constexpr int kFirstBatch = 3;
constexpr int kLaterBatch = 4;
constexpr int kCardCacheLevel = 2;

struct TRelationRow {
  bool ViewerIsPage;
  bool SuggestedIsPage;
  bool Related;
  const char* Text;  // empty: hidden
};
constexpr std::array<TRelationRow, 8> kRelationRows = {{
    {false, false, false, "Invite"},
    {false, false, true, ""},
    {false, true, false, "Subscribe"},
    {false, true, true, "Unsubscribe"},
    {true, false, false, "View"},
    {true, false, true, ""},
    {true, true, false, "Subscribe"},
    {true, true, true, "Unsubscribe"},
}};

}  // namespace

QStringList SuggestionIDs(const QString& SuggestionsIDs) {
  if (SuggestionsIDs.isEmpty() || SuggestionsIDs == u"0") return {};
  return SuggestionsIDs.split(u',');
}

int SuggestionBatchEnd(int DisplayIndex, int count) {
  const int batch = DisplayIndex < kFirstBatch ? kFirstBatch - DisplayIndex : kLaterBatch;
  return std::min(count, DisplayIndex + batch);
}

std::optional<TCardIds> CardIds(int SuggestionType, const QString& id) {
  bool ok = false;
  const qint64 value = id.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return SuggestionType == 1 ? TCardIds{value, 0} : TCardIds{0, value};
}

QStringList CardInfosSlots(const TCardIds& card, const TCardViewer& viewer) {
  return core::home::PageInfosSlots(
      {card.AccountID, card.UserID, viewer.AccountType, {viewer.AccountID, viewer.UserID}});
}

std::optional<core::home::TZRSocialPageInfos> LoadCardInfos(
    core::TServerObject& server, const TCardIds& card, const TCardViewer& viewer,
    const settings::FormatSettings& regional) {
  core::RequestOptions options;
  options.cacheLevel = kCardCacheLevel;
  const core::RequestResult result = core::SendLogged(server, QStringLiteral("social.feed"),
                                                      QStringLiteral("GET_SOCIAL_PAGE_INFOS"),
                                                      CardInfosSlots(card, viewer), options);
  if (!result) return std::nullopt;
  core::home::TZRSocialPageInfos infos;
  infos.ZRUserHeader.AccountID = card.AccountID;
  infos.ZRUserHeader.UserID = card.UserID;
  if (!core::home::ReadCardPageInfos(*result, regional, infos)) return std::nullopt;
  return infos;
}

TRelationAction RelationAction(int ViewerAccountType, int PageAccountType) {
  if (PageAccountType != 0) return TRelationAction::Subscribe;
  return ViewerAccountType == 0 ? TRelationAction::Invite : TRelationAction::None;
}

QString RelationButtonText(int ViewerAccountType, int PageAccountType, int Relation) {
  for (const TRelationRow& row : kRelationRows) {
    if (row.ViewerIsPage == (ViewerAccountType != 0) &&
        row.SuggestedIsPage == (PageAccountType != 0) && row.Related == (Relation != 0))
      return QString::fromLatin1(row.Text);
  }
  return {};
}

QString SubscriptionText(bool subscribed) {
  return subscribed ? QStringLiteral("Unsubscribe") : QStringLiteral("Subscribe");
}

}  // namespace zr::social::feed

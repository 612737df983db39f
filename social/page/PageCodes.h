// The result codes of the social page's loads and actions, and the result
// classes that come with them.
#pragma once

#include <QString>

class QObject;

namespace zr::social::page {

// A page subscription as its social record sends it.
inline constexpr int kSubscribeAction = 1;
inline constexpr int kSubscribeImageType = 5;

enum TSocialMessageCode : int {
  kCodeRelations = 2,
  kCodePhotos = 3,
  kCodeProducts = 4,
  kCodePostPublished = 5,
  kCodeFeedPage = 7,
  kCodeRelationship = 8,
  kCodeAds = 9,
  kCodeRelationSuggestions = 10,
  kCodeSubscribed = 12,
  kCodePageInfos = 13,
  kCodeRowSubscribed = 14,
  kCodeMessengerContacts = 15,
  kCodePresence = 16,
  kCodeMessengerStatus = 17,
  kCodeGroups = 18,
  kCodeGroupMembers = 19,
  kCodeMemberAdded = 20,
  kCodeJoinAnswered = 21,
  kCodeNewActivities = 22,
  kCodeSubscriptions = 23,
  kCodeSubscribers = 24,
  kCodeSuggesting = 26,
  kCodeAdsLeft = 27,
  kCodeLinkInfos = 29,
  kCodeLinkImage = 30,
  kCodeChatGroups = 31,
  kCodeGroupSuggestions = 32,
  kCodePageSuggestions = 33,
  kCodeLinks = 34,
  kCodeLinkAdded = 35,
  kCodeLinkDeleted = 36,
  kCodeLinksNotifs = 37,
  kCodeVideos = 38,
  kCodeItemCounters = 1111,
  kCodeFanDone = 1211,
  kCodeCommentCounters = 1511,
  kCodeFailure = 100011,
};

enum TMessageResultCode : int {
  kResultNegative = 100000,
  kResultSuccess = 100001,
  kResultFailure = 100010,
};

// One call of the page's dispatcher.
struct TPageMessage {
  int VarInt1 = 0;
  int VarInt2 = 0;
  QString VarStr1{};
  QString VarStr2{};
  QObject* ZRComponent = nullptr;
};

}  // namespace zr::social::page

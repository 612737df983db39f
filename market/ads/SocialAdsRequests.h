// The sponsored-ad list: its request, placed by the caller (the market asks
// for 4, the social page for 3), and its reader.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::market::ads {

inline constexpr auto kSocialAdsCommand = "ZR_SOCIAL_ADS_LIST";
inline constexpr int kMarketAdsPlacement = 4;
inline constexpr int kSocialPageAdsPlacement = 3;

// What the ad links to.
enum class TAdsLinkType : int {
  Page = 0,        // the advertiser's page
  Search = 1,      // a market search on the advertiser
  SearchText = 2,  // a market search on the advertiser and the link text
  Product = 3,     // a product in the publication viewer
  WebAddress = 4,  // a web address
};

struct TSocialAd {
  qint64 AdsID = 0;
  qint64 AdsAccountID = 0;
  qint64 AdsUserID = 0;
  QString Description;
  int LinkType = 0;  // as sent; unknown types open nothing
  QString AdsAccountName;
  qint64 LinkID = 0;
  qint64 ProfileImageID = 0;
  qint64 ProfileImageIDAccount = 0;
  QString LinkText;
  // Link type 3 only.
  qint64 ProdProfileImageID = 0, AlbumID = 0, ProdPubID = 0;
  // Split, trimmed and reversed; entries kept as sent ("0" or not a number
  // shows nothing at its turn).
  QStringList ImagesIDs;
  QStringList ProdsIDs;  // link type 2 only
  // False when a number column did not read: the row stays hidden, but the
  // ad still counts as shown.
  bool Valid = true;
};

struct TAdsRequest {
  qint64 AccountID = 0;
  qint64 UserIDRoot = 0;
  QString AdsDownloaded;
  int Placement = kMarketAdsPlacement;
};
// 11 slots.
QStringList SocialAdsSlots(const TAdsRequest& request);

// The ads in reply order; none when no reply came.
std::optional<std::vector<TSocialAd>> ReadSocialAds(const core::RequestResult& result);

// The same from a store of the reply's columns (entry k holds column k)
// with its row count, as the social page keeps them.
std::vector<TSocialAd> ReadStoredSocialAds(std::span<const QStringList> fields, int rows);

// A failure is logged (the command and why) and returned.
core::RequestResult RequestSocialAds(core::TServerObject& server, const TAdsRequest& request);

}  // namespace zr::market::ads

// Link targets of the ad rows.
#include "market/ads/AdsLinkTarget.h"

#include "core/records/ReferenceLists.h"
#include "core/services/UrlHelpers.h"
#include "platform/log/Log.h"

namespace zr::market::ads {

// Turns an ad row into a plain description of what a click opens, without opening anything itself.
// AdsLinkTargetOf picks the case by the ad's link type and fills just the fields that case needs;
// the others keep their defaults. Web addresses pass through AdsWebAddress first, and a refusal
// there ends like an unknown type, with a log entry and an empty target.
std::optional<QUrl> AdsWebAddress(const QString& LinkText) {
  return core::services::WebAddressOf(LinkText);
}

TAdsLinkTarget AdsLinkTargetOf(const TAdsRow& row) {
  const TSocialAd& ad = row.Ad;
  TAdsLinkTarget target;
  target.AccountID = ad.AdsAccountID;
  switch (TAdsLinkType(ad.LinkType)) {
    case TAdsLinkType::Page:
      target.Kind = TAdsLinkTarget::TKind::Page;
      target.NeedsSignIn = true;
      return target;
    case TAdsLinkType::Search:
      target.Kind = TAdsLinkTarget::TKind::Search;
      target.SearchText = ad.AdsAccountName;
      return target;
    case TAdsLinkType::SearchText:
      target.Kind = TAdsLinkTarget::TKind::Search;
      target.SearchText = ad.AdsAccountName + QLatin1Char(' ') + ad.LinkText;
      return target;
    case TAdsLinkType::Product: {
      target.Kind = TAdsLinkTarget::TKind::Product;
      target.NeedsSignIn = true;
      target.ItemID = ad.LinkID;
      target.ItemPubID = ad.ProdPubID;
      target.AlbumID = ad.AlbumID;
      const int shown = row.AdsPhotosDisplayIndexReal;
      // Uses the index of the picture last asked for, as the other index has already moved on.
      // With 3 pictures an index of 2 is taken; an empty list, or an entry that is no number,
      // leaves ImageID at 0.
      if (shown >= 0 && shown < ad.ImagesIDs.size())
        target.ImageID = core::SlotToInt64(ad.ImagesIDs[shown]).value_or(0);
      return target;
    }
    case TAdsLinkType::WebAddress:
      if (const std::optional<QUrl> url = AdsWebAddress(ad.LinkText)) {
        target.Kind = TAdsLinkTarget::TKind::WebAddress;
        target.NeedsSignIn = true;
        target.Url = *url;
        return target;
      }
      log::Warn(QStringLiteral("market"), QStringLiteral("Ad link refused"),
                QStringLiteral("ad %1: not an http(s) address").arg(ad.AdsID));
      // A new target, not the one begun above, so the account ID is dropped too.
      return TAdsLinkTarget{};
  }
  // Reached just by numbers outside the enum, such as 7, since each case returns.
  log::Warn(QStringLiteral("market"), QStringLiteral("Ad link refused"),
            QStringLiteral("ad %1: link type %2").arg(ad.AdsID).arg(ad.LinkType));
  return TAdsLinkTarget{};
}

}  // namespace zr::market::ads

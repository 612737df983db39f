// What a click on an ad opens, by its link type; the host window opens it.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "market/ads/AdsRotation.h"

namespace zr::market::ads {

struct TAdsLinkTarget {
  enum class TKind { None, Page, Search, Product, WebAddress };
  TKind Kind = TKind::None;
  bool NeedsSignIn = false;  // pages, products and web addresses
  qint64 AccountID = 0;      // the advertiser
  QString SearchText;        // market search
  // The product in the publication viewer, on the picture shown.
  qint64 ItemID = 0, ItemPubID = 0, ImageID = 0, AlbumID = 0;
  QUrl Url;
};

// "http://" is put before a text without "http://" or "https://"; the
// result must be an http(s) address with a host, else none.
std::optional<QUrl> AdsWebAddress(const QString& LinkText);

// An unknown type or a refused address opens nothing (and is logged).
TAdsLinkTarget AdsLinkTargetOf(const TAdsRow& row);

}  // namespace zr::market::ads

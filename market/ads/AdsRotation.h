// The ad rows' state between replies: which ads were shown, each ad's
// picture index, and the rotation step that says which pictures to ask.
#pragma once

#include <QString>
#include <vector>

#include "market/ads/SocialAdsRequests.h"

namespace zr::market::ads {

inline constexpr int kAdsThumbnail = 2;
inline constexpr int kAccountItemType = 1;
inline constexpr int kProductItemType = 3;

struct TAdsRow {
  TSocialAd Ad;
  int DisplayIndex = 0;
  int AdsPhotosDisplayIndex = 0;      // next picture
  int AdsPhotosDisplayIndexReal = 0;  // picture shown
};

// One picture for row `Row`.
struct TAdsPictureAsk {
  int Row = 0;
  qint64 ItemID = 0;
  int ItemType = kAccountItemType;
  qint64 ImageID = 0;
  friend bool operator==(const TAdsPictureAsk&, const TAdsPictureAsk&) = default;
};

struct TAdsDisplay {
  bool RowsReplaced = false;
  std::vector<TAdsPictureAsk> Asks;  // in order; a later ask for a row wins
};

class TAdsRotation {
 public:
  // The publication viewer's column shows its new rows' pictures only from
  // the next step; the social page's steps after each ad added.
  explicit TAdsRotation(bool StepOnDisplay = true) : stepOnDisplay_(StepOnDisplay) {}
  // Slot 4 of the next request; the list starts over after a reply without
  // ads (and before the first).
  QString DownloadedForRequest();
  // A reply with ads replaces the rows, counts each ad as shown and steps
  // after each one added; a reply without ads keeps the rows and steps once.
  TAdsDisplay Display(std::vector<TSocialAd> ads);
  // Asks for each row's current picture, then moves every row to its next.
  std::vector<TAdsPictureAsk> Step();

  const std::vector<TAdsRow>& Rows() const { return rows_; }
  const QString& AdsDownloaded() const { return adsDownloaded_; }
  int NBAds() const { return nbAds_; }

 private:
  std::vector<TAdsRow> rows_;
  QString adsDownloaded_;
  int nbAds_ = 0;
  bool stepOnDisplay_ = true;
};

}  // namespace zr::market::ads

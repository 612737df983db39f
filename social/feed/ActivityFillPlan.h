// What filling one activity item shows, decided from its record, the viewer
// and the page alone so the row only applies it.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/images/SocialRecords.h"
#include "platform/settings/RegionalSettings.h"
#include "social/feed/ActivityRecord.h"

namespace zr::social::feed {

// The signed-in user as the filling sees it.
struct TActivityViewer {
  qint64 AccountID = 0;
  qint64 UserID = 0;
  qint64 UserProfileImageID = 0;
  qint32 UserGender = 0;
  qint64 ActivitiesAlbumID = 0;
  // Location offset from the server ("+hh:nn"); empty for none.
  QString TimeZone;
  QDateTime Now;
  settings::FormatSettings Format = settings::FormatSettings::Invariant();
};

// The social page's state the filling reads.
struct TActivityPageState {
  qint64 PreviewImageIDOnly = 0;
  qint64 ActivityID = 0;
  bool PreviewOnly = false;
  qint64 INGroupID = 0;
  qint64 LatestSelfActivity = 0;
  QString ListReferenceActive;
};

// Controls whose visibility the filling changes.
enum class TActivityControl {
  PanelDisplayImage,
  ImageDisplay,
  ImageDisplay1,
  ImageDisplay2,
  ImageDisplay3,
  PanelDisplayImageSubSupport,
  PanelActivityPhotoRemainder,
  PanelActivityProdCost,
  ImageActivityRight,
  ImageProdIndicator,
  BGeneralPurpose,
  BGeneralPurpose2,
  TextShare,
  TextShareCount,
  ImageActivityShare,
  TextSponsor,
  TextSponsorCount,
  ImageActivitySponsor,
  TextFanText,
  TextFansCount,
  ImageActivityFan,
  PanelGroupName,
  ImageGroupHeaderOpen,
  ImageActivityVisibility,
  FlowLayoutWaveActivity,
};

// The picture controls a request fills.
enum class TActivityPicture {
  ImageActivityRight,
  ImageActivityLeft,
  ImageConnectedUser,
  ImageDisplay,
  ImageDisplay1,
  ImageDisplay2,
  ImageDisplay3,
  ImageUrlPublishPreview,
};

// One picture request with all its arguments, in the loader's order.
struct TPictureRequest {
  qint64 ItemID = 0;
  qint32 ItemType = 0;
  TActivityPicture Image = TActivityPicture::ImageDisplay;
  qint32 ThumbNumber = 0;
  qint64 ImageID = 0;
  bool PostToParentForm = false;
  bool DisplayLoading = false;
  bool FitInParent = false;
  bool DownLoadOnly = false;
  qint64 PreviewID = 0;
  qint32 NoPhotoBachImage = 0;
  bool operator==(const TPictureRequest&) const = default;
};

enum class TImageDisplayClick { Prototype, ActivityRight, None };

struct TUrlPublishArgs {
  QString ItemWebLink, ItemWebLinkImage, ItemWebLinkTitle, ItemUssdLink;
};

struct TUserSuggestionsArgs {
  qint32 SuggestionType = 2;
  qint64 SuggestionHeaderID = 0;
  QString SuggestionsIDs;
};

struct THorizontalImagesArgs {
  QString ImageHeaderIDs;
  qint32 ImageType = 0;
  qint32 ImageThumb = 4;
  QString ImagesIDs;
  qint32 ImageWidth = 390;
  qint32 MediaType = 0;
  QString GroupActionReference;
  bool InvertedList = false;
};

struct TImagesTagsArgs {
  qint32 TagsType = 2;
  qint64 TagsHeaderID = 0;
  QString TagsIDs;
  qint32 MaxTags = 7;
  qint32 SizeType = 1;
  qint32 TagWidth = -1;
  QString Header;
};

// The media description handed to the video or voice row.
struct TMediaArgs {
  qint64 ItemID = 0;
  qint64 ItemType = 0;
  qint64 AlbumID = 0;
  qint64 ImageID = 0;
  qint32 MediaType = 0;
};

struct TActivityFillPlan {
  // The record with the fields the filling writes.
  TActivityRecord Record;
  // 'A' to 'L'; 0 when no row took the item.
  char Row = 0;
  // A list entry was missing: the item is hidden and nothing after the
  // dispatch is decided.
  bool Failed = false;
  bool LayerVisible = true;
  bool ProductStyle = false;
  // The emotion tokens cut out of the three texts, in order; shown as pictures.
  QStringList EmotionTokens;
  std::map<TActivityControl, bool> Visible;
  double TagFloat = 0;  // 0: the prototype panel's height
  TImageDisplayClick ImageDisplayClick = TImageDisplayClick::Prototype;
  bool ImageDisplayClientAligned = false;
  bool ImageDisplayNegativeMargins = false;
  // TagFloat follows the single picture's size (SinglePictureHeight).
  bool SinglePictureHeightRule = false;
  QString BGeneralPurposeText;
  QString PhotoRemainderText;
  QString ProdCostText;
  QString ProdCostStyleName;
  bool SubSupportHalfWidth = false;
  int SubPanelRows = 0;  // PanelDisplayImageSub holds this many small pictures
  std::vector<TPictureRequest> Pictures;
  std::optional<TUrlPublishArgs> UrlPublish;
  std::optional<TUserSuggestionsArgs> UserSuggestions;
  std::optional<THorizontalImagesArgs> PhotoStrip;
  std::optional<TMediaArgs> VideoPlayer;
  std::optional<TImagesTagsArgs> TaggedUsers;
  std::optional<TMediaArgs> MediaDownload;
  // The visibility picture: 0 public … 3 tagged only.
  int VisibilityIcon = 0;
  bool GroupLineClickable = false;
  QString GroupLine;
  QString TextShown;
  bool TextCut = false;
  QString DateLine;
  std::optional<std::pair<int, int>> HistoryMove;  // year, month
  std::optional<qint64> LatestSelfActivity;
  std::optional<core::TSocialRecords> Counters;
};

TActivityFillPlan ActivityFillPlan(TActivityRecord record, const TActivityViewer& viewer,
                                   const TActivityPageState& page);

// The signed-in user's picture beside the comment box, wherever an item shows.
TPictureRequest ConnectedUserPicture(const TActivityViewer& viewer);

// The text a click on a cut sentence shows: always the whole sentence.
QString ShowAllActivityText(const TActivityRecord& record);

// The display panel's height for one picture of the record's size.
double SinglePictureHeight(const TActivityRecord& record, double panelWidth);

inline constexpr int kActivityTextCut = 512;

}  // namespace zr::social::feed

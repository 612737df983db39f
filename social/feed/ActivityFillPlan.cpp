// The filling decided without controls: the type rows, the sentences, the
// picture requests, the child rows and the lines under the text.
#include "social/feed/ActivityFillPlan.h"

#include "core/records/DateIdentifiers.h"
#include "core/services/TextHelpers.h"
#include "core/windows/logic/GridTotals.h"
#include "core/wire/FieldLists.h"
#include "platform/log/Log.h"
#include "social/feed/CommentRows.h"
#include "social/feed/EmotionTokens.h"

namespace zr::social::feed {
namespace {

using C = TActivityControl;
using P = TActivityPicture;

const QString kCrLf = QStringLiteral("\r\n");

// A list entry the record promised but does not hold.
struct TMissingEntry {};

struct TLists {
  QStringList Users, Pictures, Products;
};

qint64 At(const QStringList& list, int index) {
  if (index < 0 || index >= list.size()) throw TMissingEntry{};
  bool ok = false;
  const qint64 value = list.at(index).toLongLong(&ok);
  if (!ok) throw TMissingEntry{};
  return value;
}

QString Item(const QStringList& items, int index) {
  return index >= 0 && index < items.size() ? items.at(index) : QString();
}

const QStringList kVisibilityTexts = {QStringLiteral("Public"), QStringLiteral("Only Relations"),
                                      QStringLiteral("Only Me"), QStringLiteral("Only Tagged")};
const QStringList kGroupTypeTexts = {QStringLiteral("Open"), QStringLiteral("Closed"),
                                     QStringLiteral("Secret")};

class TPlanner {
 public:
  TPlanner(TActivityFillPlan& plan, const TActivityViewer& viewer, const TActivityPageState& page)
      : p_(plan), r_(plan.Record), viewer_(viewer), page_(page) {}

  void Run();

 private:
  void ReadLists();
  void BeforeDispatch();
  bool Dispatch();
  void RowA();
  void RowsBtoH();
  void RowSuggestionsSub(bool withHeader);
  void RowI();
  void RowJ();
  void RowK();
  void RowL();
  void RowLByCount();
  void AfterType();
  void GroupLine();
  void Sentence();
  void DateLine();
  void Counters();

  void Show(C control, bool visible = true) { p_.Visible[control] = visible; }
  void HideShareAndSponsor();
  void HideSponsor();
  QString OwnOrNameHead() const;
  QString YouOrNameHead() const;
  void ShareBlock(const QString& head);
  void RightPicture(qint64 x);
  void BigPicture(qint64 x, int kind);
  void UserSuggestions();
  void PhotoStrip(const QString& header, int kind, const QString& ids, bool inverted);
  qint64 ProductOr(int index) const;

  TActivityFillPlan& p_;
  TActivityRecord& r_;
  const TActivityViewer& viewer_;
  const TActivityPageState& page_;
  TLists lists_;
  QString tagHeader_;
};

void TPlanner::Run() {
  ReadLists();
  BeforeDispatch();
  p_.Record.AssignedDIV = Dispatch();
  AfterType();
}

void TPlanner::ReadLists() {
  core::GetIDListDyn(r_.UsersIDs, lists_.Users, u",", true, false, false);
  core::services::DoItemsOrderExchage(lists_.Users);
  const QString comma = QStringLiteral(",");
  core::services::GetIDList(r_.ImagesIDs, r_.NBImages, lists_.Pictures, comma);
  core::services::DoItemsOrderExchage(lists_.Pictures);
  core::services::GetIDList(r_.ProdsIDs, r_.NBImages, lists_.Products, comma);
  core::services::DoItemsOrderExchage(lists_.Products);
  r_.NBProds = int(lists_.Products.size());
  if (r_.ActivityType == 3 && r_.NBProds == 1) r_.ItemProdID = At(lists_.Products, 0);
}

void TPlanner::BeforeDispatch() {
  if (page_.PreviewImageIDOnly != 0) {
    r_.NBImages = 1;
    lists_.Pictures = QStringList{QString::number(page_.PreviewImageIDOnly)};
  }
  if (page_.ActivityID == 0 && r_.DisplayIndex == r_.Stop) {
    // The platform's own form, whatever the machine's date format.
    const QString datePart = r_.DateTime.section(QLatin1Char(' '), 0, 0);
    if (const auto date = core::TextToDate(datePart, settings::FormatSettings::Invariant()))
      p_.HistoryMove = std::make_pair(date->year(), date->month());
    else
      log::Write(QStringLiteral("social.feed"), QStringLiteral("history move"),
                 QStringLiteral("unreadable activity date, move skipped"));
  }
  if (!page_.PreviewOnly && page_.LatestSelfActivity < r_.NEng) p_.LatestSelfActivity = r_.NEng;
  for (QString* text : {&r_.ItemText, &r_.ItemText1, &r_.ItemText2}) {
    TEmotionTokens split = SplitEmotionTokens(*text);
    *text = std::move(split.Text);
    p_.EmotionTokens += split.Tokens;
  }
  if (r_.ActivityType == 3) {
    p_.ProductStyle = true;
    Show(C::ImageProdIndicator);
  }
}

bool TPlanner::Dispatch() {
  const int type = r_.ActivityType;
  const int sub = r_.ActivityTypeSub;
  r_.ImageType = 4;
  if (type == 4 && (sub == 0 || sub == 6 || sub == 7)) {
    RowA();
  } else if (type == 4 && sub >= 1 && sub <= 5) {
    RowsBtoH();
  } else if (type == 4 && sub == 8) {
    p_.Row = 'G';
    UserSuggestions();
    HideSponsor();
    r_.ActivityText = YouOrNameHead();
  } else if (type == 5) {
    RowsBtoH();
  } else if (type == 41 || type == 42 || type == 43) {
    RowI();
  } else if (type == 1 || type == 21) {
    RowJ();
  } else if (type == 2 || type == 22) {
    RowK();
  } else if (type == 3 || type == 23) {
    RowL();
  } else {
    return false;
  }
  return true;
}

void TPlanner::RowA() {
  p_.Row = 'A';
  Show(C::PanelDisplayImage, false);
  r_.ActivityText = r_.ItemText;
  if (r_.Shared != 0)
    ShareBlock(OwnOrNameHead());
  else
    r_.ActivityText += kCrLf + r_.ItemText1;
  if (r_.ItemWebLink.isEmpty() && r_.ItemUssdLink.isEmpty()) return;
  Show(C::PanelDisplayImage);
  p_.TagFloat = 112;
  p_.UrlPublish =
      TUrlPublishArgs{r_.ItemWebLink, r_.ItemWebLinkImage, r_.ItemWebLinkTitle, r_.ItemUssdLink};
  if (!r_.ItemUssdLink.isEmpty())
    p_.Pictures.push_back(
        {r_.ItemAccountID, 1, P::ImageUrlPublishPreview, 2, -1, true, true, false, false, 0, 0});
}

// Rows B, C, F and H share their start; D and E are the suggestion rows.
void TPlanner::RowsBtoH() {
  const int sub = r_.ActivityType == 5 ? -1 : r_.ActivityTypeSub;
  if (sub == 3 || sub == 4) return RowSuggestionsSub(sub == 3);
  p_.Row = sub == 1 ? 'B' : sub == 2 ? 'C' : sub == 5 ? 'F' : 'H';
  Show(C::PanelDisplayImage, p_.Row == 'C' || p_.Row == 'H');
  HideShareAndSponsor();
  r_.ActivityText = p_.Row == 'F' ? YouOrNameHead() : r_.ItemText;
  RightPicture(r_.ItemUserID);
  if (p_.Row == 'B') return;
  Show(C::ImageDisplay);
  if (p_.Row == 'F') {
    p_.ImageDisplayClick = TImageDisplayClick::None;
    p_.TagFloat = 12;
    return;
  }
  p_.ImageDisplayClick = TImageDisplayClick::ActivityRight;
  if (p_.Row == 'C') {
    p_.TagFloat = 300;
    p_.Pictures.push_back(
        {r_.ItemAccountID, 1, P::ImageDisplay, 4, -1, true, true, false, false, 0, 0});
    if (r_.PageSubscribed == 0) p_.TagFloat = 357;
  } else {
    p_.Pictures.push_back(
        {r_.ItemAccountID, 1, P::ImageDisplay, 4, r_.ImageID, false, true, false, false, 0, -1});
  }
  if (r_.PageSubscribed == 0) Show(C::BGeneralPurpose);
}

void TPlanner::RowSuggestionsSub(bool withHeader) {
  p_.Row = withHeader ? 'D' : 'E';
  if (withHeader) {
    tagHeader_ = QStringLiteral("These");
  } else {
    r_.ImageID = At(lists_.Pictures, 0);
    r_.UsersIDs0 = At(lists_.Users, 0);
  }
  UserSuggestions();
  HideSponsor();
  r_.ActivityText = YouOrNameHead();
  if (r_.Shared != 0)
    ShareBlock(OwnOrNameHead());
  else
    r_.ActivityText += kCrLf + r_.ItemText1;
  RightPicture(r_.ItemUserID);
}

void TPlanner::RowI() {
  p_.Row = 'I';
  r_.ImageID = At(lists_.Pictures, 0);
  Show(C::PanelDisplayImage);
  HideShareAndSponsor();
  r_.ActivityText = YouOrNameHead();
  RightPicture(r_.ItemUserID);
  Show(C::ImageDisplay);
  const int kind = r_.ActivityType - 40;
  BigPicture(kind == 1 ? r_.ItemAccountID : kind == 2 ? r_.ItemUserID : r_.ItemProdID, kind);
  if (r_.PhotoSuggestionAccepted == 0 && r_.ItemAccountID == viewer_.AccountID) {
    p_.BGeneralPurposeText = QStringLiteral("Accept photo");
    Show(C::BGeneralPurpose);
    p_.ImageDisplayClick = TImageDisplayClick::None;
  }
  if (r_.PhotoSuggestionAccepted == 1) r_.ImageType = kind;
}

void TPlanner::RowJ() {
  p_.Row = 'J';
  r_.ImageType = 1;
  r_.ActivityText = r_.ItemText;
  if (!r_.ItemText1.isEmpty()) r_.ActivityText += QLatin1Char(' ') + r_.ItemText1;
  r_.ImageID = At(lists_.Pictures, 0);
  if (r_.Shared != 0) ShareBlock(OwnOrNameHead());
  if (r_.NBImages == 1 && r_.MediaType == 0) {
    p_.ImageDisplayClientAligned = true;
    p_.SinglePictureHeightRule = true;
    p_.ImageDisplayNegativeMargins = true;
    Show(C::PanelDisplayImage);
    Show(C::ImageDisplay);
    BigPicture(r_.ItemAccountID, 1);
  } else if (r_.NBImages == 1 && r_.MediaType == 1) {
    p_.TagFloat = 380;
    Show(C::PanelDisplayImage);
    p_.VideoPlayer = TMediaArgs{r_.ItemAccountID, r_.ImageType, 0, r_.ImageID, r_.MediaType};
  } else if (r_.NBImages >= 2) {
    Show(C::PanelDisplayImage);
    p_.TagFloat = 432;
    PhotoStrip(QString::number(r_.ItemAccountID), 1, lists_.Pictures.join(QLatin1Char(',')), false);
    Show(C::PanelActivityPhotoRemainder);
    p_.PhotoRemainderText = QString::number(r_.NBImages);
  }
}

void TPlanner::RowK() {
  p_.Row = 'K';
  r_.ImageType = 2;
  Show(C::PanelDisplayImage);
  r_.ActivityText = OwnOrNameHead();
  if (!r_.ItemText1.isEmpty()) r_.ActivityText += QStringLiteral(" : ") + r_.ItemText1;
  r_.ImageID = At(lists_.Pictures, 0);
  if (r_.Shared != 0) ShareBlock(r_.ItemText + QLatin1Char(' ') + r_.AccountHolderNameRight);
  if (r_.NBImages != 1) return;
  p_.ImageDisplayClientAligned = true;
  p_.SinglePictureHeightRule = true;
  Show(C::ImageDisplay);
  BigPicture(r_.ItemUserID, 2);
}

void TPlanner::RowL() {
  p_.Row = 'L';
  r_.ImageType = 3;
  Show(C::PanelDisplayImage);
  r_.ActivityText = OwnOrNameHead();
  if (!r_.ItemText1.isEmpty()) r_.ActivityText += QStringLiteral(" : ") + r_.ItemText1;
  r_.ImageID = At(lists_.Pictures, 0);
  if (!lists_.Products.isEmpty()) r_.ProdID = At(lists_.Products, 0);
  if (r_.Shared != 0) ShareBlock(r_.ItemText + QLatin1Char(' ') + r_.AccountHolderNameRight);
  Show(C::ImageDisplay);
  RowLByCount();
}

void TPlanner::RowLByCount() {
  const int count = r_.NBImages;
  if (count == 1) {
    p_.ProdCostStyleName = r_.ProdDesignation;
    p_.ProdCostText = core::windows::FormatTotal(r_.ProdCost, viewer_.Format) + QLatin1Char(' ') +
                      r_.ProdCurrency;
    Show(C::PanelActivityProdCost);
    p_.TagFloat = 432;
    PhotoStrip(QString::number(r_.ItemProdID), 3, r_.ProductOrderImages, true);
    QStringList strip;
    core::GetIDListDyn(r_.ProductOrderImages, strip, u",", true, false, false);
    Show(C::PanelActivityPhotoRemainder);
    p_.PhotoRemainderText = QString::number(strip.size());
    return;
  }
  BigPicture(ProductOr(0), 3);
  const bool products = !lists_.Products.isEmpty();
  auto small = [&](qint64 TActivityRecord::*image, qint64 TActivityRecord::*prod, int picture,
                   P control, int thumb) {
    r_.*image = At(lists_.Pictures, picture);
    if (products) r_.*prod = At(lists_.Products, picture);
    p_.Pictures.push_back({products ? r_.*prod : r_.ItemProdID, 3, control, thumb, r_.*image, false,
                           true, false, false, 0, -1});
  };
  Show(C::PanelDisplayImageSubSupport);
  if (count == 2) {
    Show(C::ImageDisplay1);
    p_.SubSupportHalfWidth = true;
    small(&TActivityRecord::ImageID1, &TActivityRecord::ProdID1, 1, P::ImageDisplay1, 4);
  } else if (count == 3) {
    Show(C::ImageDisplay2);
    Show(C::ImageDisplay3);
    p_.SubPanelRows = 2;
    small(&TActivityRecord::ImageID2, &TActivityRecord::ProdID2, 1, P::ImageDisplay2, 2);
    small(&TActivityRecord::ImageID3, &TActivityRecord::ProdID3, 2, P::ImageDisplay3, 2);
  } else if (count >= 4) {
    Show(C::ImageDisplay1);
    Show(C::ImageDisplay2);
    Show(C::ImageDisplay3);
    p_.SubPanelRows = 3;
    small(&TActivityRecord::ImageID1, &TActivityRecord::ProdID1, 1, P::ImageDisplay1, 2);
    small(&TActivityRecord::ImageID2, &TActivityRecord::ProdID2, 2, P::ImageDisplay2, 2);
    small(&TActivityRecord::ImageID3, &TActivityRecord::ProdID3, 3, P::ImageDisplay3, 2);
  } else {
    Show(C::PanelDisplayImageSubSupport, false);
  }
  if (count >= 5) {
    r_.ImageID4 = At(lists_.Pictures, 4);
    Show(C::PanelActivityPhotoRemainder);
    p_.PhotoRemainderText = QLatin1Char('+') + QString::number(count - 4);
  }
}

qint64 TPlanner::ProductOr(int index) const {
  return lists_.Products.isEmpty() ? r_.ItemProdID : At(lists_.Products, index);
}

void TPlanner::HideShareAndSponsor() {
  for (C c : {C::TextShare, C::TextShareCount, C::ImageActivityShare}) Show(c, false);
  HideSponsor();
}

void TPlanner::HideSponsor() {
  for (C c : {C::TextSponsor, C::TextSponsorCount, C::ImageActivitySponsor}) Show(c, false);
}

QString TPlanner::OwnOrNameHead() const {
  if (r_.ItemAccountID == viewer_.AccountID) return r_.ItemText + QStringLiteral(" yours");
  return r_.ItemText + QLatin1Char(' ') + r_.AccountHolderNameRight;
}

QString TPlanner::YouOrNameHead() const {
  if (r_.ItemAccountID != viewer_.AccountID)
    return r_.ItemText + QLatin1Char(' ') + r_.AccountHolderNameRight;
  return r_.ItemText + QStringLiteral(" you.");
}

void TPlanner::ShareBlock(const QString& head) {
  r_.ActivityText = head;
  if (!r_.ItemText2.isEmpty()) r_.ActivityText += QStringLiteral(" : ") + r_.ItemText2;
  r_.ActivityText += kCrLf + QString(83, QLatin1Char('-'));
  if (!r_.ItemText1.isEmpty()) r_.ActivityText += kCrLf + r_.ItemText1;
  RightPicture(r_.UserIDRight);
}

void TPlanner::RightPicture(qint64 x) {
  Show(C::ImageActivityRight);
  p_.Pictures.push_back({x, 2, P::ImageActivityRight, 1, r_.UserProfileImageIDRight, false, true,
                         false, false, 0, r_.UserGenderRight});
}

void TPlanner::BigPicture(qint64 x, int kind) {
  p_.Pictures.push_back({x, kind, P::ImageDisplay, 4, r_.ImageID, true, true, false, false, 0, -1});
}

void TPlanner::UserSuggestions() {
  Show(C::PanelDisplayImage);
  p_.TagFloat = 250;
  p_.UserSuggestions = TUserSuggestionsArgs{2, 0, r_.UsersIDs};
}

void TPlanner::PhotoStrip(const QString& header, int kind, const QString& ids, bool inverted) {
  p_.PhotoStrip = THorizontalImagesArgs{
      header, kind, 4, ids, 390, r_.MediaType, r_.GroupActionReference, inverted};
}

void TPlanner::AfterType() {
  if (!r_.UsersIDs.isEmpty() && r_.UsersIDs != QLatin1String("0")) {
    QString header = tagHeader_.isEmpty() ? QStringLiteral("Published with") : tagHeader_;
    if (r_.Visibility == 3) header = QStringLiteral("Only ") + header;
    p_.TaggedUsers = TImagesTagsArgs{2, 0, r_.UsersIDs, 7, 1, -1, header};
  }
  if (r_.MediaType == 2 || r_.MediaTypeID != 0) {
    p_.MediaDownload =
        TMediaArgs{r_.ItemAccountID, 1, viewer_.ActivitiesAlbumID, r_.MediaTypeID, r_.MediaType};
    Show(C::FlowLayoutWaveActivity);
  }
  r_.ImageTypeActivity = r_.NBImages != 1 ? 4 : r_.ImageType;
  if (!r_.AssignedDIV) p_.LayerVisible = false;
  if (r_.GroupID != 0 && r_.IsGroupMember == 0) {
    Show(C::PanelDisplayImage);
    Show(C::BGeneralPurpose);
    if (page_.INGroupID == r_.GroupID) {
      p_.BGeneralPurposeText = QStringLiteral("Join group now");
    } else {
      Show(C::BGeneralPurpose2);
      p_.BGeneralPurposeText = QStringLiteral("Join group also");
    }
    if (r_.NBImages == 0) p_.TagFloat = 57;
  }
  Show(C::PanelGroupName);
  Show(C::ImageActivityVisibility);
  p_.VisibilityIcon = r_.Visibility;
  GroupLine();
  if (r_.ReferenceID == 0) r_.ReferenceID = r_.NEng;
  Sentence();
  DateLine();
  p_.Pictures.push_back({r_.UserID, 2, P::ImageActivityLeft, 1, r_.UserProfileImageIDLeft, false,
                         true, false, false, 0, r_.UserGenderLeft});
  p_.Pictures.push_back(ConnectedUserPicture(viewer_));
  Counters();
  r_.Builded = true;
}

void TPlanner::GroupLine() {
  const QString visibility = Item(kVisibilityTexts, r_.Visibility);
  if (r_.GroupName.isEmpty()) {
    Show(C::ImageGroupHeaderOpen, false);
    p_.GroupLine = visibility;
    return;
  }
  p_.GroupLineClickable = true;
  p_.GroupLine = r_.GroupName + QStringLiteral(" (") + Item(kGroupTypeTexts, r_.GroupVisibility) +
                 QStringLiteral(" group) : ") + visibility;
}

void TPlanner::Sentence() {
  p_.TextCut = r_.ActivityText.size() > kActivityTextCut;
  if (!p_.TextCut) {
    p_.TextShown = r_.ActivityText;
    return;
  }
  p_.TextShown = r_.ActivityText.left(kActivityTextCut) + kCrLf + kCrLf + QStringLiteral("...") +
                 QStringLiteral("Show all.");
}

void TPlanner::DateLine() {
  const QString when =
      core::GetZRDateTime(r_.DateTime, true, viewer_.TimeZone, viewer_.Now, viewer_.Format);
  p_.DateLine = when + QStringLiteral("  ") + ConnectionMediaName(r_.MediaDevice) +
                QStringLiteral("  Social ID: ") +
                QString::number(r_.Shared != 0 ? r_.ReferenceID : r_.NEng);
}

void TPlanner::Counters() {
  core::TSocialRecords s;
  s.AlertID = 1111;
  s.AlertIDRapid = 1111;
  s.ItemImageID = -1;
  s.SocialAction = 0;
  s.SocialType = 5;
  s.ListReference = page_.ListReferenceActive;
  s.ItemReference = r_.DisplayIndex;
  s.ID = r_.DisplayIndex;
  s.RefLoaded = false;
  s.UserID = viewer_.UserID;
  s.ItemAccountID = r_.ItemAccountID;
  s.Visibility = r_.Visibility;
  s.AlbumID = r_.AlbumID;
  s.NBImages = r_.NBImages;
  s.ImageType = r_.ImageType;
  s.ItemID = r_.ReferenceID;
  s.ItemProdPubID = r_.ReferenceID;
  if (r_.NBImages != 1) {
    s.ImageType = 4;
    s.SharesType = 2;
    s.SponsorsType = 2;
  } else {
    s.ItemImageID = r_.ImageID;
    s.ZRImageID = r_.ImageID;
    s.ItemProdPubID = r_.AlbumID;
    if (r_.ImageType == 3) {
      s.ProdImageSpecific = true;
      s.ItemProdPubID = r_.ItemProdPubID;
      s.ItemID = r_.ItemProdID;
    }
  }
  p_.Counters = s;
}

}  // namespace

TActivityFillPlan ActivityFillPlan(TActivityRecord record, const TActivityViewer& viewer,
                                   const TActivityPageState& page) {
  TActivityFillPlan plan;
  plan.Record = std::move(record);
  try {
    TPlanner(plan, viewer, page).Run();
  } catch (const TMissingEntry&) {
    plan.Failed = true;
    plan.LayerVisible = false;
  }
  return plan;
}

TPictureRequest ConnectedUserPicture(const TActivityViewer& viewer) {
  return {.ItemID = viewer.UserID,
          .ItemType = 2,
          .Image = TActivityPicture::ImageConnectedUser,
          .ThumbNumber = 1,
          .ImageID = viewer.UserProfileImageID,
          .NoPhotoBachImage = viewer.UserGender};
}

QString ShowAllActivityText(const TActivityRecord& record) {
  return record.ActivityText;
}

double SinglePictureHeight(const TActivityRecord& record, double panelWidth) {
  if (record.T4Height > panelWidth && record.T4Width > 0)
    return panelWidth / record.T4Width * record.T4Height;
  return record.T4Height;
}

}  // namespace zr::social::feed

// The social page's side panels: the six tile panels, the groups list with
// the group header, and the two sponsored-ad columns. Each display reads the
// session's store after its load's report; the dispatcher codes of these
// loads are registered here.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "market/ads/AdsRotation.h"
#include "social/page/PageClock.h"
#include "social/page/PageCodes.h"
#include "social/page/panels/GroupPanel.h"
#include "social/page/panels/PanelTiles.h"

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace zr::market::ads {
class TDataRepeaterAds;
struct TAdsLinkTarget;
}  // namespace zr::market::ads

namespace zr::social::page {
class TAccountSocialForm;
class TZRSession;
}  // namespace zr::social::page

class QSpacerItem;

namespace zr::social::page::panels {

class TDataRepeaterPhoto;

// One tile panel's controls.
struct TTilePanelControls {
  std::array<QFrame*, 3> Rows{};
  QLabel* Remains = nullptr;
  QLabel* Total = nullptr;
  QLabel* Reload = nullptr;
  QLabel* Indicator = nullptr;
};

// The group header's controls.
struct TGroupHeaderControls {
  QLabel* TextGroupName = nullptr;
  QTextEdit* MemoGroupDescription = nullptr;
  QLabel* TextGroupLaunghDate = nullptr;
  QPushButton* BGroupJoin = nullptr;
  QPushButton* BGroupMembers = nullptr;
  std::array<QFrame*, 3> MemberPanels{};
  std::array<QPushButton*, 3> MemberRemains{};
  QLineEdit* EditAddGroupMember = nullptr;
};

struct TAdsColumn {
  QFrame* Panel = nullptr;
  QVBoxLayout* Rows = nullptr;
  QLabel* Indicator = nullptr;
  market::ads::TAdsRotation Rotation;
  std::vector<QPointer<market::ads::TDataRepeaterAds>> Widgets;
  // TimerAdsPhotosRotate (right) or TimerAdsPhotosRotateLeft, on the page's clock.
  std::unique_ptr<TPageTimer> TimerRotate;
  const TZRSession* Session = nullptr;  // the sign-in the rows belong to
};

class TSidePanels final : public QObject {
  Q_OBJECT

 public:
  explicit TSidePanels(TAccountSocialForm& form);
  ~TSidePanels() override;

  // Each returns the index of the last tile or row built (0 when none).
  int DisPlayRelations() { return DisPlay(TTilePanel::Relations); }
  int DisPlaySubscriptions() { return DisPlay(TTilePanel::Subscriptions); }
  int DisPlaySubscribers() { return DisPlay(TTilePanel::Subscribers); }
  int DisPlayProducts() { return DisPlay(TTilePanel::Products); }
  int DisPlayPhotos() { return DisPlay(TTilePanel::Photos); }
  int DisPlayVideos() { return DisPlay(TTilePanel::Videos); }
  int DisPlayGroups();
  int DisPlayGroupsMembersHeader();
  void ActionDestroyGroupMemberHeader();
  void OpenGroup(qint64 GroupID, const QString& title);
  void ActionGroupMemberJoin();

  // The right-hand ads: the load, its display and one rotation step; the
  // left-hand column the same over its own rows.
  void ActionGetAds();
  void DisPlayAds();
  void DisPlayAdsLeft();
  void ActionLoadAdsPhotos();
  void ActionLoadAdsPhotosLeft();
  const TAdsColumn& AdsRight() const { return adsRight_; }
  const TAdsColumn& AdsLeft() const { return adsLeft_; }
  // The right column's picture rotation, stopped while its ads reload.
  void StopAdsRotation() { adsRight_.TimerRotate->SetEnabled(false); }

  // Every tile panel and the groups list as before a first load: no rows
  // shown and totals of none (the form frees the rows themselves).
  void ShowNoTiles();

  const TTilePanelControls& Controls(TTilePanel panel) const { return tiles_.at(panel); }
  const TGroupHeaderControls& Header() const { return header_; }
  QWidget* GroupsList() const { return groupsList_; }
  QLabel* GroupTotal() const { return groupTotal_; }

 protected:
  // The group header's showing opens or closes the composer's gap.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Tile panels.
  void BuildTilePanel(TTilePanel panel, QWidget* expander, QWidget* placeholder, QLabel* indicator);
  int DisPlay(TTilePanel panel);
  void AskPicture(QLabel* label, const TTilePicture& picture, int thumbnail);
  void TileClicked(const TPhotoTile& tile);
  void RegisterTileCodes();

  // Groups.
  void BuildGroups();
  void BuildGroupHeader();
  void PlaceComposerUnderGroupHeader();
  void RegisterGroupCodes();
  void MemberAnswered(const TPageMessage& m, bool join);
  void PickMember(const QString& text);
  void AddPickedMember();

  // Ads.
  void BuildAds();
  void RegisterAdsCodes();
  void ShowAds(TAdsColumn& column, bool left);
  // A new sign-in starts its column over: no rows, nothing shown yet.
  void FollowSession(TAdsColumn& column);
  void StepAds(TAdsColumn& column, int thumbnail);
  void LoadAdsPictures(TAdsColumn& column, const std::vector<market::ads::TAdsPictureAsk>& asks,
                       int thumbnail);
  void AdsClicked(const market::ads::TAdsLinkTarget& target);

  TAccountSocialForm& form_;
  std::map<TTilePanel, TTilePanelControls> tiles_;
  QFrame* groupsList_ = nullptr;
  QLabel* groupTotal_ = nullptr;
  TGroupHeaderControls header_;
  QSpacerItem* composerGap_ = nullptr;
  TAdsColumn adsRight_;
  TAdsColumn adsLeft_;
};

}  // namespace zr::social::page::panels

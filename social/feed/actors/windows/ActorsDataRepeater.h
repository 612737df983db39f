// One listed person of the actors window: picture, name and status, action
// line with its emotions, tags and comment picture, date, a sponsor's amount
// and the relation strip with its invite or subscribe button.
#pragma once

#include <QFrame>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "social/feed/actors/ActorRow.h"
#include "social/feed/actors/RelationShip.h"

namespace Ui {
class TActorRowForm;
}

class QLabel;

namespace zr::social::page {
class IDataRepeaterImagesTags;
class IEmotionBoard;
class IFeedRows;
}  // namespace zr::social::page

namespace zr::social::actors::row {

// What a row reaches outside itself.
struct TRowServices {
  core::home::TPictureLoader Pictures;
  std::shared_ptr<page::IEmotionBoard> Emotions;
  std::shared_ptr<page::IFeedRows> Rows;
};

class TDataRepeater final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeater(const TActorRow& r, int displayIndex, const TRowServices& services,
                QWidget* parent);
  ~TDataRepeater() override;

  const TActorRow& Record() const { return record_; }
  int DisplayIndex() const { return displayIndex_; }
  int ActorAccountType() const { return actorAccountType_; }
  // The account of the common relation shown at `i`; 0 when none.
  qint64 CommonAccount(int i) const;
  void ShowSponsorAmount(bool shown);
  void ShowRelationShip(const TRelationShip& r, int viewerAccountType);
  // The last relationship shown again with another account type; nothing
  // before one came.
  void ApplyActorAccountType(int actorAccountType, int viewerAccountType);
  // "Subscribe" pressed: the button gives way to the indicator.
  void SubscribeStarted();
  // The subscription ended: indicator, pictures and common text go.
  void SubscribeEnded();
  void HideInvite();
  // The button reads "Subscribe" rather than "Invite".
  bool Subscribes() const;
  // The row's height follows its visible parts.
  void ActionCommentTextResize();

 signals:
  void ImageUserClicked(TDataRepeater* row);
  void ImageCommonClicked(TDataRepeater* row, int common);
  void ImageCommentUploadedClicked(TDataRepeater* row);
  void InviteClicked(TDataRepeater* row);

 private:
  void BindClicks();
  void ShowStatus();
  void LoadTags();
  void LoadEmotions(const QStringList& tokens);
  void LoadPictures();

  std::unique_ptr<Ui::TActorRowForm> ui_;
  TActorRow record_;
  int displayIndex_;
  TRowServices services_;
  int actorAccountType_ = 0;
  std::optional<TRelationShip> relation_;
  std::array<qint64, kCommonPictures> commonAccounts_{};
  std::unique_ptr<page::IDataRepeaterImagesTags> tags_;
};

}  // namespace zr::social::actors::row

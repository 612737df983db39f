// A strip of suggested users under an activity: cards added a few at a time
// as the strip scrolls or is clicked, each loading its page information and
// offering invite or subscribe, photos, products, message and call.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/home/SocialPageInfos.h"
#include "core/home/windows/HomePictures.h"
#include "social/page/neighbours/IFeedRows.h"

namespace Ui {
class UserSuggestionCard;
}

namespace zr::social::feed {

class TDataRepeaterUserSuggestion final : public QFrame,
                                          public core::IDataRepeaterUserSuggestion,
                                          public core::IFeedRow {
  Q_OBJECT

 public:
  TDataRepeaterUserSuggestion(QWidget* LayerParent, int DivPosition, qint64 AccountID,
                              qint64 UserID, core::home::TPictureLoader Pictures);
  ~TDataRepeaterUserSuggestion() override;

  // The page information in a pool task; LoadAccountInfos on success.
  void GetPageInfos();
  void LoadAccountInfos() override;
  void SetRelationText(const QString& text) override;
  void HideLayer() override { hide(); }
  void RepaintLayer() override { update(); }
  QObject* LayerParent() override { return parent(); }

  void BRelationClick();
  void BPhotosClick();
  void BProductsClick();
  void BMessageClick();
  void BCallClick();

  const core::home::TZRSocialPageInfos& SocialPageInfos() const { return infos_; }
  Ui::UserSuggestionCard& Form() { return *ui_; }

 private:
  void Subscribe();
  qint64 AccountID() const { return infos_.ZRUserHeader.AccountID; }
  qint64 UserID() const { return infos_.ZRUserHeader.UserID; }

  std::unique_ptr<Ui::UserSuggestionCard> ui_;
  core::home::TZRSocialPageInfos infos_;
  core::home::TPictureLoader pictures_;
};

class TUserSuggestions final : public QObject, public page::IUserSuggestions {
  Q_OBJECT

 public:
  // SuggestionType 1: account identifiers, 2: user identifiers.
  TUserSuggestions(QObject* LayerParent, int SuggestionType, qint64 SuggestionHeaderID,
                   const QString& SuggestionsIDs, page::TDivAlign DivAlign,
                   core::home::TPictureLoader Pictures);
  ~TUserSuggestions() override;

  // Queues the next batch of cards; a call while one runs does nothing.
  void BuildSuggestion() override;
  void HideLayer() override;
  void RepaintLayer() override;
  QObject* LayerParent() override { return parent_; }

  QScrollArea* HorzScrollBox() const { return box_; }
  int DisplayIndex() const { return displayIndex_; }
  bool Building() const { return batchEnd_ >= 0; }
  const std::vector<QPointer<TDataRepeaterUserSuggestion>>& SuggestionsDivs() const {
    return cards_;
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The strip fills its host, whose height the activity row sets later.
  void FitToHost();
  void AddNextCard();
  void ScrollMoved(int position);

  QPointer<QObject> parent_;
  int suggestionType_;
  qint64 suggestionHeaderID_;
  QStringList ids_;
  core::home::TPictureLoader pictures_;
  QPointer<QScrollArea> box_;
  QWidget* content_ = nullptr;
  int displayIndex_ = 0;
  int batchEnd_ = -1;  // -1: no call adding cards
  int lastPosition_ = 0;
  std::vector<QPointer<TDataRepeaterUserSuggestion>> cards_;
};

}  // namespace zr::social::feed

// The comment input's options of an activity item: its popup (picture,
// relation tag, emotion, voice), the relation tag bar with the relation
// picker, the emotion picker, and the item's action button.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

#include "social/feed/windows/CommentThread.h"

class QAction;
class QLabel;

namespace zr::social::feed {

class TDataRepeaterSocialActitity;
class TRelationTagBar;
struct TAcceptPhotoResult;
struct TGroupJoinResult;

class TCommentOptions final : public QObject {
  Q_OBJECT

 public:
  TCommentOptions(TDataRepeaterSocialActitity& item, TCommentThread& thread,
                  TCommentServices services);
  ~TCommentOptions() override;

  void OptionPopup();
  void UploadCommentImage();
  void OptionAddRelation();
  void ClearingEditChangeTrackingAddRelation();
  void OptionAddRelationInsert();
  void OptionAddRelationCancel();
  void OptionAddEmotions();
  void EmotionOnClick(QObject* sender);
  void EditEmotionExitFocusOnExit();
  void AddCommentWave();
  void GeneralPurposeClick();
  void AcceptPhotoSuggestion();
  void GroupMemberJoin();

  // The emotion picker's pictures, made on its first opening.
  const std::vector<QLabel*>& EmotionPictures() const { return emotionPictures_; }
  QAction* ActionAutoInsert() const;

 private:
  void BindClicks(Ui::ActivityItem& u);
  void ConnectMenu();
  void BuildEmotionPicker();
  void AcceptDone(const TAcceptPhotoResult& result);
  void JoinDone(const TGroupJoinResult& result);

  TDataRepeaterSocialActitity& item_;
  TCommentThread& thread_;
  TCommentServices services_;
  TRelationTagBar* tagBar_;
  std::vector<QLabel*> emotionPictures_;
};

}  // namespace zr::social::feed

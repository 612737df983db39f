// The composer of a new post at the top of the feed: its text with the link
// preview, tags, emotions, voice note, media upload, group and visibility;
// it leaves the publish values for the feed's publishing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/images/ImageHeader.h"
#include "core/notices/IFeedRow.h"
#include "social/page/PageCodes.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QHBoxLayout;

namespace Ui {
class PostComposer;
}

namespace zr::social::page {

class TAccountSocialForm;

// What the publish request reads.
struct TPostPublishValues {
  QString PostPublishText;
  int PostPublishItemTypeSub = 0;
  QString PostPublishTags;
  int MediaType = 0;  // 0 text only, 2 voice wave
};

enum class TUploadKind { Photo, Video, File };
enum class TUploadAlbum { Direct, Select, Create };

class TPostComposer final : public QObject {
  Q_OBJECT

 public:
  explicit TPostComposer(TAccountSocialForm& form);
  ~TPostComposer() override;

  // MemoPostPublishChangeTracking and TextExpressionResiseResize.
  void MemoPostPublishChange();
  void FitHeight();
  // Tags.
  void RelationsToggle();
  void AddTag();
  void TagTyped(QLineEdit* edit, const QString& text);
  void ClearTags();
  // Emotions and voice.
  void ShowEmotions();
  void EmotionClicked(int number);
  // EditPostPublishEmotionFocusExit, for the whole panel: the pictures after
  // the keeper are Tab stops of their own.
  void KeyboardMoved(QWidget* old, QWidget* now);
  void AddWave();
  // Media with the post.
  void ToggleUploadOptions();
  void Upload(TUploadAlbum album);
  void CloseUploadingPending();
  // Group and visibility.
  void SelectGroup();
  void RemoveGroup();
  void ShowVisibilityMenu();
  void SetVisibility(int code);
  // The link pictures' arrows: -1 left, +1 right.
  void MoveLinkPicture(int step);
  // BPostPublishClick.
  void Publish();
  // The own online text published as an activity.
  void PublishOnlineText(const QString& text);

  // The dispatcher's codes 5, 29 and 30 and their failure rows.
  void RegisterCodes();

  const TPostPublishValues& Values() const { return values_; }
  // The image addresses of the linked page, filled by the link infos load.
  QStringList PostPublishUrlImages;
  core::IDataRepeaterMediaUpload* DataRepeaterMediaUpload() const { return upload_.get(); }
  Ui::PostComposer& Controls() const { return *ui_; }
  QMenu* PopupMenuVisibilities() const { return visibilities_; }
  const std::vector<QLineEdit*>& EditPostPublishTag() const { return tags_; }

 private:
  void BuildControls();
  void ConnectControls();
  void BuildVisibilityMenu();
  void HideLinkPreview();
  void PostPublished(const TPageMessage& m);
  void LinkInfosLoaded(const TPageMessage& m);
  QLineEdit* EmptyVisibleTag() const;
  void StopIndicator(QWidget* indicator);

  TAccountSocialForm& form_;
  std::unique_ptr<Ui::PostComposer> ui_;
  std::vector<QLineEdit*> tags_;
  QHBoxLayout* tagsRow_ = nullptr;
  QAction* tagAdd_ = nullptr;
  QMenu* visibilities_ = nullptr;
  bool emotionsBuilt_ = false;
  core::TZRImageHeader ZRImageHeader;
  std::unique_ptr<core::IDataRepeaterMediaUpload> upload_;
  TPostPublishValues values_;
};

}  // namespace zr::social::page

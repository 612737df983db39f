// A comment block of an activity item's thread as the thread and the page's
// dispatcher use it: its values, its parts and its operations. The block
// itself (posting, replies, status polling) is made by the registered factory.
#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/images/ImageHeader.h"
#include "core/images/SocialRecords.h"

class QObject;

namespace zr::social::feed {

class ICommentBlock;

struct TCommentBlockValues {
  int DisplayIndex = 0;
  int DisplayIndexActivity = 0;
  QString Comment;
  QString CommentDisplay;  // Comment without its emotion tokens
  QString CommentOld;
  int HeightOld = 0;
  qint64 NEng = 0;
  qint64 NEngActivity = 0;
  qint64 UserID = 0;
  qint64 UserAccountID = 0;
  qint64 UserProfileImageID = 0;
  qint64 UserAccountProfileImageID = 0;
  QString AccountHolderName;
  int UserGender = 1;
  qint64 CommentImageID = 0;
  qint64 CommentImageNEng = 0;
  qint64 ActivitiesAlbumID = 0;
  QString TagsUsersIds;
  qint64 SponsorID = 0;
  int SponsorHidden = 0;
  double SponsorAmount = 0;
  QString SponsorCurrency;
  int MediaType = 0;
  qint64 MediaTypeID = 0;
  bool WaitingCommentStatus = false;
  int NBReloadTryComments = 0;
  // The block this one replies to; none for a thread comment.
  ICommentBlock* LayerCommentParent = nullptr;
  std::unique_ptr<core::TZRImageHeader> ZRImageHeader;
  // The sponsored comment's status poll; its "tag" property counts the
  // milliseconds waited.
  std::unique_ptr<QTimer> SponsorTimer;
  std::shared_ptr<core::TSocialRecords> SocialRecords = std::make_shared<core::TSocialRecords>();
};

// The parts of a block the thread and the dispatcher change.
enum class TCommentPart {
  Layer,
  TextCommentUserLogin,
  ImageCommentUser,
  TextDateTime,
  TextCommentUser,
  PanelImageCommentUploaded,
  ImageCommentUploaded,
  PanelZRSponsorComment,
  TextZRSponsorAmountComment,
  FlowLayoutEmotion,
  AniIndicatorPosting,
  ImageCommentResend,
  TextCommentReplyCount,
  TextFansReplyCount,
  TextFanReplyText,
  ImageActivityFanReply,
  AniIndicatorLoadComment,
  PanelShowMoreComment,
};

class ICommentBlock {
 public:
  virtual ~ICommentBlock() = default;
  virtual TCommentBlockValues& Values() = 0;
  // The control of a part (a widget); none when the block has no such part.
  virtual QObject* Part(TCommentPart part) = 0;

  // CommentDisplay and the emotion pictures from Comment.
  virtual void EmotionsLoad() = 0;
  // Fits the block to its text when CommentOld differs from it.
  virtual void CommentTextResize() = 0;
  // Sends the comment; the page's dispatcher gets code 1311 (failure "1311").
  virtual void PostComment() = 0;
  // Opens the block's replies and reply editor.
  virtual void DoCommentReply() = 0;
  // Asks the block's page of replies.
  virtual void LoadComments() = 0;
  // The sponsor timer's tick: asks the status (code 1611) unless waiting.
  virtual void GetCommentStatusThreaded() = 0;
  // The tagged people's row under the text, headed "Mentioning".
  virtual void ShowTaggedUsers() = 0;
  // The recorded voice or video upload waiting for the comment's number.
  virtual bool HasMediaUpload() const = 0;
  virtual void StartMediaUpload(int LinkType, qint64 LinkNEng) = 0;
  // The voice note of a loaded comment, played from ZRImageHeader.
  virtual void DownloadMedia() = 0;
  virtual void AttachMediaUpload(const core::TZRImageHeader& header) = 0;
};

// The thread a block belongs to: a block that changed height asks it to
// grow the item.
class ICommentThreadHost {
 public:
  virtual ~ICommentThreadHost() = default;
  virtual void ResizeCommentDIV(int DisplayIndex) = 0;
};

// TDataRepeaterComment.Create: the block's layer goes into LayerParent,
// first when TopButtom, else last.
struct TCommentBlockPlace {
  ICommentThreadHost* Thread = nullptr;
  QObject* ParentForm = nullptr;
  QObject* LayerActivityParent = nullptr;  // the activity item
  ICommentBlock* LayerCommentParent = nullptr;
  QObject* LayerParent = nullptr;
  bool TopButtom = true;
  bool PermitReply = true;
};
using CommentBlockFactory =
    std::function<std::unique_ptr<ICommentBlock>(const TCommentBlockPlace&)>;

// Main thread only; none until one is registered.
const CommentBlockFactory& CommentBlocks();
void SetCommentBlocks(CommentBlockFactory factory);

// The link type of a media upload attached to a comment: 3 video, 4 voice.
int CommentMediaLinkType(int MediaType);

}  // namespace zr::social::feed

// A comment block under an activity item, or a reply under a comment: its
// parts stacked top to bottom, its text and emotion pictures, and its own
// requests (posting, the replies' pages, a sponsored comment's status).
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "core/notices/IFeedRow.h"
#include "social/feed/ActivityActions.h"
#include "social/feed/CommentBlock.h"
#include "social/feed/CommentListRequests.h"

class QFrame;

namespace Ui {
class CommentBlock;
}

namespace zr::social::page {
class IEmotionBoard;
class IDataRepeaterImagesTags;
class IFeedRows;
}  // namespace zr::social::page

namespace zr::social::feed {

class TDataRepeaterSocialActitity;
struct TActivityItemServices;
class TCommentReplyEditor;
struct TCommentPostArgs;

class TDataRepeaterComment : public QObject, public ICommentBlock {
  Q_OBJECT

 public:
  TDataRepeaterComment(const TCommentBlockPlace& place, std::shared_ptr<page::IEmotionBoard> board);
  ~TDataRepeaterComment() override;

  TCommentBlockValues& Values() override { return values_; }
  QObject* Part(TCommentPart part) override;
  void EmotionsLoad() override;
  void CommentTextResize() override;
  void PostComment() override;
  void DoCommentReply() override;
  void LoadComments() override;
  void GetCommentStatusThreaded() override;
  void ShowTaggedUsers() override;
  bool HasMediaUpload() const override { return mediaUpload_; }
  void StartMediaUpload(int LinkType, qint64 LinkNEng) override;
  void DownloadMedia() override;
  void AttachMediaUpload(const core::TZRImageHeader& header) override;

  Ui::CommentBlock& Controls() { return *ui_; }
  // A click on a cut text shows the stored text, emotion codes included.
  void ShowAllCommentText();
  // A reply block under this comment; its index, -1 without a factory.
  int AddCommentDIV(const QString& Comment, bool TopButtom);
  // The clicks: the fan link, the fans and replies lists, the chat with the
  // author, the author's page and the attached picture.
  void FansAction();
  void FansList();
  void CommentsList();
  void SocialMessageClick();
  void ImageUserClick();
  void ImageCommentUploadedClick();
  TDataRepeaterSocialActitity* ActivityItem() const { return Item(); }
  // The reply editor, made by the first "Reply".
  TCommentReplyEditor* ReplyEditor() const { return replyEditor_.get(); }

  // The replies' last page (columns 2 to 35) and their blocks.
  TCommentPage Fields;
  int NBCommentsSub = 0;
  int TotalCommentsSub = 0;
  std::vector<std::unique_ptr<ICommentBlock>> DataRepeaterCommentSub;
  std::unique_ptr<page::IDataRepeaterImagesTags> ImagesTaggsUsers;
  std::unique_ptr<core::IDataRepeaterMediaUpload> DataRepeaterMediaUpload;

 protected:
  bool mediaUpload_ = false;

 private:
  void SendComment();
  void CommentPosted(std::optional<qint64> NEng);
  void GetCommentStatus();
  void CommentStatusDone(std::optional<QString> status);
  void GetCommentList();
  void CommentListDone(std::optional<TCommentPage> page);
  TCommentPostArgs PostArgs() const;
  TDataRepeaterSocialActitity* Item() const;
  void Report(int VarInt1, int VarInt2, const QString& VarStr1, const QString& VarStr2);
  void BindClicks();
  void ActorsList(TActorsType type);
  // The item's services; none outside an item.
  const TActivityItemServices* Services() const;
  page::IFeedRows* Rows() const;

  TCommentBlockValues values_;
  std::shared_ptr<page::IEmotionBoard> board_;
  ICommentThreadHost* thread_;
  QPointer<QObject> parentForm_;
  QPointer<QObject> item_;
  std::unique_ptr<Ui::CommentBlock> ui_;
  QPointer<QFrame> layer_;
  std::unique_ptr<core::IDataRepeaterMediaDonwload> mediaDownload_;
  std::unique_ptr<TCommentReplyEditor> replyEditor_;
};

// The comment blocks, emotion pictures from the board given.
CommentBlockFactory DataRepeaterComments(std::shared_ptr<page::IEmotionBoard> board);

}  // namespace zr::social::feed

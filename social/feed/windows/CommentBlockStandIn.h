// A comment block that shows its comment and records what the thread asks
// of it, until the real block (posting, replies, status polling) arrives.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "social/feed/CommentBlock.h"

class QFrame;

namespace Ui {
class CommentBlockStandIn;
}

namespace zr::social::page {
class IEmotionBoard;
}

namespace zr::social::feed {

class TCommentBlockStandIn final : public QObject, public ICommentBlock {
  Q_OBJECT

 public:
  TCommentBlockStandIn(const TCommentBlockPlace& place, std::shared_ptr<page::IEmotionBoard> board);
  ~TCommentBlockStandIn() override;

  TCommentBlockValues& Values() override { return values_; }
  QObject* Part(TCommentPart part) override;
  void EmotionsLoad() override;
  void CommentTextResize() override;
  void PostComment() override { ++Posted; }
  void DoCommentReply() override { ++RepliesOpened; }
  void LoadComments() override { ++ReplyLoads; }
  void GetCommentStatusThreaded() override { ++StatusAsks; }
  void ShowTaggedUsers() override { ++TagRows; }
  bool HasMediaUpload() const override { return mediaUpload_; }
  void StartMediaUpload(int LinkType, qint64 LinkNEng) override;
  void DownloadMedia() override { ++MediaDownloads; }
  void AttachMediaUpload(const core::TZRImageHeader&) override { mediaUpload_ = true; }

  Ui::CommentBlockStandIn& Controls() { return *ui_; }

  int Posted = 0;
  int RepliesOpened = 0;
  int ReplyLoads = 0;
  int StatusAsks = 0;
  int TagRows = 0;
  int MediaDownloads = 0;
  int UploadLinkType = 0;
  qint64 UploadLinkNEng = 0;

 private:
  TCommentBlockValues values_;
  std::shared_ptr<page::IEmotionBoard> board_;
  ICommentThreadHost* thread_;
  std::unique_ptr<Ui::CommentBlockStandIn> ui_;
  QPointer<QFrame> layer_;
  bool mediaUpload_ = false;
};

// The stand-in blocks, emotion pictures from the board given.
CommentBlockFactory CommentBlockStandIns(std::shared_ptr<page::IEmotionBoard> board);

}  // namespace zr::social::feed

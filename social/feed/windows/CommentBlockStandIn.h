// A comment block that records what the thread asks of it instead of
// sending anything.
#pragma once

#include "social/feed/windows/DataRepeaterComment.h"

namespace zr::social::feed {

class TCommentBlockStandIn final : public TDataRepeaterComment {
 public:
  using TDataRepeaterComment::TDataRepeaterComment;

  void PostComment() override { ++Posted; }
  void DoCommentReply() override { ++RepliesOpened; }
  void LoadComments() override { ++ReplyLoads; }
  void GetCommentStatusThreaded() override { ++StatusAsks; }
  void ShowTaggedUsers() override { ++TagRows; }
  void StartMediaUpload(int LinkType, qint64 LinkNEng) override {
    UploadLinkType = LinkType;
    UploadLinkNEng = LinkNEng;
  }
  void DownloadMedia() override { ++MediaDownloads; }

  int Posted = 0;
  int RepliesOpened = 0;
  int ReplyLoads = 0;
  int StatusAsks = 0;
  int TagRows = 0;
  int MediaDownloads = 0;
  int UploadLinkType = 0;
  qint64 UploadLinkNEng = 0;
};

// The stand-in blocks, emotion pictures from the board given.
CommentBlockFactory CommentBlockStandIns(std::shared_ptr<page::IEmotionBoard> board);

}  // namespace zr::social::feed

// One page of an activity item's comment thread: the request's slots, the
// typed request and the reader of its reply (lines 0 to 35).
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::feed {

inline constexpr int kCommentFields = 36;

// What the item asks with: its record and the viewer, read on the main thread.
struct TCommentListArgs {
  qint64 ItemProdID = 0;
  qint64 ImageID = 0;
  qint64 ReferenceID = 0;
  qint64 ItemProdPubID = 0;
  qint64 ItemAccountID = 0;
  int ImageType = 0;
  int NBImages = 0;
  int NBComments = 0;
  std::vector<qint64> Shown;  // NEng of the blocks shown, in block order
  qint64 FocusCommentID = 0;
  qint64 UserID = 0;
  qint64 UserIDRoot = 0;
  qint64 AccountID = 0;
};

QStringList CommentListSlots(const TCommentListArgs& args);

// The next page of one comment's replies.
struct TCommentReplyListArgs {
  int NBCommentsSub = 0;
  std::vector<qint64> Shown;  // NEng of the replies shown, in block order
  qint64 UserID = 0;
  qint64 NEng = 0;  // the comment's
  qint64 FocusCommentID = 0;
  qint64 AccountID = 0;
};

QStringList CommentReplyListSlots(const TCommentReplyListArgs& args);

// Fields[k] holds column k of the reply, Rows entries each (2 to 35).
struct TCommentPage {
  int Rows = 0;
  int Total = 0;
  std::array<QStringList, kCommentFields> Fields{};
};

TCommentPage ReadCommentPage(const core::Reply& reply);

// Pool thread: the page, none when the exchange failed.
std::optional<TCommentPage> GetCommentList(core::TServerObject& server,
                                           const TCommentListArgs& args);

// Pool thread: the reply page, none when the exchange failed.
std::optional<TCommentPage> GetCommentReplies(core::TServerObject& server,
                                              const TCommentReplyListArgs& args);

}  // namespace zr::social::feed

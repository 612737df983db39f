/*
 * Makes comment blocks that only record requests, all sharing the one emotion board their factory
 * holds.
 */
#include "social/feed/windows/CommentBlockStandIn.h"

namespace zr::social::feed {

CommentBlockFactory CommentBlockStandIns(std::shared_ptr<page::IEmotionBoard> board) {
  return [board](const TCommentBlockPlace& place) -> std::unique_ptr<ICommentBlock> {
    return std::make_unique<TCommentBlockStandIn>(place, board);
  };
}

}  // namespace zr::social::feed

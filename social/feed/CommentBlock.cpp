// The registered comment block factory.
#include "social/feed/CommentBlock.h"

#include "social/feed/MediaLinkType.h"

namespace zr::social::feed {
namespace {

// Keeps one comment block factory for the whole process, created empty on first use and replaced
// through SetCommentBlocks.
CommentBlockFactory& Registered() {
  static CommentBlockFactory factory;
  return factory;
}

}  // namespace

const CommentBlockFactory& CommentBlocks() {
  return Registered();
}

void SetCommentBlocks(CommentBlockFactory factory) {
  Registered() = std::move(factory);
}

// Any value other than 1, 0 included, yields CommentWave.
int CommentMediaLinkType(int MediaType) {
  return int(MediaType == 1 ? TMediaLinkType::CommentVideo : TMediaLinkType::CommentWave);
}

}  // namespace zr::social::feed

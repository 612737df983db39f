// The registered comment block factory.
#include "social/feed/CommentBlock.h"

namespace zr::social::feed {
namespace {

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

int CommentMediaLinkType(int MediaType) {
  return MediaType == 1 ? 3 : 4;
}

}  // namespace zr::social::feed

#include "social/feed/MediaLinkType.h"

#include <array>

namespace zr::social::feed {

QString MediaNotPostedText(int LinkType) {
  static const std::array<const char*, 6> kTexts = {
      "Messenger video not posted.", "Messenger wave not posted.", "Comment video not posted.",
      "Comment wave not posted.",    "Publish video not posted.",  "Publish wave not posted."};
  if (LinkType < 1 || LinkType > int(kTexts.size())) return {};
  return QString::fromLatin1(kTexts[std::size_t(LinkType - 1)]);
}

}  // namespace zr::social::feed

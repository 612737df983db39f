// What a recorded video or wave belongs to, and what the user is told when
// it is saved before that item was posted.
#pragma once

#include <QString>

namespace zr::social::feed {

enum class TMediaLinkType {
  None = 0,
  MessengerVideo = 1,
  MessengerWave = 2,
  CommentVideo = 3,
  CommentWave = 4,
  PublishVideo = 5,
  PublishWave = 6,
};

// "Comment wave not posted." and the like; empty for none or an unknown value.
QString MediaNotPostedText(int LinkType);

}  // namespace zr::social::feed

// The machine's player on a machine that may have no sound output.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>

#include "platform/media/SystemAudio.h"
#include "tests/support/WaitUntil.h"

namespace zr::media {
namespace {

// The media backend may fall over building its first pipeline when nothing can
// sound: playback without an output plays nothing and ends at once.
TEST(SystemPlayer, WithoutAnOutputPlaybackEndsAtOnce) {
  const auto player = SystemAudioPlayer();
  if (!player) GTEST_SKIP() << "built without Qt Multimedia";
  if (!QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "this machine has an output";
  QTemporaryDir dir;
  bool ended = false;
  player->Play(dir.filePath("none.mp3"), [&] { ended = true; });
  EXPECT_TRUE(test::WaitUntil([&] { return ended; }));
  EXPECT_FALSE(player->Playing());
}

}  // namespace
}  // namespace zr::media

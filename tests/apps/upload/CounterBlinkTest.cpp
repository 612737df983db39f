// The finished counter's blink: styles, the alert on the lit style, stops.
#include <gtest/gtest.h>

#include <QStringList>

#include "apps/upload/CounterBlink.h"
#include "core/windows/logic/SystemAlert.h"

namespace zr::apps {
namespace {

// Feeds counter values and ticks to a TCounterBlink by hand and records the styles it sets and the
// sounds it plays. The player is shared by the whole process, so the test installs this recorder
// first and removes it at the end.
struct RecordingPlayer final : core::windows::ISoundPlayer {
  QStringList played;
  void Stop() override {}
  void Play(const QString& path) override { played << path; }
};

TEST(CounterBlink, AlternatesStylesAndSoundsOnlyOnTheLitOne) {
  auto player = std::make_shared<RecordingPlayer>();
  core::windows::SetSoundPlayer(player);
  QStringList styles;
  TCounterBlink blink([&styles](const QString& style) { styles << style; });
  blink.Update({2, 3});
  EXPECT_FALSE(blink.Running());
  blink.Update({3, 3});
  EXPECT_TRUE(blink.Running());
  for (int i = 0; i < 3; ++i) blink.Tick();
  // Update applied the first style itself, so three ticks give four entries. Two sounds for four
  // styles means one per pair.
  EXPECT_EQ(styles,
            (QStringList{"ZRPanelStyle7", "ZRPanelStyle8", "ZRPanelStyle7", "ZRPanelStyle8"}));
  const auto sound = core::windows::AlertSoundFor(2);
  ASSERT_TRUE(sound);
  ASSERT_EQ(player->played.size(), 2);
  EXPECT_TRUE(player->played[0].endsWith(sound->File));
  blink.Update({0, 0});  // every row cancelled
  EXPECT_FALSE(blink.Running());
  core::windows::SetSoundPlayer(nullptr);
}

}  // namespace
}  // namespace zr::apps

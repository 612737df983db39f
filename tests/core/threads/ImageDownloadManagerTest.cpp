// The scheduler thread sleeps while nothing waits and wakes for new work.
#include <gtest/gtest.h>

#include <QThread>
#include <atomic>

#include "core/threads/ImageDownloadManager.h"
#include "tests/support/WaitUntil.h"

namespace zr::core {
namespace {

TEST(ImageDownloadManager, IdleUntilWokenThenPassesEvery25MsWhileWorkWaits) {
  std::atomic<int> waiting{0};
  TImageDownLoadManager manager([&] { return waiting > 0 && --waiting > 0; });
  manager.StartLowest();
  ASSERT_TRUE(test::WaitUntil([&] { return manager.PassesDone() == 1; }));
  QThread::msleep(200);
  EXPECT_EQ(manager.PassesDone(), 1);  // asleep: no polling while idle

  waiting = 3;
  manager.Wake();
  ASSERT_TRUE(test::WaitUntil([&] { return manager.PassesDone() == 4; }));
  QThread::msleep(150);
  EXPECT_EQ(manager.PassesDone(), 4);
  manager.Stop();
}

}  // namespace
}  // namespace zr::core

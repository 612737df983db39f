// The machine's microphone layer on a machine that may have none: a start
// without a device refuses and leaves no recording running.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/media/SystemAudio.h"

namespace zr::media {
namespace {

TEST(SystemCapture, WithoutADeviceStartRefuses) {
  const auto capture = SystemAudioCapture();
  if (!capture) GTEST_SKIP() << "built without Qt Multimedia";
  if (capture->Available()) GTEST_SKIP() << "this machine has a microphone";
  QTemporaryDir dir;
  const QString wav = dir.filePath("rec.wav");
  EXPECT_FALSE(capture->Start(wav));
  EXPECT_FALSE(capture->Capturing());
  capture->Stop();  // harmless when nothing runs
  EXPECT_FALSE(QFile::exists(wav));
}

}  // namespace
}  // namespace zr::media

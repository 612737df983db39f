// The voice recorder with a fake microphone and encoder.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

#include "core/login/Login.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/media/AudioCapture.h"
#include "social/relations/upload/windows/MediaCapture.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"

namespace zr::social::relations::upload {
namespace {

struct FakeMic final : media::IAudioCapture {
  bool present = true;
  bool capturing = false;
  bool Available() const override { return present; }
  bool Start(const QString& wavPath) override {
    QFile file(wavPath);
    capturing = file.open(QIODevice::WriteOnly) && file.write("RIFF") == 4;
    return capturing;
  }
  void Stop() override { capturing = false; }
  bool Capturing() const override { return capturing; }
};

struct FakeEncoder final : media::IMp3Encoder {
  bool Encode(const QString&, const QString& mp3Path) override {
    QFile file(mp3Path);
    return file.open(QIODevice::WriteOnly) && file.write("ID3") == 3;
  }
};

class VoiceRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::Login().Initialise();
    media::SetAudioCapture(mic);
    media::SetMp3Encoder(std::make_shared<FakeEncoder>());
    recorder.Prepare();
    recorder.show();
  }
  void TearDown() override {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    media::SetAudioCapture(nullptr);
    media::SetMp3Encoder(nullptr);
  }
  template <class T>
  T* Child(const char* name) {
    return recorder.findChild<T*>(QString::fromLatin1(name));
  }
  void Record() {
    recorder.RecordButtonClick();
    recorder.StopButtonClick();
    ASSERT_TRUE(test::WaitUntil([&] { return recorder.OutputFileName().endsWith(".mp3"); }));
  }

  test::TempDataDir dataDir;
  std::shared_ptr<FakeMic> mic = std::make_shared<FakeMic>();
  std::shared_ptr<core::windows::TScriptedDialogProvider> dialogs =
      std::make_shared<core::windows::TScriptedDialogProvider>();
  core::windows::TScopedDialogProvider scoped{dialogs};
  TMediaCapture recorder;
};

TEST_F(VoiceRecorderTest, SendReturnsTheMp3AndTheWaveIsGone) {
  recorder.RecordButtonClick();
  const QString wav = recorder.OutputFileName();
  EXPECT_TRUE(wav.startsWith(core::Login().LocalDataPath() + "Temps/ZRAudio_" +
                             core::Login().InstanceGuid()));
  ASSERT_TRUE(test::WaitUntil([&] { return Child<QLabel>("TextCounter")->text() == "00:00:00"; }));
  recorder.StopButtonClick();
  ASSERT_TRUE(test::WaitUntil([&] { return Child<QPushButton>("BSelect")->isEnabled(); }));
  EXPECT_EQ(recorder.OutputFileName(), wav.chopped(4) + ".mp3");
  EXPECT_FALSE(QFile::exists(wav));
  EXPECT_TRUE(Child<QPushButton>("RecordButton")->isEnabled());
  EXPECT_FALSE(Child<QPushButton>("StopButton")->isEnabled());
}

TEST_F(VoiceRecorderTest, CloseOrEscapeDuringARecordingReturnsNothing) {
  recorder.RecordButtonClick();
  const QString wav = recorder.OutputFileName();
  recorder.close();  // asked by the system: the recording is discarded
  EXPECT_TRUE(recorder.OutputFileName().isEmpty());
  EXPECT_FALSE(QFile::exists(wav));
  EXPECT_FALSE(mic->Capturing());

  recorder.Prepare();
  recorder.show();
  Record();
  QTest::keyClick(&recorder, Qt::Key_Escape);
  EXPECT_TRUE(recorder.OutputFileName().isEmpty());
  EXPECT_FALSE(recorder.isVisible());
}

TEST_F(VoiceRecorderTest, WithoutADeviceOnlyTheMessageShows) {
  mic->present = false;
  recorder.RecordButtonClick();
  ASSERT_EQ(dialogs->CallsOf("ShowMessage").size(), 1u);
  EXPECT_EQ(dialogs->CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Audio capturing device not available", "Alert"}));
  EXPECT_FALSE(Child<QPushButton>("StopButton")->isEnabled());
  EXPECT_TRUE(recorder.OutputFileName().isEmpty());
}

}  // namespace
}  // namespace zr::social::relations::upload

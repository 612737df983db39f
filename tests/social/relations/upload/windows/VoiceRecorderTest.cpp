// The voice recorder with a fake microphone and encoder.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

#include "core/login/Login.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/media/AudioCapture.h"
#include "social/relations/upload/windows/MediaCapture.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tests/support/platform/media/FakeAudio.h"

namespace zr::social::relations::upload {
namespace {

using media::FakeEncoder;
using media::FakeMic;
using media::FakePlayer;

// Runs the recorder window against a fake microphone, encoder and player, which SetUp installs
// through the media setters before it prepares and shows the window. The tests follow the
// recording by its output file name: the capture's path while recording, an .mp3 path once
// encoding ends, and empty after a close. Encoding ends some time after the stop, so tests wait
// for a visible sign of it before they check results. TearDown lets background work finish before
// it takes the fakes away.
class VoiceRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::Login().Initialise();
    media::SetAudioCapture(mic);
    media::SetMp3Encoder(std::make_shared<FakeEncoder>());
    media::SetAudioPlayer(player);
    recorder.Prepare();
    recorder.show();
  }
  void TearDown() override {
    // Pool work has to end first, and the events it posted are then delivered while the recorder
    // and the fakes still exist.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    media::SetAudioCapture(nullptr);
    media::SetMp3Encoder(nullptr);
    media::SetAudioPlayer(nullptr);
  }
  // Finds a widget by object name and type. A name or type that does not match gives null, which
  // most callers dereference at once.
  template <class T>
  T* Child(const char* name) {
    return recorder.findChild<T*>(QString::fromLatin1(name));
  }
  // Stops right after starting, then waits for the encoded name. A failed ASSERT here leaves only
  // this helper, so the calling test would still go on.
  void Record() {
    recorder.RecordButtonClick();
    recorder.StopButtonClick();
    ASSERT_TRUE(test::WaitUntil([&] { return recorder.OutputFileName().endsWith(".mp3"); }));
  }

  test::TempDataDir dataDir;
  std::shared_ptr<FakeMic> mic = std::make_shared<FakeMic>();
  std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
  std::shared_ptr<core::windows::TScriptedDialogProvider> dialogs =
      std::make_shared<core::windows::TScriptedDialogProvider>();
  // Declared before the recorder, so the scripted dialogs are in place when the recorder is built
  // and are removed only after it is destroyed.
  core::windows::TScopedDialogProvider scoped{dialogs};
  TMediaCapture recorder;
};

TEST_F(VoiceRecorderTest, SendReturnsTheMp3AndTheWaveIsGone) {
  recorder.RecordButtonClick();
  // Read now, because stopping replaces this name with that of the encoded file.
  const QString wav = recorder.OutputFileName();
  EXPECT_TRUE(wav.startsWith(core::Login().LocalDataPath() + "Temps/ZRAudio_" +
                             core::Login().InstanceGuid()));
  ASSERT_TRUE(test::WaitUntil([&] { return Child<QLabel>("TextCounter")->text() == "00:00:00"; }));
  recorder.StopButtonClick();
  // The select button becoming enabled is the sign that encoding has ended; the name and the files
  // are settled only then.
  ASSERT_TRUE(test::WaitUntil([&] { return Child<QPushButton>("BSelect")->isEnabled(); }));
  // Dropping the four characters of the extension and adding ".mp3" shows that the rest of the
  // path stays the same.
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

  // The same recorder is used again, so Prepare must bring it back to a usable state after a
  // close.
  recorder.Prepare();
  recorder.show();
  Record();
  // This time the recording is already encoded, and Escape still gives up its name.
  QTest::keyClick(&recorder, Qt::Key_Escape);
  EXPECT_TRUE(recorder.OutputFileName().isEmpty());
  EXPECT_FALSE(recorder.isVisible());

  // "X" while recording: the capture ends, the partial file stays unnamed.
  recorder.Prepare();
  recorder.show();
  recorder.RecordButtonClick();
  // Kept before the click, since the click empties the output name and the file could not be found
  // afterwards.
  const QString partial = recorder.OutputFileName();
  Child<QToolButton>("BClose")->click();
  EXPECT_FALSE(mic->Capturing());
  EXPECT_TRUE(recorder.OutputFileName().isEmpty());
  EXPECT_TRUE(QFile::exists(partial));
}

TEST_F(VoiceRecorderTest, ListenPlaysTheRecordingAndASecondClickStopsIt) {
  Record();
  auto* listen = Child<QPushButton>("BListen");
  auto* position = Child<QSlider>("TrackBarListen");
  ASSERT_TRUE(listen->isVisible());
  ASSERT_TRUE(listen->isEnabled());
  listen->click();
  EXPECT_EQ(player->played, QStringList{recorder.OutputFileName()});
  EXPECT_TRUE(position->isVisible());
  EXPECT_TRUE(Child<QSlider>("TrackBarVolume")->isVisible());
  // Moved off zero, so that the reset at the end of the playback can be seen.
  position->setValue(40);
  player->finished();
  EXPECT_EQ(position->value(), 0);

  // The end of the track only rewound the slider; the window still counts as listening, so this
  // click stops instead of playing again.
  listen->click();
  EXPECT_FALSE(recorder.ListenRunning());
  EXPECT_FALSE(position->isVisible());
  EXPECT_EQ(player->stops, 1);

  // A close ends a running playback too.
  listen->click();
  recorder.close();
  // The third click started a new playback, so the close adds a second stop to the one counted
  // before.
  EXPECT_EQ(player->stops, 2);
  EXPECT_FALSE(recorder.ListenRunning());
}

TEST_F(VoiceRecorderTest, WithoutAPlayerListenStaysDisabled) {
  // Taken away after SetUp has already prepared the window, so the recorder has to notice the
  // missing player later than Prepare.
  media::SetAudioPlayer(nullptr);
  Record();
  EXPECT_TRUE(Child<QPushButton>("BSelect")->isEnabled());
  EXPECT_FALSE(Child<QPushButton>("BListen")->isEnabled());
}

TEST_F(VoiceRecorderTest, WithoutADeviceOnlyTheMessageShows) {
  // Changed after Prepare, so the check for a device has to happen when the record button is
  // clicked.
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

// The voice recorder. The conversion runs in a pool task; the window takes
// its end only while it lives.
#include "social/relations/upload/windows/MediaCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>

#include "core/login/Login.h"
#include "core/request/RequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/media/AudioCapture.h"
#include "ui_MediaCapture.h"

namespace zr::social::relations::upload {
namespace {

// Records a voice note to a WAV file, turns it into MP3 where an encoder exists and returns the
// path. outputFileName_ carries the result through all steps: recording sets it, Converted swaps
// it for the MP3, closing or Escape clears it, and GetRecordedAudio hands it out, empty meaning no
// note. Two timers keep the display going: one re-arms itself to show the recording time, the
// other serves as the flag for a running playback.
constexpr int kFirstTickMs = 1;
constexpr int kTickMs = 1000;
constexpr int kListenTickMs = 100;

void ShowAlert(const QString& text) {
  core::windows::DialogProvider()->ShowMessage(text, QStringLiteral("Alert"), 24, 0, -1);
}

}  // namespace

TMediaCapture::TMediaCapture(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TMediaCapture>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  timerCounter_.setSingleShot(true);
  connect(&timerCounter_, &QTimer::timeout, this, &TMediaCapture::TimerCounterTimer);
  connect(ui_->RecordButton, &QPushButton::clicked, this, &TMediaCapture::RecordButtonClick);
  connect(ui_->StopButton, &QPushButton::clicked, this, &TMediaCapture::StopButtonClick);
  connect(ui_->BSelect, &QPushButton::clicked, this, &TMediaCapture::accept);
  connect(ui_->BListen, &QPushButton::clicked, this, &TMediaCapture::BListenClick);
  // Its ticks only mark a playback as running.
  timerListen_.setInterval(kListenTickMs);
  connect(ui_->BClose, &QToolButton::clicked, this, [this] {
    outputFileName_.clear();
    reject();
  });
}

TMediaCapture::~TMediaCapture() = default;

// Blocks until the window closes and ignores the dialog's result code; the path alone decides. The
// exchange empties the member, so the reused window does not hold on to a file that now belongs to
// the caller.
QString TMediaCapture::GetRecordedAudio() {
  Prepare();
  exec();
  return std::exchange(outputFileName_, QString());
}

void TMediaCapture::Prepare() {
  // Only the name is forgotten. The file of an earlier run stays on disk, as its caller may still
  // be using it.
  outputFileName_.clear();
  ui_->StopButton->setEnabled(false);
  ui_->RecordButton->setEnabled(true);
  ui_->TextCounter->clear();
  ui_->BSelect->hide();
  ui_->BListen->hide();
  StopListen();
  SetRecording(false);
}

void TMediaCapture::SetRecording(bool on) {
  ui_->ImageRecoding->setStyleSheet(on ? QStringLiteral("color: red;")
                                       : QStringLiteral("color: transparent;"));
}

void TMediaCapture::RecordButtonClick() {
  mic_ = media::AudioCapture();
  if (!mic_ || !mic_->Available()) {
    ShowAlert(QStringLiteral("Audio capturing device not available"));
    return;
  }
  counter_.Start();
  // The first tick comes after 1 ms so that the time shows at once; TimerCounterTimer then re-arms
  // the timer for a second at a time.
  timerCounter_.start(kFirstTickMs);
  ui_->RecordButton->setEnabled(false);
  ui_->StopButton->setEnabled(true);
  // Playback ends before the old file is removed below, as the player may still be reading it.
  StopListen();
  ui_->BListen->hide();
  ui_->BSelect->hide();
  // A second "Start" discards the earlier recording.
  if (!outputFileName_.isEmpty()) QFile::remove(outputFileName_);
  core::TLogin& session = core::Login();
  const QString folder = session.LocalDataPath() + QStringLiteral("Temps/");
  QDir().mkpath(folder);
  outputFileName_ = folder + QStringLiteral("ZRAudio_") + session.InstanceGuid() +
                    QString::number(session.NBMediaUploads.load()) + QStringLiteral(".wav");
  if (!mic_->Start(outputFileName_)) {
    ShowAlert(QStringLiteral("Audio Exception"));
    return;
  }
  SetRecording(true);
}

void TMediaCapture::TimerCounterTimer() {
  ui_->TextCounter->setText(counter_.Tick());
  timerCounter_.start(kTickMs);
}

void TMediaCapture::StopButtonClick() {
  if (!mic_ || !mic_->Capturing()) return;
  mic_->Stop();
  timerCounter_.stop();
  SetRecording(false);
  ui_->StopButton->setEnabled(false);
  ui_->RecordButton->setEnabled(true);
  // The buttons appear but stay disabled until Converted runs, so "Send" cannot return the WAV
  // name while the file is about to be replaced.
  EnableResult(false);
  ui_->BSelect->show();
  ui_->BListen->show();
  const QString wav = outputFileName_;
  // Four characters are the ".wav" that RecordButtonClick appended: "a1.wav" becomes "a1.mp3" in
  // the same folder.
  const QString mp3 = wav.chopped(4) + QStringLiteral(".mp3");
  core::StartPoolTask(
      this,
      [wav, mp3] {
        const auto encoder = media::Mp3Encoder();
        return encoder && encoder->Encode(wav, mp3);
      },
      [mp3](TMediaCapture& self, bool encoded) { self.Converted(encoded, mp3); });
}

// Without an encoder the WAV file itself is sent.
void TMediaCapture::Converted(bool encoded, const QString& mp3) {
  EnableResult(true);
  if (!encoded) return;
  // The WAV goes only after a successful encoding, and before the name is overwritten, which is
  // still needed to find it.
  QFile::remove(outputFileName_);
  outputFileName_ = mp3;
}

// "Listen" only where a player is installed.
void TMediaCapture::EnableResult(bool on) {
  ui_->BSelect->setEnabled(on);
  ui_->BListen->setEnabled(on && media::AudioPlayer());
  ui_->TrackBarListen->setEnabled(on);
  ui_->TrackBarVolume->setEnabled(on);
}

void TMediaCapture::BListenClick() {
  // The same button starts and stops: a click during playback ends it.
  if (timerListen_.isActive()) return StopListen();
  const auto player = media::AudioPlayer();
  if (!player || outputFileName_.isEmpty()) return;
  ui_->TrackBarListen->setValue(0);
  // The player may report the end after the window is gone, hence the guarded pointer.
  player->Play(outputFileName_, [self = QPointer<TMediaCapture>(this)] {
    if (self) self->PlaybackFinished();
  });
  ui_->TrackBarListen->show();
  ui_->TrackBarVolume->show();
  timerListen_.start();
}

// Ending the display also ends the sound: nothing plays unseen.
void TMediaCapture::StopListen() {
  // Read before the timer is stopped. Prepare and done call this even when nothing plays, and the
  // player is then left alone.
  const bool running = timerListen_.isActive();
  timerListen_.stop();
  ui_->TrackBarListen->hide();
  ui_->TrackBarVolume->hide();
  if (!running) return;
  if (const auto player = media::AudioPlayer()) player->Stop();
}

void TMediaCapture::PlaybackFinished() {
  // Only the position goes back; the bars stay up and the listen timer keeps running until
  // StopListen.
  ui_->TrackBarListen->setValue(0);
}

void TMediaCapture::keyPressEvent(QKeyEvent* event) {
  // Caught before QDialog sees the key, whose own handling would close the window with the path
  // still set.
  if (event->key() == Qt::Key_Escape) {
    outputFileName_.clear();
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Every end of the window, "Send", "X", Escape or a close from outside.
void TMediaCapture::done(int result) {
  StopListen();
  Discard();
  QDialog::done(result);
}

// A close during a recording discards it.
void TMediaCapture::Discard() {
  timerCounter_.stop();
  // A finished recording passes untouched, which is how "Send" keeps its file.
  if (!mic_ || !mic_->Capturing()) return;
  mic_->Stop();
  if (!outputFileName_.isEmpty()) QFile::remove(outputFileName_);
  outputFileName_.clear();
  SetRecording(false);
  ui_->StopButton->setEnabled(false);
  ui_->RecordButton->setEnabled(true);
}

QString GetRecordedAudio() {
  // One window serves all calls and is made on the first. It has no parent, so the application's
  // end deletes it, and the QPointer then turns null instead of dangling.
  static QPointer<TMediaCapture> shared;
  if (!shared) {
    shared = new TMediaCapture;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, shared, &QObject::deleteLater);
  }
  return shared->GetRecordedAudio();
}

}  // namespace zr::social::relations::upload

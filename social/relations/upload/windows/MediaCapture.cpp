// The voice recorder. The conversion runs in a pool task; the window takes
// its end only while it lives.
#include "social/relations/upload/windows/MediaCapture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>

#include "core/login/Login.h"
#include "core/request/RequestTask.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/media/AudioCapture.h"
#include "ui_MediaCapture.h"

namespace zr::social::relations::upload {
namespace {

constexpr int kFirstTickMs = 1;
constexpr int kTickMs = 1000;

void ShowAlert(const QString& text) {
  core::windows::DialogProvider()->ShowMessage(text, QStringLiteral("Alert"), 24, 0, -1);
}

}  // namespace

TMediaCapture::TMediaCapture(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TMediaCapture>()) {
  ui_->setupUi(this);
  timerCounter_.setSingleShot(true);
  connect(&timerCounter_, &QTimer::timeout, this, &TMediaCapture::TimerCounterTimer);
  connect(ui_->RecordButton, &QPushButton::clicked, this, &TMediaCapture::RecordButtonClick);
  connect(ui_->StopButton, &QPushButton::clicked, this, &TMediaCapture::StopButtonClick);
  connect(ui_->BSelect, &QPushButton::clicked, this, &TMediaCapture::accept);
  connect(ui_->BClose, &QToolButton::clicked, this, [this] {
    outputFileName_.clear();
    reject();
  });
}

TMediaCapture::~TMediaCapture() = default;

QString TMediaCapture::GetRecordedAudio() {
  Prepare();
  exec();
  return std::exchange(outputFileName_, QString());
}

void TMediaCapture::Prepare() {
  outputFileName_.clear();
  ui_->StopButton->setEnabled(false);
  ui_->RecordButton->setEnabled(true);
  ui_->TextCounter->clear();
  ui_->BSelect->hide();
  ui_->BListen->hide();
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
  timerCounter_.start(kFirstTickMs);
  ui_->RecordButton->setEnabled(false);
  ui_->StopButton->setEnabled(true);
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
  ui_->BSelect->setEnabled(false);
  ui_->BSelect->show();
  const QString wav = outputFileName_;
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
  ui_->BSelect->setEnabled(true);
  if (!encoded) return;
  QFile::remove(outputFileName_);
  outputFileName_ = mp3;
}

void TMediaCapture::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    outputFileName_.clear();
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TMediaCapture::closeEvent(QCloseEvent* event) {
  Discard();
  QDialog::closeEvent(event);
}

// A close during a recording discards it.
void TMediaCapture::Discard() {
  timerCounter_.stop();
  if (!mic_ || !mic_->Capturing()) return;
  mic_->Stop();
  if (!outputFileName_.isEmpty()) QFile::remove(outputFileName_);
  outputFileName_.clear();
  SetRecording(false);
  ui_->StopButton->setEnabled(false);
  ui_->RecordButton->setEnabled(true);
}

QString GetRecordedAudio() {
  static QPointer<TMediaCapture> shared;
  if (!shared) {
    shared = new TMediaCapture;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, shared, &QObject::deleteLater);
  }
  return shared->GetRecordedAudio();
}

}  // namespace zr::social::relations::upload

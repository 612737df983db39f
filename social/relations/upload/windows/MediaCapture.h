// "Capture Wave": records a voice note from the default microphone and
// hands its file name to the caller; made once and reused.
#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

#include "social/relations/upload/RecordCounter.h"

namespace Ui {
class TMediaCapture;
}

namespace zr::media {
class IAudioCapture;
}

namespace zr::social::relations::upload {

class TMediaCapture final : public QDialog {
  Q_OBJECT

 public:
  explicit TMediaCapture(QWidget* parent = nullptr);
  ~TMediaCapture() override;

  // The recorded file, or "" when nothing was sent.
  QString GetRecordedAudio();
  // The window's set-up before its modal show (tests show it themselves).
  void Prepare();

  void RecordButtonClick();
  void StopButtonClick();
  void BListenClick();
  void TimerCounterTimer();
  bool ListenRunning() const { return timerListen_.isActive(); }
  const QString& OutputFileName() const { return outputFileName_; }
  Ui::TMediaCapture& Form() { return *ui_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 public slots:
  void done(int result) override;

 private:
  void Converted(bool encoded, const QString& mp3);
  void Discard();
  void SetRecording(bool on);
  void EnableResult(bool on);
  void StopListen();
  void PlaybackFinished();

  std::unique_ptr<Ui::TMediaCapture> ui_;
  std::shared_ptr<media::IAudioCapture> mic_;
  QString outputFileName_;
  TRecordCounter counter_;
  QTimer timerCounter_;
  QTimer timerListen_;
};

// The program's recorder, made on first use: the recorded file or "".
QString GetRecordedAudio();

}  // namespace zr::social::relations::upload

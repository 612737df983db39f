// The default microphone through Qt Multimedia, recorded as 16-bit PCM.
#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>
#include <algorithm>
#include <optional>

#include "platform/media/SystemAudioModule.h"
#include "platform/media/WavWriter.h"

namespace zr::media {
namespace {

// Records the default input into a WAV file: a QAudioSource pushes samples into a TWavWriter,
// which is a QIODevice. Start picks a format and opens the writer before the source, and Stop
// takes them down in the reverse order. Both members are null while nothing is being recorded.
constexpr int kPreferredRate = 44100;

// Mono at 44.1 kHz when the device takes it, else its own rate and channels
// (at most two): the WAV file holds 16-bit samples either way.
std::optional<QAudioFormat> RecordingFormat(const QAudioDevice& device) {
  QAudioFormat format;
  format.setSampleFormat(QAudioFormat::Int16);
  format.setSampleRate(kPreferredRate);
  format.setChannelCount(1);
  if (device.isFormatSupported(format)) return format;
  // The preferred format may use another sample type or more channels, so both are adjusted and
  // support is asked again: 48000 Hz with 6 channels is tried as 48000 Hz with 2.
  format = device.preferredFormat();
  format.setSampleFormat(QAudioFormat::Int16);
  format.setChannelCount(std::min(format.channelCount(), 2));
  if (device.isFormatSupported(format)) return format;
  return std::nullopt;
}

class TQtAudioCapture final : public IAudioCapture {
 public:
  bool Available() const override { return !QMediaDevices::defaultAudioInput().isNull(); }

  bool Start(const QString& wavPath) override {
    // Finishes a recording still running, so its header gets its sizes before the writer is
    // replaced.
    Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) return false;
    const auto format = RecordingFormat(device);
    if (!format) return false;
    writer_ = std::make_unique<TWavWriter>(wavPath, format->sampleRate(), format->channelCount());
    if (!writer_->open(QIODevice::WriteOnly)) {
      writer_.reset();
      return false;
    }
    source_ = std::make_unique<QAudioSource>(device, *format);
    source_->start(writer_.get());
    if (source_->error() == QAudio::NoError) return true;
    Stop();
    return false;
  }

  void Stop() override {
    // The source holds a bare pointer to the writer, so it must stop before the writer is closed
    // and destroyed.
    if (source_) source_->stop();
    source_.reset();
    if (writer_) writer_->close();
    writer_.reset();
  }

  bool Capturing() const override { return source_ != nullptr; }

  ~TQtAudioCapture() override { Stop(); }

 private:
  std::unique_ptr<TWavWriter> writer_;
  std::unique_ptr<QAudioSource> source_;
};

}  // namespace

std::shared_ptr<IAudioCapture> DeviceAudioCapture() {
  return std::make_shared<TQtAudioCapture>();
}

}  // namespace zr::media

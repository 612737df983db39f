// The registered capture device and encoder.
#include "platform/media/AudioCapture.h"

#include <QMutex>

namespace zr::media {
namespace {

QMutex& RegistryMutex() {
  static QMutex mutex;
  return mutex;
}

std::shared_ptr<IAudioCapture>& CaptureSlot() {
  static std::shared_ptr<IAudioCapture> capture;
  return capture;
}

std::shared_ptr<IMp3Encoder>& EncoderSlot() {
  static std::shared_ptr<IMp3Encoder> encoder;
  return encoder;
}

}  // namespace

std::shared_ptr<IAudioCapture> AudioCapture() {
  QMutexLocker lock(&RegistryMutex());
  return CaptureSlot();
}

void SetAudioCapture(std::shared_ptr<IAudioCapture> capture) {
  QMutexLocker lock(&RegistryMutex());
  CaptureSlot() = std::move(capture);
}

std::shared_ptr<IMp3Encoder> Mp3Encoder() {
  QMutexLocker lock(&RegistryMutex());
  return EncoderSlot();
}

void SetMp3Encoder(std::shared_ptr<IMp3Encoder> encoder) {
  QMutexLocker lock(&RegistryMutex());
  EncoderSlot() = std::move(encoder);
}

}  // namespace zr::media

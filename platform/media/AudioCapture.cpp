// The registered capture device, encoder and player.
#include "platform/media/AudioCapture.h"

#include <QMutex>

namespace zr::media {
namespace {

// Keeps one process-wide slot each for the capture device, the encoder and the player, all guarded
// by a single mutex. Getters copy the shared pointer under the lock, so a caller keeps its object
// alive even if the slot is replaced meanwhile. A setter drops the slot's previous reference while
// still holding the lock; since the mutex is not recursive, a destructor that runs there must not
// call these functions.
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

std::shared_ptr<IAudioPlayer>& PlayerSlot() {
  static std::shared_ptr<IAudioPlayer> player;
  return player;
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

std::shared_ptr<IAudioPlayer> AudioPlayer() {
  QMutexLocker lock(&RegistryMutex());
  return PlayerSlot();
}

void SetAudioPlayer(std::shared_ptr<IAudioPlayer> player) {
  QMutexLocker lock(&RegistryMutex());
  PlayerSlot() = std::move(player);
}

}  // namespace zr::media

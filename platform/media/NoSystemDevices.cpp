// Built without Qt Multimedia: no microphone and no player.
#include "platform/media/SystemAudioModule.h"

namespace zr::media {

std::shared_ptr<IAudioCapture> DeviceAudioCapture() {
  return nullptr;
}

std::shared_ptr<IAudioPlayer> DeviceAudioPlayer() {
  return nullptr;
}

}  // namespace zr::media

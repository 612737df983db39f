// Built without Qt Multimedia: no microphone and no player.
#include "platform/media/SystemAudio.h"

namespace zr::media {

std::shared_ptr<IAudioCapture> SystemAudioCapture() {
  return nullptr;
}

std::shared_ptr<IAudioPlayer> SystemAudioPlayer() {
  return nullptr;
}

}  // namespace zr::media

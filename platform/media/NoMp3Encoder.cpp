// Built without libmp3lame: recordings stay WAV files.
#include "platform/media/SystemAudioModule.h"

namespace zr::media {

std::shared_ptr<IMp3Encoder> DeviceMp3Encoder() {
  return nullptr;
}

}  // namespace zr::media

// Built without libmp3lame: recordings stay WAV files.
#include "platform/media/SystemAudio.h"

namespace zr::media {

std::shared_ptr<IMp3Encoder> SystemMp3Encoder() {
  return nullptr;
}

}  // namespace zr::media

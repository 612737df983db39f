// The machine's own microphone, MP3 encoder and player. Built without the
// multimedia or encoder library, each answers none.
#pragma once

#include <memory>

#include "platform/media/AudioCapture.h"

namespace zr::media {

std::shared_ptr<IAudioCapture> SystemAudioCapture();
std::shared_ptr<IMp3Encoder> SystemMp3Encoder();
std::shared_ptr<IAudioPlayer> SystemAudioPlayer();

}  // namespace zr::media

// The machine's own microphone, MP3 encoder and player. Each loads its module at its first
// use; without the module, or built without the multimedia or encoder library, it acts as
// no device.
#pragma once

#include <memory>

#include "platform/media/AudioCapture.h"

namespace zr::media {

std::shared_ptr<IAudioCapture> SystemAudioCapture();
std::shared_ptr<IMp3Encoder> SystemMp3Encoder();
std::shared_ptr<IAudioPlayer> SystemAudioPlayer();

}  // namespace zr::media

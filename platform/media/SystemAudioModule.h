// The machine's microphone, MP3 encoder and player over Qt Multimedia and libmp3lame, built as
// a module of its own beside the program: those libraries and the sound stack under them load
// with the first recording or sound, not at the start.
#pragma once

#include <memory>

#include "platform/media/AudioCapture.h"

namespace zr::media {

// Inside the module; built without the multimedia or encoder library, each answers none.
std::shared_ptr<IAudioCapture> DeviceAudioCapture();
std::shared_ptr<IMp3Encoder> DeviceMp3Encoder();
std::shared_ptr<IAudioPlayer> DeviceAudioPlayer();

struct TDeviceMakers {
  std::shared_ptr<IAudioCapture> (*Capture)();
  std::shared_ptr<IMp3Encoder> (*Mp3Encoder)();
  std::shared_ptr<IAudioPlayer> (*Player)();
};

// The module's file name beside the program, and its one entry: its makers.
inline constexpr char kSystemAudioModule[] = "libzr_system_audio.so";
inline constexpr char kSystemAudioEntry[] = "ZrSystemAudioMakers";
using SystemAudioEntry = const TDeviceMakers* (*)();

}  // namespace zr::media

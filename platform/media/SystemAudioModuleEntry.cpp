// The system audio module's entry (see SystemAudioModule.h).
#include <QtGlobal>

#include "platform/media/SystemAudioModule.h"

extern "C" Q_DECL_EXPORT const zr::media::TDeviceMakers* ZrSystemAudioMakers() {
  static const zr::media::TDeviceMakers makers{
      &zr::media::DeviceAudioCapture, &zr::media::DeviceMp3Encoder, &zr::media::DeviceAudioPlayer};
  return &makers;
}

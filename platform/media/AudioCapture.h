// Recording voice notes: the default microphone into a WAV file and its
// conversion to MP3. Until a device layer is installed there is no device
// and no encoder; tests install fakes.
#pragma once

#include <QString>
#include <memory>

namespace zr::media {

class IAudioCapture {
 public:
  virtual ~IAudioCapture() = default;
  // False when the machine has no capture device.
  virtual bool Available() const = 0;
  // Starts writing the microphone into `wavPath`; false when it cannot.
  virtual bool Start(const QString& wavPath) = 0;
  virtual void Stop() = 0;
  virtual bool Capturing() const = 0;
};

class IMp3Encoder {
 public:
  virtual ~IMp3Encoder() = default;
  // Blocking; called on a pool thread.
  virtual bool Encode(const QString& wavPath, const QString& mp3Path) = 0;
};

// The process's device and encoder; none by default.
std::shared_ptr<IAudioCapture> AudioCapture();
void SetAudioCapture(std::shared_ptr<IAudioCapture> capture);
std::shared_ptr<IMp3Encoder> Mp3Encoder();
void SetMp3Encoder(std::shared_ptr<IMp3Encoder> encoder);

}  // namespace zr::media

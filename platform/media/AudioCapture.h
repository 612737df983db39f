// Voice notes: the default microphone into a WAV file, its conversion to
// MP3 and its playback. The program installs the system's (SystemAudio.h);
// until then there is no device, no encoder and no player; tests install
// fakes.
#pragma once

#include <QString>
#include <functional>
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

class IAudioPlayer {
 public:
  virtual ~IAudioPlayer() = default;
  // Stops what plays and plays `path`; `finished` runs on the main thread
  // when it played to its end (not after Stop).
  virtual void Play(const QString& path, std::function<void()> finished) = 0;
  virtual void Stop() = 0;
  virtual bool Playing() const = 0;
};

// The process's device, encoder and player; none by default.
std::shared_ptr<IAudioCapture> AudioCapture();
void SetAudioCapture(std::shared_ptr<IAudioCapture> capture);
std::shared_ptr<IMp3Encoder> Mp3Encoder();
void SetMp3Encoder(std::shared_ptr<IMp3Encoder> encoder);
std::shared_ptr<IAudioPlayer> AudioPlayer();
void SetAudioPlayer(std::shared_ptr<IAudioPlayer> player);

}  // namespace zr::media

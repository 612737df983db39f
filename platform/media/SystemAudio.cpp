// The devices the program installs at its start stand in for the module's until their first
// use, which loads it; without the module each acts as no device.
#include "platform/media/SystemAudio.h"

#include <QMutex>
#include <QTimer>

#include "platform/media/SystemAudioModule.h"
#include "platform/process/ProgramModule.h"

namespace zr::media {
namespace {

// Null, said once in the log, when the module is missing.
const TDeviceMakers* Makers() {
  static const TDeviceMakers* const makers = process::ProgramModuleMadeOrLog<SystemAudioEntry>(
      kSystemAudioModule, kSystemAudioEntry, "no microphone, MP3 encoder or player");
  return makers;
}

// The module's device of one kind, made at the first call that needs it.
template <typename Device>
class TLoaded {
 public:
  explicit TLoaded(std::shared_ptr<Device> (*TDeviceMakers::*maker)()) : maker_(maker) {}

  Device* Get() const {
    QMutexLocker lock(&mutex_);
    if (!tried_) {
      tried_ = true;
      if (const TDeviceMakers* makers = Makers()) device_ = (makers->*maker_)();
    }
    return device_.get();
  }

 private:
  std::shared_ptr<Device> (*TDeviceMakers::*maker_)();
  mutable QMutex mutex_;
  mutable bool tried_ = false;
  mutable std::shared_ptr<Device> device_;
};

class TLoadedCapture final : public IAudioCapture {
 public:
  bool Available() const override { return device_.Get() && device_.Get()->Available(); }
  bool Start(const QString& wavPath) override {
    return device_.Get() && device_.Get()->Start(wavPath);
  }
  void Stop() override {
    if (device_.Get()) device_.Get()->Stop();
  }
  bool Capturing() const override { return device_.Get() && device_.Get()->Capturing(); }

 private:
  TLoaded<IAudioCapture> device_{&TDeviceMakers::Capture};
};

class TLoadedMp3Encoder final : public IMp3Encoder {
 public:
  bool Encode(const QString& wavPath, const QString& mp3Path) override {
    return encoder_.Get() && encoder_.Get()->Encode(wavPath, mp3Path);
  }

 private:
  TLoaded<IMp3Encoder> encoder_{&TDeviceMakers::Mp3Encoder};
};

class TLoadedPlayer final : public IAudioPlayer {
 public:
  void Play(const QString& path, std::function<void()> finished) override {
    if (player_.Get())
      player_.Get()->Play(path, std::move(finished));
    else if (finished)
      QTimer::singleShot(0, std::move(finished));  // nothing to play: ended at once
  }
  void Stop() override {
    if (player_.Get()) player_.Get()->Stop();
  }
  bool Playing() const override { return player_.Get() && player_.Get()->Playing(); }

 private:
  TLoaded<IAudioPlayer> player_{&TDeviceMakers::Player};
};

}  // namespace

std::shared_ptr<IAudioCapture> SystemAudioCapture() {
  return std::make_shared<TLoadedCapture>();
}

std::shared_ptr<IMp3Encoder> SystemMp3Encoder() {
  return std::make_shared<TLoadedMp3Encoder>();
}

std::shared_ptr<IAudioPlayer> SystemAudioPlayer() {
  return std::make_shared<TLoadedPlayer>();
}

}  // namespace zr::media

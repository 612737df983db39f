// Alerts get a player of their own, so an alert never cuts the playback of
// a recording. The players live on the main thread; alerts raised elsewhere
// are passed to it.
#include "app/InstalledAudio.h"

#include <QCoreApplication>

#include "core/windows/logic/SystemAlert.h"
#include "platform/media/SystemAudio.h"

namespace {

class TAlertPlayer final : public zr::core::windows::ISoundPlayer {
 public:
  explicit TAlertPlayer(std::shared_ptr<zr::media::IAudioPlayer> player)
      : player_(std::move(player)) {}
  void Stop() override {
    QMetaObject::invokeMethod(qApp, [player = player_] { player->Stop(); });
  }
  void Play(const QString& path) override {
    QMetaObject::invokeMethod(qApp, [player = player_, path] { player->Play(path, {}); });
  }

 private:
  std::shared_ptr<zr::media::IAudioPlayer> player_;
};

}  // namespace

TSystemAudio::TSystemAudio() {
  zr::media::SetAudioCapture(zr::media::SystemAudioCapture());
  zr::media::SetMp3Encoder(zr::media::SystemMp3Encoder());
  zr::media::SetAudioPlayer(zr::media::SystemAudioPlayer());
  if (auto alerts = zr::media::SystemAudioPlayer())
    zr::core::windows::SetSoundPlayer(std::make_shared<TAlertPlayer>(std::move(alerts)));
}

// The devices go before the application object.
TSystemAudio::~TSystemAudio() {
  zr::core::windows::SetSoundPlayer(nullptr);
  zr::media::SetAudioPlayer(nullptr);
  zr::media::SetMp3Encoder(nullptr);
  zr::media::SetAudioCapture(nullptr);
}

// Alert sound table and the process's sound player.
#include "core/windows/logic/SystemAlert.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>

namespace zr::core::windows {
namespace {

// Maps alert types to sound files and plays them through one process-wide player kept behind a
// mutex. SoundPlayer hands out a shared pointer, so PlayAlert plays without holding the lock and a
// player replaced meanwhile lives until the call ends. The silent player fills the slot at first
// and whenever an empty pointer is set, so PlayAlert needs no null check.
class TSilentPlayer final : public ISoundPlayer {
 public:
  void Stop() override {}
  void Play(const QString&) override {}
};

QMutex& playerMutex() {
  static QMutex mutex;
  return mutex;
}

std::shared_ptr<ISoundPlayer>& playerSlot() {
  static std::shared_ptr<ISoundPlayer> player = std::make_shared<TSilentPlayer>();
  return player;
}

}  // namespace

std::optional<TAlertSound> AlertSoundFor(int AlertType) {
  switch (AlertType) {
    case 0:
      return TAlertSound{QStringLiteral("Writing.wav"), true};
    case 1:
      return TAlertSound{QStringLiteral("Writing.wav"), false};
    case 2:
      return TAlertSound{QStringLiteral("ZRnotify1.wav"), true};
    case 3:
      return TAlertSound{QStringLiteral("ZRnotify2.wav"), false};
    default:
      return std::nullopt;
  }
}

std::shared_ptr<ISoundPlayer> SoundPlayer() {
  QMutexLocker lock(&playerMutex());
  return playerSlot();
}

void SetSoundPlayer(std::shared_ptr<ISoundPlayer> player) {
  if (!player) player = std::make_shared<TSilentPlayer>();
  QMutexLocker lock(&playerMutex());
  // A former player that nobody else holds is destroyed here under the lock, so its destructor
  // must not call SoundPlayer.
  playerSlot() = std::move(player);
}

void PlayAlert(int AlertType) {
  const auto sound = AlertSoundFor(AlertType);
  if (!sound) return;
  const std::shared_ptr<ISoundPlayer> player = SoundPlayer();
  player->Stop();
  player->Play(QDir(QCoreApplication::applicationDirPath()).filePath(sound->File));
}

}  // namespace zr::core::windows

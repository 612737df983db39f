// Notification sounds: which file each alert type plays and whether it
// flashes the main window; the player itself is injectable.
#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace zr::core::windows {

struct TAlertSound {
  QString File;  // in the program's folder
  bool FlashMainWindow = false;
};

// None for an unknown type (nothing is played).
std::optional<TAlertSound> AlertSoundFor(int AlertType);

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  virtual void Stop() = 0;
  virtual void Play(const QString& path) = 0;
};

// The process's sound player; by default one that plays nothing.
std::shared_ptr<ISoundPlayer> SoundPlayer();
void SetSoundPlayer(std::shared_ptr<ISoundPlayer> player);

// Plays the alert type's file from the program's folder, stopping the one
// playing; an unknown type plays nothing.
void PlayAlert(int AlertType);

}  // namespace zr::core::windows

// Playback through Qt Multimedia's player on the default output. The
// player and its backend are made on the first playback, not at start-up.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include "platform/media/SystemAudioModule.h"

namespace zr::media {
namespace {

// Used on the main thread, where the player's signals arrive.
class TQtAudioPlayer final : public IAudioPlayer {
 public:
  void Play(const QString& path, std::function<void()> finished) override {
    Stop();
    // Without an output the media backend can fall over on its first pipeline: nothing plays,
    // and the caller hears at once that the playback ended.
    if (QMediaDevices::audioOutputs().isEmpty()) {
      if (finished) QTimer::singleShot(0, std::move(finished));
      return;
    }
    Made();
    finished_ = std::move(finished);
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
  }

  void Stop() override {
    finished_ = {};
    if (player_) player_->stop();
  }

  bool Playing() const override {
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
  }

 private:
  void Made() {
    if (player_) return;
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, player_.get(),
                     [this](QMediaPlayer::MediaStatus status) {
                       if (status != QMediaPlayer::EndOfMedia || !finished_) return;
                       std::exchange(finished_, {})();
                     });
  }

  // The player goes first: it refers to the output.
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
  std::function<void()> finished_;
};

}  // namespace

std::shared_ptr<IAudioPlayer> DeviceAudioPlayer() {
  return std::make_shared<TQtAudioPlayer>();
}

}  // namespace zr::media

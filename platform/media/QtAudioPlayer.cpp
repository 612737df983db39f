// Playback through Qt Multimedia's player on the default output.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/media/SystemAudio.h"

namespace zr::media {
namespace {

// Made on the main thread, where the player's signals arrive.
class TQtAudioPlayer final : public IAudioPlayer {
 public:
  TQtAudioPlayer() {
    player_.setAudioOutput(&output_);
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                     [this](QMediaPlayer::MediaStatus status) {
                       if (status != QMediaPlayer::EndOfMedia || !finished_) return;
                       std::exchange(finished_, {})();
                     });
  }

  void Play(const QString& path, std::function<void()> finished) override {
    Stop();
    finished_ = std::move(finished);
    player_.setSource(QUrl::fromLocalFile(path));
    player_.play();
  }

  void Stop() override {
    finished_ = {};
    player_.stop();
  }

  bool Playing() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }

 private:
  QAudioOutput output_;
  QMediaPlayer player_;
  std::function<void()> finished_;
};

}  // namespace

std::shared_ptr<IAudioPlayer> SystemAudioPlayer() {
  return std::make_shared<TQtAudioPlayer>();
}

}  // namespace zr::media

// A video of the platform in a feed item, strip or viewer: its place on the
// image host and in the media cache; the player controls do nothing yet.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "core/images/ImageHeader.h"
#include "social/page/neighbours/IFeedRows.h"

class QFrame;

namespace Ui {
class VideoPlayerRow;
}

namespace zr::social::feed {

class TDataRepeaterVideoPlayer final : public QObject, public page::IDataRepeaterVideoPlayer {
  Q_OBJECT

 public:
  TDataRepeaterVideoPlayer(const core::TZRImageHeader& header, QObject* LayerOwner, QString baseUrl,
                           QString mediaCache);
  ~TDataRepeaterVideoPlayer() override;

  void HideLayer() override;
  void RepaintLayer() override;
  QObject* LayerParent() override;
  QObject* Layer() override;

  // Another video: its address rebuilt (not its local path), the play picture in front.
  void Init(const core::TZRImageHeader& header);
  void StopClick();

  core::TZRImageHeader& ZRImageHeader() { return header_; }
  Ui::VideoPlayerRow& Controls() { return *ui_; }
  bool FUserDrag = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowInitialPlay();

  core::TZRImageHeader header_;
  QString baseUrl_;
  std::unique_ptr<Ui::VideoPlayerRow> ui_;
  QPointer<QFrame> layer_;
  QTimer TimerPlayer;
};

// The player on the signed-in session's image host and media cache.
std::unique_ptr<TDataRepeaterVideoPlayer> SessionVideoPlayer(const core::TZRImageHeader& header,
                                                             QObject* LayerOwner);

}  // namespace zr::social::feed

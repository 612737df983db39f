/*
 * Places a video frame in its owner's widget and derives the video's remote address and cache path
 * from an image header. The constructor lays the frame over the owner and watches the owner and
 * the track bar through one event filter, which keeps the sizes equal and notes a press on the
 * bar. Init swaps in another header, and both it and StopClick bring the initial play picture to
 * the front. The owner may free the frame first, so layer_ is a guarded pointer that is tested
 * before the frame is used.
 */
#include "social/feed/windows/DataRepeaterVideoPlayer.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>

#include "apps/folders/ImageHost.h"
#include "core/login/Login.h"
#include "core/windows/OnClick.h"
#include "social/feed/VideoNames.h"
#include "ui_VideoPlayerRow.h"

namespace zr::social::feed {
namespace {

constexpr int kTimerPlayerMs = 50;

}  // namespace

TDataRepeaterVideoPlayer::TDataRepeaterVideoPlayer(const core::TZRImageHeader& header,
                                                   QObject* LayerOwner, QString baseUrl,
                                                   QString mediaCache)
    : baseUrl_(std::move(baseUrl)), ui_(std::make_unique<Ui::VideoPlayerRow>()) {
  TimerPlayer.setInterval(kTimerPlayerMs);
  TimerPlayer.start();
  header_.Assign(header);
  // Both names are derived from header_, so they come after Assign and replace what the given
  // header held.
  header_.MediaFileName = VideoUrl(baseUrl_, header_);
  // Creates the cache folder with its missing parents; an empty path skips this.
  if (!mediaCache.isEmpty()) QDir().mkpath(mediaCache);
  header_.MediaFileNameLocal = VideoLocalPath(mediaCache, header_);
  auto* parent = qobject_cast<QWidget*>(LayerOwner);
  layer_ = new QFrame(parent);
  ui_->setupUi(layer_);
  // Clears the name setupUi gave, so a search by that name doesn't find this frame among the
  // owner's children.
  layer_->setObjectName(QString());
  // Aligned to its owner's client area: it follows the owner's size, which a
  // picture panel often gets only after the player was made.
  if (parent) {
    // Sets the size once by hand, since the filter sees just the owner's later resizes.
    layer_->setGeometry(parent->rect());
    parent->installEventFilter(this);
  }
  ui_->AniIndicatorVideoPlayer->hide();
  ui_->TrackBarVideoPlayer->installEventFilter(this);
  core::windows::OnClick(ui_->ImageVideoStop, [this] { StopClick(); });
  layer_->show();
}

TDataRepeaterVideoPlayer::~TDataRepeaterVideoPlayer() {
  // With the layer gone its child controls are gone too, and ui_ points to freed widgets.
  if (!layer_) return;
  // The filters come off first: the layer's children still send events while it goes.
  if (QObject* owner = layer_->parent()) owner->removeEventFilter(this);
  ui_->TrackBarVideoPlayer->removeEventFilter(this);
  delete layer_.data();
}

void TDataRepeaterVideoPlayer::HideLayer() {
  if (layer_) layer_->hide();
}

void TDataRepeaterVideoPlayer::RepaintLayer() {
  if (layer_) layer_->update();
}

QObject* TDataRepeaterVideoPlayer::LayerParent() {
  return layer_ ? layer_->parent() : nullptr;
}

QObject* TDataRepeaterVideoPlayer::Layer() {
  return layer_.data();
}

void TDataRepeaterVideoPlayer::Init(const core::TZRImageHeader& header) {
  // Kept aside because Assign may overwrite it.
  const QString local = header_.MediaFileNameLocal;
  header_.Assign(header);
  header_.MediaFileName = VideoUrl(baseUrl_, header_);
  header_.MediaFileNameLocal = local;
  ShowInitialPlay();
}

void TDataRepeaterVideoPlayer::StopClick() {
  // Stopping also switches repeat off and puts the bar back to the start.
  ui_->SwitchRepeatVideo->setChecked(false);
  ui_->TrackBarVideoPlayer->setValue(0);
  ShowInitialPlay();
}

void TDataRepeaterVideoPlayer::ShowInitialPlay() {
  ui_->ImageVideoInitialPlay->show();
  ui_->ImageVideoInitialPlay->raise();
}

bool TDataRepeaterVideoPlayer::eventFilter(QObject* watched, QEvent* event) {
  // The type first: the layer is read only for a resize, never while it is being freed.
  if (event->type() == QEvent::Resize && layer_ && watched == layer_->parent())
    layer_->setGeometry(static_cast<QWidget*>(watched)->rect());
  if (watched == ui_->TrackBarVideoPlayer && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    FUserDrag = true;
  // The base returns false, so the owner and the track bar still handle their events themselves.
  return QObject::eventFilter(watched, event);
}

std::unique_ptr<TDataRepeaterVideoPlayer> SessionVideoPlayer(const core::TZRImageHeader& header,
                                                             QObject* LayerOwner) {
  // The host address is read here once; Init goes on using it for later videos.
  return std::make_unique<TDataRepeaterVideoPlayer>(header, LayerOwner, apps::ImageHostBaseUrl(),
                                                    core::Login().LocalAppDataPath(true));
}

}  // namespace zr::social::feed

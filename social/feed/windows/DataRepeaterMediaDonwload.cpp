// The media item: a cached record counts as fetched, the session object
// switches the item to listening or "Retry".
#include "social/feed/windows/DataRepeaterMediaDonwload.h"

#include <QDir>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include "core/login/Login.h"
#include "core/notices/SessionNotices.h"
#include "core/session/MessagesQueue.h"
#include "ui_MediaDownloadRow.h"

namespace zr::social::feed {
namespace {

// Shows the row of one media record and looks for that record in a cache folder. DoDownload resets
// the bar and calls ThreadJob, which asks DownLoadMedia until it succeeds or the tries run out,
// then posts the outcome to the session object with the item itself attached. The lookup runs
// inside the call, on the caller's thread. What the row shows afterwards is set from outside
// through the setters for the bar, the cancel button and the track bar.
constexpr int kDownloadTries = 3;
constexpr int kCodeMediaDownload = 9;

}  // namespace

TDataRepeaterMediaDonwload::TDataRepeaterMediaDonwload(const core::TZRImageHeader& header,
                                                       QObject* LayerOwner, bool showOwner,
                                                       QString mediaCache)
    : ShowOwner(showOwner),
      mediaCache_(std::move(mediaCache)),
      ui_(std::make_unique<Ui::MediaDownloadRow>()) {
  header_.Assign(header);
  auto* parent = qobject_cast<QWidget*>(LayerOwner);
  layer_ = new QFrame(parent);
  ui_->setupUi(layer_);
  // Has to follow setupUi, which names a frame that has no name yet; left in place, that name
  // would be shared by the rows under one parent.
  layer_->setObjectName(QString());
  if (parent) layer_->resize(parent->width(), layer_->height());
  ui_->ImageOwnerDownloadMedia->hide();
  ui_->TrackBarDownloadMedia->hide();
  ui_->ImageEndDownloadMedia->hide();
  layer_->show();
  connect(ui_->BCancelDownloadMedia, &QPushButton::clicked, this, [this] { ++CancelClicks; });
}

TDataRepeaterMediaDonwload::~TDataRepeaterMediaDonwload() {
  // The item frees the timer given to SetTimerListen. Both pointers turn null if their object was
  // freed earlier, and deleting null does nothing.
  delete timerListen_.data();
  delete layer_.data();
}

void TDataRepeaterMediaDonwload::HideLayer() {
  if (layer_) layer_->hide();
}

void TDataRepeaterMediaDonwload::RepaintLayer() {
  if (layer_) layer_->update();
}

QObject* TDataRepeaterMediaDonwload::LayerParent() {
  return layer_ ? layer_->parent() : nullptr;
}

void TDataRepeaterMediaDonwload::SetProgressBarVisible(bool visible) {
  ui_->ProgressBarDownloadMedia->setVisible(visible);
}

void TDataRepeaterMediaDonwload::SetCancelButton(const QString& text, int tag) {
  ui_->BCancelDownloadMedia->setText(text);
  ui_->BCancelDownloadMedia->setProperty("tag", tag);
}

void TDataRepeaterMediaDonwload::ClickCancelButton() {
  // Goes through the button, so CancelClicks counts it like a user's press; a disabled button
  // ignores it.
  ui_->BCancelDownloadMedia->click();
}

void TDataRepeaterMediaDonwload::ShowListenTrackBar() {
  ui_->TrackBarDownloadMedia->show();
}

void TDataRepeaterMediaDonwload::SetTimerListen(QTimer* timer) {
  timerListen_ = timer;
}

void TDataRepeaterMediaDonwload::TimerListenTimer() {
  ui_->TrackBarDownloadMedia->setProperty("tag", 1);
  ui_->TrackBarDownloadMedia->setProperty("tag", 0);
}

void TDataRepeaterMediaDonwload::DoDownload() {
  ui_->ProgressBarDownloadMedia->setMinimum(0);
  ui_->ProgressBarDownloadMedia->setValue(0);
  ThreadJob();
}

void TDataRepeaterMediaDonwload::ThreadJob() {
  bool fetched = false;
  for (int k = 0; k < kDownloadTries && !fetched; ++k) fetched = DownLoadMedia();
  core::Login().ZRPostMessage(core::SessionNoticesObject(), kCodeMediaDownload,
                              fetched ? core::kMsgSucceeded : core::kMsgNotCarriedOut, QString(),
                              QString(), this);
}

bool TDataRepeaterMediaDonwload::DownLoadMedia() {
  ++DownloadTries;
  // An empty path would make QDir search the current directory.
  if (mediaCache_.isEmpty()) return false;
  // The record's number only: no wildcard or path part from outside reaches the folder.
  const QString stem =
      QString::number(header_.ItemID) + u'_' + QString::number(header_.ImageID) + u'.';
  // The dot closes the image number: item 12 with image 7 matches 12_7.wav but not 12_70.wav, and
  // the extension is free.
  const QStringList found = QDir(mediaCache_).entryList({stem + u'*'}, QDir::Files);
  return !found.isEmpty();
}

std::unique_ptr<TDataRepeaterMediaDonwload> SessionMediaDownload(const core::TZRImageHeader& header,
                                                                 QObject* LayerOwner,
                                                                 bool ShowOwner) {
  return std::make_unique<TDataRepeaterMediaDonwload>(header, LayerOwner, ShowOwner,
                                                      core::Login().LocalAppDataPath(true));
}

}  // namespace zr::social::feed

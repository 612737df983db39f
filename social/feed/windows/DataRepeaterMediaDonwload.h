// A voice or video record shown in a bubble, comment or row: fetched when
// asked, then offered for listening (the listen controls do nothing yet).
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "core/notices/IFeedRow.h"

class QFrame;
class QTimer;

namespace Ui {
class MediaDownloadRow;
}

namespace zr::social::feed {

class TDataRepeaterMediaDonwload final : public QObject, public core::IDataRepeaterMediaDonwload {
  Q_OBJECT

 public:
  // `mediaCache` is the folder the upload item leaves its waves in.
  TDataRepeaterMediaDonwload(const core::TZRImageHeader& header, QObject* LayerOwner,
                             bool ShowOwner, QString mediaCache);
  ~TDataRepeaterMediaDonwload() override;

  void HideLayer() override;
  void RepaintLayer() override;
  QObject* LayerParent() override;
  core::TZRImageHeader& ZRImageHeader() override { return header_; }
  void SetProgressBarVisible(bool visible) override;
  void SetCancelButton(const QString& text, int tag) override;
  void ClickCancelButton() override;
  void ShowListenTrackBar() override;
  void SetTimerListen(QTimer* timer) override;
  void TimerListenTimer() override;
  void DoDownload() override;

  // Up to three tries; the result reaches the session object as code 9.
  void ThreadJob();
  // True when the media cache holds the record.
  bool DownLoadMedia();

  Ui::MediaDownloadRow& Controls() { return *ui_; }
  bool ShowOwner = false;
  int DownloadTries = 0;
  int CancelClicks = 0;

 private:
  core::TZRImageHeader header_;
  QString mediaCache_;
  std::unique_ptr<Ui::MediaDownloadRow> ui_;
  QPointer<QFrame> layer_;
  QPointer<QTimer> timerListen_;
};

// The item made in the media cache of the signed-in session.
std::unique_ptr<TDataRepeaterMediaDonwload> SessionMediaDownload(const core::TZRImageHeader& header,
                                                                 QObject* LayerOwner,
                                                                 bool ShowOwner);

}  // namespace zr::social::feed

// A recorded voice note or video on its way to the platform: posted to the
// image host, then recorded with its link; a download item takes its place
// when the owner asked for one.
#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>
#include <memory>

#include "core/notices/IFeedRow.h"

class QFrame;

namespace Ui {
class MediaUploadRow;
}

namespace zr::social::feed {

struct TMediaUploadOptions {
  QString UploadUrl;   // the image host's upload page
  QString MediaCache;  // where saved media are kept
  int WaitMs = 1000;   // before the post and after it (0 in tests)
};

class TDataRepeaterMediaUpload final : public QObject, public core::IDataRepeaterMediaUpload {
  Q_OBJECT

 public:
  TDataRepeaterMediaUpload(const core::TZRImageHeader& header, QObject* LayerOwner,
                           TMediaUploadOptions options);
  ~TDataRepeaterMediaUpload() override;

  void HideLayer() override;
  void RepaintLayer() override;
  QObject* LayerParent() override;
  core::TZRImageHeader& ZRImageHeader() override { return header_; }
  void ShowImageUploadEnd(const QImage& picture) override;
  void SetDataRepeaterMediaDonwload(core::IDataRepeaterMediaDonwload* item) override;
  void SavePhotoTempStart() override;
  bool Uploaded() const override { return uploaded_; }
  void SetLink(int LinkType, qint64 LinkNEng) override;
  void Complete() override;
  bool LayerVisible() const override;

  void DoComplete();
  void CancelClick();
  bool Uploading() const { return uploading_; }
  bool Cancelled() const { return cancelled_; }
  core::IDataRepeaterMediaDonwload* DataRepeaterMediaDonwload() const { return download_.get(); }
  Ui::MediaUploadRow& Controls() { return *ui_; }

  int LinkType = 0;
  qint64 LinkNEng = 0;

 private:
  void Post();
  void PostEnded(bool arrived);
  void ShowArrived();
  struct TSaveOutcome;
  void Saved(const TSaveOutcome& outcome);

  core::TZRImageHeader header_;
  TMediaUploadOptions options_;
  std::unique_ptr<Ui::MediaUploadRow> ui_;
  QPointer<QFrame> layer_;
  std::unique_ptr<core::IDataRepeaterMediaDonwload> download_;
  std::shared_ptr<std::atomic<bool>> abort_;
  bool uploaded_ = false;
  bool uploading_ = false;
  bool cancelled_ = false;
  bool saving_ = false;
};

// The item of the signed-in session: its image host and media cache.
std::unique_ptr<TDataRepeaterMediaUpload> SessionMediaUpload(const core::TZRImageHeader& header,
                                                             QObject* LayerOwner);

}  // namespace zr::social::feed

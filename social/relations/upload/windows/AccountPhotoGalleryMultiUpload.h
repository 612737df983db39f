// The picture and video uploader: each call runs in a window of its own,
// posts every chosen file's thumbnails (a video: the file) to the image
// host, at most three rows at once, and saves the run on "Complete".
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "apps/upload/CounterBlink.h"
#include "apps/upload/UploadQueue.h"
#include "core/home/windows/HomePictures.h"
#include "core/images/ImageHeader.h"

class QLabel;
class QPushButton;
namespace Ui {
class TAccountPhotoGalleryMultiUpload;
}

namespace zr::core {
class IDataRepeaterMediaUpload;
}

namespace zr::social::relations::upload {

class TDataRepeater;
struct TPhotoSaved;
struct TGatheredRows;

struct TUploaderOptions {
  QString UploadUrl;       // empty: the session's image host
  int StartDelayMs = 500;  // before the descriptor's files are added
  int AddPauseMs = 200;    // between two added files
  // The voice note's file, empty when nothing was recorded.
  std::function<QString()> RecordAudio;
  // The voice note's item in the wave panel.
  std::function<std::unique_ptr<core::IDataRepeaterMediaUpload>(const core::TZRImageHeader&,
                                                                QObject*)>
      MediaUpload;
  // The tag strip's pictures; none: the image service.
  core::home::TPictureLoader Pictures;
};

class TAccountPhotoGalleryMultiUpload final : public QDialog {
  Q_OBJECT

 public:
  // The entry: refusals first, then a modal run; true when saved, and the
  // caller's descriptor then holds the results.
  static bool SavePhotos(core::TZRImageHeader& header, const TUploaderOptions& options = {});

  explicit TAccountPhotoGalleryMultiUpload(TUploaderOptions options, QWidget* parent = nullptr);
  ~TAccountPhotoGalleryMultiUpload() override;

  // The run's set-up before the show (the descriptor already checked).
  void Prepare(const core::TZRImageHeader& header);
  void AddImages(const QStringList& FilesNamesList);
  void Complete();
  void AddWave();
  // "Minimize": the run ends unsaved while the rows go on; the counter moves
  // to the caller and shows the window again when clicked.
  void Minimise();
  void ShowAgain();
  bool Minimized() const { return minimize_; }
  // The minimised counter where the caller shows it, if anywhere.
  QWidget* MinimisedCounter() const { return minimisedCounter_; }

  bool Validated() const { return validated_; }
  const core::TZRImageHeader& Header() const { return header_; }
  const QString& Reference() const { return reference_; }
  int NBImages() const { return int(rows_.size()); }
  TDataRepeater* Row(int row) const { return rows_[size_t(row)]; }
  const apps::TUploadQueue& Queue() const { return queue_; }
  QString CounterText() const;
  bool AlertRunning() const { return alert_->Running(); }
  void SetAlertInterval(int ms) { alert_->SetInterval(ms); }
  Ui::TAccountPhotoGalleryMultiUpload& Form() { return *ui_; }
  // The five pictures of the auto-tagged users' strip.
  const std::vector<QLabel*>& TagImages() const { return tagImages_; }

 public slots:
  void reject() override;

 private:
  void SetPurpose();
  void CreateTagImages();
  void ShowTagStrip(const QString& AutoTagUsersIDs);
  void AddNext();
  void AddOne(const QString& path);
  void Schedule();
  void StartRow(int row, bool rewriteThumbs);
  void PostNext(int row, int run, int step);
  void RowEnded(int row, bool arrived);
  void Reload(int row);
  void Cancel(int row);
  void ChangeHd(int row);
  void UpdateCounter();
  void Save();
  void Saved(const std::optional<TPhotoSaved>& saved, const TGatheredRows& rows);
  void Discard();
  QWidget* PlaceMinimisedCounter();
  void ReleaseWhenDone();

  std::unique_ptr<Ui::TAccountPhotoGalleryMultiUpload> ui_;
  TUploaderOptions options_;
  core::TZRImageHeader header_;
  core::TZRImageHeader headerWave_;
  QString reference_;
  bool validated_ = false;
  qint64 chosenGroup_ = 0;
  apps::TUploadQueue queue_;
  std::vector<TDataRepeater*> rows_;
  std::unique_ptr<core::IDataRepeaterMediaUpload> wave_;
  QStringList pending_;
  QTimer startTimer_;
  QTimer addTimer_;
  apps::TCounterBlink* alert_ = nullptr;  // child of the window
  bool minimize_ = false;
  bool detached_ = false;  // no entry holds it: it releases itself
  QPointer<QWidget> minimisedCounter_;
  QPointer<QPushButton> minimisedText_;
  std::vector<QLabel*> tagImages_;  // children of the strip
};

}  // namespace zr::social::relations::upload

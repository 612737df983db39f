// "Files Uploader": sends local files to the image host as an application's
// external files, at most three at once, and registers the arrived set on
// "Complete". Each run works in a window of its own, freed after it.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <memory>
#include <vector>

#include "apps/upload/AppletFilesUpload.h"
#include "apps/upload/CounterBlink.h"
#include "core/images/ImageHeader.h"

namespace Ui {
class TAccountFilesMultiUpload;
class TFilesUploadRow;
}  // namespace Ui

namespace zr::apps {

// One file's row (FilesUploadRow.ui).
class TFilesUploadRowWidget final : public QFrame {
  Q_OBJECT

 public:
  explicit TFilesUploadRowWidget(QWidget* parent = nullptr);
  ~TFilesUploadRowWidget() override;
  Ui::TFilesUploadRow& Form() { return *ui_; }

 private:
  std::unique_ptr<Ui::TFilesUploadRow> ui_;
};

class TAccountFilesMultiUpload final : public QDialog {
  Q_OBJECT

 public:
  // A run in a window of its own: true when the files were registered; then
  // the caller's header takes the window's and its UploadSuccess.
  static bool SaveFiles(core::TZRImageHeader& header, qint64 AppID);

  explicit TAccountFilesMultiUpload(QWidget* parent = nullptr);
  ~TAccountFilesMultiUpload() override;

  // The run's start before the modal show; the header's files are added
  // 500 ms later, one every 200 ms.
  void Prepare(const core::TZRImageHeader& header, qint64 AppID);
  void AddFiles(const QStringList& paths);
  void Complete();
  void Reload(int row);
  void Cancel(int row);
  void ChangeHd(int row);

  bool Validated() const { return validated_; }
  const core::TZRImageHeader& Header() const { return header_; }
  const TAppletFilesUpload& Model() const { return model_; }
  TFilesUploadRowWidget* RowWidget(int row) const { return rows_[size_t(row)]; }
  QString CounterText() const;
  bool AlertRunning() const { return alert_->Running(); }

 public slots:
  void reject() override;

 private:
  void AddNext();
  void AddOne(const QString& path);
  void Schedule();
  void StartRow(int row);
  void TransferEnded(int row, bool arrived);
  void UpdateCounter();
  void Register();
  void Discard();
  void AbortAll();

  std::unique_ptr<Ui::TAccountFilesMultiUpload> ui_;
  core::TZRImageHeader header_;
  qint64 appID_ = 0;
  bool validated_ = false;
  TAppletFilesUpload model_;
  std::vector<TFilesUploadRowWidget*> rows_;
  std::vector<std::shared_ptr<std::atomic<bool>>> aborts_;
  int generation_ = 0;  // rows freed by a discard ignore their late ends
  QStringList pending_;
  QTimer startTimer_;
  QTimer addTimer_;
  TCounterBlink* alert_ = nullptr;  // child of the window
};

}  // namespace zr::apps

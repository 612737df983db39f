// The setup download of the QR window: the archive fetched in a pool task,
// written to the download folder and unpacked there. Nothing downloaded is
// started.
#pragma once

#include <QObject>
#include <QString>

namespace zr::core::signin {

// <local data>/Zandorel/Downloads, created private when missing.
QString DownloadFolder();

// Unpacks the archive into `folder` (entries leaving it are refused; files
// 0600, folders 0700) and deletes the archive; false when it is no valid zip,
// and then the folder is as it was.
bool ExtractSetupArchive(const QString& archive, const QString& folder);

class TDownload final : public QObject {
  Q_OBJECT

 public:
  TDownload(QString url, QString filename, QObject* parent = nullptr);

  // Starts the transfer in a pool task. The session's StopDownloading ends
  // it silently at the next block (and clears Downloading).
  void Start();

  const QString& url() const { return url_; }
  const QString& filename() const { return filename_; }

 signals:
  // maxprogressbar: the announced size.
  void WorkBegin(qint64 maxprogressbar);
  // progressbarstatus: bytes received so far.
  void Work(qint64 progressbarstatus);
  // The archive was written to the file.
  void Downloaded();
  // The transfer or the file failed (not after a cancel).
  void Failed(const QString& error);

 private:
  QString url_;
  QString filename_;
};

}  // namespace zr::core::signin

// The setup download's transfer and unpacking.
#include "core/signin/SetupDownload.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

#include "core/login/Login.h"
#include "platform/http/HttpGet.h"
#include "platform/settings/PrivateFiles.h"
#include "platform/threads/PoolTask.h"
#include "platform/zip/Zip.h"

namespace zr::core::signin {
namespace {

// Runs `step` on the main thread while the download object lives.
template <class F>
void OnMainThread(QPointer<TDownload> download, F step) {
  // The pointer is tested on the main thread just before the step runs, so steps still queued when
  // the download is deleted do nothing.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [download, step = std::move(step)] {
        if (download) step(*download);
      },
      Qt::QueuedConnection);
}

// The work events: the first reports the size, each block the bytes so far;
// a cancel request ends the transfer.
std::function<bool(qint64, qint64)> WorkEvents(QPointer<TDownload> download) {
  // Shared pointers, because copies of the callback must work on the same state and a lambda's
  // call cannot change what it captured by value.
  auto begun = std::make_shared<bool>(false);
  auto last = std::make_shared<qint64>(-1);
  return [download, begun, last](qint64 received, qint64 total) {
    TLogin& session = Login();
    if (session.StopDownloading) {
      // The request is used up here, so it cannot cancel the next download. Clearing Downloading
      // lets TQrSignIn handle poll replies again.
      session.StopDownloading = false;
      session.Downloading = false;
      return false;
    }
    // Without an announced size WorkBegin is never emitted; Work still is.
    if (!*begun && total > 0) {
      *begun = true;
      OnMainThread(download, [total](TDownload& d) { emit d.WorkBegin(total); });
    }
    // Repeated counts are skipped: 0, 0, 4096, 4096 emits Work(0) and Work(4096). Starting from -1
    // lets the first 0 through.
    if (received != *last) {
      *last = received;
      OnMainThread(download, [received](TDownload& d) { emit d.Work(received); });
    }
    return true;
  };
}

// QSaveFile puts the content under the final name only on commit, so a failed or short write
// leaves an existing file as it was. The permissions are set afterwards, when that name exists.
bool WriteArchive(const QString& filename, const QByteArray& body) {
  QSaveFile file(filename);
  return file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.commit() &&
         settings::MakePrivateFile(filename);
}

}  // namespace

QString DownloadFolder() {
  const QString folder =
      QDir(Login().LocalAppDataPath(false)).filePath(QStringLiteral("Zandorel/Downloads"));
  if (!QDir(folder).exists()) {
    // The parent is made first, so that both levels are private and not just the last. An existing
    // folder is returned unchanged.
    settings::MakePrivateDir(QFileInfo(folder).absolutePath());
    settings::MakePrivateDir(folder);
  }
  return folder;
}

bool ExtractSetupArchive(const QString& archive, const QString& folder) {
  zip::ExtractLimits limits = zip::ExtractLimitsFromSettings();
  limits.PrivateToUser = true;
  // AddExtract returns an empty result on success. After a failure the archive stays on disk.
  if (!zip::AddExtract(archive, folder, limits).isEmpty()) return false;
  QFile::remove(archive);
  return true;
}

TDownload::TDownload(QString url, QString filename, QObject* parent)
    : QObject(parent), url_(std::move(url)), filename_(std::move(filename)) {}

// The file name is copied and the object is reached only through OnMainThread, so it may be
// deleted during the transfer. A cancel emits no final signal; otherwise a living object emits
// either Downloaded or Failed.
void TDownload::Start() {
  QPointer<TDownload> self(this);
  zr::http::HttpGetRequest request;
  request.Url = url_.toUtf8();
  request.ConnectTimeOutMs = Login().GlobalSocketTimeOutConnect;
  request.Progress = WorkEvents(self);
  threads::StartInGlobalPool([self, request, filename = filename_] {
    const zr::http::HttpGetResult result = zr::http::HttpGet(request);
    if (result.Aborted) return;
    if (!result.Ok) {
      OnMainThread(self, [error = result.Error](TDownload& d) { emit d.Failed(error); });
      return;
    }
    // Written in the pool task, so the disk does not hold up the main thread. The whole archive is
    // in memory until then.
    const bool written = WriteArchive(filename, result.Body);
    OnMainThread(self, [written](TDownload& d) {
      if (written)
        emit d.Downloaded();
      else
        emit d.Failed(QStringLiteral("the archive could not be written"));
    });
  });
}

}  // namespace zr::core::signin

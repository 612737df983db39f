// The transfer task: "uploadfile" (the file, its base name), then "appid" when given.
#include "apps/upload/FileTransfer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <algorithm>

#include "core/login/Login.h"
#include "platform/http/MultipartPost.h"

namespace zr::apps {
namespace {

void Post(QPointer<QObject> owner, std::function<void()> step) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [owner, step = std::move(step)] {
        if (owner) step();
      },
      Qt::QueuedConnection);
}

// Transfers wait on the network, not the processor: a window runs three at once even where the
// global pool has fewer threads (two cores give it two). Never destroyed: a transfer still
// running at exit must not hold the exit up.
QThreadPool& TransferPool() {
  static QThreadPool* const pool = [] {
    auto* made = new QThreadPool;
    made->setMaxThreadCount(std::max(3, QThread::idealThreadCount()));
    return made;
  }();
  return *pool;
}

}  // namespace

void StartFileTransfer(QObject* owner, const TFileTransfer& transfer,
                       std::function<void(int)> Progress, std::function<void(bool)> Done) {
  QPointer<QObject> guard(owner);
  TransferPool().start([guard, transfer, Progress, Done] {
    if (!core::Login().InternetConnection) {
      Post(guard, [Done] { Done(false); });
      return;
    }
    http::MultipartPostRequest request;
    request.Url = transfer.Url.toUtf8();
    request.FileField = "uploadfile";
    request.FilePath = transfer.FilePath;
    request.FileType = "multipart/form-data";
    if (transfer.AppID) request.Fields = {{"appid", QByteArray::number(*transfer.AppID)}};
    request.Abort = transfer.Abort.get();
    int last = -1;
    request.Progress = [&last, guard, Progress](qint64 sent, qint64 total) {
      if (total <= 0) return;
      const int percent = int(std::clamp<qint64>(sent * 100 / total, 0, 100));
      if (percent == last) return;
      last = percent;
      Post(guard, [Progress, percent] { Progress(percent); });
    };
    const bool arrived = http::MultipartPost(request).Ok;
    Post(guard, [Done, arrived] { Done(arrived); });
  });
}

}  // namespace zr::apps

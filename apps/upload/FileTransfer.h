// One file's transfer to the upload page in a pool task: progress and the
// end reach the main thread only while the owner lives; the owner aborts it
// through the flag it keeps.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace zr::apps {

struct TFileTransfer {
  QString Url;
  QString FilePath;
  std::optional<qint64> AppID;  // an "appid" field only when set
  std::shared_ptr<std::atomic<bool>> Abort = std::make_shared<std::atomic<bool>>(false);
};

// Progress(percent) on each change, Done(arrived) once; both on the main
// thread and only while `owner` lives. Offline ends it as failed.
void StartFileTransfer(QObject* owner, const TFileTransfer& transfer,
                       std::function<void(int percent)> Progress, std::function<void(bool)> Done);

}  // namespace zr::apps

// Only plain names below the store or the fixture folder are served: no "..",
// no absolute paths.
#include "tools/platform-sim/PicturesRoute.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QThread>

#include "tools/platform-sim/FileBelow.h"
#include "tools/platform-sim/SimFail.h"
#include "tools/platform-sim/UploadStore.h"

namespace zr::sim {

// Serves image files over GET, trying the upload store before the fixture folder. RegisterPictures
// parses the section and hands the settings to MakePicturesRoute together with the store the
// simulator holds at that moment. A store set later does not reach the route, so SetUploadStore
// has to come before the registration.
std::optional<std::shared_ptr<PicturesSettings>> ParsePicturesSection(const QByteArray& json,
                                                                      const QString& baseDir,
                                                                      QString* error) {
  const QJsonValue section = QJsonDocument::fromJson(json).object().value(u"pictures");
  if (section.isUndefined()) return std::nullopt;
  const QJsonObject object = section.toObject();
  if (!section.isObject() || !object.value(u"folder").isString()) {
    Fail(error, QStringLiteral("\"pictures\" needs a \"folder\" text"));
    // A null pointer inside the optional means malformed, nullopt means no section;
    // RegisterPictures tests the two in turn.
    return std::shared_ptr<PicturesSettings>();
  }
  auto settings = std::make_shared<PicturesSettings>();
  // An absolute folder stays as it is; "pics" beside /data/sim.json becomes /data/pics.
  settings->folder = QDir(baseDir).absoluteFilePath(object.value(u"folder").toString());
  settings->delayMs = object.value(u"delayMs").toInt(0);
  return settings;
}

Route MakePicturesRoute(std::shared_ptr<PicturesSettings> settings,
                        std::shared_ptr<UploadStore> store) {
  return [settings, store](const RouteRequest& request, RecordedRequest& record) {
    record.command = QStringLiteral("GET");
    // Read on each request, so a holder of the shared settings can change the delay while the
    // server runs.
    if (const int delay = settings->delayMs; delay > 0) QThread::msleep(ulong(delay));
    RouteReply reply;
    const QString relative = request.path.mid(int(qstrlen(kPicturesRoutePrefix)));
    QString path = store ? store->Published(relative) : QString();
    if (path.isEmpty()) path = FileBelow(settings->folder, relative);
    // The type comes from the file name's extension alone, so this works before the file is known
    // to exist; the 404 branch overwrites it.
    reply.contentType =
        QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1();
    QFile file(path);
    // FileBelow gives an empty path for a refused name, which ends here as a plain 404.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
      reply.status = 404;
      reply.contentType = "text/plain";
      record.error = QStringLiteral("no such picture");
      return reply;
    }
    reply.body = file.readAll();
    return reply;
  };
}

bool RegisterPictures(PlatformSim& sim, const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Fail(error, file.errorString());
  const auto settings = ParsePicturesSection(file.readAll(), QFileInfo(path).absolutePath(), error);
  if (!settings) return true;
  if (!*settings) return false;
  sim.AddGetRoute(QString::fromLatin1(kPicturesRoutePrefix),
                  MakePicturesRoute(*settings, sim.Uploads()));
  return true;
}

}  // namespace zr::sim

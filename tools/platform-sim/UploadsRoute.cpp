// The upload page: parts described, concurrency counted.
#include "tools/platform-sim/UploadsRoute.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include "tools/platform-sim/UploadStore.h"

namespace zr::sim {
namespace {

QString Describe(const RoutePart& part) {
  // A field is logged with its value, as "album=7"; a file only by its description, as
  // "photo;filename=a.jpg;type=image/jpeg;bytes=2048".
  if (part.fileName.isEmpty()) return part.name + u'=' + QString::fromUtf8(part.data);
  return QStringLiteral("%1;filename=%2;type=%3;bytes=%4")
      .arg(part.name, part.fileName, part.contentType)
      .arg(part.data.size());
}

// Counts the upload as running for its whole answer.
class RunningUpload {
 public:
  explicit RunningUpload(UploadsSettings& settings) : settings_(settings) {
    const int now = ++settings_.running;
    int peak = settings_.peak;
    // A failed exchange reloads `peak` with the stored value, so the loop ends once another upload
    // has stored as high a count. With now 3 and peak read as 1, another upload storing 2 makes
    // the exchange fail, and the next try replaces 2 with 3.
    while (now > peak && !settings_.peak.compare_exchange_weak(peak, now)) {
    }
  }
  ~RunningUpload() { --settings_.running; }
  // A copy would count the upload down twice.
  RunningUpload(const RunningUpload&) = delete;
  RunningUpload& operator=(const RunningUpload&) = delete;

 private:
  UploadsSettings& settings_;
};

// Why the upload is refused as a whole; empty when every part may be kept.
QString Refusal(const RouteRequest& request) {
  bool files = false;
  for (const RoutePart& part : request.parts) {
    if (part.fileName.isEmpty() && part.contentType.isEmpty()) continue;  // a field
    // A part with a type but no file name still counts as a file, and UploadRefusal then turns it
    // down for the missing name.
    files = true;
    if (QString why = UploadRefusal(part.fileName, part.data); !why.isEmpty()) return why;
  }
  return files ? QString() : QStringLiteral("No file in the upload.");
}

// Every file part into the store; nothing is kept when one fails.
QString Keep(UploadStore& store, const RouteRequest& request) {
  for (const RoutePart& part : request.parts) {
    if (part.fileName.isEmpty() && part.contentType.isEmpty()) continue;
    if (QString why; !store.Keep(part.fileName, part.data, &why)) return why;
  }
  return {};
}

}  // namespace

std::optional<std::shared_ptr<UploadsSettings>> ParseUploadsSection(const QByteArray& json,
                                                                    QString* error) {
  // Three results are told apart: none when there is no section, which includes JSON that does not
  // parse; a null pointer with `error` when the section is no object; else the settings.
  const QJsonValue section = QJsonDocument::fromJson(json).object().value(u"uploads");
  if (section.isUndefined()) return std::nullopt;
  const QJsonObject object = section.toObject();
  if (!section.isObject()) {
    if (error) *error = QStringLiteral("\"uploads\" must be an object");
    return std::shared_ptr<UploadsSettings>();
  }
  auto settings = std::make_shared<UploadsSettings>();
  // The defaults also stand in for values that are not whole numbers.
  settings->delayMs = object.value(u"delayMs").toInt(0);
  settings->status = object.value(u"status").toInt(200);
  return settings;
}

Route MakeUploadsRoute(std::shared_ptr<UploadsSettings> settings,
                       std::shared_ptr<UploadStore> store) {
  return [settings, store](const RouteRequest& request, RecordedRequest& record) {
    // Made first, so the delay and every return below fall within the count; the delay is what
    // lets uploads overlap long enough to show in the peak.
    const RunningUpload running(*settings);
    record.command = QStringLiteral("UPLOAD");
    for (const RoutePart& part : request.parts) record.slotList.append(Describe(part));
    // This does not end the request. With status 200, Refusal finds no file and its reason
    // replaces this one; with another status this text stays in the log.
    if (request.parts.empty()) record.error = QStringLiteral("no multipart body");
    if (const int delay = settings->delayMs; delay > 0) QThread::msleep(ulong(delay));
    RouteReply reply;
    reply.status = settings->status;
    // A configured status other than 200 answers before the parts are checked or stored, though
    // they are already logged.
    if (reply.status != 200) {
      reply.body = QByteArray("Upload refused");
      return reply;
    }
    QString refused = Refusal(request);
    // All parts are checked before the first is stored, so a bad last part does not leave the
    // earlier ones kept. Without a store the parts are only checked, and the answer is still "OK".
    if (refused.isEmpty() && store) refused = Keep(*store, request);
    if (!refused.isEmpty()) {
      reply.status = 400;
      record.error = refused;
      reply.body = refused.toUtf8();
      return reply;
    }
    reply.body = QByteArray("OK");
    return reply;
  };
}

std::shared_ptr<UploadsSettings> RegisterUploads(PlatformSim& sim, const QString& path,
                                                 QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return {};
  }
  const auto parsed = ParseUploadsSection(file.readAll(), error);
  // A null pointer inside `parsed` is the malformed section, with `error` already set; a missing
  // section goes on with default settings.
  if (parsed && !*parsed) return {};
  auto settings = parsed ? *parsed : std::make_shared<UploadsSettings>();
  // Both paths share one settings object, so `running` and `peak` count uploads across the two.
  // The store is fetched now, so the simulator must have it before this call.
  sim.AddRoute(QString::fromLatin1(kUploadsRoutePath), MakeUploadsRoute(settings, sim.Uploads()));
  sim.AddRoute(QString::fromLatin1(kPhotoUploadsRoutePath),
               MakeUploadsRoute(settings, sim.Uploads()));
  // The caller gets the object the routes use, and can read the counts from it while they run.
  return settings;
}

}  // namespace zr::sim

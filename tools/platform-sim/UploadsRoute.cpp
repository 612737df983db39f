// The upload page: parts described, concurrency counted.
#include "tools/platform-sim/UploadsRoute.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

namespace zr::sim {
namespace {

QString Describe(const RoutePart& part) {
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
    while (now > peak && !settings_.peak.compare_exchange_weak(peak, now)) {
    }
  }
  ~RunningUpload() { --settings_.running; }
  RunningUpload(const RunningUpload&) = delete;
  RunningUpload& operator=(const RunningUpload&) = delete;

 private:
  UploadsSettings& settings_;
};

}  // namespace

std::optional<std::shared_ptr<UploadsSettings>> ParseUploadsSection(const QByteArray& json,
                                                                    QString* error) {
  const QJsonValue section = QJsonDocument::fromJson(json).object().value(u"uploads");
  if (section.isUndefined()) return std::nullopt;
  const QJsonObject object = section.toObject();
  if (!section.isObject()) {
    if (error) *error = QStringLiteral("\"uploads\" must be an object");
    return std::shared_ptr<UploadsSettings>();
  }
  auto settings = std::make_shared<UploadsSettings>();
  settings->delayMs = object.value(u"delayMs").toInt(0);
  settings->status = object.value(u"status").toInt(200);
  return settings;
}

Route MakeUploadsRoute(std::shared_ptr<UploadsSettings> settings) {
  return [settings](const RouteRequest& request, RecordedRequest& record) {
    const RunningUpload running(*settings);
    record.command = QStringLiteral("UPLOAD");
    for (const RoutePart& part : request.parts) record.slotList.append(Describe(part));
    if (request.parts.empty()) record.error = QStringLiteral("no multipart body");
    if (const int delay = settings->delayMs; delay > 0) QThread::msleep(ulong(delay));
    RouteReply reply;
    reply.status = settings->status;
    reply.body = reply.status == 200 ? QByteArray("OK") : QByteArray("Upload refused");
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
  if (parsed && !*parsed) return {};
  auto settings = parsed ? *parsed : std::make_shared<UploadsSettings>();
  sim.AddRoute(QString::fromLatin1(kUploadsRoutePath), MakeUploadsRoute(settings));
  sim.AddRoute(QString::fromLatin1(kPhotoUploadsRoutePath), MakeUploadsRoute(settings));
  return settings;
}

}  // namespace zr::sim

// Pages are encoded once, when the data file is read.
#include "tools/platform-sim/PagesRoute.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/codec/AnsiCodec.h"
#include "tools/platform-sim/SimFail.h"

namespace zr::sim {
namespace {

// Encodes the data file's pages up front and serves them by name, so a GET only looks up finished
// bytes. RegisterPages drives it: ParsePagesSection runs ParsePage on each entry, and
// MakePagesRoute takes over the finished table. One malformed page rejects the whole section, so
// no route is added for the good ones.
std::optional<Page> ParsePage(const QJsonValue& value) {
  const QJsonObject object = value.toObject();
  if (!value.isObject() || !object.value(u"body").isString()) return std::nullopt;
  const QString body = object.value(u"body").toString();
  // A charset that is missing or not a string reads as "utf-8"; lower-casing lets "UTF-8" pass
  // too.
  const QString charset = object.value(u"charset").toString(QStringLiteral("utf-8")).toLower();
  if (charset == u"windows-1252")
    return Page{codec::UnicodeToAnsi(body), "text/html; charset=windows-1252"};
  if (charset == u"utf-8") return Page{body.toUtf8(), "text/html; charset=utf-8"};
  return std::nullopt;
}

}  // namespace

std::optional<PageTable> ParsePagesSection(const QByteArray& json, QString* error) {
  const QJsonValue section = QJsonDocument::fromJson(json).object().value(u"pages");
  if (section.isUndefined()) return std::nullopt;
  PageTable pages;
  const QJsonObject object = section.toObject();
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::optional<Page> page = ParsePage(it.value());
    if (!page) {
      Fail(error, QStringLiteral("page \"%1\" needs a \"body\" text and a charset of "
                                 "\"utf-8\" or \"windows-1252\"")
                      .arg(it.key()));
      // The empty name marks failure: RegisterPages looks for it and returns false, whereas
      // nullopt would tell it that there is nothing to register.
      return PageTable{{QString(), Page{}}};
    }
    pages.insert(it.key(), *page);
  }
  return pages;
}

Route MakePagesRoute(PageTable pages) {
  return [pages = std::move(pages)](const RouteRequest& request, RecordedRequest& record) {
    record.command = QStringLiteral("GET");
    record.headers = request.headers;
    const QString name = request.path.mid(int(qstrlen(kPagesRoutePrefix)));
    RouteReply reply;
    const auto it = pages.find(name);
    // A GET of the bare prefix gives an empty name and is refused like an unknown page.
    if (name.isEmpty() || it == pages.end()) {
      reply.status = 404;
      record.error = QStringLiteral("no such page");
      return reply;
    }
    reply.body = it->body;
    reply.contentType = it->contentType;
    return reply;
  };
}

bool RegisterPages(PlatformSim& sim, const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Fail(error, file.errorString());
  std::optional<PageTable> pages = ParsePagesSection(file.readAll(), error);
  // A data file without pages is valid, so this succeeds without adding a route.
  if (!pages) return true;
  if (pages->contains(QString())) return false;
  sim.AddGetRoute(QString::fromLatin1(kPagesRoutePrefix), MakePagesRoute(std::move(*pages)));
  return true;
}

}  // namespace zr::sim

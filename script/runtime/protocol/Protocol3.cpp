// "/ZR/PROTOCOL3": one framed POST per endpoint until one answers, reply checked and split.
#include "script/runtime/protocol/Protocol3.h"

#include <QMutex>

#include "core/protocol/WireFraming.h"
#include "platform/codec/AnsiCodec.h"
#include "platform/http/HttpPost.h"
#include "platform/settings/Protocol3Endpoints.h"
#include "platform/settings/Settings.h"

namespace zr::runtime {
namespace {

// Guards the function object that Source() hands out by reference; hold it for every read or write
// of that object.
QMutex sourceMutex;
std::function<Protocol3Route()>& Source() {
  static std::function<Protocol3Route()> source;
  return source;
}

// Leaves EXEName and the AppActive fields empty, so Protocol3Urls takes the endpoint list for this
// route.
Protocol3Route RouteFromSettings() {
  const settings::Settings& s = settings::Settings::instance();
  Protocol3Route route;
  route.Endpoints = settings::Protocol3Endpoints(s);
  route.KeyConstant = s.RequestKeyConstant();
  return route;
}

// The reply body, or none when no endpoint answered with a complete 2xx.
std::optional<QByteArray> PostFirstAnswering(const QStringList& urls, const QByteArray& body) {
  // The same body goes to each address in turn until one result is Ok. An endpoint that received
  // the post but failed to reply does not stop the next from getting it too. An empty list gives
  // none without any post.
  for (const QString& url : urls) {
    http::HttpPostRequest request;
    request.Url = url.toUtf8();
    request.Body = body;
    request.ContentType = kProtocol3ContentType;
    const http::HttpPostResult result = http::HttpPost(request);
    if (result.Ok) return result.Body;
  }
  return std::nullopt;
}

}  // namespace

Protocol3Route CurrentProtocol3Route() {
  std::function<Protocol3Route()> source;
  {
    QMutexLocker lock(&sourceMutex);
    // Copied under the lock and called after it is released, so a slow source blocks nobody and
    // one that calls SetProtocol3RouteSource does not deadlock on this non-recursive mutex.
    source = Source();
  }
  return source ? source() : RouteFromSettings();
}

// An empty function removes the source, and CurrentProtocol3Route goes back to the settings.
void SetProtocol3RouteSource(std::function<Protocol3Route()> source) {
  QMutexLocker lock(&sourceMutex);
  Source() = std::move(source);
}

QStringList Protocol3Urls(const Protocol3Route& route) {
  const QString path = QString::fromLatin1(kProtocol3Path);
  if (route.EXEName == QLatin1String(kPlatformServerExe)) {
    const QString scheme = route.AppActiveSecured == QLatin1String("1") ? QStringLiteral("https")
                                                                        : QStringLiteral("http");
    return {scheme + QStringLiteral("://") + route.AppActiveHost + u':' + route.AppActivePort +
            path};
  }
  QStringList urls;
  // The path brings its own leading slash, so a base address must end without one.
  for (const QString& endpoint : route.Endpoints) urls << endpoint + path;
  return urls;
}

QString Protocol3Body(const QString& ZRDataHeader, const QStringList& Buffer, bool FilterDelimiters,
                      bool Encrypted, const QString& keyConstant) {
  return core::wire::FrameRequest(Buffer, ZRDataHeader, FilterDelimiters, Encrypted, keyConstant);
}

bool Protocol3Exchange(const QString& ZRDataHeader, QStringList& Buffer, bool FilterDelimiters,
                       bool Encrypted, const Protocol3Route& route) {
  // The body must be built before the buffer is cleared, because the request slots are in that
  // buffer. From the clear on, each failing return leaves it empty.
  const QString body =
      Protocol3Body(ZRDataHeader, Buffer, FilterDelimiters, Encrypted, route.KeyConstant);
  Buffer.clear();
  const auto reply = PostFirstAnswering(Protocol3Urls(route), codec::UnicodeToAnsi(body));
  if (!reply) return false;
  const core::wire::OpenedReply opened = core::wire::OpenReply(codec::AnsiToUnicode(*reply));
  switch (opened.status) {
    case core::wire::ReplyStatus::DecryptFailed:
      return false;
    // A version refusal still returns true, with its text as the only slot, so a caller has to
    // look at the slots to tell it from a normal reply.
    case core::wire::ReplyStatus::InvalidVersion:
      Buffer << opened.text;
      return true;
    case core::wire::ReplyStatus::Ok:
      Buffer = core::wire::SplitSlots(opened.text);
      return true;
  }
  return false;
}

}  // namespace zr::runtime

// The command server's request rules and input texts.
#include "script/runtime/commandserver/CommandRequest.h"

#include <algorithm>

#include "platform/json/JsonWriter.h"

namespace zr::runtime {
namespace {

// Decides whether a local command request may run and prepares the texts its handler receives.
// CheckCommandRequest tests host, origin and path, with AllowedOrigin as the origin rule.
// CommandHandlerInputs collects link, body and headers and adds the JSON from CommandRequestJson,
// whose text values are escaped here by writing a JSON string and cutting off its outer quotes.
QString JsonEscaped(const QString& value) {
  const QString quoted = json::WritePlain(json::TJsonValue::String(value));
  return quoted.mid(1, quoted.size() - 2);
}

}  // namespace

TCommandVerdict CheckCommandRequest(const httpserver::THttpRequest& request, int port,
                                    const QString& ListenUUID,
                                    const TCommandServerSettings& settings) {
  const QString host = request.Header(QStringLiteral("Host")).trimmed().toLower();
  const QString portText = QStringLiteral(":") + QString::number(port);
  // The port is part of the match: for port 8080, "LOCALHOST:8080" passes after lowercasing, but
  // "localhost" alone or any other host name is refused.
  if (host != QStringLiteral("127.0.0.1") + portText &&
      host != QStringLiteral("localhost") + portText)
    return TCommandVerdict::Forbidden;
  // Presence is tested apart from the value: a request without Origin passes, while one with an
  // empty Origin is refused, because AllowedOrigin returns an empty text for it.
  const bool hasOrigin =
      std::any_of(request.Headers.begin(), request.Headers.end(), [](const auto& h) {
        return h.Name.compare(QLatin1String("Origin"), Qt::CaseInsensitive) == 0;
      });
  if (hasOrigin && AllowedOrigin(request, settings).isEmpty()) return TCommandVerdict::Forbidden;
  // Reached only after the host and origin tests, so a refused request gets Forbidden whatever its
  // path.
  if (request.Path == u"/ZREnvironment" || request.Path == QStringLiteral("/") + ListenUUID)
    return TCommandVerdict::Run;
  return TCommandVerdict::NotHandled;
}

QString AllowedOrigin(const httpserver::THttpRequest& request,
                      const TCommandServerSettings& settings) {
  const QString origin = request.Header(QStringLiteral("Origin")).trimmed();
  // The origin must equal a list entry exactly, including case, scheme and port. An empty result
  // means not allowed.
  return !origin.isEmpty() && settings.AllowedOrigins.contains(origin) ? origin : QString();
}

QString CommandRequestJson(const httpserver::THttpRequest& request, const QString& serverAddress,
                           int port, const QString& ListenUUID) {
  // Every value is a JSON string, ports included, as in "Port":"8080". Numbers need no escaping;
  // the texts do, or a quote in the path or Referer would break the object.
  return QStringLiteral("{\"Uri\":\"") + JsonEscaped(request.Path) +
         QStringLiteral("\", \"Host\":\"") + JsonEscaped(serverAddress) +
         QStringLiteral("\", \"Port\":\"") + QString::number(port) +
         QStringLiteral("\", \"PeerHost\":\"") + JsonEscaped(request.RemoteAddr) +
         QStringLiteral("\", \"PeerPort\":\"") + QString::number(request.RemotePort) +
         QStringLiteral("\", \"Referer\":\"") +
         JsonEscaped(request.Header(QStringLiteral("Referer"))) +
         QStringLiteral("\", \"ListenUUID\":\"") + JsonEscaped(ListenUUID) + QStringLiteral("\"}");
}

THandlerInputs CommandHandlerInputs(const httpserver::THttpRequest& request,
                                    const QString& serverAddress, int port,
                                    const QString& ListenUUID) {
  THandlerInputs inputs;
  inputs.WebLink = request.Target.isEmpty() ? request.Path : request.Target;
  // Bytes that are not valid UTF-8 become replacement characters, so a binary body does not
  // survive this step.
  inputs.WebPost = QString::fromUtf8(request.Body);
  static const QStringList kServerNotes{QStringLiteral("REMOTE_ADDR"),
                                        QStringLiteral("REMOTE_PORT"), QStringLiteral("LOCAL_ADDR"),
                                        QStringLiteral("LOCAL_PORT")};
  // These four names are left out of the header text; the peer's address and port reach the
  // handler through Parameters.
  for (const httpserver::THttpHeader& header : request.Headers)
    if (!kServerNotes.contains(header.Name))
      inputs.WebHeader +=
          header.Name + QStringLiteral(": ") + header.Value + QStringLiteral("\r\n");
  inputs.Parameters = CommandRequestJson(request, serverAddress, port, ListenUUID);
  return inputs;
}

}  // namespace zr::runtime

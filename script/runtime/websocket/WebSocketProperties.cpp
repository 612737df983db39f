// Reading the connection properties in their order.
#include "script/runtime/websocket/WebSocketProperties.h"

#include <optional>

namespace zr::runtime {
namespace {

// Turns two parallel lists of names and values into connection properties, stopping at the first
// problem. Each step looks its name up through TReader and yields either nothing or an error text,
// which ReadWebSocketProperties returns at once. The order of the steps therefore decides which
// message a script with several mistakes gets to see.
const QString kTrueFalse = QStringLiteral(R"(, values accepted "True" or "False")");
const QStringList kSslApis{QStringLiteral("oslAPI_1_0"), QStringLiteral("oslAPI_1_1"),
                           QStringLiteral("oslAPI_3_0")};
// The position in this list is the number stored in TLSVersion: "tls1_2" gives 3. Inserting or
// reordering entries changes what the stored numbers mean.
const QStringList kTlsVersions{QStringLiteral("tlsUndefined"), QStringLiteral("tls1_0"),
                               QStringLiteral("tls1_1"), QStringLiteral("tls1_2"),
                               QStringLiteral("tls1_3")};

QString Accepted(const QStringList& values) {
  QStringList quoted;
  for (const QString& value : values) quoted.append(u'"' + value + u'"');
  return QStringLiteral(", values accepted ") + quoted.join(QStringLiteral(" or "));
}

// Keeps references only, so both lists must outlive the reader. Names match case-sensitively, and
// the first of duplicate names wins.
class TReader {
 public:
  TReader(const QStringList& items, const QStringList& values) : items_(items), values_(values) {}
  std::optional<QString> Value(const char* key) const {
    const qsizetype at = items_.indexOf(QString::fromLatin1(key));
    if (at < 0) return std::nullopt;
    // Gives an empty string when the value list is shorter than the name list, so such a property
    // counts as present but empty, not as missing.
    return values_.value(at);
  }

 private:
  const QStringList& items_;
  const QStringList& values_;
};

// Every text other than "true" in some letter case reads as false, including "1", "yes" and an
// empty one; no error is raised for them.
bool IsTrue(const QString& value) {
  return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString Missing(const char* key, const QString& tail = {}) {
  return QString::fromLatin1(key) + QStringLiteral(" property not found") + tail;
}

// An integer property; the message of a text that is none.
std::optional<QString> Integer(const QString& text, int& out) {
  bool ok = false;
  // Outer spaces are ignored, so " 443 " gives 443. On failure toInt leaves 0 in out, and the
  // message quotes the text untrimmed.
  out = text.trimmed().toInt(&ok);
  if (ok) return std::nullopt;
  return QStringLiteral("Socket connect exception : '") + text +
         QStringLiteral("' is not a valid integer value");
}

}  // namespace

QString ReadWebSocketProperties(const QStringList& items, const QStringList& values,
                                TWebSocketProperties& p) {
  const TReader read(items, values);
  const auto flag = [&read](const char* key, bool& out) -> std::optional<QString> {
    const std::optional<QString> value = read.Value(key);
    if (!value) return Missing(key, kTrueFalse);
    out = IsTrue(*value);
    return std::nullopt;
  };
  const auto text = [&read](const char* key, QString& out) -> std::optional<QString> {
    const std::optional<QString> value = read.Value(key);
    if (!value) return Missing(key);
    out = *value;
    return std::nullopt;
  };
  if (auto e = flag("Authentication", p.Authentication)) return *e;
  // The credentials are required only when authentication is on; otherwise they are not looked up
  // and the fields keep what they held. The proxy block below works the same way.
  if (p.Authentication) {
    if (auto e = text("AuthenticationUser", p.AuthenticationUser)) return *e;
    if (auto e = text("AuthenticationPassword", p.AuthenticationPassword)) return *e;
  }
  if (auto e = text("Host", p.Host)) return *e;
  // Read as text first, so a missing port and a port that is no number get different messages.
  QString port;
  if (auto e = text("Port", port)) return *e;
  if (auto e = Integer(port, p.Port)) return *e;
  const std::optional<QString> api = read.Value("SSLAPI");
  if (!api) return Missing("SSLAPI", Accepted(kSslApis));
  if (!kSslApis.contains(*api))
    return QStringLiteral("Invalid SSLAPI property value") + Accepted(kSslApis);
  p.SSLAPI = *api;
  const std::optional<QString> tls = read.Value("TLSVersion");
  if (!tls) return Missing("TLSVersion", Accepted(kTlsVersions));
  if (!kTlsVersions.contains(*tls))
    return QStringLiteral("Invalid TLSVersion property value") + Accepted(kTlsVersions);
  p.TLSVersion = int(kTlsVersions.indexOf(*tls));
  if (auto e = flag("TLS", p.TLS)) return *e;
  if (auto e = flag("Proxy", p.Proxy)) return *e;
  if (p.Proxy) {
    if (auto e = text("ProxyUser", p.ProxyUser)) return *e;
    if (auto e = text("ProxyPassword", p.ProxyPassword)) return *e;
    if (auto e = text("ProxyHost", p.ProxyHost)) return *e;
    QString proxyPort;
    if (auto e = text("ProxyPort", proxyPort)) return *e;
    if (auto e = Integer(proxyPort, p.ProxyPort)) return *e;
  }
  if (auto e = flag("Compression", p.Compression)) return *e;
  if (auto e = flag("DebugMode", p.DebugMode)) return *e;
  if (auto e = text("ScriptFilename", p.ScriptFileName)) return *e;
  // A script name given as "events/chat" is kept as "events\chat".
  p.ScriptFileName.replace(u'/', u'\\');
  if (auto e = text("ScriptFileID", p.ScriptFileID)) return *e;
  return {};
}

}  // namespace zr::runtime

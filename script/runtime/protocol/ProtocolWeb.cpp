// The two outside web services: reverse geocoding and code minifying.
#include <QUrl>

#include "platform/http/HttpGet.h"
#include "platform/http/HttpPost.h"
#include "script/runtime/protocol/ProtocolTextRules.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"

namespace zr::runtime {
namespace {

// Decimal commas become points; the value cannot add query parameters of its own.
QByteArray QueryValue(const QString& value) {
  // The comma is replaced before encoding, as it would otherwise become %2C: "48,85" gives
  // "48.85".
  return QUrl::toPercentEncoding(QString(value).replace(u',', u'.'));
}

// The match is case-sensitive, so "JS" gets an empty path, which MinifyString2 takes as an
// unsupported type.
QString MinifierPath(const QString& type) {
  if (type == QLatin1String("js")) return QStringLiteral("/client/1.0/");
  if (type == QLatin1String("css")) return QStringLiteral("/client/1.2/");
  if (type == QLatin1String("html")) return QStringLiteral("/client/1.1/");
  return {};
}

// Detects refusals that arrive as the body of a successful transfer. The whole body must match
// exactly; for "js" the second form reads "No js to minimize received".
bool IsRefusal(const QString& reply, const QString& type) {
  return reply == QLatin1String("<h1>Server Error (500)</h1>") ||
         reply == QStringLiteral("No ") + type + QStringLiteral(" to minimize received") ||
         reply == QLatin1String(
                      "<h1>Not Found</h1><p>The requested resource was not found on this "
                      "server.</p>");
}

}  // namespace

interp::TAllResultTypeExtended TServerObjectProtocol::ReverseGeocode(const QString& latitude,
                                                                     const QString& Longitude) {
  interp::TAllResultTypeExtended result;
  const TProtocolPeers peers = Peers();
  http::HttpGetRequest request;
  // The plus sign is added raw between the two encoded values, as in q=48.85+2.35; a plus inside
  // either value is sent as %2B, so it cannot be mistaken for the separator.
  request.Url = peers.GeocoderBase.toUtf8() + "/geocode/v1/xml?q=" + QueryValue(latitude) + '+' +
                QueryValue(Longitude) + "&key=" + QUrl::toPercentEncoding(peers.GeocoderKey);
  request.CaFile = peers.CaFile.toUtf8();
  const http::HttpGetResult reply = http::HttpGet(request);
  if (!reply.Ok) {
    // A failed transfer returns its own error text, and the body is not parsed.
    result.ResultString = reply.Error;
    return result;
  }
  const std::optional<QString> address = FormattedAddress(QString::fromUtf8(reply.Body));
  if (!address) {
    result.ResultBoolean = false;
    result.ResultString = QStringLiteral("-3, Extraction Error");
    return result;
  }
  result.ResultBoolean = true;
  // The address goes through the USSD filter, so accented letters and marks are reduced before the
  // script sees it.
  result.ResultString = USSDStringFilter(*address);
  return result;
}

// Falls back to the unchanged input on an unsupported type, a failed transfer or a refusal, so the
// caller receives script text in these cases and cannot tell from the result that nothing was
// minified.
QString TServerObjectProtocol::MinifyString2(const QString& InputString, const QString& FileType) {
  const QString path = MinifierPath(FileType);
  if (path.isEmpty()) return InputString;
  const TProtocolPeers peers = Peers();
  http::HttpPostRequest request;
  // For "css" the path becomes "/client/1.2/cssmin/?apikey=" followed by the encoded key.
  request.Url = (peers.MinifierBase + path + FileType + QStringLiteral("min/?apikey=")).toUtf8() +
                QUrl::toPercentEncoding(peers.MinifierKey);
  // The type doubles as the form field's name. Encoding the code keeps its own & and = characters
  // from splitting the field.
  request.Body = QUrl::toPercentEncoding(FileType) + '=' + QUrl::toPercentEncoding(InputString);
  request.ContentType = "application/x-www-form-urlencoded; charset=utf-8";
  request.CaFile = peers.CaFile.toUtf8();
  const http::HttpPostResult reply = http::HttpPost(request);
  if (!reply.Ok) return InputString;
  const QString text = QString::fromUtf8(reply.Body);
  return IsRefusal(text, FileType) ? InputString : text;
}

}  // namespace zr::runtime

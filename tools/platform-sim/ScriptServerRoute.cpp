// The script server of the simulator.
#include "tools/platform-sim/ScriptServerRoute.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include "platform/codec/AnsiCodec.h"
#include "platform/crypto/RequestCipher.h"
#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/QrScriptRoute.h"

namespace zr::sim {
namespace {

using crypto::EncryptBase64;

// A JSON number becomes text, so a data file may hold 7 or "7" for the same member. With 17
// significant digits 228785 gives "228785", without an exponent. A missing member, a boolean or a
// null gives an empty text.
QString Text(const QJsonObject& object, const QString& key) {
  const QJsonValue value = object.value(key);
  return value.isDouble() ? QString::number(value.toDouble(), 'g', 17) : value.toString();
}

QByteArray Compact(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The Id128 form is 32 hex digits without braces or dashes, of which the first 16 are kept. Each
// call gives a new value, so two replies to the same request differ in their enciphered parts.
QString NewKey() {
  return QUuid::createUuid().toString(QUuid::Id128).left(16);
}

// Members copied as they are, and just when the script has them. ScriptText, ScriptIDKey and
// Fields are left out because the two answers treat them differently.
const char* const kScriptMembers[] = {"ScriptName",
                                      "StaticTextSize",
                                      "StaticTextLinesCount",
                                      "DateTime",
                                      "LastUpdateDateTime",
                                      "DenyZRSExecute",
                                      "FolderID",
                                      "FileType"};

// The access-point row: separator, names and values, each enciphered in turn.
void AddFields(QJsonObject& reply, const QJsonObject& fields, const QString& scriptId) {
  // The separator has two uses: it joins the values and is the key for both lists. It goes out
  // enciphered with the script's ID, so a reader must recover it before the names or values.
  const QString separator = QStringLiteral("~#") + NewKey().left(6) + QStringLiteral("#~");
  QStringList names, values;
  // One loop fills both lists, so the name at position n belongs to the value at position n. A
  // value that is no JSON string goes out empty.
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    names.append(it.key());
    values.append(it.value().toString());
  }
  reply.insert("FieldsValuesSererator", EncryptBase64(separator, scriptId));
  reply.insert("FieldsList", EncryptBase64(names.join(u','), separator));
  reply.insert("FieldsValues", EncryptBase64(values.join(separator), separator));
}

// Answers one script when the request's key equals the stored ScriptIDKey. With FullDownload "1"
// the script's own ID is taken as the key too, and the access-point row is added if the script has
// one.
QByteArray SingleAnswer(const ScriptServerData& data, const QJsonObject& request) {
  const QString id = Text(request, QStringLiteral("ScriptID"));
  const QJsonObject script = data.scripts.value(id).toObject();
  const QString key = Text(request, QStringLiteral("ScriptIDKey"));
  const bool accessPoint = Text(request, QStringLiteral("FullDownload")) == u"1";
  const QString expected = script.value(u"ScriptIDKey").toString();
  // An unknown ID yields an empty script whose expected key is also empty, so an empty key would
  // match it. The isEmpty test turns that case into Status "False".
  if (script.isEmpty() || (key != expected && !(accessPoint && key == id)))
    return Compact({{"Status", "False"}});
  QJsonObject reply{{"Status", "True"}, {"ResponseCode", "200"}};
  for (const char* member : kScriptMembers)
    if (script.contains(QLatin1String(member)))
      reply.insert(QLatin1String(member), Text(script, QLatin1String(member)));
  reply.insert("ScriptText", EncryptBase64(script.value(u"ScriptText").toString(), id));
  if (accessPoint && script.value(u"Fields").isObject())
    AddFields(reply, script.value(u"Fields").toObject(), id);
  return Compact(reply);
}

// Builds the synchronisation reply from the "bulk" section, with two fresh keys sent in clear:
// payloadKey enciphers the scripts, root the updates and language lines. Root is also the joiner
// inside those lists.
QByteArray BulkAnswer(const ScriptServerData& data, const QJsonObject& request) {
  const QJsonObject& bulk = data.bulk;
  QJsonObject reply{{"Status", bulk.value(u"Status").toString(QStringLiteral("True"))},
                    {"ResponsesNames", bulk.value(u"ResponsesNames").toString()}};
  const QString root = QStringLiteral("#R") + NewKey().left(8) + QStringLiteral("R#");
  const QString payloadKey = NewKey();
  reply.insert("RootSeperator", root);
  reply.insert("PayLoadKey", payloadKey);
  // Only scripts the client holds and whose stamp differs come back.
  const QStringList held = Text(request, QStringLiteral("ScriptID")).split(u',');
  // Stamps pair with IDs by position: for IDs "10,11" and stamps "a,b", script 11 is compared with
  // "b". A missing stamp reads as empty, so a script with a stored stamp is then sent.
  const QStringList stamps = Text(request, QStringLiteral("LastUpdateTime")).split(u',');
  QStringList ids, payloads;
  for (const QJsonValue entry : bulk.value(u"Scripts").toArray()) {
    const QString id = entry.toString();
    const qsizetype at = held.indexOf(id);
    const QJsonObject script = data.scripts.value(id).toObject();
    if (at < 0 || script.isEmpty() ||
        stamps.value(at) == script.value(u"LastUpdateDateTime").toString())
      continue;
    QJsonObject payload{{"Status", "True"}};
    for (const char* member : kScriptMembers)
      if (script.contains(QLatin1String(member)))
        payload.insert(QLatin1String(member), Text(script, QLatin1String(member)));
    // Double quotes in the text travel as a marker here, as the text sits inside a JSON payload.
    // SingleAnswer enciphers the text by itself and leaves its quotes alone.
    payload.insert(
        "ScriptText",
        script.value(u"ScriptText").toString().replace(u'"', QStringLiteral("*#ZR*DQ#*")));
    payload.insert("ScriptIDKey", script.value(u"ScriptIDKey").toString());
    const bool folder = script.value(u"Fields").isObject();
    payload.insert("WithFolder", folder ? "1" : "0");
    if (folder) AddFields(payload, script.value(u"Fields").toObject(), id);
    // Both lists grow together after the skip above, so ID n names payload n. Base64 has no comma,
    // which keeps the comma-joined payloads separable.
    ids.append(id);
    payloads.append(EncryptBase64(QString::fromUtf8(Compact(payload)), payloadKey));
  }
  reply.insert("ScriptIDs", ids.join(u','));
  reply.insert("Payloads", payloads.join(u','));
  QStringList nengs, sqls;
  for (const QJsonValue update : bulk.value(u"Updates").toArray()) {
    nengs.append(update.toObject().value(u"NEng").toString());
    sqls.append(update.toObject().value(u"SQL").toString());
  }
  // Without updates all three members stay out of the reply, the last ID included. NEng and SQL
  // texts are joined in the same order and must be split with the same root.
  if (!nengs.isEmpty()) {
    reply.insert("ClientUpdatesNengs", EncryptBase64(nengs.join(root), root));
    reply.insert("ClientSQLUpdates", EncryptBase64(sqls.join(root), root));
    reply.insert("ClientSQLUpdatesLastID", Text(bulk, QStringLiteral("ClientSQLUpdatesLastID")));
  }
  QStringList fields;
  for (const QJsonValue field : bulk.value(u"LanguageFields").toArray())
    fields.append(field.toString());
  // Language lines are enciphered twice: a line such as ["1", "Yes"] is joined with root and
  // enciphered, then the JSON array of these texts is enciphered as a whole.
  QJsonArray lines;
  for (const QJsonValue line : bulk.value(u"LanguageLines").toArray()) {
    QStringList values;
    for (const QJsonValue value : line.toArray()) values.append(value.toString());
    lines.append(EncryptBase64(values.join(root), root));
  }
  if (!lines.isEmpty()) {
    reply.insert("LanguageFieldsList", EncryptBase64(fields.join(u','), root));
    reply.insert("LanguageLines",
                 EncryptBase64(
                     QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Compact)), root));
    reply.insert("LastLanguageSynchID", Text(bulk, QStringLiteral("LastLanguageSynchID")));
  }
  return Compact(reply);
}

}  // namespace

// A missing section is no error: without "scripts" a single download answers Status "False", and
// without "bulk" the synchronisation answers "True" with empty lists.
std::optional<ScriptServerData> ParseScriptServerData(const QByteArray& json, QString* error) {
  const auto document = ParseDataDocument(json, error);
  if (!document) return std::nullopt;
  return ScriptServerData{document->value(u"scripts").toObject(),
                          document->value(u"bulk").toObject()};
}

std::optional<ScriptServerData> LoadScriptServerData(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return std::nullopt;
  }
  return ParseScriptServerData(file.readAll(), error);
}

QByteArray ScriptServerAnswer(const ScriptServerData& data, const QJsonObject& request) {
  // A missing FullDownload, or a value other than 11, is a single download.
  return Text(request, QStringLiteral("FullDownload")) == u"11" ? BulkAnswer(data, request)
                                                                : SingleAnswer(data, request);
}

Route MakeScriptServerRoute(ScriptServerData data) {
  // The closure owns the data, so the route stays valid after this function returns. Requests just
  // read it.
  return [data = std::move(data)](const RouteRequest& request, RecordedRequest& record) {
    RouteReply reply;
    const QString body = codec::AnsiToUnicode(request.body);
    record.rawBody = body;
    // The body arrives in the ANSI code page while QJsonDocument reads UTF-8, hence the detour
    // through QString. Broken JSON and a JSON array both fail the test below and get status 400.
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
    if (!document.isObject()) {
      record.error = QStringLiteral("the request is no JSON object");
      reply.status = 400;
      reply.body = record.error.toUtf8();
      return reply;
    }
    const bool bulk = document.object().value(u"FullDownload").toString() == u"11";
    record.command = QString::fromLatin1(bulk ? kScriptBulkCommand : kScriptDownloadCommand);
    record.slotList = QStringList{body};
    // The answer is UTF-8 JSON and is converted back to ANSI to agree with the charset in the
    // content type.
    reply.body =
        codec::UnicodeToAnsi(QString::fromUtf8(ScriptServerAnswer(data, document.object())));
    reply.contentType = "text/html; charset=windows-1252";
    return reply;
  };
}

Route MakeZrScriptRoute(Route qrRoute, Route scriptServerRoute) {
  return [qr = std::move(qrRoute), server = std::move(scriptServerRoute)](
             const RouteRequest& request, RecordedRequest& record) {
    // A request without scriptID, or with another one, goes to the QR route.
    if (request.query.value(QStringLiteral("scriptID")) == QLatin1String(kScriptServerID))
      return server(request, record);
    return qr(request, record);
  };
}

}  // namespace zr::sim

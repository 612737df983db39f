// Outside data of the script download road: script files read from disk, the command server's
// requests and the WebSocket properties. Nothing fails hard; a file that reads back is the file
// that was written.
#include "fuzz/FuzzSupport.h"
#include "script/runtime/commandserver/CommandRequest.h"
#include "script/runtime/download/AppletFiles.h"
#include "script/runtime/download/PlainName.h"
#include "script/runtime/download/ScriptFile.h"
#include "script/runtime/websocket/WebSocketProperties.h"

using namespace zr::runtime;

namespace {

// Feeds the same bytes to two independent checks. ScriptFiles first reads them as a stored file,
// then builds a script from their lines and expects it to survive writing and reading.
// CommandRequests uses the NUL-separated parts twice, as a request and as property pairs. The file
// secret must be set before either file function runs, which the entry point does once.
void ScriptFiles(const QByteArray& bytes) {
  const QString id = QStringLiteral("241487");
  ReadScriptFileBytes(bytes, id, QStringLiteral("Zrk"));
  // The input's lines as the nine fields and the text: what is written reads back.
  QStringList lines = QString::fromUtf8(bytes).split(u'\n');
  while (lines.size() < 10) lines.append(QString());
  TZRScript script;
  script.ScriptID = id;
  script.ScriptName = lines[1];
  script.FileType = lines[2];
  // Lines are counted from zero: 1 is the name, 2 the type, and everything from 9 on is the text.
  // The padding to ten lines keeps these indexes valid for short input.
  script.ScriptText = lines.mid(9).join(QStringLiteral("\r\n"));
  for (QString* field : {&script.ScriptName, &script.FileType}) field->remove(u'\r');
  if (script.ScriptName.contains(u'\n') || script.FileType.contains(u'\n')) return;
  // Writing and reading use the same id and the same last argument, so a refusal here is a failure
  // of the round trip.
  const auto read = ReadScriptFileBytes(ScriptFileBytes(script, QStringLiteral("Zrk")), id,
                                        QStringLiteral("Zrk"));
  ZR_FUZZ_CHECK(read.has_value());
  ZR_FUZZ_CHECK(read->ScriptName == script.ScriptName);
  IsPlainName(script.ScriptName);
  AppletExtension(script.FileType);
}

void CommandRequests(const QList<QByteArray>& parts) {
  zr::httpserver::THttpRequest request;
  request.Path = QString::fromUtf8(parts.value(0));
  // Headers are taken in twos after the path: of four parts, the second and third form one header
  // and the last is dropped.
  for (int i = 1; i + 1 < parts.size(); i += 2)
    request.Headers.push_back({QString::fromUtf8(parts[i]), QString::fromUtf8(parts[i + 1])});
  TCommandServerSettings settings;
  settings.AllowedOrigins = {QStringLiteral("http://app.example")};
  const TCommandVerdict verdict = CheckCommandRequest(request, 4000, QString(), settings);
  // Only a Run verdict is tested: it may be given solely when Host, trimmed and in lower case,
  // names this machine with port 4000.
  if (verdict == TCommandVerdict::Run) {
    const QString host = request.Header(QStringLiteral("Host")).trimmed().toLower();
    ZR_FUZZ_CHECK(host == u"127.0.0.1:4000" || host == u"localhost:4000");
  }
  const QString json = CommandRequestJson(request, QStringLiteral("127.0.0.1"), 4000, QString());
  ZR_FUZZ_CHECK(json.startsWith(QStringLiteral("{\"Uri\":\"")) && json.endsWith(u'}'));
  TWebSocketProperties properties;
  QStringList items, values;
  // Pairs start at part 0 here, so the request's path also serves as the first property name. Both
  // lists always have equal length.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    items.append(QString::fromUtf8(parts[i]));
    values.append(QString::fromUtf8(parts[i + 1]));
  }
  ReadWebSocketProperties(items, values, properties);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A static initialiser runs once, on the first input; the fixed value keeps results repeatable
  // between runs.
  static const bool secret = [] {
    SetScriptFileSecret(QByteArray(32, 'k'));
    return true;
  }();
  (void)secret;
  ScriptFiles(zr::fuzz::Bytes(data, size));
  CommandRequests(zr::fuzz::Parts(data, size));
  return 0;
}

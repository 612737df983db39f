// The posting built-ins: a text body (with the optional end-to-end tunnel), one file's bytes, or
// a multipart form of the files a named array lists.
#include <QFileInfo>

#include "platform/codec/AnsiCodec.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/ScriptFiles.h"
#include "script/builtins/http/HttpReports.h"
#include "script/builtins/http/HttpSetup.h"
#include "script/builtins/http/HttpWork.h"
#include "script/services/NetServices.h"

namespace zr::builtins {
namespace {

const QString kString = QStringLiteral("STRING");

// False after failing the call: the Url argument is empty.
bool UrlGiven(TBuiltinCall& c, int index) {
  if (!c.Text(index).isEmpty()) return true;
  ErrorsFailure(
      c, QStringLiteral("Invalid value for function call [") + c.Name + QStringLiteral("(Url)]"));
  return false;
}

// An argument the call left out reads as empty, so callers treat missing and empty alike.
QString Opt(const TBuiltinCall& c, int index) {
  return index < c.Count() ? c.Text(index) : QString();
}

// The file-name part of a script path: "\" and "/" both separate.
QString NamePart(const QString& path) {
  // Without a separator both searches give -1, so the cut starts at 0 and the whole path is the
  // name; a path ending in a separator gives an empty name.
  const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return path.mid(cut + 1);
}

// The extension with its dot, or empty.
QString Extension(const QString& path) {
  // Searching the name part only keeps a dot in a folder from counting: "v1.2/readme" has no
  // extension, "a.tar.gz" gives ".gz".
  const QString name = NamePart(path);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? QString() : name.mid(dot);
}

// On means replies are decrypted, Encrypts that the body is encrypted before sending. TunnelOf
// never sets Encrypts without On.
struct TTunnel {
  bool On = false;
  bool Encrypts = false;
};

// Argument 6, the script id, switches the tunnel: missing, empty or "0" leaves it off. Any other
// text turns it on, but the body is encrypted only when the text converts to an integer: "12"
// gives both, "abc" only decrypts the reply. The number itself is not used.
TTunnel TunnelOf(const TBuiltinCall& c) {
  const QString id = Opt(c, 6);
  qint32 number = 0;
  if (id.isEmpty() || id == u"0") return {};
  return {true, TryArgToInt32(id, number)};
}

QString Decrypted(TBuiltinCall& c, const TTunnel& tunnel, const QString& text) {
  return tunnel.On ? SecurityLayerOf(c.Compiler).ZRSecurityDecrypt(text).ResultString : text;
}

// Setup shared by the four posts. HttpPostFiles passes false because it adds the custom headers
// itself, once its file list has been accepted.
THttpClient PostClient(TBuiltinCall& c, bool customHeaders) {
  THttpClient client = NewHttpClient(TrimmedUrl(c.Text(0)));
  if (c.Count() > 5) ApplyTimeOut(client, c.Text(5));
  if (!c.Text(2).isEmpty()) ApplyHeadersText(client, c.Text(2), THeaderRule::NonEmpty);
  if (customHeaders) AddCustomHeaders(c.Compiler, client, c.Text(3));
  return client;
}

// PostFailed is the only caller, so a status of 0 in the view means that the exchange failed
// without an error status.
THttpExchangeView ViewOf(const THttpClient& client, const http::HttpCallResult& reply,
                         const QString& message, const QString& payload) {
  return {QStringLiteral("POST"),
          client.Url,
          reply.ErrorStatus() ? reply.Status : 0,
          message,
          reply.RequestHeaderLines,
          reply.ReplyHeaderLines,
          client.CustomLines,
          payload};
}

// The failed exchange of HTTP_POST (Envelope false) or HTTP_POST2.
void PostFailed(TBuiltinCall& c, const THttpClient& client, const http::HttpCallResult& reply,
                const TTunnel& tunnel, bool envelope) {
  const bool status = reply.ErrorStatus();
  // The one case left undecrypted is HTTP_POST over TLS without an error status, where the text is
  // the transport's own error.
  const bool decrypt = status || envelope || !client.Tls;
  const QString raw = status ? codec::AnsiToUnicode(reply.Body) : reply.Error;
  // Decrypting comes first, because masking can only find credentials in readable text.
  const QString message = MaskedCredentials(decrypt ? Decrypted(c, tunnel, raw) : raw);
  c.Result.Errors = message;
  if (envelope)
    return SetString(
        c, status ? StatusEnvelope(reply.Status, message, client.Url) : ExceptionEnvelope(message));
  // For HTTP_POST a transport failure over TLS answers "0," and the message; over plain HTTP, or
  // with an error status such as 500, the full report follows.
  if (!status && client.Tls) return SetString(c, QStringLiteral("0,") + message);
  // The report shows the body as the script wrote it, not the encrypted text that was sent.
  SetString(c, PostReport(ViewOf(client, reply, message, c.Text(1))));
}

void PostText(TBuiltinCall& c, bool envelope) {
  if (!UrlGiven(c, 0)) return;
  const THttpClient client = PostClient(c, true);
  const TTunnel tunnel = TunnelOf(c);
  QString body = c.Text(1);
  // Encryption works on the text, before its conversion to ANSI bytes; the reply takes the reverse
  // path, decoded first and then decrypted.
  if (tunnel.Encrypts) {
    ISecurityLayer& layer = SecurityLayerOf(c.Compiler);
    body = layer.ZRSecurityEncrypt(body, layer.SecurityPlatform()).ResultString;
  }
  const http::HttpCallResult reply = SendHttp(client, "POST", codec::UnicodeToAnsi(body));
  // Set before the branch, so a failed exchange carries the same result type as a successful one.
  c.Result.TypeResult = kString;
  if (!reply.Replied || reply.ErrorStatus()) return PostFailed(c, client, reply, tunnel, envelope);
  const QString text = Decrypted(c, tunnel, codec::AnsiToUnicode(reply.Body));
  SetString(c, envelope ? SuccessEnvelope(text, !client.Tls, true) : text);
}

// The reply text of the file posts; any failure leaves to the shared exception report.
QString RepliedText(const http::HttpCallResult& reply) {
  // Unlike the text posts, which decode replies as ANSI, this one follows the character set in the
  // reply's headers. For an error status only the status line is reported and the body is dropped.
  if (!reply.Replied) throw interp::EZRException(MaskedCredentials(reply.Error));
  if (reply.ErrorStatus()) throw interp::EZRException(QString::fromLatin1(reply.StatusLine));
  return DecodedByCharset(reply.ReplyHeaderLines, reply.Body);
}

// False after failing the call with a file-list text (the call itself stays a success).
bool FileListRefused(TBuiltinCall& c, const QString& errors) {
  // Always returns false, so that AddFileParts can report and leave in one statement.
  c.Result.Errors = errors;
  SetString(c, QStringLiteral("0, ") + errors);
  c.Result.ResultBoolean = false;
  return false;
}

// Dimension 0 lists the paths, dimension 1 the id of the file at the same position. Each file adds
// two parts, FileName with its bytes and then FileID, so 2 files make 4 parts. The contents are
// all held in memory, and a missing file ends the call before anything is sent.
bool AddFileParts(TBuiltinCall& c, int array, THttpClient& client) {
  const QStringList paths = ArrayDimension(c.Compiler, array, 0);
  const QStringList ids = ArrayDimension(c.Compiler, array, 1);
  for (qsizetype i = 0; i < paths.size(); ++i) {
    if (!ScriptFileExists(paths[i]))
      return FileListRefused(c, QStringLiteral("File [") + paths[i] +
                                    QStringLiteral("] not Exists in function call [") + c.Name +
                                    u']');
    client.Request.Parts.append(
        {"FileName", ReadScriptFile(paths[i]), NamePart(paths[i]).toUtf8(), "multipart/form-data"});
    // Must stand before ids[i]: the id list can be shorter than the path list, and indexing a
    // QStringList past its end is not allowed.
    CheckListIndex(i, ids.size());
    client.Request.Parts.append({"FileID", ids[i].toUtf8(), {}, {}});
  }
  return true;
}

}  // namespace

void HttpPost(TBuiltinCall& Call) {
  PostText(Call, false);
}

void HttpPost2(TBuiltinCall& Call) {
  PostText(Call, true);
}

void HttpPostFile(TBuiltinCall& c) {
  if (!UrlGiven(c, 0)) return;
  THttpClient client = PostClient(c, true);
  c.Result.TypeResult = kString;
  // These lines follow the script's own custom headers, which PostClient has already added. Empty
  // values are skipped, so a file without an extension sends no FileExt line.
  const QString lines[][2] = {{QStringLiteral("FileExt"), Extension(c.Text(1))},
                              {QStringLiteral("ScriptID"), c.Text(6)},
                              {QStringLiteral("ScriptIDKey"), c.Text(7)}};
  for (const auto& [name, value] : lines)
    if (!value.isEmpty()) client.CustomLines.append(name + QStringLiteral(": ") + value);
  // The file's bytes are the whole body, sent without any text conversion.
  const QByteArray bytes = ReadScriptFile(c.Text(1));
  SetString(c, RepliedText(SendHttp(client, "POST", bytes)));
}

void HttpPostFiles(TBuiltinCall& c) {
  if (!UrlGiven(c, 0)) return;
  THttpClient client = PostClient(c, false);
  c.Result.TypeResult = kString;
  const int array = FindArray(c.Compiler, c.Text(1));
  if (array < 0)
    return void(FileListRefused(
        c, QStringLiteral("FilesArrayName not found in function call [") + c.Name + u']'));
  if (!AddFileParts(c, array, client)) return;
  AddCustomHeaders(c.Compiler, client, c.Text(3));
  // With Multipart set the content comes from the collected parts, which is why the body passed to
  // SendHttp is empty.
  client.Request.Multipart = true;
  SetString(c, RepliedText(SendHttp(client, "POST", {})));
}

}  // namespace zr::builtins

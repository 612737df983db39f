// The HTTP family against a local HTTP(S) peer: what goes on the wire, the answers of success,
// error status and transport failure, the tunnel, files and downloads.
#include <gtest/gtest.h>

#include "platform/settings/Settings.h"
#include "tests/support/TestCa.h"
#include "tests/support/net/FakeHttpPeer.h"
#include "tests/support/script/NetFixture.h"

namespace zr::builtins::test {
namespace {

using zr::test::FakeHttpPeer;
using zr::test::FakeHttpReply;

// Reports and their expected texts use CR LF line ends throughout.
const QString kCrLf = QStringLiteral("\r\n");
// Closing line of the long error reports.
const QString kTool = QStringLiteral("Tool: ZR Script Engine");
const char* kAgent =
    "ZRScript/1.9.369 Mozilla/5.0 (Windows NT 6.1; Win64; x64) AppleWebKit/537.36 (KHTML, like "
    "Gecko) Chrome/66.0.3359.181 Safari/537.36";

// Sets status and body alone; tests that need packing, a redirect or a delay set those fields on
// the reply themselves.
FakeHttpReply Answer(int status, const QByteArray& body) {
  FakeHttpReply reply;
  reply.Status = status;
  reply.Body = body;
  return reply;
}

class HttpBuiltinsTest : public ::testing::Test, public NetFixture {
 protected:
  // Both peers run for each test, so a case can switch scheme without further setup. The authority
  // is configured first so that requests to the TLS peer verify.
  void SetUp() override {
    ASSERT_TRUE(ca.Ok()) << ca.Error().toStdString();
    settings::Settings::instance().SetDeployment(settings::kExtraCaFile, ca.CaFile());
    ASSERT_TRUE(plain.Start());
    ASSERT_TRUE(tls.Start());
  }
  // Takes the test authority out of the process-wide settings again.
  void TearDown() override {
    settings::Settings::instance().SetDeployment(settings::kExtraCaFile, {});
  }
  // The peer of the scheme: plain or TLS.
  FakeHttpPeer& Peer(bool secure) { return secure ? tls : plain; }

  // Comes before the peers because the TLS one is built with its address, and members are
  // constructed in declaration order.
  zr::test::TestCa ca;
  FakeHttpPeer plain;
  FakeHttpPeer tls{&ca};
};

// An error status is an answer, not a failed call: ResultBoolean1 stays true and Errors holds the
// reply's body unwrapped. "Response ErrorMessage" is that body too, not the status line's phrase.
TEST_F(HttpBuiltinsTest, PostErrorStatusGivesTheReportAndKeepsTheCallASuccess) {
  plain.Reply("/p", Answer(404, "nf"));
  const QString url = plain.Url("/p");
  const TAllResultTypeExtended r = Call("HTTP_POST", {url, "a=1", "", "", "0"});
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_EQ(r.Errors, "nf");
  // The fixed beginning of the report, up to where the request headers start. The headers are not
  // compared in full; the end of the report is checked separately.
  const QString head = "0," + kCrLf + "Response ErrorCode: 404" + kCrLf +
                       "Response ErrorMessage: nf" + kCrLf + "Request Method: POST" + kCrLf +
                       kCrLf + "Url: " + url + kCrLf + kCrLf + "Request RawHeaders" + kCrLf;
  EXPECT_TRUE(r.ResultString.startsWith(head)) << r.ResultString.toStdString();
  EXPECT_TRUE(r.ResultString.endsWith("Request Payload: " + kCrLf + "a=1" + kCrLf + kCrLf + kTool))
      << r.ResultString.toStdString();
  EXPECT_TRUE(r.ResultString.contains("Response RawHeaders" + kCrLf + "Content-Length: 2"));
  EXPECT_EQ(plain.Last().Body, "a=1");

  // The same reply through the envelope variant: the status moves into JSON fields, while Errors
  // and ResultBoolean1 stay as for HTTP_POST.
  const TAllResultTypeExtended wrapped = Call("HTTP_POST2", {url, "a=1", "", "", "0"});
  EXPECT_EQ(
      wrapped.ResultString,
      "{\"Status\":\"False\", \"Exception\":\"EIdHTTPProtocolException\", \"Response\":\"nf\", "
      "\"ErrorCode\":\"404\", \"ErrorMessage\":\"nf\", \"url\":\"" +
          url + "\"}");
  EXPECT_EQ(wrapped.Errors, "nf");
  EXPECT_TRUE(wrapped.ResultBoolean1);
}

TEST_F(HttpBuiltinsTest, SuccessfulRepliesAsTextAndAsEnvelopes) {
  // A body that is JSON goes into the envelope as it is, so {"a":1} stays an object, while "ok" is
  // put in quotes. The spacing after the Status field differs between the two and is part of the
  // expected text. The single byte E9 is not valid UTF-8 and has to come out as U+00E9. The https
  // rows still pass 0 for Secured, so the URL's scheme decides about TLS.
  const struct {
    const char* name;
    bool secure;
    QByteArray reply;
    QStringList tail;  // the arguments after the URL
    QString expected;
  } cases[] = {
      {"HTTP_POST2",
       false,
       "{\"a\":1}",
       {"x", "", "", "0"},
       "{\"Status\":\"True\", \"Response\":{\"a\":1}, \"ErrorCode\":\"\", \"ErrorMessage\":\"\"}"},
      {"HTTP_POST2",
       true,
       "ok",
       {"x", "", "", "0"},
       "{\"Status\":\"True\",\"Response\":\"ok\", \"ErrorCode\":\"\", \"ErrorMessage\":\"\"}"},
      {"HTTP_GET2",
       false,
       "ok",
       {"0"},
       "{\"Status\":\"True\",\"Response\":\"ok\",\"ErrorCode\":\"\",\"ErrorMessage\":\"\"}"},
      {"HTTP_POST", false, "caf\xe9", {"x", "", "", "0"}, QStringLiteral("caf\u00e9")},
      {"HTTP_GET", true, "caf\xe9", {"0"}, QStringLiteral("caf\u00e9")},
      {"PHP_GET", false, "page", {"1"}, "page"},
  };
  for (const auto& c : cases) {
    // Each case replaces the reply at the same path, so it must be set before the call.
    Peer(c.secure).Reply("/r", Answer(200, c.reply));
    const TAllResultTypeExtended r = Call(c.name, QStringList{Peer(c.secure).Url("/r")} + c.tail);
    EXPECT_EQ(r.ResultString, c.expected) << c.name;
    EXPECT_EQ(r.TypeResult, "STRING");
    EXPECT_TRUE(r.Errors.isEmpty()) << r.Errors.toStdString();
  }
}

TEST_F(HttpBuiltinsTest, HeadersTextAndArrayLinesReachTheWireAndReportsMaskSecrets) {
  Array("extra", {"X-A: 1", "X-Api-Key: k9"});
  plain.Reply("/h", Answer(500, "boom"));
  // The headers text is split at colons: content type, charset, accept, an empty fourth field,
  // then user and password. The fourth field is where a CA file would stand. "extra" names the
  // script array whose lines are added to the request.
  const TAllResultTypeExtended r = Call(
      "HTTP_POST", {plain.Url("/h"), "b", "text/plain:utf-8:application/json::u:p", "extra", "0"});
  const zr::test::FakeHttpRequest sent = plain.Last();
  EXPECT_EQ(sent.Header("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(sent.Header("Accept"), "application/json");
  // Base64 of "u:p", the last two fields joined again.
  EXPECT_EQ(sent.Header("Authorization"), "Basic dTpw");
  EXPECT_EQ(sent.Header("X-A"), "1");
  EXPECT_EQ(sent.Header("User-Agent"), kAgent);
  EXPECT_EQ(sent.Header("Accept-Encoding"), "deflate");
  EXPECT_TRUE(r.ResultString.contains("Authorization: ***")) << r.ResultString.toStdString();
  EXPECT_TRUE(r.ResultString.contains("X-Api-Key: ***"));
  // Masking has to cover the encoded form of the login as well, since that is what stands in the
  // request's headers.
  EXPECT_FALSE(r.ResultString.contains("dTpw"));
  EXPECT_FALSE(r.ResultString.contains("k9"));
}

TEST_F(HttpBuiltinsTest, TlsIsVerifiedAndTheHeadersCaFileAddsTrust) {
  // Removes the authority that SetUp configured, so the peer's certificate comes from an unknown
  // issuer.
  settings::Settings::instance().SetDeployment(settings::kExtraCaFile, {});
  tls.Reply("/c", Answer(200, "trusted"));
  const TAllResultTypeExtended unknown = Call("HTTP_POST", {tls.Url("/c"), "d", "", "", "0"});
  EXPECT_TRUE(unknown.ResultString.startsWith("0,")) << unknown.ResultString.toStdString();
  // The peer would have answered "trusted"; its absence shows that the reply was not passed on
  // after failed verification.
  EXPECT_FALSE(unknown.ResultString.contains("trusted"));

  QFile pem(ca.CaFile());
  ASSERT_TRUE(pem.open(QIODevice::ReadOnly));
  // Copies the certificate to a place scripts may read. The same file under its original path is
  // refused further down.
  Write("certs/ca.pem", pem.readAll());
  EXPECT_EQ(Call("HTTP_POST", {tls.Url("/c"), "d", ":::certs/ca.pem", "", "0"}).ResultString,
            "trusted");
  // Only files open to scripts are read.
  EXPECT_TRUE(Call("HTTP_POST", {tls.Url("/c"), "d", ":::" + ca.CaFile(), "", "0"})
                  .ResultString.startsWith("0,"));

  // Beside a deployment file of other authorities, the script's file still counts.
  const zr::test::TestCa other;
  settings::Settings::instance().SetDeployment(settings::kExtraCaFile, other.CaFile());
  // The control for the next call: with an unrelated authority configured and no file from the
  // script, verification still fails.
  EXPECT_TRUE(Call("HTTP_POST", {tls.Url("/c"), "d", "", "", "0"}).ResultString.startsWith("0,"));
  EXPECT_EQ(Call("HTTP_POST", {tls.Url("/c"), "d", ":::certs/ca.pem", "", "0"}).ResultString,
            "trusted");
}

TEST_F(HttpBuiltinsTest, CredentialsInTheUrlAreMaskedInReports) {
  plain.Reply("/u", Answer(404, "nf"));
  // The request is made with the login inside the URL; "shown" is the form that may appear in a
  // report, with the user kept and the password replaced.
  const QString url = plain.Url("/u").replace("http://", "http://joe:secret@");
  const QString shown = plain.Url("/u").replace("http://", "http://joe:***@");
  const TAllResultTypeExtended report = Call("HTTP_POST", {url, "d", "", "", "0"});
  EXPECT_TRUE(report.ResultString.contains("Url: " + shown)) << report.ResultString.toStdString();
  EXPECT_FALSE(report.ResultString.contains("secret"));
  const TAllResultTypeExtended envelope = Call("HTTP_POST2", {url, "d", "", "", "0"});
  EXPECT_TRUE(envelope.ResultString.endsWith("\"url\":\"" + shown + "\"}"));
  // The path answers 404, so this too returns a report and not just a body.
  EXPECT_FALSE(Call("HTTP_GET", {url, "0"}).ResultString.contains("secret"));
}

TEST_F(HttpBuiltinsTest, GetContentTypeDefaultsByScheme) {
  // A lone colon gives an empty type and charset: over plain http no line is sent, over https the
  // XML default is. An empty text takes the default on plain http as well. A type without a
  // charset gets utf-8, and "::text/plain" fills just the Accept field, leaving the default type.
  const struct {
    bool secure;
    const char* headers;
    const char* type;  // nullptr: no Content-Type line
  } cases[] = {
      {false, ":", nullptr},
      {true, ":", "text/xml; charset=utf-8"},
      {false, "", "text/xml; charset=utf-8"},
      {false, "application/json", "application/json; charset=utf-8"},
      {true, "::text/plain", "text/xml; charset=utf-8"},
  };
  for (const auto& c : cases) {
    Peer(c.secure).Reply("/g", Answer(200, "ok"));
    Call("HTTP_GET", {Peer(c.secure).Url("/g"), "0", c.headers});
    const zr::test::FakeHttpRequest sent = Peer(c.secure).Last();
    // A missing line is checked with Has, because an empty header value would be a different
    // outcome.
    if (c.type)
      EXPECT_EQ(sent.Header("Content-Type"), c.type) << c.headers;
    else
      EXPECT_FALSE(sent.Has("Content-Type")) << c.headers;
  }
}

// A 401 over plain http counts as a normal reply: HTTP_GET returns its body and HTTP_GET2 says
// "True". The same status over https, or a 404 over plain http, gives the error report instead.
TEST_F(HttpBuiltinsTest, GetErrorStatusesByScheme) {
  plain.Reply("/who", Answer(401, "who"));
  tls.Reply("/who", Answer(401, "who"));
  plain.Reply("/nf", Answer(404, "gone"));
  EXPECT_EQ(Call("HTTP_GET", {plain.Url("/who"), "0"}).ResultString, "who");
  EXPECT_EQ(Call("HTTP_GET2", {plain.Url("/who"), "0"}).ResultString,
            "{\"Status\":\"True\",\"Response\":\"who\",\"ErrorCode\":\"\",\"ErrorMessage\":\"\"}");

  const TAllResultTypeExtended secure = Call("HTTP_GET", {tls.Url("/who"), "0"});
  EXPECT_TRUE(secure.ResultString.startsWith(
      "0," + kCrLf + "Response ErrorCode: 401" + kCrLf + "Response ErrorMessage: who" + kCrLf +
      "Request Method: GET" + kCrLf + kCrLf + "Request Url: " + tls.Url("/who")))
      << secure.ResultString.toStdString();
  EXPECT_TRUE(secure.ResultString.endsWith("Connection: close" + kCrLf + kCrLf + kTool));
  EXPECT_EQ(secure.Errors, "who");

  const TAllResultTypeExtended missing = Call("HTTP_GET", {plain.Url("/nf"), "0"});
  // The plain report has one more line break before the tool line than the https one above: three
  // against two. Scripts may compare these texts, so the difference is kept.
  EXPECT_TRUE(missing.ResultString.endsWith("Connection: close" + kCrLf + kCrLf + kCrLf + kTool));
  EXPECT_TRUE(Call("HTTP_GET2", {tls.Url("/who"), "0"})
                  .ResultString.startsWith("{\"Status\":\"False\", \"Exception\":"
                                           "\"EIdHTTPProtocolException\", \"Response\":\"who\", "
                                           "\"ErrorCode\":\"401\""));
}

TEST_F(HttpBuiltinsTest, RequestVerbsAndItsRefusals) {
  plain.Reply("/v", Answer(200, "body"));
  // Verbs are compared with their case, so "get" is refused though GET is in the list.
  const TAllResultTypeExtended lower = Call("HTTP_REQUEST", {"get", plain.Url("/v"), "", "", ""});
  EXPECT_FALSE(lower.ResultBoolean1);
  EXPECT_TRUE(
      lower.Errors.contains("Invalid value for function call [HTTP_REQUEST(RequestMethod)---(list: "
                            "HEAD,GET,POST,OPTIONS,TRACE,PUT,DELETE,CONNECT,PATCH)]"));
  // Has to be checked before the first accepted verb, as the peer keeps its requests for the whole
  // test.
  EXPECT_TRUE(plain.Requests().empty());

  EXPECT_EQ(Call("HTTP_REQUEST", {"PATCH", plain.Url("/v"), "p", "", ""}).ResultString, "body");
  EXPECT_EQ(plain.Last().Method, "PATCH");
  EXPECT_EQ(plain.Last().Body, "p");
  // The peer is set to answer "body", but a reply to HEAD carries no content, so the result is
  // empty.
  EXPECT_EQ(Call("HTTP_REQUEST", {"HEAD", plain.Url("/v"), "", "", ""}).ResultString, "");
  EXPECT_EQ(plain.Last().Method, "HEAD");
  EXPECT_EQ(Call("HTTP_REQUEST", {"DELETE", plain.Url("/v"), "", "", ""}).ResultString, "body");
  EXPECT_EQ(plain.Last().Method, "DELETE");

  plain.Reply("/bad", Answer(400, "no"));
  // Over plain http an error is just "0," and the body; over https the same 400 gives the full
  // report checked below.
  EXPECT_EQ(Call("HTTP_REQUEST", {"PUT", plain.Url("/bad"), "d", "", ""}).ResultString, "0,no");
  // One line that must be masked and one that must not: the report shows X-Token as *** and X-B
  // with its value.
  Array("ch", {"X-Token: t1", "X-B: 2"});
  tls.Reply("/bad", Answer(400, "no"));
  const QString report = Call("HTTP_REQUEST", {"PUT", tls.Url("/bad"), "d", "", "ch"}).ResultString;
  EXPECT_TRUE(report.startsWith("0,ErrorMessage:" + kCrLf + "no" + kCrLf + kCrLf + "Method: PUT"))
      << report.toStdString();
  EXPECT_TRUE(report.contains("CustomHeaders: " + kCrLf + "X-Token: ***" + kCrLf + "X-B: 2"));
  EXPECT_TRUE(report.endsWith("Payload: " + kCrLf + "d" + kCrLf + kCrLf + kTool));

  // A URL of blanks is treated like an empty one and fails the argument check.
  const TAllResultTypeExtended blanks = Call("HTTP_REQUEST", {"GET", "   ", "", "", ""});
  EXPECT_EQ(blanks.Errors,
            "Unexpected error in function HTTP_REQUEST. [Invalid value for function call "
            "[HTTP_REQUEST(Url)]]");
}

TEST_F(HttpBuiltinsTest, TransportFailuresByBuiltin) {
  // Port 1 on the local host, where no listener is expected, so the connection fails without a
  // peer taking part.
  const QString refused = QStringLiteral("http://127.0.0.1:1/x");
  // The GET family does not handle a failed connection itself; the exception reaches the frame's
  // outer handler, which puts the builtin's name into the text.
  for (const char* name : {"HTTP_GET", "PHP_GET", "HTTP_GET2"}) {
    const TAllResultTypeExtended r = Call(name, {refused, "0"});
    EXPECT_TRUE(
        r.ResultString.startsWith(QStringLiteral("0,Compiler function [Exception] ") + name + " :"))
        << r.ResultString.toStdString();
    EXPECT_TRUE(r.ResultBoolean1);
  }
  // HTTP_POST writes its own report. There is no ErrorCode line, because no status was ever
  // received.
  const TAllResultTypeExtended post = Call("HTTP_POST", {refused, "d", "", "", "0"});
  EXPECT_TRUE(post.ResultString.startsWith("0," + kCrLf + "Response ErrorMessage: "))
      << post.ResultString.toStdString();
  EXPECT_FALSE(post.Errors.isEmpty());
  // Without a status, the envelope's ErrorCode holds the word "Exception" in place of a number.
  const TAllResultTypeExtended post2 = Call("HTTP_POST2", {refused, "d", "", "", "0"});
  EXPECT_TRUE(post2.ResultString.startsWith(
      "{\"Status\":\"False\", \"Exception\":\"Exception\", \"Response\":"));
  EXPECT_TRUE(post2.ResultString.contains("\"ErrorCode\":\"Exception\""));
  // Over https the answer is the short form, "0," and Errors, without the report.
  const TAllResultTypeExtended secure =
      Call("HTTP_POST", {"https://127.0.0.1:1/x", "d", "", "", "0"});
  EXPECT_EQ(secure.ResultString, "0," + secure.Errors);
}

TEST_F(HttpBuiltinsTest, RepliesAreDecodedRedirectsFollowedAndTimeOutsKept) {
  FakeHttpReply packed = Answer(200, "inflated text");
  // The script must get the unpacked text for either encoding, without having to know how the peer
  // sent it.
  for (const QByteArray encoding : {"gzip", "deflate"}) {
    packed.Encoding = encoding;
    plain.Reply("/z", packed);
    EXPECT_EQ(Call("HTTP_GET", {plain.Url("/z"), "0"}).ResultString, "inflated text")
        << encoding.constData();
  }
  FakeHttpReply moved;
  // Set once and then changed before each further use; Reply is called after each change, so the
  // new target is what the peer serves.
  moved.RedirectTo = plain.Url("/z").toUtf8();
  plain.Reply("/moved", moved);
  EXPECT_EQ(Call("HTTP_GET", {plain.Url("/moved"), "0"}).ResultString, "inflated text");
  // A redirect may not leave http and https: following this one would hand a local file to the
  // script.
  moved.RedirectTo = "file:///etc/hostname";
  plain.Reply("/away", moved);
  EXPECT_TRUE(Call("HTTP_GET", {plain.Url("/away"), "0"})
                  .ResultString.startsWith("0,Compiler function [Exception] HTTP_GET :"));

  // A redirect keeps or raises the scheme: https never continues in plain http.
  tls.Reply("/z", Answer(200, "secure text"));
  moved.RedirectTo = tls.Url("/z").toUtf8();
  tls.Reply("/up", moved);
  EXPECT_EQ(Call("HTTP_GET", {tls.Url("/up"), "0"}).ResultString, "secure text");
  // The same https target reached from a plain URL: raising the scheme is allowed.
  plain.Reply("/up", moved);
  EXPECT_EQ(Call("HTTP_GET", {plain.Url("/up"), "0"}).ResultString, "secure text");
  moved.RedirectTo = plain.Url("/z").toUtf8();
  tls.Reply("/down", moved);
  // Taken before the call, so that the comparison afterwards shows the plain peer was never
  // contacted and the redirect was not merely reported as failed.
  const size_t plainSeen = plain.Requests().size();
  EXPECT_TRUE(Call("HTTP_GET", {tls.Url("/down"), "0"})
                  .ResultString.startsWith("0,Compiler function [Exception] HTTP_GET :"));
  EXPECT_EQ(plain.Requests().size(), plainSeen);

  FakeHttpReply slow = Answer(200, "late");
  // Ten times the limit of 300 passed below, so the time-out comes well before the reply.
  slow.DelayMs = 3000;
  plain.Reply("/slow", slow);
  // The last argument is the time-out in milliseconds.
  const TAllResultTypeExtended r = Call("HTTP_POST", {plain.Url("/slow"), "d", "", "", "0", "300"});
  EXPECT_EQ(r.Errors, "Read timed out.");
  EXPECT_TRUE(r.ResultString.startsWith("0," + kCrLf + "Response ErrorMessage: Read timed out."));
}

TEST_F(HttpBuiltinsTest, TunnelEncryptsTheBodyAndDecryptsTheReply) {
  plain.Reply("/t", Answer(200, "sealed"));
  // The tunnel id decides both directions. "5" encrypts the body and decrypts the reply; "0" and
  // an empty id do neither. "x" sends the body as it is but still decrypts the reply. With the
  // service off, "5" sends an empty body and answers with nothing, so the text does not go out
  // unencrypted.
  const struct {
    const char* id;
    bool off;
    const char* sent;
    const char* answer;
  } cases[] = {
      {"5", false, "enc(a=1|PF_COUNTER_DESK)", "dec(sealed)"},
      {"0", false, "a=1", "sealed"},
      {"", false, "a=1", "sealed"},
      {"x", false, "a=1", "dec(sealed)"},
      {"5", true, "", ""},
  };
  for (const auto& c : cases) {
    service.off = c.off;
    const TAllResultTypeExtended r =
        Call("HTTP_POST", {plain.Url("/t"), "a=1", "", "", "0", "", c.id});
    // The case before the last one left "a=1" as the latest body, so the empty body in the last
    // case shows that a request was still made.
    EXPECT_EQ(plain.Last().Body, c.sent) << c.id;
    EXPECT_EQ(r.ResultString, c.answer) << c.id;
  }
  // The error case below needs the decryption to work again.
  service.off = false;
  plain.Reply("/t", Answer(403, "sealed no"));
  const TAllResultTypeExtended denied =
      Call("HTTP_POST", {plain.Url("/t"), "a=1", "", "", "0", "", "5"});
  // Error bodies are decrypted like normal ones. The report shows the payload as the script gave
  // it, "a=1", not the encrypted text that was sent.
  EXPECT_EQ(denied.Errors, "dec(sealed no)");
  EXPECT_TRUE(
      denied.ResultString.endsWith("Request Payload: " + kCrLf + "a=1" + kCrLf + kCrLf + kTool));
}

TEST_F(HttpBuiltinsTest, PostFileSendsTheBytesUnchangedWithItsLines) {
  // Zero, FF and a line break: bytes that a text conversion on the way would change or cut off.
  // The explicit length keeps the leading zero.
  Write("up/data.csv", QByteArray("\x00\xff\r\n", 4));
  plain.Reply("/f", Answer(200, "stored"));
  const TAllResultTypeExtended r =
      Call("HTTP_POST_FILE", {plain.Url("/f"), "up/data.csv", "", "", "0", "0", "7", "k"});
  EXPECT_EQ(r.ResultString, "stored");
  const zr::test::FakeHttpRequest sent = plain.Last();
  EXPECT_EQ(sent.Body, QByteArray("\x00\xff\r\n", 4));
  // The extension is sent with its dot.
  EXPECT_EQ(sent.Header("FileExt"), ".csv");
  EXPECT_EQ(sent.Header("ScriptID"), "7");
  EXPECT_EQ(sent.Header("ScriptIDKey"), "k");

  // A name without an extension and empty ids: the lines are then left out rather than sent empty.
  Write("up/plain", "x");
  Call("HTTP_POST_FILE", {plain.Url("/f"), "up/plain", "", "", "0", "0", "", ""});
  EXPECT_FALSE(plain.Last().Has("FileExt"));
  EXPECT_FALSE(plain.Last().Has("ScriptID"));

  const int before = int(plain.Requests().size());
  // A file that is not there, an absolute path and a path climbing out of the script's folder get
  // the same message, so a script cannot learn whether a file outside exists.
  for (const char* path : {"up/none.csv", "/etc/hostname", "../outside.csv"}) {
    const TAllResultTypeExtended missing =
        Call("HTTP_POST_FILE", {plain.Url("/f"), path, "", "", "0", "0", "7", "k"});
    EXPECT_EQ(
        missing.ResultString,
        QStringLiteral("0,Compiler function [Exception] HTTP_POST_FILE :Cannot open file \"") +
            path + "\". No such file or directory")
        << path;
  }
  // The path is checked before connecting; none of the three calls reached the peer.
  EXPECT_EQ(int(plain.Requests().size()), before);
}

TEST_F(HttpBuiltinsTest, PostFilesBuildsOneFormAndRefusesBadLists) {
  Write("a.txt", "AAA");
  Write("b.bin", QByteArray("\x00\x01", 2));
  // Values are the paths, and the second list holds the matching keys, which travel as FileID.
  Array("files", {"a.txt", "b.bin"}, {"a", "b"});
  plain.Reply("/m", Answer(200, "got"));
  EXPECT_EQ(Call("HTTP_POST_FILES", {plain.Url("/m"), "files", "", "", "0"}).ResultString, "got");
  const zr::test::FakeHttpRequest sent = plain.Last();
  EXPECT_TRUE(sent.Header("Content-Type").startsWith("multipart/form-data; boundary="));
  // Each file adds a FileName part and a FileID part, so two files give two of each.
  EXPECT_EQ(sent.Body.count("name=\"FileName\""), 2);
  EXPECT_EQ(sent.Body.count("name=\"FileID\""), 2);
  EXPECT_TRUE(sent.Body.contains("filename=\"a.txt\""));
  // The file's part carries this type itself, and its bytes follow right after the empty line.
  EXPECT_TRUE(sent.Body.contains("Content-Type: multipart/form-data\r\n\r\nAAA"));
  EXPECT_TRUE(sent.Body.contains("name=\"FileID\"\r\n\r\nb\r\n"));

  const int before = int(plain.Requests().size());
  // "nothere" has no paths, so the loop does not create the array and the name lookup fails. In
  // "gone" the first file exists, but one missing file refuses the whole list.
  const struct {
    const char* array;
    QStringList paths;
    QString text;
  } refusals[] = {
      {"nothere", {}, "0, FilesArrayName not found in function call [HTTP_POST_FILES]"},
      {"gone",
       {"a.txt", "none.txt"},
       "0, File [none.txt] not Exists in function call [HTTP_POST_FILES]"},
      {"outside",
       {"/etc/hostname"},
       "0, File [/etc/hostname] not Exists in function call [HTTP_POST_FILES]"},
  };
  for (const auto& c : refusals) {
    if (!c.paths.isEmpty()) Array(c.array, c.paths, {"1", "2"});
    const TAllResultTypeExtended r =
        Call("HTTP_POST_FILES", {plain.Url("/m"), c.array, "", "", "0"});
    EXPECT_EQ(r.ResultString, c.text);
    // Errors is the same text without the leading "0, ", which is three characters long.
    EXPECT_EQ(r.Errors, c.text.mid(3));
    EXPECT_FALSE(r.ResultBoolean);
    EXPECT_TRUE(r.ResultBoolean1);
  }
  // The refusals come before any sending, so not even the files that do exist are transferred.
  EXPECT_EQ(int(plain.Requests().size()), before);
}

TEST_F(HttpBuiltinsTest, DownloadFileForThePlatformAccount) {
  plain.Reply("/d", Answer(200, "abc"));
  tls.Reply("/d", Answer(200, "secure"));
  EXPECT_EQ(Call("DOWNLOADFILE", {plain.Url("/d"), "got.txt"}).ResultString, "1, Download");
  EXPECT_EQ(Read("got.txt"), "abc");
  // The scheme is recognised whatever its case.
  const QString upper = tls.Url("/d").replace("https://", "HTTPS://");
  EXPECT_EQ(Call("DOWNLOADFILE", {upper, "sec.txt"}).ResultString, "1, Download");
  EXPECT_EQ(Read("sec.txt"), "secure");

  // No reply was set for this path, so the peer answers 404. Unlike in the GET and POST builtins
  // this fails the call: ResultBoolean1 is false and the shared end appends the wrapped error to
  // "0,HTTP/1.1 404 Not Found".
  const TAllResultTypeExtended missing = Call("DOWNLOADFILE", {plain.Url("/nope"), "none.txt"});
  EXPECT_EQ(missing.ResultString,
            "0,HTTP/1.1 404 Not Found. Error : Unexpected error in function DOWNLOADFILE. "
            "[HTTP/1.1 404 Not Found]");
  EXPECT_FALSE(missing.ResultBoolean1);
  // A failed download leaves no file behind, not even an empty one.
  EXPECT_EQ(Read("none.txt"), "<missing>");
  const TAllResultTypeExtended outside = Call("DOWNLOADFILE", {plain.Url("/d"), "/tmp/zr-out.txt"});
  EXPECT_TRUE(outside.ResultString.startsWith("0,Cannot create file \"/tmp/zr-out.txt\"."));
  EXPECT_FALSE(QFile::exists("/tmp/zr-out.txt"));

  // Makes the session belong to another account than the one allowed to download.
  service.session.OwnerAccountID = 57;
  // Both arguments are empty, yet the answer is about the account: access is checked before the
  // arguments.
  const TAllResultTypeExtended denied = Call("DOWNLOADFILE", QStringList{"", ""});
  const QString text = "Your account has no access to this Function \"DOWNLOADFILE\".";
  EXPECT_EQ(denied.ResultString,
            text + ". Error : Unexpected error in function DOWNLOADFILE. [" + text + "]");
}

TEST_F(HttpBuiltinsTest, ArgumentChecksSetErrorsOnly) {
  // The count is checked first, then the type, then the value. An integer as URL gives the type
  // message, while an empty string of the right type gives the value message.
  const struct {
    const char* name;
    std::vector<Arg> args;
    QString errors;
  } cases[] = {
      {"HTTP_POST2",
       {S("u")},
       "Invalid parameters count for function call [HTTP_POST2(Url, Data, Headers, "
       "CustomHeadersArrayName : String, Secured, TimeOut : Integer(0 or 1))]; // "
       "Headers=ContentType:CharSet:Accept"},
      {"HTTP_POST",
       {I("1"), S(""), S(""), S(""), S("0")},
       "Invalid parameters type for function call [HTTP_POST(Url)]"},
      {"HTTP_POST",
       {S(""), S(""), S(""), S(""), S("0")},
       "Invalid value for function call [HTTP_POST(Url)]"},
      {"HTTP_GET",
       {S("u")},
       "Invalid parameters count for function call [HTTP_GET(Url : String, Secured : Integer(0 "
       "or 1 or -1), Headers, CustomHeaders : String, TimeOut : Integer)]"},
      {"DOWNLOADFILE", {S(""), S("f")}, "Invalid FileUrl in function DOWNLOADFILE"},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r = Call(c.name, c.args);
    EXPECT_FALSE(r.ResultBoolean1) << c.name;
    EXPECT_EQ(r.Errors, "Unexpected error in function " + QString::fromLatin1(c.name) + ". [" +
                            c.errors + "]");
    // The builtin had written no result yet, so the appended error starts the text.
    EXPECT_EQ(r.ResultString, ". Error : " + r.Errors);
  }
  // The checks end the call before a connection is made.
  EXPECT_TRUE(plain.Requests().empty());
}

}  // namespace
}  // namespace zr::builtins::test

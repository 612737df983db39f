// The answer writer behind the real loopback server, read back as raw bytes from a socket:
// compression choices, custom headers, the once-only kind 2, the security layer's failure.
#include <gtest/gtest.h>

#include <QTcpSocket>

#include "platform/httpserver/Gzip.h"
#include "platform/httpserver/HttpServer.h"
#include "script/runtime/service/answers/HttpAnswerWriter.h"

namespace zr::runtime::test {
namespace {

using httpserver::THttpRequest;
using httpserver::THttpResponse;

// Sends one GET to a real server on the loopback address and takes the raw answer apart into
// status, headers and body. The server's handler calls WriteHttpConnection with whatever the test
// has put into writes and context, so both must be set before Get is called. Counters and log
// lines pile up in the fixture across requests, which lets a test check what the writer did
// besides what it sent.
struct RawAnswer {
  QByteArray status;
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;
  // Compares names without case, as HTTP does, and returns the first match. A missing header and
  // an empty one both give an empty array.
  QByteArray Header(const char* name) const {
    for (const auto& [n, v] : headers)
      if (n.compare(name, Qt::CaseInsensitive) == 0) return v;
    return {};
  }
};

// What one handler call does with the writer.
struct Writes {
  int kind = ctServerResponse;
  QString data = QStringLiteral("<p>Réponse</p>");
  int times = 1;
  const QStringList* custom = nullptr;
};

class HttpAnswerWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context.Counters = &counters;
    context.Log = [this](const QString& category, const QString& value, int, int) {
      logs.append(category + QStringLiteral(": ") + value);
    };
    // The handler captures the fixture and reads its fields at each request, so a test can change
    // the settings between two Gets without restarting the server. Status 201 is passed in here,
    // so seeing it in an answer shows that the writer keeps the caller's code.
    server = std::make_unique<httpserver::THttpServer>(
        [this](const THttpRequest& request, THttpResponse& response) {
          for (int i = 0; i < writes.times; ++i)
            WriteHttpConnection(context, writes.kind, writes.data, response, writes.custom, request,
                                201, QStringLiteral("Created"));
        });
    ASSERT_TRUE(server->Start());
  }

  // Sends a GET with these extra header lines and reads the answer until the server closes.
  RawAnswer Get(const QByteArray& extraHeaders) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), server->Port());
    EXPECT_TRUE(socket.waitForConnected(5000));
    socket.write(
        "GET /answer HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
        "Content-Type: text/html\r\n" +
        extraHeaders + "\r\n");
    // The request asks for Connection: close, so the wait ends as soon as the server hangs up. If
    // the connection stayed open, the loop would end only after five seconds without data.
    QByteArray raw;
    while (socket.waitForReadyRead(5000)) raw += socket.readAll();
    raw += socket.readAll();
    RawAnswer answer;
    const qsizetype split = raw.indexOf("\r\n\r\n");
    const QList<QByteArray> lines = raw.left(split).split('\n');
    answer.status = lines.value(0).trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      answer.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    answer.body = raw.mid(split + 4);
    return answer;
  }

  TAnswerCounters counters;
  TAnswerContext context;
  QStringList logs;
  Writes writes;
  // Declared last so that it is destroyed first: the handler uses the context, the counters and
  // the logs above.
  std::unique_ptr<httpserver::THttpServer> server;
};

// The client offers deflate alone and is still answered with gzip. Five levels mean five requests,
// so both counters end at 5. Content-Length must be the size of the compressed body, not of the
// text.
TEST_F(HttpAnswerWriterTest, DeflateOnlyIsAnsweredWithGzipAtTheConfiguredLevel) {
  for (int level : {0, 1, 2, 3, 7}) {
    SCOPED_TRACE(level);
    context.Settings.HttpCompressionLevel = level;
    const RawAnswer a = Get("Accept-Encoding: deflate\r\n");
    EXPECT_EQ(a.status, "HTTP/1.1 201 Created");
    EXPECT_EQ(a.Header("Content-Encoding"), "gzip");
    EXPECT_EQ(a.Header("Content-Length").toLongLong(), a.body.size());
    EXPECT_EQ(httpserver::GzipDecompress(a.body, 1 << 20), writes.data.toUtf8());
    EXPECT_EQ(a.Header("Access-Control-Allow-Origin"), "*");
  }
  EXPECT_EQ(counters.NBHttpGZIPResponses, 5);
  EXPECT_EQ(counters.NBHttpResponses, 5);
}

TEST_F(HttpAnswerWriterTest, LevelMinusOneNeverCompresses) {
  context.Settings.HttpCompressionLevel = -1;
  writes.data = QString(4000, u'a');  // large and compressible: the library would like to
  const RawAnswer a = Get("Accept-Encoding: gzip, deflate, br\r\n");
  EXPECT_TRUE(a.Header("Content-Encoding").isEmpty());
  EXPECT_EQ(a.body, writes.data.toUtf8());
  EXPECT_EQ(counters.NBHttpGZIPResponses, 0);
}

TEST_F(HttpAnswerWriterTest, CustomHeaderLines) {
  // The third line holds a line break that would start a second header, Set-Cookie. It is dropped
  // whole, so neither half reaches the client. The fourth has no colon and is dropped too.
  const QStringList custom{"Content-Type: application/json; charset=utf-8", "X-Trace: a:b:c",
                           "X-Evil: 1\r\nSet-Cookie: stolen=1", "NoColonLine"};
  writes.custom = &custom;
  context.Settings.HttpCompressionLevel = -1;
  for (int kind : {int(ctEmbeddedServer), int(ctServerResponse), int(ctResponseInfo)}) {
    SCOPED_TRACE(kind);
    writes.kind = kind;
    // Each kind must log its own two dropped lines, so the count starts again for each.
    logs.clear();
    const RawAnswer a = Get({});
    EXPECT_EQ(a.Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(a.Header("X-Trace"), "a:b:c");
    EXPECT_TRUE(a.Header("X-Evil").isEmpty());
    EXPECT_TRUE(a.Header("Set-Cookie").isEmpty());
    EXPECT_EQ(logs.count(), 2);  // the two dropped lines
  }
}

// The handler writes twice to one response. The second write is skipped, counted and logged once,
// and the body holds the text a single time.
TEST_F(HttpAnswerWriterTest, KindTwoWrittenTwiceSendsOnce) {
  context.Settings.HttpCompressionLevel = -1;
  context.Settings.DUMP_RESPONSES_Global = true;
  writes.times = 2;
  const RawAnswer a = Get({});
  EXPECT_EQ(a.body, writes.data.toUtf8());
  EXPECT_EQ(counters.NBHttpResponsesHasBeenWritten, 1);
  EXPECT_EQ(logs.count(QStringLiteral("Server Reponse: HeaderHasBeenWritten")), 1);
}

TEST_F(HttpAnswerWriterTest, KindOneIsNeverCompressedAndHasItsExactLength) {
  writes.kind = ctEmbeddedServer;
  // The letter takes two bytes in UTF-8, so 3000 characters must be announced as 6000: the length
  // counts bytes.
  writes.data = QString(3000, u'é');
  context.Settings.HttpCompressionLevel = 3;
  const RawAnswer a = Get("Accept-Encoding: gzip, br\r\n");
  EXPECT_TRUE(a.Header("Content-Encoding").isEmpty());
  EXPECT_EQ(a.Header("Content-Length"), "6000");
  EXPECT_EQ(a.body, writes.data.toUtf8());
  EXPECT_EQ(a.Header("Content-Type"), "text/html");  // the request's, without custom lines
}

// With a CryptKey in the session options the payload goes through Encrypt, together with the
// ZRPlatform setting as its reference. An empty result from Encrypt must end in a 500 and must not
// fall back to the plain text.
TEST_F(HttpAnswerWriterTest, EncryptedAnswersAreSealedOrRefusedNeverClear) {
  context.Settings.HttpCompressionLevel = -1;
  context.Settings.ZRPlatform = QStringLiteral("PF_STAND_ALONE");
  context.Settings.DUMP_RESPONSES_RAW_Global = true;
  context.Session.OtherOptions = QStringLiteral(R"({"CryptKey":"k3y-v@lue","CryptAlgorithm":"2"})");
  QString seenRef;
  context.Encrypt = [&seenRef](const QString& payload, const QString& ref) {
    seenRef = ref;
    return std::optional<QString>(QStringLiteral("SEALED(") + payload + u')');
  };
  RawAnswer a = Get({});
  EXPECT_EQ(a.body, (QStringLiteral("SEALED(") + writes.data + u')').toUtf8());
  EXPECT_EQ(seenRef, "PF_STAND_ALONE");

  context.Encrypt = [](const QString&, const QString&) { return std::optional<QString>(); };
  a = Get({});
  EXPECT_EQ(a.status.left(12), "HTTP/1.1 500");
  // "ponse" is the plain ASCII end of the word in the payload, so the check does not depend on how
  // the accented letter is encoded.
  EXPECT_FALSE(a.body.contains("ponse"));
  EXPECT_EQ(counters.NBHttpResponsesErrors, 1);
  // Raw dumping is on, so the options do get logged. The key must be masked in the log lines of
  // both requests, while the other option stays readable.
  for (const QString& line : logs) EXPECT_FALSE(line.contains("k3y-v@lue")) << line.toStdString();
  EXPECT_TRUE(logs.contains(R"(OtherOptions: {"CryptKey":"***","CryptAlgorithm":"2"})"));
}

}  // namespace
}  // namespace zr::runtime::test

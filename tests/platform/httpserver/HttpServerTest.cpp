// The embedded server: loopback only, the request record as the handler sees it, the size bound,
// and gzip bodies that come back whole or not at all.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>

#include "platform/httpserver/Gzip.h"
#include "platform/httpserver/HttpServer.h"

namespace zr::httpserver::test {
namespace {

QByteArray Exchange(quint16 port, const QByteArray& request) {
  QTcpSocket socket;
  socket.connectToHost(QStringLiteral("127.0.0.1"), port);
  EXPECT_TRUE(socket.waitForConnected(5000));
  socket.write(request);
  QByteArray raw;
  while (socket.waitForReadyRead(5000)) raw += socket.readAll();
  return raw;
}

TEST(HttpServer, HandsRecordsOverAndBoundsTheBody) {
  THttpRequest seen;
  THttpServer server(
      [&seen](const THttpRequest& request, THttpResponse& response) {
        seen = request;
        response.StatusCode = 202;
        response.StatusText = QStringLiteral("Taken");
        response.ContentType = QStringLiteral("text/plain");
        response.Body = "ok";
      },
      THttpServerOptions{0, 2, 16});
  ASSERT_TRUE(server.Start());
  const QByteArray raw = Exchange(server.Port(),
                                  "POST /x/y HTTP/1.1\r\nHost: h\r\nConnection: close\r\n"
                                  "X-Case: One\r\nContent-Length: 5\r\n\r\nhello");
  // The library writes the standard text of the code.
  EXPECT_TRUE(raw.startsWith("HTTP/1.1 202 Accepted\r\n")) << raw.toStdString();
  EXPECT_TRUE(raw.endsWith("\r\n\r\nok"));
  EXPECT_EQ(seen.Method, "POST");
  EXPECT_EQ(seen.Path, "/x/y");
  EXPECT_EQ(seen.Header("x-case"), "One");
  EXPECT_EQ(seen.Body, "hello");

  const QByteArray large = Exchange(server.Port(),
                                    "POST / HTTP/1.1\r\nHost: h\r\nConnection: close\r\n"
                                    "Content-Length: 17\r\n\r\n" +
                                        QByteArray(17, 'x'));
  EXPECT_TRUE(large.startsWith("HTTP/1.1 413")) << large.toStdString();
}

// A burst of connections must not overflow the listen queue: the kernel drops what does not fit,
// and each dropped connection waits a second before it tries again. The queue's size is the
// listener's Send-Q in ss.
TEST(HttpServer, ListensWithTheSystemsQueue) {
  const QString ss = QStandardPaths::findExecutable(QStringLiteral("ss"), {"/usr/bin", "/bin"});
  if (ss.isEmpty()) GTEST_SKIP() << "no ss on this machine";
  THttpServer server([](const THttpRequest&, THttpResponse&) {});
  ASSERT_TRUE(server.Start());
  QProcess query;
  query.start(ss, {"-Hltn", QStringLiteral("sport = :%1").arg(server.Port())});
  ASSERT_TRUE(query.waitForFinished(10000));
  const QStringList fields =
      QString::fromLatin1(query.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
  ASSERT_GE(fields.size(), 3) << fields.join(u' ').toStdString();
  QFile limit(QStringLiteral("/proc/sys/net/core/somaxconn"));
  ASSERT_TRUE(limit.open(QIODevice::ReadOnly));
  EXPECT_EQ(fields[2].toInt(), limit.readAll().trimmed().toInt());
}

TEST(Gzip, RoundTripAndDamagedStreams) {
  const QByteArray data = QByteArray("Réponse ").repeated(500);
  for (int level : {0, 1, -1, 9}) {
    const auto packed = GzipCompress(data, level);
    ASSERT_TRUE(packed) << level;
    EXPECT_EQ(GzipDecompress(*packed, 1 << 20), data) << level;
  }
  const QByteArray packed = *GzipCompress(data, 9);
  EXPECT_FALSE(GzipDecompress(packed.left(packed.size() - 3), 1 << 20));  // cut short
  EXPECT_FALSE(GzipDecompress(packed, 100));                              // past the bound
  EXPECT_FALSE(GzipDecompress("not gzip", 1 << 20));
}

}  // namespace
}  // namespace zr::httpserver::test

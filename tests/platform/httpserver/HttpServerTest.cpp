// The embedded server: loopback only, the request record as the handler sees it, the size bound,
// and gzip bodies that come back whole or not at all.
#include <gtest/gtest.h>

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

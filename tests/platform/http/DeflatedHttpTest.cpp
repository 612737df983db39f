// The business-request transport: reading HTTP messages, and whole exchanges inside a zlib stream
// against the simulator's listener (status, reply decoding, refused connections).
#include <gtest/gtest.h>

#include "platform/http/DeflatedHttp.h"
#include "platform/http/HttpMessage.h"
#include "platform/http/ZlibConnectionStream.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::http {
namespace {

// Covers the transport from the inside out: message parsing and the zlib pair are driven in
// memory, then DeflatedPost talks to a sim::BusinessListener running in the same process, and last
// the simulator's own masking and reply table are checked. The fixture starts a new listener for
// each of its tests, and the exchange tests read listener->Requests() afterwards to see what
// arrived. Client bodies are raw bytes, with \xe9 for é, while the simulator's replies and
// recorded body text are QStrings.
TEST(HttpMessage, LengthsAndCompleteness) {
  const struct {
    const char* bytes;
    // With closed set, the peer sends nothing more, which decides the messages without a clear
    // end. Having 3 of 5 announced bytes is merely incomplete while open but an error once closed;
    // a reply with neither a length nor chunks is complete only at the close.
    bool request, closed;
    bool complete;
    const char* body;
    bool error;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef", false, false, true, "abc", false},
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabc", false, false, false, "", false},
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabc", false, true, false, "", true},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2;x\r\nde\r\n0\r\n\r\n",
       false, false, true, "abcde", false},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false, false, false, "",
       true},
      {"HTTP/1.1 200 OK\r\n\r\nto the end", false, false, false, "", false},
      {"HTTP/1.1 200 OK\r\n\r\nto the end", false, true, true, "to the end", false},
      {"POST /x HTTP/1.1\r\nHost: h\r\n\r\n", true, false, true, "", false},
      {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false, false, false, "", true},
      {"garbage\r\n\r\n", false, false, false, "", true},
      {"HTTP/1.1 200 OK\r\nno colon here\r\n\r\n", false, false, false, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const HttpMessage m = ParseHttpMessage(QByteArray(c.bytes), c.request, c.closed);
    EXPECT_EQ(m.Complete, c.complete);
    EXPECT_EQ(!m.Error.isEmpty(), c.error);
    // Body is compared for complete messages only. In the first row the announced length of 3 cuts
    // "abcdef" to "abc", so bytes after the message do not leak into it.
    if (c.complete) {
      EXPECT_EQ(m.Body, QByteArray(c.body));
    }
  }
  // 71680 bytes without a line end, on a connection that is still open: the parser has to give up
  // with an error instead of asking for more.
  EXPECT_FALSE(ParseHttpMessage(QByteArray(70 * 1024, 'a'), false, false).Error.isEmpty());
}

TEST(ZlibStream, EveryWriteIsReadableAtOnce) {
  // One deflater and one inflater serve all three pieces, so each later piece relies on the stream
  // state the earlier ones left behind.
  ZlibDeflater out(2);
  ZlibInflater in;
  QByteArray plain;
  for (const char* piece : {"POST / HTTP/1.1\r\n", "Host: x\r\n\r\n", "body"}) {
    // A sync flush: the reader has all of the piece without waiting for more.
    ASSERT_TRUE(in.Feed(out.Write(piece), plain));
    EXPECT_TRUE(plain.endsWith(piece));
  }
  QByteArray ignored;
  // Needs a new inflater: the one above is in the middle of a stream and could fail for that
  // reason alone.
  EXPECT_FALSE(ZlibInflater().Feed(QByteArray("not zlib at all"), ignored));
}

class DeflatedPostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each row gives the status, the reply text and the redirect target. A path without a row is
    // answered with 404, which the /missing request relies on.
    sim::BusinessTable table;
    table.insert(QStringLiteral("/ok"), {200, QStringLiteral("r\u00e9ponse"), {}, {}});
    table.insert(QStringLiteral("/fail"), {500, QStringLiteral("broken"), {}, {}});
    table.insert(QStringLiteral("/moved"), {307, QString(), QStringLiteral("/ok?k=2"), {}});
    table.insert(QStringLiteral("/away"), {302, QString(), QStringLiteral("https://x.test/"), {}});
    table.insert(QStringLiteral("/loop"), {307, QString(), QStringLiteral("/loop"), {}});
    listener = std::make_unique<sim::BusinessListener>(table);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
    // listener that did not start.
    ASSERT_TRUE(listener->Start());
  }
  DeflatedPostRequest Request(const char* target, bool deflate) {
    DeflatedPostRequest r;
    r.HostPort = listener->HostPort();
    r.PathAndQuery = target;
    r.Body = "a&b&\xe9";
    r.AcceptDeflate = deflate;
    return r;
  }
  std::unique_ptr<sim::BusinessListener> listener;
};

TEST_F(DeflatedPostTest, RepliesWithAndWithoutTheDecoder) {
  // The order of the two values matters below: seen[0] is the request without Accept-Encoding,
  // seen[1] the one that offers deflate. Both must end in the same decoded body.
  for (const bool deflate : {false, true}) {
    const DeflatedPostResult r = DeflatedPost(Request("/ok?k=1", deflate));
    EXPECT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(r.Status, 200);
    // Seven bytes, one for each character; in UTF-8 the é would make it eight.
    EXPECT_EQ(r.Body, QByteArray("r\xe9ponse"));
  }
  const auto seen = listener->Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].target, "/ok?k=1");
  EXPECT_EQ(seen[0].body, QStringLiteral("a&b&\u00e9"));
  EXPECT_EQ(seen[0].acceptEncoding, "");
  EXPECT_EQ(seen[1].acceptEncoding, "deflate");
}

TEST_F(DeflatedPostTest, RedirectsAreFollowedOnPlainHttpOnly) {
  DeflatedPostResult r = DeflatedPost(Request("/moved", false));
  EXPECT_TRUE(r.Ok) << r.Error.toStdString();
  EXPECT_EQ(r.Body, QByteArray("r\xe9ponse"));
  // Taken before the next two posts add their own records, so it holds just the first request and
  // the one that followed the redirect.
  const auto seen = listener->Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].method, "POST");  // 307 keeps the method and body
  EXPECT_EQ(seen[1].target, "/ok?k=2");
  EXPECT_EQ(seen[1].body, QStringLiteral("a&b&\u00e9"));
  r = DeflatedPost(Request("/away", false));
  EXPECT_EQ(r.Error, "Redirect outside plain HTTP refused");
  // /loop redirects to itself, so the client must stop following at some point; the error is then
  // the status line of the last 307.
  r = DeflatedPost(Request("/loop", false));
  EXPECT_EQ(r.Error, "HTTP/1.1 307 Status");
}

TEST_F(DeflatedPostTest, FailuresComeBackAsErrors) {
  DeflatedPostResult r = DeflatedPost(Request("/fail", false));
  EXPECT_FALSE(r.Ok);
  // The error is the reply's status line, not its text "broken".
  EXPECT_EQ(r.Error, "HTTP/1.1 500 Internal Server Error");
  r = DeflatedPost(Request("/missing", false));
  EXPECT_EQ(r.Error, "HTTP/1.1 404 Not Found");
  // Request() asks the listener for its address again, so the one in use before Stop() is saved
  // here and put back into the request. Nobody listens there any more.
  const QString closed = listener->HostPort();
  listener->Stop();
  DeflatedPostRequest refused = Request("/ok", false);
  refused.HostPort = closed;
  r = DeflatedPost(refused);
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(r.Error.isEmpty());
  // The .invalid domain is reserved and never resolves, so this fails at the name lookup, before a
  // connection is tried.
  refused.HostPort = QStringLiteral("no-such-host.invalid");
  EXPECT_TRUE(DeflatedPost(refused).Error.startsWith("Host not found"));
}

TEST(BusinessRecord, SecretsAreMasked) {
  const sim::BusinessRecord r = sim::MaskedRecord(
      "POST", "/ZR/BUSINESS/COMPILER/CREDIT/TRANSFER?MyAccountID=5&Password=p&w d&UserID=7",
      "699&1234&500&1&XAF");
  // The password stands unescaped in the query and may itself contain "&". Masking therefore runs
  // on to the next "&name=": "p&w d" is hidden as a whole and UserID survives. Without a following
  // name, as in "a&b" below, it runs to the end.
  EXPECT_EQ(r.target, "/ZR/BUSINESS/COMPILER/CREDIT/TRANSFER?MyAccountID=5&Password=***&UserID=7");
  EXPECT_EQ(sim::MaskedRecord("POST", "/p?MyAccountID=5&Password=a&b", "").target,
            "/p?MyAccountID=5&Password=***");
  EXPECT_EQ(r.body, "699&***&500&1&XAF");
  EXPECT_EQ(sim::MaskedRecord("POST", "/ZR/APPS/SENDNOTIF?Password=x", "5&7").body, "5&7");
  // The balance's second "Password" carries the account asked for, not a secret.
  EXPECT_EQ(
      sim::MaskedRecord("POST", "/b?MyAccountID=9&Password=p&Password=2&Password=314", "").target,
      "/b?MyAccountID=9&Password=***&Password=314");
}

// A body listed under byBody wins over the path's general reply, and it must match exactly: on
// /both, "a&b&" gives "listed", while "a&b" without the last "&" gives "other". /only has no
// general reply, so "y&" gets 404 with "NA".
TEST(BusinessSection, RepliesByExactBody) {
  QString error;
  const auto table = sim::ParseBusinessSection(R"({"business": {
      "/old": {"reply": "plain"},
      "/both": {"reply": "other", "byBody": {"a&b&": "listed"}},
      "/only": {"byBody": {"x&": "only x"}}}})",
                                               &error);
  ASSERT_TRUE(table);
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  sim::BusinessListener listener(*table);
  ASSERT_TRUE(listener.Start());
  const struct {
    const char* path;
    const char* body;
    int status;
    const char* reply;
  } cases[] = {
      {"/old", "a&b&", 200, "plain"}, {"/both", "a&b&", 200, "listed"},
      {"/both", "a&b", 200, "other"}, {"/only", "x&", 200, "only x"},
      {"/only", "y&", 404, "NA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.body);
    DeflatedPostRequest r;
    r.HostPort = listener.HostPort();
    r.PathAndQuery = c.path;
    r.Body = c.body;
    const DeflatedPostResult result = DeflatedPost(r);
    EXPECT_EQ(result.Status, c.status);
    EXPECT_EQ(result.Body, QByteArray(c.reply));
  }
  const auto seen = listener.Requests();
  ASSERT_EQ(seen.size(), std::size(cases));
  EXPECT_EQ(seen[0].version, "HTTP/1.1");
  EXPECT_EQ(seen[0].contentType, "text/xml; charset=utf-8");
  EXPECT_EQ(seen[0].contentLength, "4");
  EXPECT_EQ(seen[0].bodyBytes, "a&b&");
  for (const char* bad :
       {R"({"business": {"/p": {"byBody": {"x": 1}}}})", R"({"business": {"/p": {"byBody": []}}})",
        R"({"business": {"/p": {"status": 200}}})",
        R"({"business": {"/p": {"reply": "x", "encoding": "br"}}})"}) {
    // Cleared each round, so that the message of one bad section cannot pass for the next one's.
    error.clear();
    sim::ParseBusinessSection(bad, &error);
    EXPECT_FALSE(error.isEmpty()) << bad;
  }
}

}  // namespace
}  // namespace zr::http

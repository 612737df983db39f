// The command server on loopback: the paths, the handler's reply, the refused hosts and origins.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QRegularExpression>
#include <vector>

#include "script/runtime/commandserver/CommandRequest.h"
#include "script/runtime/commandserver/CommandServer.h"

namespace zr::runtime {
namespace {

// Starts a TCommandServer on loopback for each fixture test and checks its status, body, headers
// and HandlerRuns through an httplib client. The handler is a script text set on the server: kEcho
// returns the request description it was passed, so a reply shows both that the script ran and
// what it was given. Refused hosts, refused origins and oversized bodies must leave HandlerRuns as
// it was. The last test builds the request description directly, without a server.
const QString kEcho =
    QStringLiteral("VAR RESULT : STRING;\r\nRESULT := ExternalFunctionParameters;");

// Each test has a server of its own, so HandlerRuns starts at 0 and the exact counts hold in any
// test order.
class CommandServer : public ::testing::Test {
 protected:
  void SetUp() override {
    TCommandServerSettings settings;
    settings.AllowedOrigins = {QStringLiteral("http://app.example")};
    // Low enough for the 2000-byte post further down to go over it.
    settings.MaxBodyBytes = 1000;
    server = std::make_unique<TCommandServer>(settings);
    // Set before Listen, because requests can arrive as soon as the port is open.
    server->CompilerHostSource = [] {
      interp::TCompilerHost host;
      host.ExecutableName = QStringLiteral("zandorel");
      return host;
    };
    ASSERT_TRUE(server->Listen());
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    // The first answer waits for the server's 64 workers to start, seconds under a thread
    // sanitizer on a busy machine.
    client->set_read_timeout(30, 0);
  }
  // A Result that tests false means no reply came at all, so the tests assert it before they read
  // a status or body.
  httplib::Result Get(const char* path, httplib::Headers headers = {}) {
    return client->Get(path, headers);
  }

  // Declared before the client, so it is destroyed after it.
  std::unique_ptr<TCommandServer> server;
  std::unique_ptr<httplib::Client> client;
};

TEST_F(CommandServer, ListensBelowTheConfiguredPortOnceOnly) {
  const int port = server->Port();
  // The lowest port is 1024 and the configured port is an exclusive upper bound. The default
  // settings therefore give 1024 to 57576, and a ConfiguredPort of 1024 leaves an empty range, on
  // which Listen fails.
  EXPECT_GE(port, 1024);
  EXPECT_LT(port, 57577);
  EXPECT_TRUE(server->Listen());
  EXPECT_EQ(server->Port(), port);
  TCommandServerSettings none;
  none.ConfiguredPort = 1024;  // nothing left to draw
  TCommandServer nowhere(none);
  EXPECT_FALSE(nowhere.Listen());
}

TEST_F(CommandServer, OtherPathsGetNAAndTheHandlerAnswersTheOthers) {
  auto reply = Get("/x");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->body, "NA");
  reply = Get("/");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, kNoHandlerText);
  // Neither "/x" nor "/" without a script counts as a run.
  EXPECT_EQ(server->HandlerRuns, 0);

  server->SetCmdManagerScriptText(kEcho);
  for (const char* path : {"/", "/ZREnvironment"}) {
    // The client offers gzip to show that the reply still goes out uncompressed.
    reply = Get(path, {{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->get_header_value("Content-Type"), "text/html");
    EXPECT_FALSE(reply->has_header("Content-Encoding"));
    // Path and port are filled in, but the peer port is matched as digits only, because the system
    // picks it for each connection.
    const QRegularExpression json(
        QStringLiteral(R"(^\{"Uri":"%1", "Host":"127.0.0.1", "Port":"%2", "PeerHost":"127.0.0.1", )"
                       R"("PeerPort":"\d+", "Referer":"", "ListenUUID":""\}$)")
            .arg(QString::fromLatin1(path))
            .arg(server->Port()));
    EXPECT_TRUE(json.match(QString::fromStdString(reply->body)).hasMatch()) << reply->body;
  }
  EXPECT_EQ(server->HandlerRuns, 2);
}

TEST_F(CommandServer, ForeignHostsAndOriginsAreRefusedBeforeAnyRun) {
  server->SetCmdManagerScriptText(kEcho);
  // The right address with a wrong port is refused as well. "null" is what browsers send as the
  // origin of a sandboxed page, so it must not pass as if no origin had been given.
  const std::pair<const char*, const char*> refused[] = {{"Host", "evil.example"},
                                                         {"Host", "127.0.0.1:1"},
                                                         {"Origin", "http://evil.example"},
                                                         {"Origin", "null"}};
  for (const auto& [name, value] : refused) {
    auto reply = Get("/", {{name, value}});
    ASSERT_TRUE(reply) << name;
    EXPECT_EQ(reply->status, 403) << name << ' ' << value;
    EXPECT_FALSE(reply->has_header("Access-Control-Allow-Origin"));
  }
  // A 403 could also be sent after a run; the count shows that the script did not start.
  EXPECT_EQ(server->HandlerRuns, 0);
  auto reply = Get("/", {{"Origin", "http://app.example"}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->get_header_value("Access-Control-Allow-Origin"), "http://app.example");
  reply = Get("/", {{"Host", QStringLiteral("localhost:%1").arg(server->Port()).toStdString()}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
}

TEST_F(CommandServer, BodyAndHeadersReachTheHandlerAndBigBodiesDoNot) {
  // This script returns the posted body itself, so the quotes must come back unescaped.
  server->SetCmdManagerScriptText(
      QStringLiteral("VAR RESULT : STRING;\r\nRESULT := ExternalFunctionParametersWebPost;"));
  auto reply = client->Post("/", "a \"quoted\" body", "text/plain");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, "a \"quoted\" body");
  reply = client->Post("/", std::string(2000, 'x'), "text/plain");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 413);
  // Only the first post ran the script; the one answered with 413 did not reach it.
  EXPECT_EQ(server->HandlerRuns, 1);
}

// A page keeps several connections open; one held open must not keep the others waiting.
TEST_F(CommandServer, ManyKeptAliveConnectionsAreServedAtOnce) {
  constexpr int kConnections = 12;
  ASSERT_TRUE(Get("/x"));  // the workers are up: the short waits below time only the serving
  std::vector<std::unique_ptr<httplib::Client>> clients;
  for (int i = 0; i < kConnections; ++i) {
    clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", server->Port()));
    clients.back()->set_keep_alive(true);
    clients.back()->set_read_timeout(2, 0);
    const auto first = clients.back()->Get("/x");  // the connection stays open after it
    ASSERT_TRUE(first) << i;
  }
  // No connection is used again until all twelve are open. If an idle one held up the serving, a
  // request here would pass the two-second read timeout and its result would test false.
  for (int i = 0; i < kConnections; ++i) {
    const auto again = clients[std::size_t(i)]->Get("/x");
    ASSERT_TRUE(again) << i;
    EXPECT_EQ(again->body, "NA");
  }
}

TEST(CommandRequest, ValuesAreEscapedInTheRequestText) {
  httpserver::THttpRequest request;
  request.Path = QStringLiteral("/");
  request.RemoteAddr = QStringLiteral("127.0.0.1");
  request.RemotePort = 5;
  request.Headers.push_back({QStringLiteral("Referer"), QStringLiteral("http://a/\"x\"\\")});
  // The quote and the backslash in the header each gain a backslash, so the value cannot end its
  // JSON string early.
  EXPECT_EQ(
      CommandRequestJson(request, QStringLiteral("127.0.0.1"), 4000, QString()),
      QStringLiteral(R"({"Uri":"/", "Host":"127.0.0.1", "Port":"4000", "PeerHost":"127.0.0.1", )"
                     R"("PeerPort":"5", "Referer":"http://a/\"x\"\\", "ListenUUID":""})"));
}

}  // namespace
}  // namespace zr::runtime

// The scripted WebSocket client against a loopback server, plain and over TLS.
#include <gtest/gtest.h>

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>

#include "platform/http/QtTlsTrust.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/MonitorView.h"
#include "script/runtime/websocket/WebSocketClientConnections.h"
#include "script/runtime/websocket/WebSocketClientObject.h"
#include "script/services/WebSocketClients.h"
#include "script/startup/BuiltinFamilies.h"
#include "tests/support/TestCa.h"
#include "tests/support/WaitUntil.h"

namespace zr::runtime {
namespace {

// Connects the scripted client to a server on the loopback address and checks what its events hand
// to the script and what its calls answer. SetUp writes a small event script and hooks EventRan,
// so that each event run lands in ran as one of these records. A test starts a Loopback, connects
// to its port and polls with WaitUntil until Find sees the event. The last three tests need no
// server: they cover JSON settings, the tie to an interpreter and the register of clients.
struct Ran {
  QString event, data, result;
};

// Listens as soon as it is built, with TLS when a TestCa is given and plainly otherwise. The
// TestCa is read only during construction.
class Loopback {
 public:
  explicit Loopback(const zr::test::TestCa* ca = nullptr)
      : server(QStringLiteral("test"),
               ca ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode) {
    if (ca) {
      QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
      QFile cert(ca->ServerCertFile()), key(ca->ServerKeyFile());
      cert.open(QIODevice::ReadOnly);
      key.open(QIODevice::ReadOnly);
      tls.setLocalCertificate(QSslCertificate(cert.readAll()));
      tls.setPrivateKey(QSslKey(key.readAll(), QSsl::Ec));
      tls.setPeerVerifyMode(QSslSocket::VerifyNone);
      server.setSslConfiguration(tls);
    }
    QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
      peer = server.nextPendingConnection();
      peer->setParent(&server);  // handed over unowned: the server frees it with itself
      authorization = peer->request().rawHeader("Authorization");
    });
    // Port 0 lets the system choose a free port, so parallel runs do not collide; serverPort() has
    // the number only after this call.
    server.listen(QHostAddress::LocalHost, 0);
  }
  QWebSocketServer server;
  QWebSocket* peer = nullptr;
  QByteArray authorization;
};

class WebSocketClient : public ::testing::Test {
 protected:
  // Also called by hand in the TLS test to get a second client; opening the file for writing
  // truncates it, so the script comes out the same.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    script = dir.filePath(QStringLiteral("events.zrs"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The result joins the event header to the event data, so one string shows both values the
    // script was given.
    file.write(
        "VAR RESULT : STRING;\nRESULT := ExternalFunctionParametersWebHeader + "
        "ExternalFunctionParameters;\n");
    file.close();
    client = std::make_unique<TWebSocketClientObject>();
    client->Name = QStringLiteral("WS1");
    client->CompilerHostSource = [] {
      interp::TCompilerHost host;
      host.ExecutableName = QStringLiteral("zandorel");
      return host;
    };
    client->EventRan = [this](const QString& event, const QString& data,
                              const interp::TAllResultTypeExtended& run) {
      ran.push_back({event, data, run.ResultString});
    };
  }
  TWebSocketProperties Properties(quint16 port, bool tls) {
    TWebSocketProperties p;
    p.Host = QStringLiteral("127.0.0.1");
    p.Port = port;
    p.TLS = tls;
    p.ScriptFileName = script;
    p.ScriptFileID = QStringLiteral("0");
    return p;
  }
  // Gives the earliest record of that event, or null. The pointer goes into ran, so use it at
  // once: the next recorded event may move the records.
  const Ran* Find(const QString& event) const {
    for (const Ran& r : ran)
      if (r.event == event) return &r;
    return nullptr;
  }

  QTemporaryDir dir;
  QString script;
  std::unique_ptr<TWebSocketClientObject> client;
  std::vector<Ran> ran;
};

TEST_F(WebSocketClient, MessagesRunTheEventScriptAndCloseTellsTheCode) {
  Loopback loopback;
  TWebSocketProperties p = Properties(loopback.server.serverPort(), false);
  p.Authentication = true;
  p.AuthenticationUser = QStringLiteral("ann");
  p.AuthenticationPassword = QStringLiteral("s3cret");
  client->ConnectWith(p, 4242);
  ASSERT_TRUE(zr::test::WaitUntil([&] { return Find(QStringLiteral("Connection")); }, 5000));
  EXPECT_EQ(loopback.authorization, "Basic " + QByteArray("ann:s3cret").toBase64());
  // There is no interpreter and no JSON object here, yet the answer is about the connection: that
  // check comes before the settings are looked up.
  EXPECT_EQ(client->Connect(nullptr, QStringLiteral("x")).ResultString,
            QStringLiteral("WS1 is already connected"));

  EXPECT_TRUE(client->WriteData(nullptr, QStringLiteral("ping")).ResultBoolean);
  ASSERT_TRUE(zr::test::WaitUntil([&] { return loopback.peer; }, 5000));
  loopback.peer->sendTextMessage(QStringLiteral("hello"));
  ASSERT_TRUE(zr::test::WaitUntil([&] { return Find(QStringLiteral("Message")); }, 5000));
  EXPECT_EQ(Find(QStringLiteral("Message"))->data, QStringLiteral("hello"));
  EXPECT_EQ(Find(QStringLiteral("Message"))->result,
            QStringLiteral("{\"Event\":\"Message\"}hello"));

  loopback.peer->close(QWebSocketProtocol::CloseCodeNormal);
  ASSERT_TRUE(zr::test::WaitUntil([&] { return Find(QStringLiteral("Disconnect")); }, 5000));
  // A normal close is code 1000, and the event hands it to the script as text.
  EXPECT_EQ(Find(QStringLiteral("Disconnect"))->data, QStringLiteral("1000"));
  EXPECT_EQ(client->DisConnect(nullptr, QString()).ResultString,
            QStringLiteral("was not connected"));
  EXPECT_EQ(client->WriteData(nullptr, QStringLiteral("x")).ResultString,
            QStringLiteral("Not connected"));
  // The client is still disconnected, so this shows that empty data is refused before the
  // connection is checked.
  EXPECT_EQ(client->WriteData(nullptr, QString()).ResultString,
            QStringLiteral("Data to send is empty"));
}

TEST_F(WebSocketClient, WithoutAuthenticationNoCredentialsAreSent) {
  Loopback loopback;
  client->ConnectWith(Properties(loopback.server.serverPort(), false), 1);
  ASSERT_TRUE(zr::test::WaitUntil([&] { return Find(QStringLiteral("Connection")); }, 5000));
  EXPECT_TRUE(loopback.authorization.isEmpty());
  EXPECT_TRUE(client->DisConnect(nullptr, QString()).ResultBoolean);
}

TEST_F(WebSocketClient, NoScriptMeansNoEventRuns) {
  Loopback loopback;
  TWebSocketProperties p = Properties(loopback.server.serverPort(), false);
  p.ScriptFileName = dir.filePath(QStringLiteral("missing.zrs"));
  client->ConnectWith(p, 1);
  // Once the server has seen the client, an empty ran cannot come from a connection that was never
  // made.
  ASSERT_TRUE(zr::test::WaitUntil([&] { return loopback.peer; }, 5000));
  // The condition never holds, so this just lets 200 ms pass for an event run that might come
  // late.
  zr::test::WaitUntil([] { return false; }, 200);
  EXPECT_TRUE(ran.empty());
}

TEST_F(WebSocketClient, TlsConnectsOnlyToATrustedCertificate) {
  zr::test::TestCa untrusted;
  ASSERT_TRUE(untrusted.Ok()) << untrusted.Error().toStdString();
  {
    Loopback loopback(&untrusted);
    client->ConnectWith(Properties(loopback.server.serverPort(), true), 1);
    ASSERT_TRUE(zr::test::WaitUntil([&] { return Find(QStringLiteral("Error")); }, 5000));
    EXPECT_EQ(Find(QStringLiteral("Connection")), nullptr);
  }
  zr::test::TestCa trusted;
  ASSERT_TRUE(trusted.Ok());
  // Must come before the second client connects, or its certificate check would fail like the
  // first.
  ASSERT_TRUE(http::TrustExtraCaInQt(trusted.CaFile()));
  ran.clear();
  client = nullptr;
  SetUp();
  Loopback loopback(&trusted);
  TWebSocketProperties p = Properties(loopback.server.serverPort(), true);
  p.TLSVersion = 1;  // "tls1_0" asked: TLS 1.2 is used all the same
  client->ConnectWith(p, 1);
  ASSERT_TRUE(zr::test::WaitUntil([&] { return Find(QStringLiteral("Connection")); }, 5000));
}

TEST_F(WebSocketClient, ConnectNeedsTheNamedJsonObject) {
  interp::TCompilerHost host;
  host.ExecutableName = QStringLiteral("zandorel");
  interp::TiCompiler compiler(host);
  interp::TAllResultTypeExtended result = client->Connect(&compiler, QStringLiteral("conf"));
  EXPECT_FALSE(result.ResultBoolean);
  EXPECT_EQ(result.ResultString, QStringLiteral("Json \"CONF\" not found"));
  // A JSON object is spread over a count and parallel lists: index 0 holds its name, its property
  // names and their values, so all four are filled together.
  compiler.NBJSONs = 1;
  compiler.JSONsNames.push_back(QStringLiteral("CONF"));
  compiler.JSONsObjectsItems.push_back(
      std::make_unique<QStringList>(QStringList{"Authentication"}));
  compiler.JSONsObjectsValues.push_back(std::make_unique<QStringList>(QStringList{"false"}));
  result = client->Connect(&compiler, QStringLiteral("conf"));
  // A missing object gives false, but a missing property gives true with the message as a STRING
  // result, so a script has to read the text to tell.
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_EQ(result.ResultString, QStringLiteral("Host property not found"));
  EXPECT_EQ(result.TypeResult, QStringLiteral("STRING"));
}

TEST_F(WebSocketClient, AnEndedInterpreterIsNeverReachedAgain) {
  struct Lines final : interp::IMonitorView {
    void Clear() override {}
    void AddLine(const QString& line) override { lines.append(line); }
    QStringList lines;
  } memo;
  interp::TCompilerHost host;
  host.ExecutableName = QStringLiteral("zandorel");
  auto compiler = std::make_unique<interp::TiCompiler>(host);
  compiler->MemoLogs = &memo;
  // Nothing is connected; the call serves to hand the client an interpreter, whose log view it
  // then uses.
  client->DisConnect(compiler.get(), QString());
  EXPECT_EQ(client->LogMemo(), &memo);
  // This host has no built-ins' frame, so the client must be told before the interpreter is
  // destroyed, or it would still hold on to it.
  client->InterpreterEnded(compiler.get());
  compiler.reset();
  EXPECT_EQ(client->LogMemo(), nullptr);

  // An interpreter of a host with the built-ins' frame lets go when destroyed, without a call.
  interp::TCompilerHost framed = host;
  builtins::UseBuiltinFrame(framed);
  compiler = std::make_unique<interp::TiCompiler>(framed);
  compiler->MemoLogs = &memo;
  client->DisConnect(compiler.get(), QString());
  EXPECT_EQ(client->LogMemo(), &memo);
  compiler.reset();
  EXPECT_EQ(client->LogMemo(), nullptr);
}

TEST(WebSocketConnections, TheBuiltinsRegisterMakesClientObjectsByName) {
  // The register outlives a single test, so it is emptied before and after to keep clients from
  // leaking between tests.
  builtins::WebSocketClients().Clear();
  InstallWebSocketConnections(nullptr);
  const auto first = builtins::WebSocketClients().FindOrCreate(QStringLiteral("ws1"));
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->IsConnected());
  EXPECT_EQ(builtins::WebSocketClients().FindOrCreate(QStringLiteral("WS1")), first);
  interp::TCompilerHost host;
  host.ExecutableName = QStringLiteral("zandorel");
  interp::TiCompiler compiler(host);
  EXPECT_FALSE(first->WriteData(compiler, QStringLiteral("x")).ResultBoolean);
  builtins::WebSocketClients().Clear();
}

}  // namespace
}  // namespace zr::runtime

// The socket family: the hosting WebSocket server's connections through the look-up, the relay
// of another host over HTTP, and named arrays exchanged with the simulator's protocol endpoint.
#include <gtest/gtest.h>

#include "platform/settings/Settings.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"
#include "tests/support/net/FakeHttpPeer.h"
#include "tests/support/net/WebSocketPeer.h"
#include "tests/support/script/NetFixture.h"
#include "tests/support/script/ResultPagesDouble.h"
#include "tools/platform-sim/PlatformSim.h"

namespace zr::builtins::test {
namespace {

// Runs the socket functions by name against local peers and compares both the JSON answers and
// what the peers received. SocketBuiltinsTest starts with an HTTP relay only; a message with a
// host goes to that relay, while Host() makes the session look hosted by a WebSocket server whose
// clients are addressed by their identifier. WriteReadBufferTest replaces that setup with a
// platform simulator and sends named arrays through the protocol. Peers must be started before
// their port or address is used.
const QString kNoServer =
    "{\"Status\":\"Failed\",\"Message\":\"This server environment is not a websocket server\"}";

// The session has no WebSocket server until a test calls Host(), so both the hosted and the
// refused case can be tested. The script run, the session, the dialogs and Call come from
// NetFixture.
class SocketBuiltinsTest : public ::testing::Test, public NetFixture {
 protected:
  void SetUp() override {
    // Close and disconnect are registered for the stand-alone platform only.
    run.compiler->ZRPlatform = QStringLiteral("PF_STAND_ALONE");
    ASSERT_TRUE(relay.Start());
  }
  // The run is hosted by the peer as a server of Kind.
  void Host(int kind) {
    // Call this before ConnectClient. A failed start returns from this helper only and leaves the
    // session without a server.
    ASSERT_TRUE(sockets.Start());
    service.session.WebSocketServer = &sockets;
    service.session.WebSocketType = kind;
  }

  zr::test::FakeHttpPeer relay;
  zr::test::WebSocketPeer sockets;
};

TEST_F(SocketBuiltinsTest, WriteDataPostsToTheRelayOfTheHost) {
  zr::test::FakeHttpReply ok;
  ok.Body = "relayed";
  relay.Reply("/zr-ws-relay", ok);
  const QString port = QString::number(relay.Port());
  const struct {
    // Plain text is sent as a quoted JSON string, but a message that is itself a JSON object goes
    // in unquoted: {"a":1} becomes the value of PostMessage.
    const char* message;
    QByteArray body;
  } cases[] = {
      {"hi", "{\"ConnectionID\":\"g1\", \"PostMessage\":\"hi\"}"},
      {"{\"a\":1}", "{\"ConnectionID\":\"g1\", \"PostMessage\":{\"a\":1}}"},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r =
        Call("SOCKETCONNECTIONWRITEDATA", {"g1", c.message, "127.0.0.1", port, "0"});
    EXPECT_EQ(r.ResultString, "relayed");
    EXPECT_EQ(relay.Last().Method, "POST");
    EXPECT_EQ(relay.Last().Target, "/zr-ws-relay");
    EXPECT_EQ(relay.Last().Body, c.body);
  }
  // A delivered message shows no dialog; this is checked before the failure below adds one.
  EXPECT_TRUE(dialogs->Calls().empty());

  zr::test::FakeHttpReply down;
  down.Status = 500;
  // Replaces the earlier reply for the same path.
  relay.Reply("/zr-ws-relay", down);
  const TAllResultTypeExtended failed =
      Call("SOCKETCONNECTIONWRITEDATA", {"g1", "hi", "127.0.0.1", port, "0"});
  // The HTTP status line becomes the message in the JSON answer, in Errors and in the dialog, yet
  // ResultBoolean1 stays true, so a script has to read the answer.
  EXPECT_EQ(failed.ResultString,
            "{\"Status\":\"Failed\",\"Message\":\"HTTP/1.1 500 Internal Server Error\"}");
  EXPECT_EQ(failed.Errors, "HTTP/1.1 500 Internal Server Error");
  EXPECT_TRUE(failed.ResultBoolean1);
  // Fatal, as the next line reads the first entry.
  ASSERT_EQ(dialogs->CallsOf("ShowPlainMessage").size(), 1u);
  EXPECT_EQ(dialogs->CallsOf("ShowPlainMessage")[0].Texts.value(0),
            "E.Message HTTP/1.1 500 Internal Server Error");

  // Secured "1" reaches the relay over TLS: the plain peer sees no HTTP request.
  const int before = int(relay.Requests().size());
  const TAllResultTypeExtended secured =
      Call("SOCKETCONNECTIONWRITEDATA", {"g1", "hi", "127.0.0.1", port, "1"});
  // Only the start is compared; the rest is the text of the failed TLS connection.
  EXPECT_TRUE(secured.ResultString.startsWith("{\"Status\":\"Failed\",\"Message\":\""));
  EXPECT_EQ(int(relay.Requests().size()), before);
}

TEST_F(SocketBuiltinsTest, ASilentRelayEndsWithTheReadTimeOut) {
  // The relay answers after 5000 ms, long after this limit has ended the call.
  settings::Settings::instance().SetDeployment("SocketRelayReadTimeOut", "300");
  zr::test::FakeHttpReply silent;
  silent.DelayMs = 5000;
  relay.Reply("/zr-ws-relay", silent);
  const TAllResultTypeExtended r = Call(
      "SOCKETCONNECTIONWRITEDATA", {"g1", "hi", "127.0.0.1", QString::number(relay.Port()), "0"});
  // The settings object is shared by the whole process; the value is taken back so that later
  // tests do not run with the short limit.
  settings::Settings::instance().SetDeployment("SocketRelayReadTimeOut", {});
  EXPECT_EQ(r.ResultString, "{\"Status\":\"Failed\",\"Message\":\"Read timed out.\"}");
  EXPECT_EQ(r.Errors, "Read timed out.");
}

TEST_F(SocketBuiltinsTest, WithoutAWebSocketServer) {
  // The first entry is the function, the rest its arguments. The write has an empty host and so no
  // relay to go to, which leaves only the missing server.
  for (const QStringList& args :
       {QStringList{"SOCKETCONNECTIONCLOSE", "g", "bye", "1"},
        QStringList{"SOCKETCONNECTIONDISCONNECT", "g"},
        QStringList{"SOCKETCONNECTIONWRITEDATA", "g", "m", "", "", "0"}}) {
    const TAllResultTypeExtended r = Call(args[0].toLatin1().constData(), args.mid(1));
    // The JSON answer comes first, and the general error text is appended to it, so the whole
    // result is no longer valid JSON.
    EXPECT_EQ(r.ResultString, kNoServer + ". Error : Unexpected error in function " + args[0] +
                                  ". [This server environment is not a websocket server]");
    EXPECT_FALSE(r.ResultBoolean1);
  }
}

TEST_F(SocketBuiltinsTest, ConnectionsOfTheHostingServerByGuid) {
  Host(1);
  const QString guid = sockets.ConnectClient();
  ASSERT_FALSE(guid.isEmpty());

  // With an empty host and port the message goes to a connection of the hosting server.
  EXPECT_EQ(Call("SOCKETCONNECTIONWRITEDATA", {guid, "hello", "", "", "0"}).ResultString,
            "{\"Status\":\"Success\", \"Message\":\"Sent\"}");
  // The client receives on its own time; the wait also makes sure there is an entry to read.
  ASSERT_TRUE(sockets.WaitReceived(1));
  EXPECT_EQ(sockets.Received()[0], "text|hello");

  const QString notFound = "{\"Status\":\"False\",\"Message\":\"Connection not found\"}";
  EXPECT_EQ(Call("SOCKETCONNECTIONCLOSE", {"nobody", "bye", "1"}).ResultString, notFound);
  EXPECT_EQ(Call("SOCKETCONNECTIONDISCONNECT", {"nobody"}).ResultString, notFound);
  // An unknown connection gets another answer here than from close and disconnect: Status is
  // "Failed" instead of "False", with an added Exception field.
  EXPECT_EQ(Call("SOCKETCONNECTIONWRITEDATA", {"nobody", "m", "", "", "0"}).ResultString,
            "{\"Status\":\"Failed\", \"Message\":\"Send message failed, Socket connection not "
            "found or lost\",\"Exception\":\"Connection not found\"}");

  // A code that is not a number and an empty one both end up as 1. The same connection is used
  // twice, so a second close request is still accepted.
  for (const char* code : {"abc", ""})
    EXPECT_EQ(Call("SOCKETCONNECTIONCLOSE", {guid, "why", code}).ResultString,
              "{\"Status\":\"True\",\"Message\":\"Connection closed request sent\"}");
  // Entry 0 belongs to the write at the start of the test, so the two closes are entries 1 and 2.
  EXPECT_EQ(sockets.Calls().mid(1, 2), (QStringList{"close|1|why", "close|1|why"}));
}

TEST_F(SocketBuiltinsTest, CloseCodeTravelsAndDisconnectDrops) {
  Host(2);
  const QString first = sockets.ConnectClient();
  EXPECT_EQ(Call("SOCKETCONNECTIONCLOSE", {first, "done", "4001"}).ResultString,
            "{\"Status\":\"True\",\"Message\":\"Connection closed request sent\"}");
  ASSERT_TRUE(sockets.WaitReceived(1));
  // The code given by the script reaches the client unchanged; 4001 lies in the range WebSocket
  // leaves to applications.
  EXPECT_EQ(sockets.Received()[0], "closed|4001");

  // The first connection has been closed, so disconnecting needs a new one.
  const QString second = sockets.ConnectClient();
  EXPECT_EQ(Call("SOCKETCONNECTIONDISCONNECT", {second}).ResultString,
            "{\"Status\":\"True\",\"Message\":\"Connection closed\"}");
  // The count includes the close received by the first client, so 2 means that the second has
  // noticed its end.
  ASSERT_TRUE(sockets.WaitReceived(2));
  // The full list shows that disconnecting drops the connection without a close request of its
  // own.
  EXPECT_EQ(sockets.Calls(), (QStringList{"close|4001|done", "disconnect"}));
}

class WriteReadBufferTest : public SocketBuiltinsTest {
 protected:
  // Takes the place of the base SetUp and does not call it, so the HTTP relay is not running in
  // these tests.
  void SetUp() override {
    sim::SimConfig config;
    // The route below carries the same constant; both sides of the protocol have to agree on it.
    config.RequestKeyConstant = QStringLiteral("12345678901234567");
    simulator = std::make_unique<sim::PlatformSim>(config);
    // Port 0 lets the system pick a free port, so the address can only be read after the start.
    ASSERT_TRUE(simulator->Start(0));
    endpoint = QStringLiteral("http://") + simulator->HostPort();
    // The route is built each time it is asked for, from the endpoint held by the fixture.
    protocol.RouteSource = [this] {
      runtime::Protocol3Route route;
      route.Endpoints = {endpoint};
      route.KeyConstant = QStringLiteral("12345678901234567");
      return route;
    };
    service.UseProtocol(protocol);
  }

  std::unique_ptr<sim::PlatformSim> simulator;
  QString endpoint;
  runtime::TServerObjectProtocol protocol;
};

TEST_F(WriteReadBufferTest, TheArrayTravelsAndTakesTheReply) {
  simulator->SetReply("ZRECHO", {"r1", "r2", "r3"});
  // The backtick does not travel: "b`c" arrives at the simulator as "bc".
  Array("slots", {"a", "b`c"});
  const TAllResultTypeExtended r = Call("SYSTEMWRITEREADBUFFER", QStringList{"ZRECHO", "slots"});
  EXPECT_EQ(r.ResultString, "1. Successfull");
  EXPECT_TRUE(r.ResultBoolean);
  // The array is found under any letter case, and the three values of the reply replace the two it
  // held.
  EXPECT_EQ(Items("SLOTS"), (QStringList{"r1", "r2", "r3"}));
  const sim::RecordedRequest sent = simulator->Requests().back();
  EXPECT_EQ(sent.command, "ZRECHO");
  EXPECT_EQ(sent.slotList, (QStringList{"a", "bc"}));

  // With the endpoint gone the exchange fails, but the call still counts as a success for the
  // script. The array is emptied, so the values of the last good exchange are lost.
  simulator->Stop();
  const TAllResultTypeExtended down = Call("SYSTEMWRITEREADBUFFER", QStringList{"ZRECHO", "slots"});
  EXPECT_EQ(down.ResultString, "0. Failed");
  EXPECT_TRUE(down.ResultBoolean1);
  EXPECT_TRUE(Items("SLOTS").isEmpty());
}

TEST_F(WriteReadBufferTest, RefusalsBeforeAnyExchange) {
  const struct {
    QStringList args;
    QString errors;
    QString result;
  } cases[] = {
      {{"", "slots"}, "Invalid ZRDataHeader", ""},
      {{"H", ""}, "Invalid DataArrayName", ""},
      {{"H", "nothere"}, " 0. Array \"NOTHERE\" not found", "0. Array \"NOTHERE\" not found"},
  };
  for (const auto& c : cases) {
    // For an empty header the result is "" followed by ". Error : " and the wrapped message. The
    // missing array also puts its own text in front, with its name in capitals, and has a leading
    // blank in Errors only.
    const TAllResultTypeExtended r = Call("SYSTEMWRITEREADBUFFER", c.args);
    const QString wrapped =
        "Unexpected error in function SYSTEMWRITEREADBUFFER. [" + c.errors + "]";
    EXPECT_EQ(r.Errors, wrapped);
    EXPECT_EQ(r.ResultString, c.result + ". Error : " + wrapped);
  }
  // Every check is made before the array is sent.
  EXPECT_TRUE(simulator->Requests().empty());
}

TEST_F(WriteReadBufferTest, TheEditorsTestRunShowsTheArrayOnOneTab) {
  ResultPagesDouble pages;
  // The session is marked as a simulation and the run takes the execution identifier of the pages,
  // which is how the result finds its way to them.
  service.session.IsSimulationSession = 1;
  run.compiler->ExecutionID = pages.executionId;
  SetEditorResultPages(&pages);
  simulator->SetReply("ZRECHO", {"r1", "r2"});
  Array("slots", {"a"});
  Call("SYSTEMWRITEREADBUFFER", QStringList{"ZRECHO", "slots"});
  // A second run on the same array must reuse its tab: three calls end in two tabs.
  Call("SYSTEMWRITEREADBUFFER", QStringList{"ZRECHO", "slots"});
  // An empty reply still gets a tab, captioned with 0 items.
  simulator->SetReply("ZRECHO", {});
  Array("other", {"a"});
  Call("SYSTEMWRITEREADBUFFER", QStringList{"ZRECHO", "other"});
  // The registered pages are a local object, so the pointer is cleared before it goes out of
  // scope.
  SetEditorResultPages(nullptr);
  ASSERT_EQ(pages.tabs.size(), 2);
  EXPECT_EQ(pages.tabs[0].caption, "SLOTS (2 Items)");
  EXPECT_EQ(pages.tabs[0].headers, (QStringList{"Index", "Value"}));
  EXPECT_EQ(pages.tabs[0].rows, (QList<QStringList>{{"0", "r1"}, {"1", "r2"}}));
  EXPECT_EQ(pages.tabs[1].caption, "OTHER (0 Items)");
}

}  // namespace
}  // namespace zr::builtins::test

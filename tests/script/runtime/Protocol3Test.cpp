// "/ZR/PROTOCOL3" from the protocol object to the simulator: bodies, headers,
// reply checks and the endpoint chain.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "core/protocol/WireFraming.h"
#include "platform/crypto/RequestCipher.h"
#include "platform/settings/Protocol3Endpoints.h"
#include "platform/settings/Settings.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"
#include "tools/platform-sim/PlatformSim.h"
#include "tools/platform-sim/Protocol3Route.h"

namespace zr::runtime {
namespace {

// Given to both the simulator and the route, so both ends derive the same request key: this
// constant followed by the command, as in "12345678901234567PING".
const QString kConstant = QStringLiteral("12345678901234567");
// Ends every slot of a request body rather than standing between slots, so the body for "a", "b"
// finishes with it. Its 13 characters count in the lengths checked below.
const QString kSep = QStringLiteral("**1ZREOLZR1**");

// Starts on port 0 and leaves the choice of a free port to the run, so callers read it back
// through HostPort() or Port().
std::unique_ptr<sim::PlatformSim> StartedSim(const QString& logPath = {}) {
  sim::SimConfig config;
  config.RequestKeyConstant = kConstant;
  config.LogPath = logPath;
  auto simulator = std::make_unique<sim::PlatformSim>(config);
  // EXPECT and not ASSERT, because the ASSERT macros return void and this function returns a
  // value.
  EXPECT_TRUE(simulator->Start(0));
  return simulator;
}

// A loopback port nobody listens on.
QString RefusingEndpoint() {
  // Gets a port by really binding it, then gives it up. The address is built before Stop(), while
  // the simulator still holds the port.
  auto gone = StartedSim();
  const QString endpoint = QStringLiteral("http://") + gone->HostPort();
  gone->Stop();
  return endpoint;
}

// Joins a protocol object to a running simulator. A test changes endpoints_ or the simulator's
// replies, calls Send, then looks at what Last() recorded and at what became of the slot list.
class Protocol3 : public ::testing::Test {
 protected:
  void SetUp() override {
    // Checked first, as the simulator's request log is written inside this directory.
    ASSERT_TRUE(logDir_.isValid());
    sim_ = StartedSim(logDir_.filePath("requests.jsonl"));
    endpoints_ = {QStringLiteral("http://") + sim_->HostPort()};
    // The route is built afresh at each call from endpoints_, so a test may change the list after
    // SetUp and the next Send uses it.
    protocol_.RouteSource = [this] {
      Protocol3Route route;
      route.Endpoints = endpoints_;
      route.KeyConstant = kConstant;
      return route;
    };
  }

  // The list works both ways: it carries the request slots in and holds the reply slots
  // afterwards, so it must be refilled before another Send.
  bool Send(const QString& command, QStringList& slotList, bool filter = false,
            bool encrypted = false) {
    return protocol_.WriteReadBuffer(command, &slotList, filter, encrypted);
  }
  // Needs at least one recorded request, since back() on an empty list is undefined. Tests
  // therefore assert a successful Send first.
  sim::RecordedRequest Last() const { return sim_->Requests().back(); }
  // Compares names exactly, case included, and gives an empty string for an absent header, which
  // then fails the comparison in the test.
  QString Header(const QString& name) const {
    for (const auto& [header, value] : Last().headers)
      if (header == name) return value;
    return {};
  }

  // Members are destroyed in reverse order: the protocol object goes first, then the endpoint list
  // its route reads, then the simulator, and last the directory that holds its log.
  QTemporaryDir logDir_;
  std::unique_ptr<sim::PlatformSim> sim_;
  QStringList endpoints_;
  TServerObjectProtocol protocol_;
};

TEST_F(Protocol3, PlainRequestBodyAndHeadersAsSent) {
  QStringList slotList{"a", "b"};
  ASSERT_TRUE(Send("PING", slotList));
  EXPECT_EQ(Last().rawBody, "PING a" + kSep + "b" + kSep);
  // "PING " is 5, each of the two slots 1 and each of the two separators 13: 5 + 1 + 13 + 1 + 13 =
  // 33.
  EXPECT_EQ(Header("Content-Length"), "33");
  EXPECT_EQ(Header("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(Header("Accept-Encoding"), "deflate");
  EXPECT_EQ(Last().command, "PING");
  // The separator after "b" ends that slot and must not produce a third, empty one.
  EXPECT_EQ(Last().slotList, (QStringList{"a", "b"}));

  // Read while the simulator still runs, so the entry has to be in the file by the time the reply
  // has come back. Each line of the log is one JSON object.
  QFile log(logDir_.filePath("requests.jsonl"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QJsonObject line = QJsonDocument::fromJson(log.readLine()).object();
  EXPECT_EQ(line["path"].toString(), "/ZR/PROTOCOL3");
  EXPECT_EQ(line["body"].toString(), "PING a" + kSep + "b" + kSep);
  EXPECT_EQ(line["headers"].toObject()["Content-Length"].toString(), "33");
}

TEST_F(Protocol3, EncryptedAndCommandLessBodies) {
  QStringList slotList{"a", "b"};
  ASSERT_TRUE(Send("PING", slotList, false, true));
  // The command stays readable in front of the cipher text, since the receiver needs it to derive
  // the key.
  const QString body = Last().rawBody;
  ASSERT_TRUE(body.startsWith("PING "));
  // mid(5) skips "PING ". The sealed text carries the slots, then one more separator and the
  // command again; that tail must not show up in the slot list the simulator decodes.
  EXPECT_EQ(crypto::DecryptBase64(body.mid(5), kConstant + "PING"),
            "a" + kSep + "b" + kSep + kSep + "PING");
  EXPECT_EQ(Last().slotList, (QStringList{"a", "b"}));

  // Refilled because the first reply replaced the contents.
  slotList = QStringList{"a", "b"};
  // Without a command nothing is sealed, even though encryption is asked for: the slots go out
  // plain and with no leading space.
  ASSERT_TRUE(Send("", slotList, false, true));
  EXPECT_EQ(Last().rawBody, "a" + kSep + "b" + kSep);
  EXPECT_EQ(Last().command, "");
}

TEST_F(Protocol3, SlotsAreEscapedFilteredAndSentInWindows1252) {
  // The backtick is dropped only when the filter is on. A carriage return and a line feed each get
  // their own mark with the decimal character code, so "\r\n" becomes two marks.
  const struct {
    QString slot;
    bool filter;
    QString sent;
  } cases[] = {
      {"x`y", true, "xy"},
      {"x`y", false, "x`y"},
      {"l1\r\nl2", false, "l1**ZREOL13****ZREOL10**l2"},
      {QStringLiteral("caf\u00e9"), false, QStringLiteral("caf\u00e9")},
  };
  for (const auto& c : cases) {
    QStringList slotList{c.slot};
    ASSERT_TRUE(Send("ECHO", slotList, c.filter)) << qPrintable(c.slot);
    EXPECT_EQ(Last().rawBody, "ECHO " + c.sent + kSep) << qPrintable(c.slot);
  }
  // Relies on the accented case being the last in the table. "ECHO " and the four letters make 9,
  // plus 13 for the separator gives 22; in UTF-8 the accented letter would take two bytes and the
  // length would be 23.
  EXPECT_EQ(Header("Content-Length"), QString::number(QString("ECHO caf\u00e9").size() + 13));
}

TEST_F(Protocol3, RepliesFromTheDataAndTheVersionCheck) {
  // The line break in the third slot must come back as a real one, although it cannot travel as
  // such in a slot.
  sim_->SetReply("PING", {"ok", "2", "line\r\nnext"});
  QStringList slotList{"a"};
  EXPECT_TRUE(Send("PING", slotList));
  EXPECT_EQ(slotList, (QStringList{"ok", "2", "line\r\nnext"}));

  // A reply under the wrong key is not reported through the return value: Send still gives true,
  // and the notice is the only slot. Callers have to look at the list to notice it.
  sim_->SetFault(sim::Fault::WrongReplyKey);
  slotList = QStringList{"a"};
  EXPECT_TRUE(Send("PING", slotList));
  EXPECT_EQ(slotList, QStringList{"Invalid version. Update please."});
}

TEST_F(Protocol3, HandMadeReplies) {
  QString replyText;
  // Answers in place of the simulator's own reply for this path. The handler keeps a reference to
  // replyText, so the loop sets the next reply just by assigning it before the request is sent.
  sim_->AddRoute("/ZR/PROTOCOL3", [&replyText](const sim::RouteRequest&, sim::RecordedRequest&) {
    sim::RouteReply reply;
    reply.body = replyText.toLatin1();
    return reply;
  });
  // A reply names its key in clear, then a space, then the cipher text, whose plain form begins
  // with the same key and a space.
  const QString key = QStringLiteral("K3yWord");
  // Only text closed by a separator counts as a slot: "ok", separator, "2" gives just "ok", and a
  // separator after the "2" brings the second slot back. A text that cannot be deciphered and an
  // empty body both fail.
  const struct {
    QString reply;
    bool ok;
    QStringList slotList;
  } cases[] = {
      {key + " " + crypto::EncryptBase64(key + " ok" + kSep + "2", key), true, {"ok"}},
      {key + " " + crypto::EncryptBase64(key + " ok" + kSep + "2" + kSep, key), true, {"ok", "2"}},
      {key + " not-a-cipher-text", false, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    replyText = c.reply;
    // Starts non-empty, so an empty list afterwards proves that the failed call cleared it.
    QStringList slotList{"a"};
    EXPECT_EQ(Send("PING", slotList), c.ok) << qPrintable(c.reply);
    EXPECT_EQ(slotList, c.slotList) << qPrintable(c.reply);
  }
}

TEST_F(Protocol3, EndpointChainMovesOnWhileTheFormerFails) {
  sim_->SetReply("PING", {"pong"});
  // The dead address goes in front, so the "pong" below can only come from the second one.
  endpoints_.prepend(RefusingEndpoint());
  QStringList slotList{"a"};
  EXPECT_TRUE(Send("PING", slotList));
  EXPECT_EQ(slotList, QStringList{"pong"});

  // With no endpoint left to try, the call fails and the request slots are cleared rather than
  // left looking like a reply.
  endpoints_ = {RefusingEndpoint(), RefusingEndpoint()};
  slotList = QStringList{"a"};
  EXPECT_FALSE(Send("PING", slotList));
  EXPECT_TRUE(slotList.isEmpty());
}

TEST_F(Protocol3, TransportFaultsEmptyTheList) {
  sim_->SetReply("PING", {"pong"});
  // The endpoint is reachable in both cases; one fault answers with an error status, the other
  // drops the connection.
  for (const sim::Fault fault : {sim::Fault::Http500, sim::Fault::CloseConnection}) {
    sim_->SetFault(fault);
    QStringList slotList{"a"};
    EXPECT_FALSE(Send("PING", slotList)) << int(fault);
    EXPECT_TRUE(slotList.isEmpty()) << int(fault);
  }
  // A null list has to give false, not a crash.
  EXPECT_FALSE(protocol_.WriteReadBuffer("PING", nullptr, false, false));
}

TEST_F(Protocol3, PlatformServerRolePostsToTheActiveHost) {
  sim_->SetReply("PING", {"hub"});
  // Replaces the fixture's route. The one address in Endpoints refuses connections, so the "hub"
  // reply shows that the active host and port were used for this EXEName.
  protocol_.RouteSource = [this] {
    Protocol3Route route;
    route.EXEName = "HUBHOST.EXE";
    route.AppActiveHost = "127.0.0.1";
    route.AppActivePort = QString::number(sim_->Port());
    route.Endpoints = {RefusingEndpoint()};
    return route;
  };
  QStringList slotList{"a"};
  EXPECT_TRUE(Send("PING", slotList));
  EXPECT_EQ(slotList, QStringList{"hub"});
}

TEST(Protocol3Urls, RoleDecidesTheAddresses) {
  // Both address sources are filled in, so the result shows which of them the EXEName selects.
  Protocol3Route hub;
  hub.EXEName = "HUBHOST.EXE";
  hub.AppActiveHost = "hub.example";
  hub.AppActivePort = "443";
  hub.AppActiveSecured = "1";
  hub.Endpoints = {"http://other:80"};
  EXPECT_EQ(Protocol3Urls(hub), QStringList{"https://hub.example:443/ZR/PROTOCOL3"});
  // The scheme follows this flag and not the port: 443 stays in the address under plain http.
  hub.AppActiveSecured = "0";
  EXPECT_EQ(Protocol3Urls(hub), QStringList{"http://hub.example:443/ZR/PROTOCOL3"});
  // The copy keeps the active host fields, so only the changed EXEName can account for the
  // different address.
  Protocol3Route desk = hub;
  desk.EXEName = "ZANDOREL2.EXE";
  EXPECT_EQ(Protocol3Urls(desk), QStringList{"http://other:80/ZR/PROTOCOL3"});
}

TEST(Protocol3Endpoints, ConfiguredListElsePlatformHostPorts) {
  // Commas and spaces both part the entries, a missing scheme becomes http, and a slash at the end
  // is dropped so that the path can be appended.
  EXPECT_EQ(
      settings::ParseProtocol3Endpoints(" a.example:80, https://b.example:8443/ 127.0.0.1:81"),
      (QStringList{"http://a.example:80", "https://b.example:8443", "http://127.0.0.1:81"}));
  settings::Settings s;
  EXPECT_TRUE(settings::Protocol3Endpoints(s).isEmpty());
  // Only the host name is taken from this value: its port 89 gives way to 80 and 81, in that
  // order.
  s.SetDeployment("ActiveHost", "platform.example:89");
  EXPECT_EQ(settings::Protocol3Endpoints(s),
            (QStringList{"http://platform.example:80", "http://platform.example:81"}));
  // ActiveHost is still set here, so this shows that the explicit list replaces the derived
  // addresses instead of adding to them.
  s.SetDeployment("Protocol3Endpoints", "127.0.0.1:9000");
  EXPECT_EQ(settings::Protocol3Endpoints(s), QStringList{"http://127.0.0.1:9000"});
}

TEST(Protocol3Decode, RequestFormsTheSimulatorAccepts) {
  const QString plain = "PING a" + kSep + "b" + kSep;
  const auto decoded = sim::DecodeProtocol3(plain, kConstant);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->command, "PING");
  EXPECT_EQ(decoded->slotList, (QStringList{"a", "b"}));
  // With no command in front, the command comes out empty and the first slot is kept whole.
  const auto bare = sim::DecodeProtocol3("a" + kSep + "b" + kSep, kConstant);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->command, "");
  EXPECT_EQ(bare->slotList, (QStringList{"a", "b"}));
  // A command followed by text without any separator is refused.
  EXPECT_FALSE(sim::DecodeProtocol3("PING garbage", kConstant));
  // Framed by the client-side code and opened with the same constant, which ties the two ends to
  // one sealed form.
  const QString sealed = core::wire::FrameRequest({"x"}, "PING", false, true, kConstant);
  EXPECT_EQ(sim::DecodeProtocol3(sealed, kConstant)->slotList, QStringList{"x"});
}

}  // namespace
}  // namespace zr::runtime

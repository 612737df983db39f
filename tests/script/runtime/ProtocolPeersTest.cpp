// The outside peers on loopback: the USSD gateways and the minifier over HTTPS with a CA made by
// the test, the geocoder over HTTP; the clock is pinned.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QTemporaryDir>
#include <chrono>
#include <mutex>
#include <thread>

#include "TestCertificates.h"
#include "platform/crypto/Digest.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"

namespace zr::runtime {
namespace {

// Holds copies, because the request object belongs to the server and is gone after the handler
// returns.
struct Seen {
  std::string path;
  std::string query;
  std::string body;
  std::string contentType;
};

// One loopback server recording what it was sent and answering `reply`.
class Peer {
 public:
  // Registers the handlers and binds before the thread starts, so the port is known when the
  // constructor ends. If the server is not valid or cannot bind, the port stays at or below 0 and
  // no thread is started.
  explicit Peer(std::unique_ptr<httplib::Server> server, std::string reply = "ok")
      : server_(std::move(server)), reply_(std::move(reply)) {
    // Runs on the server's own threads while the test thread reads the records or changes the
    // reply, hence the lock.
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      // The query is cut from the raw target, not from decoded parameters, so tests can check the
      // percent escapes exactly as they were sent.
      const size_t mark = req.target.find('?');
      const std::string query = mark == std::string::npos ? "" : req.target.substr(mark + 1);
      seen_.push_back({req.path, query, req.body, req.get_header_value("Content-Type")});
      res.set_content(reply_, "text/plain");
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    port_ = server_->is_valid() ? server_->bind_to_any_port("127.0.0.1") : -1;
    if (port_ <= 0) return;
    // The wait that follows makes sure the server is really listening before a test sends anything
    // or the destructor calls stop().
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Peer() {
    // stop() has to come first, since it is what makes the listening call return; a join before it
    // would wait for ever. There is nothing to join when binding failed.
    server_->stop();
    if (thread_.joinable()) thread_.join();
  }
  int Port() const { return port_; }
  // Returns a copy made under the lock, so the test can look through it while the server goes on
  // recording.
  std::vector<Seen> Requests() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  // Holds for all later requests until it is set again.
  void SetReply(std::string reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::mutex mutex_;
  std::string reply_;
  std::vector<Seen> seen_;
  int port_ = 0;
  std::thread thread_;
};

// Sets up four servers and points the protocol object at them through its Peers hook. Tests adjust
// peers_ or a server's reply, call the protocol object, then compare what the server received.
class ProtocolPeers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Two separate authorities, so a test can make the client trust the one that did not sign the
    // server certificates.
    trusted_ = test::MakeTestAuthority(dir_, "trusted");
    other_ = test::MakeTestAuthority(dir_, "other");
    // Without certificates the HTTPS peers cannot exist, so the test is skipped and not failed. A
    // skip in SetUp also keeps the test body from running.
    if (trusted_.CaFile.isEmpty() || other_.CaFile.isEmpty()) GTEST_SKIP() << "no openssl";
    gateway5656_ = Https(trusted_);
    gateway5757_ = Https(trusted_);
    minifier_ = Https(trusted_);
    geocoder_ = std::make_unique<Peer>(std::make_unique<httplib::Server>());
    // Checked before the base addresses are put together from these ports.
    for (Peer* peer : {gateway5656_.get(), gateway5757_.get(), minifier_.get(), geocoder_.get()})
      ASSERT_GT(peer->Port(), 0);
    protocol_.Clock = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)); };
    protocol_.Formats = [] { return settings::FormatSettings::Invariant(); };
    // Hands out the current peers_ at every call, so changes made inside a test take effect on the
    // next request.
    protocol_.Peers = [this] { return peers_; };
    // Must precede the lines below, as it replaces the whole structure and would undo the loopback
    // addresses and test keys.
    peers_ = TProtocolPeers::FromSettings();
    // The gateways are looked up by the numbers 5656 and 5757, which here are only keys; the
    // servers themselves listen on whatever port they were given.
    peers_.UssdGateways = {{5656, Base("https", *gateway5656_)},
                           {5757, Base("https", *gateway5757_)}};
    peers_.UssdPassword = "Pomaxu742";
    peers_.SoapEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
    peers_.UssdSendNamespace = "urn:send";
    peers_.UssdHeaderNamespace = "urn:header";
    peers_.GeocoderKey = "geokey";
    peers_.MinifierKey = "minikey";
    peers_.GeocoderBase = Base("http", *geocoder_);
    peers_.MinifierBase = Base("https", *minifier_);
    peers_.CaFile = trusted_.CaFile;
  }

  static std::unique_ptr<Peer> Https(const test::TTestAuthority& authority) {
    // The temporary byte arrays behind constData() live until the end of the full expression,
    // which is long enough for the server's constructor to read both paths.
    return std::make_unique<Peer>(std::make_unique<httplib::SSLServer>(
        authority.ServerCert.toUtf8().constData(), authority.ServerKey.toUtf8().constData()));
  }
  static QString Base(const char* scheme, const Peer& peer) {
    return QStringLiteral("%1://127.0.0.1:%2").arg(QLatin1String(scheme)).arg(peer.Port());
  }

  QTemporaryDir dir_;
  test::TTestAuthority trusted_, other_;
  std::unique_ptr<Peer> gateway5656_, gateway5757_, minifier_, geocoder_;
  TProtocolPeers peers_;
  TServerObjectProtocol protocol_;
};

TEST_F(ProtocolPeers, SendUssdPostsTheEnvelopeByteForByte) {
  // The "036" service code selects the 5656 gateway, and the other one must stay untouched.
  ASSERT_TRUE(protocol_.SendUSSD("237670000000", "cb1", "cb2", "Hello & bye", 1, 36, "036"));
  const std::vector<Seen> seen = gateway5656_->Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(gateway5757_->Requests().empty());
  // The digest covers the spId, the configured password and the time stamp, joined without
  // separators. The pinned clock gives 20240307090503, which is why the digest can be worked out
  // in advance.
  const QString password = crypto::Md5Hex(QByteArray("5180442976618Pomaxu74220240307090503"));
  // Compared as one string, so element order, spacing and the self-closed empty elements all
  // count. The number appears three times, in OA, FA and msIsdn, and the ampersand of the message
  // has to be escaped.
  const QString expected =
      "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:loc=\"urn:send\"><soapenv:Header><tns:RequestSOAPHeader xmlns:tns=\"urn:header\">"
      "<spId>5180442976618</spId><spPassword>" +
      password +
      "</spPassword><serviceId/><timeStamp>20240307090503</timeStamp><OA>237670000000</OA>"
      "<FA>237670000000</FA></tns:RequestSOAPHeader></soapenv:Header><soapenv:Body>"
      "<loc:sendUssd><loc:msgType>1</loc:msgType><loc:senderCB>cb1</loc:senderCB>"
      "<loc:receiveCB>cb2</loc:receiveCB><loc:ussdOpType>1</loc:ussdOpType>"
      "<loc:msIsdn>237670000000</loc:msIsdn><loc:serviceCode>036</loc:serviceCode>"
      "<loc:codeScheme>15</loc:codeScheme><loc:ussdString>Hello &amp; bye</loc:ussdString>"
      "<loc:endPoint/></loc:sendUssd></soapenv:Body></soapenv:Envelope>";
  EXPECT_EQ(QString::fromStdString(seen[0].body), expected);
  EXPECT_EQ(seen[0].path, "/SendUssdService/services/SendUssd");
  EXPECT_EQ(seen[0].contentType, "text/xml; charset=utf-8");
}

TEST_F(ProtocolPeers, SendUssdServesOnlyOperator36AndMapsUnknownCodes) {
  // Operator 35 is turned down before anything is sent, as both gateways' empty records show.
  EXPECT_FALSE(protocol_.SendUSSD("1", "a", "b", "m", 1, 35, "036"));
  EXPECT_TRUE(gateway5656_->Requests().empty());
  EXPECT_TRUE(gateway5757_->Requests().empty());
  // An unlisted code is not refused: "999" goes out as service code 141 with another spId, and
  // through the 5757 gateway.
  EXPECT_TRUE(protocol_.SendUSSD("1", "a", "b", "m", 1, 36, "999"));
  const std::vector<Seen> seen = gateway5757_->Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].body.find("<loc:serviceCode>141</loc:serviceCode>"), std::string::npos);
  EXPECT_NE(seen[0].body.find("<spId>5180442971254</spId>"), std::string::npos);
}

TEST_F(ProtocolPeers, AnotherAuthorityIsRefused) {
  // The servers keep certificates from the first authority while the client now trusts only the
  // second. The TLS handshake fails, so no HTTP request reaches a handler and the records stay
  // empty.
  peers_.CaFile = other_.CaFile;
  EXPECT_FALSE(protocol_.SendUSSD("1", "a", "b", "m", 1, 36, "036"));
  // The minifier has no error result: on failure the caller gets its own text back.
  EXPECT_EQ(protocol_.MinifyString2("var a = 1;", "js"), "var a = 1;");
  EXPECT_TRUE(gateway5656_->Requests().empty());
  EXPECT_TRUE(minifier_->Requests().empty());
}

TEST_F(ProtocolPeers, ReverseGeocodeReadsTheFormattedAddress) {
  // The escapes are the UTF-8 bytes of an accented e. In the result the accents are gone, the
  // apostrophe is removed and the square brackets have become round ones.
  geocoder_->SetReply("<r><formatted>Rue de l'\xc3\xa9t\xc3\xa9 [3]</formatted></r>");
  // The decimal comma is turned into a point. The second value tries to smuggle in a parameter,
  // and its "&" and "=" must arrive as %26 and %3D inside q.
  interp::TAllResultTypeExtended result = protocol_.ReverseGeocode("4,05", "9,7&key=x");
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_EQ(result.ResultString, "Rue de lete (3)");
  const std::vector<Seen> seen = geocoder_->Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/geocode/v1/xml");
  EXPECT_EQ(seen[0].query, "q=4.05+9.7%26key%3Dx&key=geokey") << "the value cannot add a key";

  // A well-formed answer without the expected element counts as a failure with a fixed text.
  geocoder_->SetReply("<r><address>none</address></r>");
  result = protocol_.ReverseGeocode("1", "2");
  EXPECT_FALSE(result.ResultBoolean);
  EXPECT_EQ(result.ResultString, "-3, Extraction Error");

  // Nothing is expected to listen on this port. Only the presence of an error text is checked,
  // because its wording depends on the transport.
  peers_.GeocoderBase = "http://127.0.0.1:1";
  result = protocol_.ReverseGeocode("1", "2");
  EXPECT_FALSE(result.ResultBoolean);
  EXPECT_FALSE(result.ResultString.isEmpty());
}

TEST_F(ProtocolPeers, MinifierPostsKnownTypesAndKeepsTheInputOnRefusals) {
  // An unknown type is returned as it came, without a request.
  EXPECT_EQ(protocol_.MinifyString2("a  b", "txt"), "a  b");
  EXPECT_TRUE(minifier_->Requests().empty());

  minifier_->SetReply("var a=1;");
  EXPECT_EQ(protocol_.MinifyString2("var a = 1; // x&y", "js"), "var a=1;");
  std::vector<Seen> seen = minifier_->Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/client/1.0/jsmin/");
  EXPECT_EQ(seen[0].query, "apikey=minikey");
  // The script travels as a form value: spaces become %20, and the "&" becomes %26 so that it
  // cannot end the field early.
  EXPECT_EQ(seen[0].body, "js=var%20a%20%3D%201%3B%20%2F%2F%20x%26y");
  EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded; charset=utf-8");

  // The peer sends these refusals with a normal success status, so they can be told from a
  // minified result only by their text. Each type also has its own path, with its own version
  // part.
  const struct {
    const char* type;
    const char* path;
    const char* refusal;
  } cases[] = {{"css", "/client/1.2/cssmin/", "<h1>Server Error (500)</h1>"},
               {"html", "/client/1.1/htmlmin/", "No html to minimize received"},
               {"js", "/client/1.0/jsmin/",
                "<h1>Not Found</h1><p>The requested resource was not found on this server.</p>"}};
  for (const auto& c : cases) {
    minifier_->SetReply(c.refusal);
    EXPECT_EQ(protocol_.MinifyString2("in", c.type), "in") << c.type;
    EXPECT_EQ(minifier_->Requests().back().path, c.path);
  }
}

}  // namespace
}  // namespace zr::runtime

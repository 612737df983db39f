// Mail: header texts that cannot break a header, SendMail's count and retry rules, and real sends
// to the test SMTP peer over STARTTLS with the test authority trusted.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <atomic>
#include <thread>

#include "platform/mail/MailMessage.h"
#include "platform/mail/SmtpSend.h"
#include "platform/settings/Settings.h"
#include "script/runtime/service/answers/MailAnswer.h"
#include "tests/platform/mail/SmtpPeer.h"
#include "tests/support/TestCa.h"
#include "tests/support/WaitUntil.h"

namespace zr::mail::test {
namespace {

using runtime::SendMail;
using runtime::TMailOutcome;
using runtime::TSendMailArgs;

// Covers mail from single header texts up to a whole SMTP dialogue. The header and count tests
// need no network: SendMail accepts a send function, and a counting lambda takes that place. The
// SmtpPeerTest cases leave it out, so a real send goes to an SmtpPeer, with the test authority set
// as extra CA file meanwhile. Send runs SendMail on a second thread while the test's own thread
// serves the peer, whose lists then tell what arrived.
TEST(MailHeaders, TextsAndAddresses) {
  // Plain ASCII passes unchanged and other text becomes a Base64 encoded word. A text that already
  // looks like an encoded word is encoded too, or a mail reader could try to decode it.
  const struct {
    const char* in;
    const char* out;
  } texts[] = {
      {"Invoice 42", "Invoice 42"},
      {"Reçu", "=?UTF-8?B?UmXDp3U=?="},
      {"a\r\nBcc: x@y.z", "aBcc: x@y.z"},  // cannot start a header of its own
      {"=?x?=", "=?UTF-8?B?PT94Pz0=?="},
  };
  for (const auto& t : texts) EXPECT_EQ(HeaderText(QString::fromUtf8(t.in)), t.out) << t.in;

  EXPECT_EQ(HeaderAddress({"Shop", "a@b.c"}), "\"Shop\" <a@b.c>");
  EXPECT_EQ(HeaderAddress({"", "a@b.c"}), "<a@b.c>");
  // Unlike header texts, which merely lose their line breaks, a doubtful address is refused whole
  // with an empty result.
  for (const char* bad : {"a@b.c>\r\nBcc: x@y.z", "a@b.c, x@y.z", "nobody", ""})
    EXPECT_FALSE(HeaderAddress({"", bad})) << bad;
}

// Valid arguments for a test to spoil in one place. Names and addresses must be equal in number,
// hence two of each.
TSendMailArgs Args() {
  TSendMailArgs a;
  a.Username = "shop";
  a.Password = "s3cret-pass";
  a.Host = "127.0.0.1";
  a.Port = "587";
  a.MailSubject = "Reçu de paiement";
  a.DisplayName = "Boutique Ami";
  a.FromAddress = "shop@example.test";
  a.MailBody = "<p>Merci</p>";
  a.RecipientsNames = {"Ann", "Bob"};
  a.RecipientsAdresses = {"ann@example.test", "bob@example.test"};
  a.RecipientsReplyToAdresses = {"help@example.test"};
  return a;
}

TEST(SendMail, CountsPortAndRetries) {
  int calls = 0;
  // Builds a sender that refuses until calls exceeds n; an empty string means success, any other
  // text is the error. All senders built here share calls, so it must be 0 before a new count
  // starts.
  const auto refuseFirst = [&calls](int n) {
    return [&calls, n](const TSmtpServer&, const TMailMessage&) {
      return ++calls <= n ? QStringLiteral("refused ") + QString::number(calls) : QString();
    };
  };
  TSendMailArgs names = Args();
  names.RecipientsAdresses = {"ann@example.test"};
  TMailOutcome r = SendMail(names, refuseFirst(0));
  EXPECT_EQ(r.ResultString, "Recipients Names Count different from Recipients Adresses Count");
  // The mismatch of two names and one address is found before any send is tried.
  EXPECT_EQ(calls, 0);

  TSendMailArgs port = Args();
  port.Port = "smtp";
  r = SendMail(port, refuseFirst(0));
  EXPECT_FALSE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "'smtp' is not a valid port number");
  EXPECT_EQ(calls, 0);

  // Calls one and two are refused and the third returns the empty string, so the outcome is
  // "Sent".
  r = SendMail(Args(), refuseFirst(2));
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "Sent");
  EXPECT_EQ(calls, 3);

  calls = 0;
  // This sender would refuse five times, but SendMail stops after three tries and reports the last
  // error, not the first.
  r = SendMail(Args(), refuseFirst(5));
  EXPECT_FALSE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "refused 3");
  EXPECT_EQ(calls, 3);
}

class SmtpPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp before the setting is touched; TearDown still runs and clears
    // it.
    if (!ca.Ok()) GTEST_SKIP() << "no test authority: " << ca.Error().toStdString();
    settings::Settings::instance().SetDeployment(settings::kExtraCaFile, ca.CaFile());
  }
  void TearDown() override {
    // The settings object is a singleton, so the test authority would stay trusted in later tests
    // of this process.
    settings::Settings::instance().SetDeployment(settings::kExtraCaFile, {});
  }

  // Sends on a thread of its own while this thread serves the peer.
  TMailOutcome Send(SmtpPeer& peer, TSendMailArgs args) {
    EXPECT_TRUE(peer.listen(QHostAddress::LocalHost));
    // listen was given no port, so the system picked a free one, known only from here on.
    args.Port = QString::number(peer.serverPort());
    std::atomic<bool> done = false;
    TMailOutcome outcome;
    std::thread sender([&] {
      outcome = SendMail(args);
      done = true;
    });
    // The peer accepts and answers on this thread, so its events must keep running; joining
    // straight away would leave the sender waiting for replies.
    EXPECT_TRUE(zr::test::WaitUntil([&] { return done.load(); }, 60000));
    // The join also makes outcome readable without a lock.
    sender.join();
    return outcome;
  }

  zr::test::TestCa ca;
};

TEST_F(SmtpPeerTest, StartTlsThenAuthThenOneMessage) {
  SmtpPeer peer(ca.ServerCertFile(), ca.ServerKeyFile(), true);
  peer.refuseSends = 2;
  const TMailOutcome r = Send(peer, Args());
  EXPECT_TRUE(r.ResultBoolean) << r.ResultString.toStdString();
  // Three sends were tried, yet only the accepted one is kept.
  ASSERT_EQ(peer.messages.size(), 1);
  ASSERT_FALSE(peer.auths.isEmpty());
  for (const QString& auth : peer.auths)
    EXPECT_TRUE(auth.startsWith("tls: ")) << auth.toStdString();
  const QString message = QString::fromUtf8(peer.messages.first());
  EXPECT_TRUE(message.contains("To: ann@example.test,bob@example.test\r\n"));
  EXPECT_TRUE(message.contains("Reply-To: help@example.test\r\n"));
  EXPECT_TRUE(message.contains("Subject: =?UTF-8?B?UmXDp3UgZGUgcGFpZW1lbnQ=?=\r\n"));
  EXPECT_TRUE(message.contains("From: \"Boutique Ami\" <shop@example.test>\r\n"));
  EXPECT_TRUE(message.contains("multipart/mixed"));
  EXPECT_EQ(message.count("Content-Type: text/html"), 1);
  EXPECT_EQ(peer.rcpts.size(), 3 * 2);  // two recipients, three tries
  EXPECT_TRUE(peer.rcpts.first().contains("<ann@example.test>"));
}

TEST_F(SmtpPeerTest, ThreeRefusalsGiveTheLastError) {
  SmtpPeer peer(ca.ServerCertFile(), ca.ServerKeyFile(), true);
  peer.refuseSends = 3;
  const TMailOutcome r = Send(peer, Args());
  EXPECT_FALSE(r.ResultBoolean);
  // 554 is the peer's own reply code, so the server's answer must reach ResultString.
  EXPECT_TRUE(r.ResultString.contains("554")) << r.ResultString.toStdString();
  EXPECT_TRUE(peer.messages.isEmpty());
}

TEST_F(SmtpPeerTest, PeerWithoutStartTlsNeverSeesThePassword) {
  SmtpPeer peer(ca.ServerCertFile(), ca.ServerKeyFile(), false);
  const TMailOutcome r = Send(peer, Args());
  EXPECT_FALSE(r.ResultBoolean);
  // The peer offers AUTH in clear text as well, so an empty list shows that the client itself held
  // the password back.
  EXPECT_TRUE(peer.auths.isEmpty());
  EXPECT_TRUE(peer.messages.isEmpty());
}

}  // namespace
}  // namespace zr::mail::test

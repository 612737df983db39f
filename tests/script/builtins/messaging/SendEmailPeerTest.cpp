// SENDEMAIL through the runtime's sender to a local SMTP peer: two calls in one run, each mail
// reaching only its own recipients.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/settings/Settings.h"
#include "script/builtins/frame/ArrayStore.h"
#include "tests/platform/mail/SmtpPeer.h"
#include "tests/support/TestCa.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/script/SocialFixture.h"

namespace zr::builtins::test {
namespace {

class SendEmailPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ca.Ok()) GTEST_SKIP() << "no test authority: " << ca.Error().toStdString();
    settings::Settings::instance().SetDeployment(settings::kExtraCaFile, ca.CaFile());
    // A service object without a mail service of its own: the runtime's sender is used.
    f.compiler->ServerObjectLight = &plain;
  }
  void TearDown() override {
    settings::Settings::instance().SetDeployment(settings::kExtraCaFile, {});
  }
  void Array(const char* name, const QStringList& items) {
    ArrayDimension(*f.compiler, FindOrCreateArray(*f.compiler, QString::fromLatin1(name)), 0) =
        items;
  }
  // The call runs on a thread of its own while this thread serves the peer.
  TAllResultTypeExtended Send(const QString& port, const char* names, const char* addresses) {
    const QByteArray portText = port.toLatin1();
    std::atomic<bool> done = false;
    TAllResultTypeExtended result;
    std::thread caller([&] {
      result =
          f.Call("SENDEMAIL", {S("user"), S("pw"), S("localhost"), S(portText.constData()),
                               S("Subject"), S("FN"), S("FU"), S("FT"), S("FD"), S("Shop"),
                               S("shop@example.test"), S("<p>Hi</p>"), S(names), S(addresses)});
      done = true;
    });
    EXPECT_TRUE(zr::test::WaitUntil([&] { return done.load(); }, 60000));
    caller.join();
    return result;
  }

  zr::test::TestCa ca;
  interp::test::FakeServiceObject plain;
  SocialFixture f;
};

TEST_F(SendEmailPeerTest, TwoMailsReachOnlyTheirOwnRecipients) {
  mail::test::SmtpPeer peer(ca.ServerCertFile(), ca.ServerKeyFile(), true);
  ASSERT_TRUE(peer.listen(QHostAddress::LocalHost));
  const QString port = QString::number(peer.serverPort());
  Array("n1", {"Ann"});
  Array("a1", {"ann@example.test"});
  Array("n2", {"Bob", "Cy"});
  Array("a2", {"bob@example.test", "cy@example.test"});
  EXPECT_EQ(Send(port, "n1", "a1").ResultString, "1, Sent");
  ASSERT_EQ(peer.rcpts.size(), 1);
  EXPECT_TRUE(peer.rcpts[0].contains("<ann@example.test>"));
  EXPECT_EQ(Send(port, "n2", "a2").ResultString, "1, Sent");
  ASSERT_EQ(peer.messages.size(), 2);
  EXPECT_EQ(peer.rcpts.size(), 3);
  EXPECT_FALSE(peer.rcpts.mid(1).join(u' ').contains("ann@"));
  EXPECT_TRUE(
      QString::fromUtf8(peer.messages[1]).contains("To: bob@example.test,cy@example.test\r\n"));
}

}  // namespace
}  // namespace zr::builtins::test

// FTP_SENDFILE against a local FTP peer: append in binary, passive and active, explicit TLS, and
// the failures that answer "0," or leave to the shared exception report.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/settings/Settings.h"
#include "tests/support/TestCa.h"
#include "tests/support/net/FakeFtpPeer.h"
#include "tests/support/script/NetFixture.h"

namespace zr::builtins::test {
namespace {

// The length is given because the first byte is zero and would end a plain C string. The CR LF
// pair would show a text-mode conversion.
const QByteArray kBytes("\x00\r\n\xff", 4);

class FtpBuiltinsTest : public ::testing::Test, public NetFixture {
 protected:
  // The authority must be in the settings before a secured upload, or the peer's certificate would
  // not be accepted. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(ca.Ok()) << ca.Error().toStdString();
    settings::Settings::instance().SetDeployment(settings::kExtraCaFile, ca.CaFile());
    ASSERT_TRUE(peer.Start());
    Write("sub/report.csv", kBytes);
  }
  // Settings is one instance for the whole process, so the file would otherwise stay configured
  // for later tests.
  void TearDown() override {
    settings::Settings::instance().SetDeployment(settings::kExtraCaFile, {});
  }
  // Puts the arguments in the builtin's order. An empty port stands for the one the peer is
  // listening on; a test passes its own to try a bad value.
  TAllResultTypeExtended Send(const QString& file, const char* passive, const char* secured,
                              const QString& password = QStringLiteral("pw"),
                              const QString& port = {}) {
    return Call("FTP_SENDFILE",
                QStringList{"127.0.0.1", port.isEmpty() ? QString::number(peer.Port()) : port,
                            "joe", password, file, passive, secured});
  }

  // Declared before the peer, which takes its address.
  zr::test::TestCa ca;
  zr::test::FakeFtpPeer peer{"joe", "pw", &ca};
};

TEST_F(FtpBuiltinsTest, AppendsTheBytesUnchangedUnderTheFileNamePart) {
  const TAllResultTypeExtended r = Send("sub/report.csv", "1", "0");
  EXPECT_EQ(r.ResultString, "1,File sent");
  EXPECT_TRUE(r.Errors.isEmpty()) << r.Errors.toStdString();
  EXPECT_EQ(peer.File("report.csv"), kBytes);
  const QStringList log = peer.Commands();
  for (const char* line : {"USER joe", "PASS pw", "TYPE I", "APPE report.csv"})
    EXPECT_TRUE(log.contains(line)) << line << " in " << log.join(" / ").toStdString();
  EXPECT_LT(log.indexOf("PASS pw"), log.indexOf("APPE report.csv"));

  // Second upload of the same file, now with a backslash path and in active mode. The remote
  // content doubles, which shows that the upload appends rather than replaces.
  EXPECT_EQ(Send("sub\\report.csv", "0", "0").ResultString, "1,File sent");
  EXPECT_EQ(peer.File("report.csv"), kBytes + kBytes);
  // The log covers both uploads, so the single match belongs to the active one.
  EXPECT_TRUE(peer.Commands().filter(QRegularExpression("^(EPRT|PORT) ")).size() == 1)
      << peer.Commands().join(" / ").toStdString();
}

TEST_F(FtpBuiltinsTest, SecuredUsesExplicitTlsOnBothChannels) {
  for (const char* passive : {"1", "0"}) {
    EXPECT_EQ(Send("sub/report.csv", passive, "1").ResultString, "1,File sent") << passive;
    EXPECT_TRUE(peer.LastDataEncrypted()) << passive;
  }
  const QStringList log = peer.Commands();
  // Encryption is requested before any login command, so user name and password do not travel in
  // clear.
  EXPECT_EQ(log.value(0), "AUTH TLS");
  EXPECT_LT(log.indexOf("PBSZ 0"), log.indexOf("APPE report.csv"));
  EXPECT_LT(log.indexOf("PROT P"), log.indexOf("APPE report.csv"));
  EXPECT_EQ(peer.File("report.csv"), kBytes + kBytes);
  // Active mode would send the data in clear: TLS uploads connect passively.
  EXPECT_TRUE(log.filter(QRegularExpression("^(EPRT|PORT) ")).isEmpty());
}

TEST_F(FtpBuiltinsTest, FailuresAnswerZeroCommaOrLeaveToTheReport) {
  // A rejected login is the builtin's own answer: "0," plus Errors, with ResultBoolean1 true and
  // nothing stored on the peer.
  const TAllResultTypeExtended refused = Send("sub/report.csv", "1", "0", "bad");
  EXPECT_TRUE(refused.ResultString.startsWith("0,")) << refused.ResultString.toStdString();
  EXPECT_EQ(refused.ResultString, "0," + refused.Errors);
  EXPECT_FALSE(refused.Errors.isEmpty());
  EXPECT_TRUE(refused.ResultBoolean1);
  EXPECT_EQ(peer.File("report.csv"), "<none>");

  const TAllResultTypeExtended missing = Send("sub/none.csv", "1", "0");
  EXPECT_EQ(missing.ResultString, "0,Cannot open file \"sub/none.csv\". No such file or directory");
  EXPECT_TRUE(missing.ResultBoolean1);

  // "21a" is not a number. This failure leaves the builtin as an exception, so the frame's outer
  // handler writes the text.
  const TAllResultTypeExtended port = Send("sub/report.csv", "1", "0", "pw", "21a");
  EXPECT_TRUE(port.ResultString.startsWith("0,Compiler function [Exception] FTP_SENDFILE :"))
      << port.ResultString.toStdString();
  EXPECT_TRUE(port.ResultBoolean1);

  // Argument checks fail the call itself: ResultBoolean1 is false and the shared end wraps the
  // message. An empty host is reported before the port is looked at.
  const struct {
    QStringList args;
    QString errors;
  } refusals[] = {
      {{"h", "21"},
       "Invalid parameters count for function call [FTP_SENDFILE(Host, Port, UserName, "
       "UserPassword, FileName : String, Passive, Secured : Integer(0 or 1))];"},
      {{"", "21", "u", "p", "f", "1", "0"}, "Invalid value for function call [FTP_SENDFILE(Host)]"},
      {{"h", "", "u", "p", "f", "1", "0"}, "Invalid value for function call [FTP_SENDFILE(Port)]"},
  };
  for (const auto& c : refusals) {
    const TAllResultTypeExtended r = Call("FTP_SENDFILE", c.args);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_EQ(r.Errors, "Unexpected error in function FTP_SENDFILE. [" + c.errors + "]");
  }
}

}  // namespace
}  // namespace zr::builtins::test

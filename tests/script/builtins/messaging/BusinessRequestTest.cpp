// Push notices and phone credit transfers on the client road, through the business-request
// transport to the simulator's listener: addresses, bodies, replies, failures, and that the
// owner's password and the financial code reach no log or error text.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/script/SocialFixture.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::builtins::test {
namespace {

const QString kPassword = QStringLiteral("s3cret pass");

// Points the session at a local listener with prepared replies for two paths, so the built-ins
// send real requests without leaving the machine.
class BusinessRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    sim::BusinessTable table;
    // The accented letter shows that the reply text survives decoding, since the test compares it
    // whole.
    table.insert(QStringLiteral("/ZR/APPS/SENDNOTIF"),
                 {200, QStringLiteral("1, queued \u00e9"), {}, {}});
    table.insert(QStringLiteral("/ZR/BUSINESS/COMPILER/CREDIT/TRANSFER"),
                 {200, QStringLiteral("1, Transfer done"), {}, {}});
    listener = std::make_unique<sim::BusinessListener>(table, LogPath());
    ASSERT_TRUE(listener->Start());
    auto& s = f.service.session;
    // Read from the listener once it has started, so the tests depend on no fixed port.
    s.ServerAdress = listener->HostPort();
    s.OwnerAccountID = 50;
    s.OwnerPwd = kPassword;
    s.UserID = 21;
  }
  QString LogPath() const { return dir.filePath(QStringLiteral("sim.log")); }
  QString Log() const {
    QFile file(LogPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // Searches every place where text could surface: both result texts, the listener's log, the
  // layer's log and the station messages. The financial code is matched as 1234, so no other test
  // value may contain those digits.
  void ExpectNoSecretIn(const TAllResultTypeExtended& r) {
    for (const QString& text : {r.ResultString, r.Errors, Log(), f.layer.logs.join(u'\n'),
                                f.service.stationMessages.join(u'\n')}) {
      EXPECT_FALSE(text.contains(kPassword)) << text.toStdString();
      EXPECT_FALSE(text.contains(QStringLiteral("1234"))) << text.toStdString();
    }
  }

  // Members are destroyed in reverse order, so the listener goes before the directory that holds
  // its log.
  QTemporaryDir dir;
  std::unique_ptr<sim::BusinessListener> listener;
  SocialFixture f;
};

TEST_F(BusinessRequestTest, PushNoticeOnTheClientRoad) {
  TAllResultTypeExtended r =
      f.Call("SENDPUSHNOTIFICATION", {S("5"), S("7"), S("H"), S("B"), S("L"), S("M"), S("3")});
  EXPECT_EQ(r.ResultString, QStringLiteral("1, queued \u00e9"));
  EXPECT_TRUE(r.ResultBoolean1);
  r = f.Call("SENDPUSHNOTIFICATION", {S("5"), S("7"), S("H"), S("B"), S("L"), S("M"), S("3"),
                                      S("1"), S("p1"), S("p2"), S("p3"), S("cover")});
  const auto seen = listener->Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].target, "/ZR/APPS/SENDNOTIF?MyAccountID=50&Password=***");
  // The short call sends eleven fields: the eighth becomes 0 and the next three are empty. The
  // twelfth, the cover, appears with its separator only when it is given, as in the second
  // request.
  EXPECT_EQ(seen[0].body, "5&7&H&B&L&M&3&0&&&");
  EXPECT_EQ(seen[0].acceptEncoding, "deflate");
  EXPECT_EQ(seen[1].body, "5&7&H&B&L&M&3&1&p1&p2&p3&cover");
  ExpectNoSecretIn(r);
}

TEST_F(BusinessRequestTest, PhoneCreditTransferOnTheClientRoad) {
  const TAllResultTypeExtended r =
      f.Call("CREDIT_TRANSFER", {S("699"), S("1234"), I("500"), I("1"), S("XAF")});
  EXPECT_EQ(r.ResultString, "1, Transfer done");
  EXPECT_EQ(r.TypeResult, "STRING");
  const auto seen = listener->Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].target,
            "/ZR/BUSINESS/COMPILER/CREDIT/TRANSFER?MyAccountID=50&Password=***&UserID=21");
  // The financial code is masked here just as the password is in the target. Unlike the push
  // notice, this request names the user in its address and asks for no compression.
  EXPECT_EQ(seen[0].body, "699&***&500&1&XAF");
  EXPECT_EQ(seen[0].acceptEncoding, "");
  ExpectNoSecretIn(r);
}

TEST_F(BusinessRequestTest, FailuresAnswerZeroCommaAndKeepSuccess) {
  // Adding a digit to a five-digit port puts it out of range: 40000 becomes 400000, above 65535.
  f.service.session.ServerAdress = listener->HostPort() + QStringLiteral("0");  // no such port
  listener->Stop();
  for (const char* name : {"SENDPUSHNOTIFICATION", "CREDIT_TRANSFER"}) {
    SCOPED_TRACE(name);
    const TAllResultTypeExtended r =
        QLatin1StringView(name) == QLatin1StringView("CREDIT_TRANSFER")
            ? f.Call(name, {S("699"), S("1234"), I("500"), I("1"), S("XAF")})
            : f.Call(name, {S("5"), S("7"), S("H"), S("B"), S("L"), S("M"), S("3")});
    EXPECT_TRUE(r.ResultString.startsWith("0,")) << r.ResultString.toStdString();
    // A transport failure is an ordinary answer, not a raised error: the text is "0," followed by
    // Errors, and ResultBoolean1 stays true.
    EXPECT_EQ(r.ResultString, "0," + r.Errors);
    EXPECT_FALSE(r.Errors.isEmpty());
    EXPECT_TRUE(r.ResultBoolean1);
    ExpectNoSecretIn(r);
  }
}

}  // namespace
}  // namespace zr::builtins::test

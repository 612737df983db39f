// The balance and transfer rows on the client road, through the business-request transport to
// the simulator's listener: addresses with the repeated key, bodies, encoded replies, failures,
// and that neither the owner's password nor the PIN reaches a log or an error text.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/script/MoneyFixture.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::builtins::test {
namespace {

// Sends built-in calls over a local listener and compares the replies and the recorded requests
// with fixed texts. SetUp fills the listener's table, starts it, then points the session at its
// address and sets the owner's password. After a call, Last gives the request the listener saw,
// and ExpectNoSecretIn searches the result, the logs and the station messages. The recorder masks
// password and PIN as ***, so proof that the real PIN was sent has to come from the reply.
const QString kPassword = QStringLiteral("pw&Password=1");
const QString kPath = QStringLiteral("/ZR/BUSINESS/COMPILER/CREDIT/");

class MoneyRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
    // without its directory or listener.
    ASSERT_TRUE(dir.isValid());
    sim::BusinessTable table;
    table.insert(kPath + "BALANCE", {200, QStringLiteral("1500"), {}, {}, {}});
    // This reply is sent gzip-encoded although the client asks for deflate. The balance test
    // expects plain text, so the client must decode it.
    table.insert(kPath + "BALANCEEXT",
                 {200, QStringLiteral("7*XAF*0*Principal*x"), {}, {}, QStringLiteral("gzip")});
    // The reply depends on the unmasked body: an exact match gives "1, exact" or "1, pin seen",
    // and another body gets "1, sent". A test can thus confirm the real PIN without having it in a
    // record.
    table.insert(kPath + "TRANSFER_DIRECT",
                 {200,
                  QStringLiteral("1, sent"),
                  {},
                  {{"600&314&*&12.75&2&R-1&EUR&R-1&1&0&Gift&&0&0&-1&&", "1, exact"},
                   {"77&314&13579&2500&1&&XAF&&0&0&&&0&0&-1&&", "1, pin seen"}},
                  {}});
    listener = std::make_unique<sim::BusinessListener>(table, LogPath());
    ASSERT_TRUE(listener->Start());
    interp::TTerminalUserSession& s = f.service.session;
    s.ServerAdress = listener->HostPort();
    // The password contains "&Password=", so it would split into extra address keys if it were
    // sent without encoding.
    s.OwnerPwd = kPassword;
  }
  QString LogPath() const { return dir.filePath(QStringLiteral("sim.log")); }
  // A log that cannot be opened reads as empty text.
  QString Log() const {
    QFile file(LogPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // Looks for the start of the owner's password and for the PIN 13579, the one typed on the
  // terminal in these tests.
  void ExpectNoSecretIn(const TAllResultTypeExtended& r) {
    for (const QString& text : {r.ResultString, r.Errors, Log(), f.run.layer.logs.join(u'\n'),
                                f.service.stationMessages.join(u'\n')}) {
      EXPECT_FALSE(text.contains(QStringLiteral("pw&"))) << text.toStdString();
      EXPECT_FALSE(text.contains(QStringLiteral("13579"))) << text.toStdString();
    }
  }
  // Gives an empty record before the first request, as back() on an empty list is undefined.
  sim::BusinessRecord Last() const {
    const auto seen = listener->Requests();
    return seen.empty() ? sim::BusinessRecord{} : seen.back();
  }

  // Members are destroyed in reverse order, so the directory outlives the listener that writes its
  // log there.
  QTemporaryDir dir;
  std::unique_ptr<sim::BusinessListener> listener;
  MoneyFixture f;
};

TEST_F(MoneyRequestTest, DirectTransferSendsTheSeventeenFields) {
  // Owner 9 may name payer 600 and sends 1 in the ninth field. Owner 41 pays itself and sends 0,
  // and its body has no entry in the table, so it gets the general reply.
  const struct {
    qint64 owner;
    QString answer;
    QString body;
  } cases[] = {
      {9, "1, exact", "600&314&***&12.75&2&R-1&EUR&R-1&1&0&Gift&&0&0&-1&&"},
      {41, "1, sent", "41&314&***&12.75&2&R-1&EUR&R-1&0&0&Gift&&0&0&-1&&"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owner);
    f.service.session.OwnerAccountID = c.owner;
    // The reference "R-1" appears twice in the body. The social group "abc" is not a number: it
    // does not reach the body, yet the transfer is still sent.
    const TAllResultTypeExtended r =
        f.Transfer({"314", "*", "12.75", "2", "EUR", "600", "R-1", "abc", "Gift"});
    EXPECT_EQ(r.ResultString, c.answer);
    // On this road the reply's text alone carries the status, and both flags stay clear even for
    // "1, exact".
    EXPECT_FALSE(r.ResultBoolean);
    EXPECT_FALSE(r.ResultBoolean1);
    const sim::BusinessRecord seen = Last();
    EXPECT_EQ(seen.target, kPath + "TRANSFER_DIRECT?MyAccountID=" + QString::number(c.owner) +
                               "&Password=***&UserID=5");
    EXPECT_EQ(seen.body, c.body);
    ExpectNoSecretIn(r);
  }
}

TEST_F(MoneyRequestTest, ConfirmedPinTravelsInTheBody) {
  interp::TTerminalUserSession& s = f.service.session;
  s.LanguageID = QStringLiteral("FR");
  s.GUIType = 1;
  s.AppID = 12;
  f.run.compiler->StandAloneEngineType = 1;  // terminal inputs without production
  const TAllResultTypeExtended r =
      f.Transfer({"314", "", "2500", "1", "XAF", "600", "", "", "", "", "", "", "Facture 7"},
                 QStringLiteral("13579"));
  // This reply is tied to the body holding 13579, so it shows that the PIN from the screen
  // arrived.
  EXPECT_EQ(r.ResultString, "1, pin seen");
  // The terminal user's account 77 pays although the script named 600. The description "Facture 7"
  // is for the screen and is not sent.
  EXPECT_EQ(Last().body, "77&314&***&2500&1&&XAF&&0&0&&&0&0&-1&&");
  ExpectNoSecretIn(r);
}

TEST_F(MoneyRequestTest, AnAmpersandInAFieldSendsNothing) {
  // Fields are joined with "&", so one inside a value would shift the fields after it. The tenth
  // argument is refused before a request is made.
  const TAllResultTypeExtended r =
      f.Transfer({"314", "1234", "5", "1", "XAF", "600", "", "0", "", "a&b"});
  // The transfer's record has its flags clear, so the frame adds its error note.
  const QString message = QStringLiteral("ItemDescription may not hold \"&\" on this road");
  EXPECT_TRUE(r.ResultString.startsWith("0," + message + ". Error : "))
      << r.ResultString.toStdString();
  EXPECT_EQ(r.Errors, "Unexpected error in function CREDIT_TRANSFER_DIRECT. [" + message + "]");
  EXPECT_TRUE(listener->Requests().empty());
}

TEST_F(MoneyRequestTest, BalancesAskForTheAccountInTheSecondPasswordKey) {
  interp::TTerminalUserSession& s = f.service.session;
  // The first Password key holds the owner's password, the second the account asked for. Owner 9
  // gets the named account 314, while owner 41 gets the session's 77 in its place.
  // CREDITGETMYBALANCE asks for the owner's own 41 and leaves the account out of the body.
  const struct {
    qint64 owner;
    const char* name;
    std::vector<Arg> args;
    QString answer, target, body;
  } cases[] = {
      {9,
       "CREDITGETUSERBALANCEEXT",
       {S("'XAF'"), S("0,2"), S("314")},
       "7*XAF*0*Principal*x",
       "BALANCEEXT?MyAccountID=9&Password=***&Password=314",
       "'XAF'&0,2&314"},
      {41,
       "CREDITGETUSERBALANCEEXT",
       {S("'XAF'"), S("0,2"), S("314")},
       "7*XAF*0*Principal*x",
       "BALANCEEXT?MyAccountID=41&Password=***&Password=77",
       "'XAF'&0,2&77"},
      {9,
       "CREDITGETUSERBALANCE",
       {S("XAF"), I("1"), S("314")},
       "1500",
       "BALANCE?MyAccountID=9&Password=***&Password=314",
       "XAF&1&314"},
      {41,
       "CREDITGETMYBALANCE",
       {S("XAF"), I("1")},
       "1500",
       "BALANCE?MyAccountID=41&Password=***&Password=41",
       "XAF&1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.toStdString());
    s.OwnerAccountID = c.owner;
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    EXPECT_EQ(r.ResultString, c.answer);
    EXPECT_TRUE(r.Errors.isEmpty());
    EXPECT_TRUE(r.ResultBoolean1);
    const sim::BusinessRecord seen = Last();
    EXPECT_EQ(seen.target, kPath + c.target);
    EXPECT_EQ(seen.body, c.body);
    EXPECT_EQ(seen.acceptEncoding, "deflate");
    ExpectNoSecretIn(r);
  }
  // Called directly, without a script row. The session still has owner 41 from the last case, so
  // the account asked for is 77.
  const TAllResultTypeExtended core = GetCoreUserBalance(*f.run.compiler, "EUR", 2);
  EXPECT_EQ(core.ResultString, "1500");
  EXPECT_EQ(Last().target, kPath + "BALANCE?MyAccountID=41&Password=***&Password=77");
  EXPECT_EQ(Last().body, "EUR&2");
}

TEST_F(MoneyRequestTest, UnreachablePlatformAnswersZeroCommaAndStaysSuccessful) {
  listener->Stop();
  const TAllResultTypeExtended r = f.Call("CREDITGETMYBALANCE", {S("XAF"), I("1")});
  EXPECT_TRUE(r.ResultString.startsWith("0,")) << r.ResultString.toStdString();
  // The error text follows "0," as it is, without the usual wrapping that names the function.
  EXPECT_EQ(r.ResultString, "0," + r.Errors);
  EXPECT_FALSE(r.Errors.isEmpty());
  // Both flags stay set when the platform is out of reach, so a script must read the leading "0,"
  // to notice the failure.
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_TRUE(r.ResultBoolean1);
  ExpectNoSecretIn(r);
}

}  // namespace
}  // namespace zr::builtins::test

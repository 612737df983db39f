// The client road of charging, sponsoring and ticket settlement through the business-request
// transport to the simulator's listener: what is asked, what comes back, what is refused before
// sending, and that neither the owner's password nor a code reaches a log or an error text.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "script/builtins/charging/ChargeBuiltins.h"
#include "script/builtins/shared/GameSettleTicket.h"
#include "script/builtins/sponsoring/SponsorBuiltins.h"
#include "tests/support/script/MoneyFixture.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::builtins::test {
namespace {

// Holds the characters that separate query parameters. Pasted into an address unescaped, it would
// end early and add a second Password parameter.
const QString kPassword = QStringLiteral("pw&Password=1");
const QString kBusiness = QStringLiteral("/ZR/BUSINESS/COMPILER/");

void RegisterClientFamilies(interp::TBuiltinRegistry& registry) {
  RegisterMoneyFamilies(registry);
  RegisterChargeBuiltins(registry);
  RegisterSponsorBuiltins(registry);
}

// Runs the built-ins against a real listener on this machine whose answers come from a fixed
// table. The listener writes its log into the temporary folder, where the tests can search it for
// secrets.
class ClientRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    sim::BusinessTable table;
    // The usual answer is a balance, but a request whose body is EUR&1 gets n/a, which gives the
    // tests a reply that is no number.
    table.insert(kBusiness + "CREDIT/BALANCE", {200, "310.4", {}, {{"EUR&1", "n/a"}}, {}});
    table.insert(kBusiness + "CREDIT/TRANSFER_DIRECT", {200, "1, sent", {}, {}, {}});
    table.insert(kBusiness + "TICKET/SETTLEMENT", {200, "1, Successful.", {}, {}, {}});
    listener = std::make_unique<sim::BusinessListener>(table, LogPath());
    // The listener has to run before its address is copied into the session below.
    ASSERT_TRUE(listener->Start());
    interp::TTerminalUserSession& s = f.service.session;
    s.ServerAdress = listener->HostPort();
    s.OwnerPwd = kPassword;
  }
  QString LogPath() const { return dir.filePath(QStringLiteral("sim.log")); }
  // Searches the result, the error text, the listener's log and the interpreter's own log. The
  // password is sought by its first three characters, so a part of it that ends at the separator
  // is found as well.
  void ExpectNoSecretIn(const TAllResultTypeExtended& r, const QString& code) {
    QFile file(LogPath());
    const QString log = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : "";
    for (const QString& text : {r.ResultString, r.Errors, log, f.run.layer.logs.join(u'\n')}) {
      EXPECT_FALSE(text.contains(QStringLiteral("pw&"))) << text.toStdString();
      EXPECT_FALSE(text.contains(code)) << text.toStdString();
    }
  }
  // With no request recorded this gives an empty record, so a comparison fails cleanly instead of
  // reading from an empty list.
  sim::BusinessRecord Last() const {
    const auto seen = listener->Requests();
    return seen.empty() ? sim::BusinessRecord{} : seen.back();
  }
  // Calls the settlement routine directly, not through a script function. The fixed 1 shows up as
  // the third field of the request body.
  TAllResultTypeExtended Settle(const QString& ticket, const QString& code, int percentage) {
    TAllResultTypeExtended r;
    Game_Settle_Ticket(*f.run.compiler, ticket, code, 1, percentage, r);
    return r;
  }

  // Members are destroyed in reverse order, so the listener is gone before the folder holding its
  // log is removed.
  QTemporaryDir dir;
  std::unique_ptr<sim::BusinessListener> listener;
  MoneyFixture f{&RegisterClientFamilies};
};

TEST_F(ClientRoadTest, ChargingAsksTheBalanceThenRefusesOutsideProduction) {
  TAllResultTypeExtended r = f.Call("CREDITCHARGEUSER", {I("250"), S("XAF"), I("1")});
  EXPECT_EQ(Last().target, kBusiness + "CREDIT/BALANCE?MyAccountID=9&Password=***&Password=77");
  // Only the currency and the credit type are sent; the amount is not part of a balance request.
  EXPECT_EQ(Last().body, "XAF&1");
  const QString alert =
      "Unexpected error in function CREDITCHARGEUSER. [Alerte : CreditChargeUser works only on "
      "production... Simulation can not charge any user credit due to lack of user "
      "authorization.]";
  // The result opens with the balance the listener gave, which shows that the refusal came after
  // the question and not instead of it.
  EXPECT_EQ(r.ResultString, "310.4. Error : " + alert);
  EXPECT_EQ(r.Errors, alert);

  r = f.Call("CREDITCHARGEUSER", {I("250"), S("EUR"), I("1")});
  // A reply that is no balance becomes the error text itself, and the production check is not
  // reached.
  EXPECT_EQ(r.Errors, "Unexpected error in function CREDITCHARGEUSER. [n/a]");
  // Two calls made one balance request each, so no charge was sent.
  EXPECT_EQ(listener->Requests().size(), 2u);
  EXPECT_TRUE(f.service.Calls().isEmpty());
}

TEST_F(ClientRoadTest, SponsoringIsTheServersAndWritesNoRow) {
  QSqlQuery q(f.names);
  // The activity is looked up in the local names database, so number 40 must exist there before
  // the call.
  ASSERT_TRUE(q.exec("CREATE TABLE ZRActivities (NEng TEXT)"));
  ASSERT_TRUE(q.exec("INSERT INTO ZRActivities (NEng) VALUES ('40')"));
  f.service.session.OwnerAccountID = 41;
  const TAllResultTypeExtended r = f.CallTexts(
      "CREDIT_TRANSFER_SPONSOR", {"314", "2468", "500", "1", "XAF", "40", "Bravo", "1", ""});
  EXPECT_EQ(r.ResultString, "1, sent");
  // The owner's account 41 comes first, and the code is recorded as stars. The activity's number
  // and name are not sent; fixed texts stand in their fields.
  EXPECT_EQ(Last().body,
            "41&314&***&500&1&Sponsor Activity&XAF&Sponsor Activity&0&0&Sponsor "
            "Activity&Sponsor Activity&0&0&-1&&");
  // The server does the booking, so the client must not write a row of its own.
  EXPECT_TRUE(f.service.rows.isEmpty());
  ExpectNoSecretIn(r, "2468");
}

TEST_F(ClientRoadTest, TicketSettlementIsOneRequestUnlessRefusedFirst) {
  TAllResultTypeExtended r = Settle("T9", "1111", 25);
  EXPECT_EQ(r.ResultString, "1, Successful.");
  EXPECT_EQ(Last().target, kBusiness + "TICKET/SETTLEMENT?MyAccountID=9&Password=***&UserID=5");
  // Ticket, masked code, the fixed 1 and the percentage, joined with the same sign that is
  // forbidden inside a value below.
  EXPECT_EQ(Last().body, "T9&***&1&25");
  ExpectNoSecretIn(r, "1111");

  // 101 is the first whole number above the range.
  r = Settle("T9", "1111", 101);
  EXPECT_EQ(r.ResultString, "0, Ticket settle percentage MUST be between 0 and 100.");
  // An ampersand inside the code would split it into two fields and shift the ones after it. The
  // percentage of 0 is within the range, so the refusal comes from the code alone.
  r = Settle("T9", "11&11", 0);
  EXPECT_TRUE(r.ResultString.startsWith("0,")) << r.ResultString.toStdString();
  EXPECT_EQ(r.Errors, "TicketID and FinancialCode may not hold \"&\" on this road");
  // Still only the first settlement: both refused calls stopped before sending.
  EXPECT_EQ(listener->Requests().size(), 1u);
}

}  // namespace
}  // namespace zr::builtins::test

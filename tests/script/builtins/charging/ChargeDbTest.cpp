// CREDITCHARGEUSER in production on the test database with the real ledger: the PIN decides,
// the access point gets its billing row, and a short balance shows the recharge screen.
#include <gtest/gtest.h>

#include "tests/support/script/MoneyScriptDb.h"
#include "tests/support/script/SocialTablesLock.h"

namespace zr::builtins::test {
namespace {

// The amount is filled in by each test; the currency and credit type 1 are fixed and match the
// balance set in SetUp.
const QString kCharge = QStringLiteral("VAR S : STRING;\nS := CREDITCHARGEUSER(%1, 'XAF', 1);\n");

// Adds a known starting balance and a reader for billing rows to the shared script database.
class ChargeDb : public MoneyScriptDb {
 protected:
  void SetUp() override {
    MoneyScriptDb::SetUp();
    // A skip or a fatal failure in the base only returns from the base's SetUp. Without this check
    // the lines below would go on with a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // Social and messaging tests empty these tables; take turns with them.
    ASSERT_TRUE(LockSocialTables(db));
    SetBalance(alice, "1000", 1);
  }
  // Returns the newest billing row of the charged account as one string. CONCAT_WS leaves out NULL
  // values, so a missing value shortens the string and fails the comparison.
  QString Billing(const QString& columns) {
    return One(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM zrussdaccesspointsbillingsdetails "
                              "WHERE AccountID=%2 ORDER BY NEng DESC LIMIT 1")
                   .arg(columns)
                   .arg(alice));
  }
};

TEST_F(ChargeDb, ThePinDecidesAndAnAccessPointGetsOneBillingRow) {
  // The rows build on each other, because the account is not reset between them: 1000 stays after
  // the wrong PIN, then 250 goes twice, giving 750 and 500. Only the paid run with an access point
  // adds a billing row.
  const struct {
    QString pin;
    qint64 accessPoint;
    QString answer, balance, billingRows;
  } cases[] = {
      {"13579", 33, "0, Charge Unsuccessfull. Invalid PIN", "1000", "0"},
      {"1234", 0, "1", "750", "0"},
      {"1234", 33, "1", "500", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.toStdString() + " " + std::to_string(c.accessPoint));
    // Copied into a local so that the lambda holds the value itself and does not depend on the
    // loop's row.
    const qint64 accessPoint = c.accessPoint;
    adjust = [accessPoint](interp::TTerminalUserSession& s) { s.APNEng = accessPoint; };
    const QHash<QString, QString> v = RunScript(kCharge.arg(250), bern, {c.pin});
    EXPECT_EQ(v.value("S"), c.answer) << errors.toStdString();
    EXPECT_EQ(BalanceOf(alice, 1), c.balance);
    EXPECT_EQ(Count("zrussdaccesspointsbillingsdetails", "AccountID"), c.billingRows);
  }
  // Three runs have been made but one screen is listed, so the list holds the last run's screens
  // only.
  ASSERT_EQ(screens.size(), 1);
  EXPECT_TRUE(screens[0].contains("Bernadette Mbarga-Owona wants to access your credit (250 XAF)"))
      << screens[0].toStdString();
  // The dates are compared inside the query and come back as 1, so the expected text does not
  // depend on the clock. The row is stored under the charged account and names the receiver as its
  // service account.
  EXPECT_EQ(
      Billing("UserID, AccessPointNEng, AppID, CRMLineAccessCode, Amount, CreditType, "
              "Currency, OperatorName, OperatorIdentifier, ServiceName, ServiceAccountID, "
              "DateTime=DateTimeExpiry AND DateTime=LastUpdateDateTime, IDDate > 0"),
      QStringLiteral("%1|33|0|Compiler|250|1|XAF|ZR|ZR|Compiler|%2|1|1").arg(aliceUser).arg(bern));
  // The notification is looked up under the receiver's account, not the charged one.
  EXPECT_EQ(One(QStringLiteral("SELECT NotificationBody FROM zrussdaccesspointsappsnotifications "
                               "WHERE AccountID=%1 ORDER BY NEng DESC LIMIT 1")
                    .arg(bern)),
            "You were successfully charged 250 XAF by Bernadette Mbarga-Owona");
}

TEST_F(ChargeDb, AShortBalanceOffersARechargeAndMovesNothing) {
  language = QStringLiteral("FR");
  // 1001 is one more than the balance of 1000. The first answer is the PIN and the second picks
  // the recharge entry.
  QHash<QString, QString> v = RunScript(kCharge.arg(1001), bern, {"1234", "1"});
  // The language changes the screen only; the text returned to the script stays English.
  EXPECT_EQ(v.value("S"), "0, Charge Unsuccessfull.") << errors.toStdString();
  ASSERT_EQ(screens.size(), 2);
  EXPECT_EQ(screens[1],
            "Bernadette Mbarga-Owona veut acceder a votre credit (1001 XAF)\r\n\r\nSolde "
            "Insuffisant\r\n\r\n1. Recharger\r\n\r\n00) Retour");
  EXPECT_EQ(BalanceOf(alice, 1), "1000");

  // The same run in the graphical form. Its screen carries more markup, so only the parts that
  // matter are looked for.
  guiType = 1;
  v = RunScript(kCharge.arg(1001), bern, {"1234", "1"});
  EXPECT_EQ(v.value("S"), "0, Charge Unsuccessfull.") << errors.toStdString();
  ASSERT_EQ(screens.size(), 2);
  for (const char* part : {"1. Recharger", "`Recharger`", "1:1:0:0:*141*21#", "00) Retour"})
    EXPECT_TRUE(screens[1].contains(QString::fromLatin1(part))) << part;
  EXPECT_EQ(BalanceOf(alice, 1), "1000");
  // Neither of the two runs may leave a billing row, since no money moved.
  EXPECT_EQ(Count("zrussdaccesspointsbillingsdetails", "AccountID"), "0");
}

}  // namespace
}  // namespace zr::builtins::test

// Credit collection on the test database: the fall-backs, another currency, the platform's share,
// the card with its payment request and notices, and collections at the same time.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "script/payments/CreditCollection.h"
#include "tests/script/payments/TransferDbFixture.h"

namespace zr::payments::test {
namespace {

// Reuses the accounts, balances and hook helpers of the transfer fixture, but drives
// TCreditCollection on the fixture's object. Hook runs go to the same list, so the checks read
// alike for both.
class CollectionDb : public TransferDb {
 protected:
  // Alice pays and the receiver's account collects, in XAF. The type selects which of the payer's
  // balances is charged; 0 is the principal.
  TCollection Charge(double amount, int type = 0) {
    TCollection c;
    c.FromAccountID = alice;
    c.FromUserID = aliceUser;
    c.ToAccountID = bern;
    c.ToAmount = amount;
    c.ToCurrency = QStringLiteral("XAF");
    c.TransactionType = type;
    return c;
  }
  TAllResultTypeExtended Collect(const TCollection& c) {
    TCreditCollection collection(*object);
    // HookRan is set before Run, or the hooks would go unrecorded. A new collection for each call
    // keeps one charge from seeing the state of another.
    collection.HookRan = [this](const THookPoint& point,
                                const std::vector<interp::TiVariableRecord>& variables,
                                const QString& answer) {
      HookRun run{QString::fromLatin1(point.FlagColumn), {}, int(variables.size()), answer};
      // Unnamed variables are left out of the map but still counted in the run's Count, which is
      // taken from the whole vector.
      for (const interp::TiVariableRecord& v : variables)
        if (!v.Nom.isEmpty()) run.Variables.insert(v.Nom, v.Valeur);
      hooks.append(run);
    };
    TAllResultTypeExtended result;
    collection.Run(c, result);
    return result;
  }
  QString Rows(const QString& where) {
    return One("SELECT COUNT(*) FROM zraccounttransactions WHERE " + where);
  }
};

// Type 1 holds 100, too little for 150, so the principal's 500 pays and ends at 350 while the 100
// stays whole. The collection starts over for type 0, which is why the receiver's before hook runs
// twice, first with type 1 and then with type 0.
TEST_F(CollectionDb, AShortCreditTypeFallsBackToThePrincipal) {
  SetBalance(alice, "100", 1);
  SetBalance(alice, "500", 0);
  Hook(bern, "OnBeforeCreditInOut", Answering("''"));
  TCollection c = Charge(150, 1);
  c.TransactionReference = QStringLiteral("ref");
  c.ItemDesignation = QStringLiteral("item");
  c.ItemDescription = QStringLiteral("what");
  c.CanCollectFromPrincipal = true;
  const TAllResultTypeExtended r = Collect(c);
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "XAF");
  EXPECT_EQ(r.ResultInteger, 0);
  // The payer's balance after the charge, 500 - 150 = 350; ResultString carries its currency.
  EXPECT_DOUBLE_EQ(r.ResultDouble, 350);
  EXPECT_EQ(Column(alice, "TransactionType"), "0");
  EXPECT_EQ(Column(bern, "TransactionType"), "0");
  // The principal's collection is a fresh one: its own reference default and no item.
  EXPECT_EQ(Column(alice, "Informations"), "Credit Collect");
  // The charge did carry an item and the reference "ref"; neither is handed on to the second
  // attempt.
  EXPECT_EQ(Column(alice, "ItemDesignation"), "");
  EXPECT_EQ(BalanceOf(alice, 1), "100");
  EXPECT_EQ(BalanceOf(alice, 0), "350");
  ASSERT_EQ(hooks.size(), 2);
  EXPECT_EQ(hooks.at(0).Variables.value("Credit_Type"), "1");
  EXPECT_EQ(hooks.at(1).Variables.value("Credit_Type"), "0");
  EXPECT_EQ(hooks.at(1).Variables.value("ExternalFunctionParameters"), "");
  EXPECT_EQ(hooks.at(1).Variables.value("Credit_System"), "0");

  // The same charge without leave to fall back: the principal still holds 350, enough for 150, but
  // must not be touched.
  c.CanCollectFromPrincipal = false;
  const TAllResultTypeExtended refused = Collect(c);
  EXPECT_FALSE(refused.ResultBoolean);
  // ResultBoolean1 is true even on this refusal, so whether money moved can be told from
  // ResultBoolean alone.
  EXPECT_TRUE(refused.ResultBoolean1);
  EXPECT_EQ(refused.ResultString, "Insufficient Balance.");
  EXPECT_EQ(refused.ResultStringShort, "Insufficient Balance.");
  // The one row is from the collection that succeeded above.
  EXPECT_EQ(LedgerRows(alice), "1");
}

// The rate is XAF for one EUR, so 655 / 655.957 = 0.998541062905038 EUR is taken and 10 less that
// leaves 9.00145893709496. The receiver is still credited with the full 655 XAF; each row keeps
// its own currency.
TEST_F(CollectionDb, APayerInAnotherCurrencyPaysTheConvertedAmount) {
  // Other rates in the table could be picked in place of these; the USD row is there as one that
  // must not be.
  Run("DELETE FROM ZRCurrenciesRates");
  Run("INSERT INTO ZRCurrenciesRates (BaseCurrencyCode, EquivCurrencyCode, Rate) VALUES "
      "('EUR', 'XAF', 655.957), ('EUR', 'USD', 1.1)");
  // Without the XAF row the EUR balance is the one left to pay from.
  Run(QStringLiteral("DELETE FROM zraccountbalances WHERE AccountID=%1").arg(alice));
  SetBalance(alice, "10", 0, QStringLiteral("EUR"));
  const TAllResultTypeExtended r = Collect(Charge(655));
  EXPECT_TRUE(r.ResultBoolean) << r.ResultString.toStdString();
  EXPECT_EQ(r.ResultString, "EUR");
  EXPECT_DOUBLE_EQ(r.ResultDouble1, 655.957);
  EXPECT_NEAR(r.ResultDouble, 9.00145893709496, 1e-12);
  EXPECT_EQ(Column(alice, "Currency"), "EUR");
  EXPECT_EQ(Column(alice, "ExitAmount"), "0.998541062905038");
  EXPECT_EQ(Column(bern, "Currency"), "XAF");
  EXPECT_EQ(Column(bern, "EntryAmount"), "655");
}

// The share is a percentage of the 200 collected. With no row it is 30 %, which gives 60. Rows of
// type 0 and -1 both match a charge of type 0 and the higher rate wins: 15 % gives 30, not the 20
// of the 10 % row. A rate of 0 posts no share at all, not a row of 0.
TEST_F(CollectionDb, ThePlatformsShareIsTakenFromTheReceiver) {
  struct Case {
    const char* Name;
    std::vector<std::pair<int, int>> ShareRows;  // the receiver's (CreditType, ZRShare)
    const char* Share;                           // expected share amount, "" for none
  };
  const Case cases[] = {
      {"no share row", {}, "60"},
      {"the highest matching rate", {{0, 10}, {-1, 15}}, "30"},
      {"a rate of 0", {{0, 0}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Run(QStringLiteral("DELETE FROM zrussdaccesspointsfoldersrevenushare WHERE AccountID=%1")
            .arg(bern));
    for (const auto& [type, share] : c.ShareRows)
      Run(QStringLiteral("INSERT INTO zrussdaccesspointsfoldersrevenushare (AccountID, CreditType, "
                         "ZRShare) VALUES (%1, %2, %3)")
              .arg(bern)
              .arg(type)
              .arg(share));
    TCollection charge = Charge(200);
    charge.TakeZRRevenueShare = true;
    const TAllResultTypeExtended r = Collect(charge);
    EXPECT_TRUE(r.ResultBoolean) << r.ResultString.toStdString();
    // The share leaves the receiver as a payment of its own to the head account, so it is found by
    // its target and not confused with the row of the collection.
    const QString exit = One(QStringLiteral("SELECT ExitAmount FROM zraccounttransactions WHERE "
                                            "AccountID=%1 AND TransferAccountIDTo=%2")
                                 .arg(bern)
                                 .arg(head));
    EXPECT_EQ(exit, *c.Share ? c.Share : "<none>");
    if (!*c.Share) continue;
    // The newest row of the head account is the counterpart of that payment, and ResultReverseID4
    // must name it.
    const QString entry =
        QStringLiteral("FROM zraccounttransactions WHERE AccountID=%1 ORDER BY NEng DESC LIMIT 1")
            .arg(head);
    EXPECT_EQ(One("SELECT EntryAmount " + entry), c.Share);
    EXPECT_EQ(One("SELECT SettledAmount " + entry), c.Share);
    EXPECT_EQ(One("SELECT AccountName " + entry), "ZRHO");
    EXPECT_EQ(One("SELECT UserLogin " + entry), "Root");
    EXPECT_EQ(QString::number(r.ResultReverseID4), One("SELECT NEng " + entry));
    const QString record =
        QStringLiteral(
            "FROM zrcreditrevenushare WHERE PartnerSahreAccountID=%1 ORDER BY NEng "
            "DESC LIMIT 1")
            .arg(bern);
    // In this table ZRShare holds the amount taken, 60 or 30, while in the settings table above
    // the same name holds the rate. TotalCollected is the sum before the share.
    EXPECT_EQ(One("SELECT ZRShare " + record), c.Share);
    EXPECT_EQ(One("SELECT TotalCollected " + record), "200");
    // Removes this case's rows, or the query for the exit amount would find the old share first in
    // the next round.
    Run(QStringLiteral("DELETE FROM zraccounttransactions WHERE AccountID IN (%1,%2)")
            .arg(bern)
            .arg(head));
  }
}

// A charge of type 5 also writes a payment request, already settled, and both ledger rows carry
// its number. With a message set, the payer gets an SMS and a messenger text and the receiver an
// application notice.
TEST_F(CollectionDb, ACardCollectionWritesItsPaymentRequestAndNotices) {
  SetBalance(alice, "500", 5);
  Run(QStringLiteral("UPDATE zraccountsusers SET SMSAlertNumber='237699%1' WHERE NEng=%2")
          .arg(alice)
          .arg(aliceUser));
  TCollection c = Charge(200, 5);
  c.NotificationMessage = QStringLiteral("Paid 200");
  const TAllResultTypeExtended r = Collect(c);
  ASSERT_TRUE(r.ResultBoolean) << r.ResultString.toStdString();
  const QString request =
      QStringLiteral("FROM zrpaymentsrequests WHERE PayerAccountID=%1 AND RequestType=7")
          .arg(alice);
  EXPECT_EQ(One("SELECT COUNT(*) " + request), "1");
  EXPECT_EQ(One("SELECT Status " + request), "1");
  EXPECT_EQ(One("SELECT OperatorName " + request), "ZRHO");
  EXPECT_EQ(One("SELECT OperatorID " + request), QString::number(head));
  EXPECT_EQ(One("SELECT ResultMessage " + request), "Collected...");
  EXPECT_EQ(One("SELECT ItemDesignation " + request), "Card Payment");
  // The number ties the three together: the count of 2 holds only if the payer's and the
  // receiver's row both point to this request.
  const QString id = One("SELECT NEng " + request);
  EXPECT_EQ(Rows(QStringLiteral("AccountID IN (%1,%2) AND PaymentRequestID=%3")
                     .arg(alice)
                     .arg(bern)
                     .arg(id)),
            "2");
  EXPECT_EQ(Column(alice, "ItemDesignation"), "Card Payment");
  EXPECT_EQ(BalanceOf(alice, 5), "300");
  // The payer's account number is part of the recipient, so the query finds this test's SMS and
  // not one left by another account.
  const QString sms = QStringLiteral("FROM ZRSMS WHERE Recipient='237699%1'").arg(alice);
  EXPECT_EQ(One("SELECT AccountID " + sms), QString::number(head));
  EXPECT_EQ(One("SELECT MsgType " + sms), "4");
  EXPECT_EQ(One("SELECT SkeepBilling " + sms), "1");
  EXPECT_EQ(One("SELECT GateWay " + sms), "1");
  EXPECT_EQ(One(QStringLiteral("SELECT MsgText FROM zrmessenger WHERE UserIDReceiver=%1 AND "
                               "UserIDSender=%2")
                    .arg(aliceUser)
                    .arg(bernUser)),
            "Paid 200");
  // No full stop here, unlike the "Credit In." of a transfer's notice.
  EXPECT_EQ(One(QStringLiteral("SELECT NotificationHeader FROM zrussdaccesspointsappsnotifications "
                               "WHERE AccountID=%1")
                    .arg(bern)),
            "Credit In");
  // Without a message: no notices at all.
  c.NotificationMessage.clear();
  // 300 is left after the first charge, so this one is paid too. The counts of 1 below are the
  // notices of the first collection.
  EXPECT_TRUE(Collect(c).ResultBoolean);
  EXPECT_EQ(One("SELECT COUNT(*) " + sms), "1");
  EXPECT_EQ(Notices(bern), "1");
}

TEST_F(CollectionDb, RefusalsWriteNothing) {
  TCollection unknown = Charge(10);
  unknown.FromAccountID = account + 9;
  // Set before the unknown payer is tried: the empty hook list then proves that the accounts are
  // checked first, since this hook would otherwise have run.
  Hook(bern, "OnBeforeCreditInOut", Answering("'ok'"));
  EXPECT_EQ(Collect(unknown).ResultString,
            QStringLiteral("Invalid Account: (Sender) does not exist. %1").arg(account + 9));
  EXPECT_TRUE(hooks.isEmpty());
  // As with transfers, "ok" in small letters is a veto and becomes the result text.
  EXPECT_EQ(Collect(Charge(10)).ResultString, "ok");
  TAllResultTypeExtended untouched;
  untouched.ResultString = QStringLiteral("as passed");
  // Run is called directly because Collect would pass a fresh result. For an amount of 0 it
  // returns without writing to the caller's result, so old contents survive and must not be taken
  // for an answer.
  TCreditCollection(*object).Run(Charge(0), untouched);
  EXPECT_EQ(untouched.ResultString, "as passed");
  EXPECT_EQ(LedgerRows(alice), "0");
}

// Eight threads ask 20 times for 10 each, 1600 in all, from a balance of 1000. Exactly 100 may
// succeed and 60 must be refused. More would mean the same money was spent twice; fewer, that a
// charge was turned away while there was still enough.
TEST_F(CollectionDb, OneBalanceIsNeverCollectedTwice) {
  SetBalance(alice, "1000");
  SetBalance(bern, "0");
  // Raised by all threads at once, so a plain int could lose counts.
  std::atomic<int> done{0};
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 8; ++thread)
    threads.emplace_back([&] {
      // Each thread opens its own server object and with it its own connection, so the collections
      // meet in the database and not in a shared object. The host is shared by them all.
      runtime::TServerObjectLight own(zr::test::TestConnectionText(), nullptr, QString(), &host);
      own.ProtocolObject.Formats = [] { return settings::FormatSettings::Invariant(); };
      for (int i = 0; i < 20; ++i) {
        TAllResultTypeExtended r;
        TCreditCollection(own).Run(Charge(10), r);
        if (r.ResultBoolean) ++done;
      }
    });
  // The threads use locals of this test by reference, so they must end before the totals are read
  // and before the test returns.
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(done, 100);
  // The two balances must still add up to the 1000 put in.
  EXPECT_EQ(BalanceOf(alice), "0");
  EXPECT_EQ(BalanceOf(bern), "1000");
}

}  // namespace
}  // namespace zr::payments::test

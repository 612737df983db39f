// Registration from a data array on the test database: the refusals in their order, a person and
// business pages as stored, and a failure between the account and its user.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "script/payments/AccountRegistration.h"
#include "tests/script/payments/PaymentsDbFixture.h"
#include "tests/support/script/SocialTablesLock.h"

namespace zr::payments::test {
namespace {

// Prepares what a registration looks up: a country with one city, an owner account and the two
// page accounts 4001 and 4002. Names, logins and phones are built from Acc() and a suffix, which
// lets the tests find their rows by holder name.
class AccountRegistrationDb : public PaymentsDb {
 protected:
  void SetUp() override {
    PaymentsDb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(builtins::test::LockSocialTables(db));
    // The fixed day makes ages and expiry dates exact. Against 15 June 2026, birth date 31/12/2014
    // passes and 01/01/2015 does not: the difference in years is 12 for the first and 11 for the
    // second.
    object->ProtocolObject.Clock = [] { return QDateTime(QDate(2026, 6, 15), QTime(10, 30)); };
    // A country of this test alone, its city, its page account and the platform's page.
    code = QString::number(account % 1000000 + 7000000);
    // The code lies between 7000000 and 7999999, for example 7234567 for account 1234567. It keeps
    // this row apart from other countries named Cameroon. The last value, 4001, is the page a new
    // user becomes a fan of.
    Run(QStringLiteral("INSERT INTO zrcountries (CountryName, CountryCode, TelephoneCode, ZRID) "
                       "VALUES ('Cameroon', '%1', '%1', 4001)")
            .arg(code));
    // Douala is the only city under this code, so any other name, such as Kribi, is refused.
    Run(QStringLiteral("INSERT INTO zrcities (NEng, CityName, CountryCode) VALUES (1, 'Douala', "
                       "'%1')")
            .arg(code));
    // The owner of business pages; its high number keeps new accounts off the low numbers
    // other tests expect to be free.
    Run("INSERT INTO zraccounts (NEng, HolderName, AccountType) VALUES (" + Acc() + ", 'Owner " +
        Acc() + "', '0')");
    // Removed first, so that exactly one value, 4002, is there to be read.
    Run("DELETE FROM zrparameters WHERE ParamName='ZRPageAccountID'");
    Run("INSERT INTO zrparameters (ParamName, ValueInteger) VALUES ('ZRPageAccountID', 4002)");
  }
  void TearDown() override {
    // TearDown also runs after a SetUp that was skipped or failed, when there may be no object.
    // The parameter is not tied to this test's account, so it is removed here, while the
    // connection is still in use.
    if (object) Run("DELETE FROM zrparameters WHERE ParamName='ZRPageAccountID'");
    PaymentsDb::TearDown();
  }
  // A person's data array; names, login and phone are this test's own.
  QStringList Data(const QString& suffix = QString()) {
    // Entries are known by position alone: 2 is the country code, 4 the city, 6 the birth date, 10
    // the account type, 13 the login, 14 the password, 15 the phone and 16 the time zone. Those
    // not set here stay empty.
    QStringList d(19);
    d[0] = "Holder " + Acc() + suffix;
    d[1] = "Cameroon";
    d[2] = code;
    d[4] = "Douala";
    d[5] = "XAF";
    d[6] = "31/12/2014";
    d[8] = "holder@example.com";
    d[10] = "0";
    d[13] = "login" + Acc() + suffix;
    d[14] = "s3cret";
    d[15] = "+237 6" + Acc() + suffix;
    d[17] = "1";
    d[18] = "237";
    return d;
  }
  // The array is passed by reference because Run writes the cleaned phone number back into it.
  TAllResultTypeExtended Register(QStringList& d, int type = 0, qint64 owner = 0) {
    return TAccountRegistration(*object).Run(d, owner, type);
  }
  QString Accounts(const QString& holder) {
    return One("SELECT COUNT(*) FROM zraccounts WHERE HolderName='" + holder + "'");
  }
  QString Users(const QString& holder) {
    return One("SELECT COUNT(*) FROM zraccountsusers WHERE AccountHolderName='" + holder + "'");
  }
  QString NewAccount(const QString& holder) {
    return One("SELECT NEng FROM zraccounts WHERE HolderName='" + holder + "'");
  }
  // A root user already holding a login and a phone number.
  void Taken(const QString& login, const QString& phone) {
    // The user is put on the fixture's own account. The phone must be given in its cleaned form,
    // since that is what a registration compares with.
    Run(QStringLiteral("INSERT INTO zraccountsusers (AccessAccountID, RootUser, UserLogin, "
                       "SMSAlertNumber) VALUES (%1, '1', '%2', '%3')")
            .arg(Acc(), login, phone));
  }

  QString code;
};

// The first four cases break two rules at once, so the answer shows which is checked first: age,
// then city, then name, then phone, then login.
TEST_F(AccountRegistrationDb, RefusalsComeInOrderAndWriteNothing) {
  const QStringList existing = Data("e");
  Run("INSERT INTO zraccounts (HolderName, AccountType) VALUES ('" + existing[0] + "', '0')");
  // Both spellings used below, "+237 69" and "237-69", clean to 23769. The trailing letter t is
  // kept, so it has to be part of the stored number too.
  Taken(Data("t")[13], "23769" + Acc() + "t");  // login and cleaned phone of the "t" arrays
  struct Case {
    const char* Name;
    std::function<void(QStringList&)> Change;
    QString Refusal;
  };
  const QString city = "City [Kribi] do not belongs to country [Cameroon]...";
  const Case cases[] = {
      {"eleven years old, unknown city",
       [](QStringList& d) {
         d[6] = "01/01/2015";
         d[4] = "Kribi";
       },
       "User must be aged at least 12 years."},
      {"unknown city, name taken",
       [&](QStringList& d) {
         d[4] = "Kribi";
         d[0] = existing[0];
       },
       city},
      {"name taken, phone taken",
       [&](QStringList& d) {
         d[0] = existing[0];
         d[15] = "+237 69" + Acc() + "t";
       },
       "Account already exist..."},
      {"phone taken, login taken",
       [&](QStringList& d) {
         d[15] = "237-69" + Acc() + "t";
         d[13] = Data("t")[13];
       },
       "User Phone Number already taken..."},
      {"login taken", [&](QStringList& d) { d[13] = Data("t")[13]; },
       "User login already taken..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Suffix "r" gives data that would register as it stands, so a refusal can come only from the
    // change made by the case.
    QStringList d = Data("r");
    c.Change(d);
    const TAllResultTypeExtended r = Register(d);
    EXPECT_FALSE(r.ResultBoolean);
    // A refusal is told apart from an internal failure by this text: "NO" with a reason in
    // ResultString1, where a failure leaves it empty.
    EXPECT_EQ(r.ResultString, "NO");
    EXPECT_EQ(r.ResultString1, c.Refusal);
    EXPECT_EQ(Users(d[0]), "0");
  }
  EXPECT_EQ(Accounts(Data("r")[0]), "0");
  // Still one: the name that was already taken did not get a second account.
  EXPECT_EQ(Accounts(existing[0]), "1");
}

TEST_F(AccountRegistrationDb, APersonIsStoredWithItsCleanedPhoneAndPages) {
  QStringList d = Data();
  // Plus sign, spaces, brackets, dash and dot all go, which leaves 2376990011 followed by the
  // test's own digits. The array itself must hold the cleaned number afterwards.
  d[15] = "+237 (6) 99-00.11" + Acc();
  // Through the services' interface, as the built-ins reach it.
  const TAllResultTypeExtended r = Services().ACCOUNT_REGISTRATION(d, 0, 0);
  ASSERT_TRUE(r.ResultBoolean) << r.ResultString1.toStdString();
  EXPECT_EQ(r.ResultString, "OK");
  EXPECT_EQ(r.ResultString1, d[0] + ", You are welcome to the zandorel...");
  const QString phone = "2376990011" + Acc();
  EXPECT_EQ(d[15], phone);
  // From here on `account` is the new account's id and hides the fixture's number of the same
  // name.
  const QString account = NewAccount(d[0]);
  const QString accountRow = " FROM zraccounts WHERE NEng=" + account;
  EXPECT_EQ(One("SELECT Telephone1" + accountRow), phone);
  EXPECT_EQ(One("SELECT AccountType" + accountRow), "0");
  EXPECT_EQ(One("SELECT SkipBiometricAccessControl" + accountRow), "1");
  EXPECT_EQ(One("SELECT TimeZoneID" + accountRow), "<null>");  // a person has no time zone
  const QString userRow = " FROM zraccountsusers WHERE RootUser='1' AND AccessAccountID=" + account;
  const QString user = One("SELECT NEng" + userRow);
  EXPECT_EQ(One("SELECT SMSAlertNumber" + userRow), phone);
  // The server does the comparison, since the stored value is PASSWORD over OLD_PASSWORD of the
  // plain text. The query gives 1 when they match.
  EXPECT_EQ(One("SELECT UserPassWord=PASSWORD(OLD_PASSWORD('s3cret'))" + userRow), "1");
  // From 15 June 2026, 730 days would reach 15 June 2028 but for 29 February 2028, so the date
  // falls one day earlier.
  EXPECT_EQ(One("SELECT AccessExpiration" + userRow),
            "14/06/2028");  // 730 days across a 29 February
  EXPECT_EQ(One("SELECT SotfMediaName" + userRow), "Terminal");
  // The fan row ties the new root user to page 4001 of the country, and the subscription after it
  // to page 4002 from the parameter.
  const QString fan = " FROM zrfans WHERE UserAccountID=" + account;
  EXPECT_EQ(One("SELECT CONCAT_WS('/', UserID, ItemAccountID, ImageType, UserLogin)" + fan),
            user + "/4001/5/" + d[13]);
  EXPECT_EQ(One("SELECT CONCAT_WS('/', UserID, BusinessAccountID) FROM zrbusiness_subscriptions "
                "WHERE AccountID=" +
                account),
            user + "/4002");
  // Link rows join a page to its owner. A person registered with owner 0 gets none.
  EXPECT_EQ(One("SELECT COUNT(*) FROM zraccountslinks WHERE SubAccountID=" + account), "0");
}

TEST_F(AccountRegistrationDb, BusinessPagesKeepTheirTimeZoneAndTheirOwner) {
  // The owner's root user; its phone is the page's too, which a page may share.
  Run("INSERT INTO zraccountsusers (AccessAccountID, RootUser, UserLogin, SMSAlertNumber, "
      "UserPassWord) VALUES (" +
      Acc() + ", '1', 'owner" + Acc() + "', '2376" + Acc() + "a', 'ownerhash')");
  const QString owner =
      One("SELECT NEng FROM zraccountsusers WHERE UserLogin='owner" + Acc() + "'");
  // The offset is also stored in minutes with its sign: +01:00 is +60, and -05:30 is -(5 * 60 +
  // 30) = -330. An empty or unreadable zone is stored as 00:00 and 0 and does not stop the
  // registration.
  const struct {
    const char* Suffix;
    const char* Zone;
    const char* Stored;
    const char* ID;
  } cases[] = {{"a", "+01:00", "+01:00", "+60"},
               {"b", "-05:30", "-05:30", "-330"},
               {"c", "", "00:00", "0"},
               {"d", "+1h", "00:00", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Zone);
    QStringList d = Data(c.Suffix);
    // For a person this date would be refused, as 2026 - 2025 gives 1 year.
    d[6] = "01/01/2025";  // a business has no age
    d[10] = "1";
    d[16] = c.Zone;
    // Case "a" cleans to the very phone number the owner's root user holds, so its success shows
    // that the check for taken numbers does not apply to pages.
    const TAllResultTypeExtended r = Register(d, 1, account);
    ASSERT_TRUE(r.ResultBoolean) << r.ResultString1.toStdString();
    const QString created = NewAccount(d[0]);
    const QString row = " FROM zraccounts WHERE NEng=" + created;
    EXPECT_EQ(One("SELECT TimeZone" + row), c.Stored);
    EXPECT_EQ(One("SELECT TimeZoneID" + row), c.ID);
    const QString user = One("SELECT NEng FROM zraccountsusers WHERE AccessAccountID=" + created);
    // The link holds the owner's account, root user and stored hash, copied as it is, followed by
    // the page's user and the hash of its password.
    EXPECT_EQ(One("SELECT CONCAT_WS('/', AccountID, UserID, UserPassword, SubUserID, "
                  "SubPassword=PASSWORD(OLD_PASSWORD('s3cret'))) FROM zraccountslinks WHERE "
                  "SubAccountID=" +
                  created),
              Acc() + "/" + owner + "/ownerhash/" + user + "/1");
  }
}

// The failure is raised when the account row exists but its user does not. Run must catch it, undo
// the account and answer false with an empty text, whether or not a transaction was already open.
TEST_F(AccountRegistrationDb, AFailureBetweenAccountAndUserLeavesNeither) {
  for (const bool callerTransaction : {false, true}) {
    SCOPED_TRACE(callerTransaction ? "in the caller's transaction" : "in its own transaction");
    QStringList d = Data(callerTransaction ? "c" : "o");
    const int caller = callerTransaction ? object->DataBaseBeginTransZR() : -1;
    TAccountRegistration registration(*object);
    // The hook is called between the two inserts, which makes it possible to fail at exactly that
    // point.
    registration.AfterAccount = [] { throw std::runtime_error("connection lost"); };
    const TAllResultTypeExtended r = registration.Run(d, 0, 0);
    EXPECT_FALSE(r.ResultBoolean);
    EXPECT_EQ(r.ResultString, "");
    // A transaction opened by the caller must stay open and usable. Committing it before the
    // counts shows that the account was undone inside it, not merely left uncommitted.
    if (callerTransaction) {
      EXPECT_TRUE(object->InTransaction());
      EXPECT_NE(object->DataBaseCommitTranZR(caller), -1);
    }
    EXPECT_FALSE(object->InTransaction());
    EXPECT_EQ(Accounts(d[0]), "0");
    EXPECT_EQ(Users(d[0]), "0");
    // Without the fault the same data registers: the lock and the names were let go.
    EXPECT_TRUE(Register(d).ResultBoolean);
  }
}

TEST_F(AccountRegistrationDb, FailuresAreLoggedAndKeepWhatWasAnswered) {
  // The pattern may contain LIKE wildcards and is matched after the service's prefix. The count
  // comes back as text, so "0" means nothing was logged.
  const auto logged = [this](const QString& pattern) {
    return One(
        "SELECT COUNT(*) FROM ServerDetailMessages WHERE TypeMessage='Server ipw' AND "
        "StationMessage LIKE 'ACCOUNT_REGISTRATION: " +
        pattern + "'");
  };
  // Before the account: nothing answered, nothing written.
  QStringList unreadable = Data("u");
  // There is no month 31, so reading the date fails. That is an error and not a refusal: the
  // answer stays empty and the cause goes to the log.
  unreadable[6] = "31/31/2014";
  const TAllResultTypeExtended refused = Register(unreadable);
  EXPECT_FALSE(refused.ResultBoolean);
  EXPECT_EQ(refused.ResultString, "");
  EXPECT_EQ(Accounts(unreadable[0]), "0");
  EXPECT_NE(logged("%31/31/2014%not a valid date"), "0");
  // After the user: the success stays and the pages before the failure are written.
  Run("DELETE FROM zrparameters WHERE ParamName='ZRPageAccountID'");
  QStringList d = Data("p");
  const TAllResultTypeExtended r = Register(d);
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "OK");
  const QString account = NewAccount(d[0]);
  EXPECT_EQ(One("SELECT COUNT(*) FROM zrfans WHERE UserAccountID=" + account), "1");
  EXPECT_EQ(One("SELECT COUNT(*) FROM zrbusiness_subscriptions WHERE AccountID=" + account), "0");
  EXPECT_NE(logged("The ZRPageAccountID parameter is no integer"), "0");
}

}  // namespace
}  // namespace zr::payments::test

// The SMS family's database road on the test database: the option look-ups decide, then the
// recording services receive the rows' values and their answer becomes the status text.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include "tests/db/TestDatabase.h"
#include "tests/script/builtins/tablerows/AccountFamiliesFixture.h"

namespace zr::builtins::test {
namespace {

// Calls the messaging built-ins with a database attached, where an option argument makes SENDSMS
// and SENDZRS look for a row in zrsmsoptions before a recording service takes the message. The
// service is scripted: Answer sets what a named call returns, and Calls lists what it was given.
// An answer with ResultBoolean set becomes a text starting with 1, an empty one a text starting
// with 0. Refused calls add nothing to Calls, so the compared lists also prove that nothing was
// written for them.
class SmsDb : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    f.OnDatabase(db);
    f.service.session.OwnerAccountID = account;
    written.ResultBoolean = true;
  }
  void TearDown() override {
    // Rows are deleted by the fixture's own account, not the session's, which one test changes to
    // 9.
    if (!IsSkipped()) Exec("DELETE FROM zrsmsoptions WHERE AccountID=" + Acc());
    f.service.DropDataBase();
    TestDatabaseFixture::TearDown();
  }
  void Exec(const QString& sql) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }
  QString Acc() const { return QString::number(account); }

  // A random account from 1000000 to 1999999999 makes it unlikely that runs on a shared database
  // meet, and lets the clean-up delete by account.
  qint64 account = QRandomGenerator::global()->bounded(1000000, 2000000000);
  AccountFamiliesFixture f{0};
  TAllResultTypeExtended written;
};

TEST_F(SmsDb, SmsOnTheAccountsOptionsNeedsAnEnabledOptionRow) {
  const QString noOption = QStringLiteral(
      "0, No sms option available for this account apart from paid sms. remove last function "
      "parameter for paid sms.");
  TAllResultTypeExtended r =
      f.CallTexts("SENDSMS", {"0699112233", "Hello", "ABCDEFGHIJKLMNO", "1"});
  EXPECT_EQ(r.ResultString, noOption);
  EXPECT_EQ(r.Errors, noOption);
  // A disabled row or one for other messages does not count.
  Exec("INSERT INTO zrsmsoptions (AccountID, Disabled, AccountOptions) VALUES (" + Acc() +
       ", '1', '1'), (" + Acc() + ", '0', '2')");
  // One of the two rows is disabled and the other has AccountOptions 2, so the refusal stands and
  // no service is called.
  EXPECT_EQ(f.CallTexts("SENDSMS", {"0699112233", "Hello", "H", "1"}).ResultString, noOption);
  EXPECT_TRUE(f.service.Calls().isEmpty());
  Exec("INSERT INTO zrsmsoptions (AccountID, Disabled, AccountOptions) VALUES (" + Acc() +
       ", '0', '1')");
  f.service.Answer("WriteSMS", written);
  r = f.CallTexts("SENDSMS", {"0699112233", "Hello", "ABCDEFGHIJKLMNO", "1"});
  EXPECT_EQ(r.ResultString, "1 sms inserted.");
  EXPECT_TRUE(r.ResultBoolean);
  // Paid SMS need no row; a failed write answers its own text.
  f.service.Answer("WriteSMS", {});
  EXPECT_EQ(f.CallTexts("SENDSMS", {"0699112233", "Hi", "H"}).ResultString, "0 Row inserted.");
  // The 15-letter header is cut to 11, ending at K. The option is written as 12, and a call
  // without it records 0.
  EXPECT_EQ(f.service.Calls(),
            (QStringList{"WriteSMS(" + Acc() + "|0699112233|Hello|ABCDEFGHIJK|1|12|0|0)",
                         "WriteSMS(" + Acc() + "|0699112233|Hi|H|1|0|0|0)"}));
}

TEST_F(SmsDb, InPlatformMessagesLookUpTheirOptionForTheSessionsApplication) {
  Exec("INSERT INTO zrsmsoptions (AccountID, `Option`, AppID) VALUES (" + Acc() + ", '2', 7)");
  f.service.Answer("WriteZRSPaid", written);
  // The row is for application 7, so a session in application 8 misses it.
  f.service.session.AppID = 8;
  EXPECT_EQ(f.CallTexts("SENDZRS", {"57", "hi", "1"}).ResultString,
            "0, No zrs option available for this account apart from paid zrs. remove last "
            "function parameter for paid zrs.");
  f.service.session.AppID = 7;
  EXPECT_EQ(f.CallTexts("SENDZRS", {"57", "hi", "1", "img", "5:6"}).ResultString, "1 Zrs Placed.");
  // Without an application every option row of the account counts.
  f.service.session.AppID = 0;
  f.service.Answer("WriteZRSPaid", {});
  // In 5:x the second part is no number and is written as 0, without an exception.
  EXPECT_EQ(f.CallTexts("SENDZRS", {"57", "hi", "1", "", "5:x"}).ResultString, "0 Zrs Placed.");
  f.service.Answer("WriteZRSPaidRoot", written);
  EXPECT_EQ(f.CallTexts("SENDZRSROOT", {"88:9", "yo"}).ResultString, "1 Zrs Placed.");
  EXPECT_EQ(f.service.Calls(), (QStringList{"WriteZRSPaid(" + Acc() + "|57|hi|12|img|5|6)",
                                            "WriteZRSPaid(" + Acc() + "|57|hi|12||5|0)",
                                            "WriteZRSPaidRoot(" + Acc() + "|88|yo|0||0|0)"}));
  // "0" names no recipient: the list's index error reaches the frame's report.
  EXPECT_EQ(f.CallTexts("SENDZRSROOT", {"0", "yo"}).ResultString,
            "0,Compiler function [Exception] SENDZRSROOT :List index out of bounds (0)");
}

TEST_F(SmsDb, PeerMessagesWriteTheMessengerRowsValues) {
  // The peer built-ins refuse an ordinary account such as 57; 9 is one they accept.
  f.service.session.OwnerAccountID = 9;
  f.service.Answer("WriteZRS", written);
  EXPECT_EQ(f.CallTexts("SENDZRSP2P", {"", "12", "hey", "img", "5", "", "2"}).ResultString,
            "1 P2P Zrs Placed.");
  EXPECT_EQ(f.CallTexts("SENDZRSP2P2",
                        {"3", "12", "B", "", "4", "", "ad", "77", "", "2030-01-01", "4294967297"})
                .ResultString,
            "1 P2P Zrs Placed Successfull.");
  f.service.Answer("WriteZRS", {});
  EXPECT_EQ(f.CallTexts("SENDZRSP2P", {"1", "2", "x", "", "a:b:c", "3"}).ResultString,
            "0 P2P Zrs Placed.");
  // The parts of a:b:c do not stay together: with group 3 they are written a, b, 3, c. 4294967297
  // is 2 to the power 32 plus 1, so 32 bits keep 1.
  EXPECT_EQ(f.service.Calls(), (QStringList{"WriteZRS(0|0|0|12|hey|img|5|0|0|0|2||0)",
                                            // The shared link's id goes on in 32 bits.
                                            "WriteZRS(0|0|3|12|B||4|0|77|ad|0|2030-01-01|1)",
                                            "WriteZRS(0|0|1|2|x||a|b|3|c|0||0)"}));
  // An empty group is no number for the messenger row.
  EXPECT_EQ(f.CallTexts("SENDZRSP2P2", {"", "12", "B", "", "3", "", "7", ""}).ResultString,
            "0,Compiler function [Exception] SENDZRSP2P2 :'' is not a valid integer value");
}

}  // namespace
}  // namespace zr::builtins::test

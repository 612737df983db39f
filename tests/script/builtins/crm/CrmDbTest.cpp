// The CRM family on the test database for account 57, which owns file 7; file 8 belongs to
// account 58. Lines are written only within the owner's files, from real column names and bound
// values; conditions pass the grammar or are refused.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "tests/db/TestDatabase.h"
#include "tests/script/builtins/mysql/StatementFixture.h"
#include "tests/support/script/BuiltinArgs.h"

namespace zr::builtins::test {
namespace {

// Runs the CRM built-ins against real tables and then reads those tables directly to see what was
// written. SetUp empties them, creates file 7 for the script's account 57 and file 8 with the
// single line Kim for account 58, and attaches the database to the run. FileEight sums up that
// foreign line, so a test can end by showing that nothing reached it. The built-ins and the checks
// share the connection db, which the run must let go of before the base fixture tears down.
class CrmDb : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The tables are emptied next, so the lock comes first: another test process using them would
    // lose its rows.
    ASSERT_TRUE(zr::test::HoldTestLock(db, QStringLiteral("zrcrm")));
    Exec("DELETE FROM zrcrm");
    Exec("DELETE FROM zrcrmheaders");
    Exec(
        "INSERT INTO zrcrmheaders (NEng, AccountID, Name) VALUES (7, 57, 'mine'), "
        "(8, 58, 'theirs')");
    // The stored form is PASSWORD over OLD_PASSWORD of the clear text, the form the password check
    // has to reproduce; the server must offer both functions.
    Exec(
        "INSERT INTO zrcrm (AccountID, HeaderID, CustomerCode, Name, LinePassword) VALUES "
        "(58, 8, 'k1', 'Kim', PASSWORD(OLD_PASSWORD('s3cret')))");
    f.OnDatabase(db);
  }
  void TearDown() override {
    // The member f outlives TearDown, so the service and the pooled layer drop the database here,
    // ahead of the base fixture.
    f.service.DropDataBase();
    f.run.layer.pooled.DropDataBase();
    TestDatabaseFixture::TearDown();
  }
  // A failed assertion returns from Exec alone; the calling test goes on with its rows missing.
  void Exec(const char* sql) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << q.lastError().text().toStdString();
  }
  QString Value(const char* sql) {
    QSqlQuery q(db);
    if (!q.exec(QString::fromUtf8(sql)) || !q.next()) return QStringLiteral("<none>");
    return q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
  }
  // Count and names together, "1:Kim" as set up, reveal an added, removed or renamed line. With no
  // lines left GROUP_CONCAT is NULL and the answer becomes "<null>".
  QString FileEight() {
    return Value("SELECT CONCAT(COUNT(*), ':', GROUP_CONCAT(Name)) FROM zrcrm WHERE HeaderID=8");
  }

  StatementFixture f{57};
};

TEST_F(CrmDb, ALineIsInsertedUpdatedAndSelectedWithinTheOwnersFile) {
  EXPECT_EQ(
      f.CallTexts("CRM_INSERT", {"7", "Name,PhoneNumber,CustomerCode", "Bob,699,c1"}).ResultString,
      "1 Row inserted.");
  // The script's PhoneNumber lands in the column Phone_Number, and account and file are filled in
  // by the built-in. CONCAT_WS leaves out NULLs, so a column left unset would shorten the text and
  // fail the comparison.
  EXPECT_EQ(Value("SELECT CONCAT_WS('|', AccountID, HeaderID, Phone_Number, IDDate, "
                  "LastUpdateIDDateTime) FROM zrcrm WHERE CustomerCode='c1'"),
            "57|7|699|740000|1000000");
  // A repeated code is an answer, not an error: ResultBoolean1 is true and Errors stays empty.
  const TAllResultTypeExtended again =
      f.CallTexts("CRM_INSERT", {"7", "Name,PhoneNumber,CustomerCode", "Bob,699,c1"});
  EXPECT_EQ(again.ResultString, "Duplicate CustomerCode value for this file.");
  EXPECT_TRUE(again.ResultBoolean1);
  EXPECT_EQ(again.Errors, "");

  // A single quote, double quotes and a final backslash: pasted into a statement, the backslash
  // would escape the closing quote. The value must come back unchanged.
  const QString awkward = QStringLiteral("O'B \"x\" \\");
  EXPECT_EQ(f.CallTexts("CRM_UPDATE", {"7", "c1", "Name", awkward}).ResultString, "1,1,Done");
  EXPECT_EQ(Value("SELECT Name FROM zrcrm WHERE CustomerCode='c1'"), awkward);
  // The second number counts rows really changed, so writing the same value again gives 0 although
  // the line was found.
  EXPECT_EQ(f.CallTexts("CRM_UPDATE", {"7", "c1", "Name", awkward}).ResultString, "1,0,Done");

  EXPECT_EQ(f.CallTexts("CRM_UPDATE2", {"7", "Name='Z'", "CustomerCode='c1'", "1"}).ResultString,
            "1 Row Affected.");
  EXPECT_EQ(Value("SELECT Name FROM zrcrm WHERE CustomerCode='c1'"), "Z");

  // The brackets balance as a whole, but the first one closes a group the text did not open.
  // Placed inside brackets, it would turn the condition into an OR that reaches past the file, so
  // it is refused as a whole.
  const TAllResultTypeExtended escape =
      f.CallTexts("CRM_UPDATE2", {"7", "Name='Y'", "1=1) OR (1=1", "9"});
  EXPECT_EQ(Head(escape),
            "No SQL Command in parameters for function call [CRM_UPDATE2(FileID, SetParams, "
            "Conditions : String, Limit : Integer)]");
  EXPECT_FALSE(escape.ResultBoolean1);
  EXPECT_EQ(FileEight(), "1:Kim");

  // A file of another account gets the same "not found" as one that does not exist, so the answer
  // does not reveal that file 8 is there.
  EXPECT_EQ(Head(f.CallTexts("CRM_DELETE", {"8", "1=1"})), "FileID \"8\" not found.");
  EXPECT_EQ(f.CallTexts("CRM_ISVALIDLINEPASSWORD", {"8", "k1", "s3cret"}).ResultString,
            "0, CRM FileID \"8\" not found.");
  EXPECT_EQ(FileEight(), "1:Kim");
}

TEST_F(CrmDb, InsertsTakeOnlyRealColumnsAndTheOwnersTerms) {
  // Names are split at commas whatever the separator, which applies to the values alone:
  // "Name|CustomerCode" with "|" is one unknown name, while "Name,CustomerCode" with "Al|a1" fits.
  // Backquotes are stripped before the lookup, as the quoted field in the long message shows.
  const struct {
    QStringList args;
    const char* text;
    bool ok;
  } cases[] = {
      {{"7", "AccountID,HeaderID,`Name`,CustomerCode", "58,8,Eve,e1"}, "1 Row inserted.", true},
      {{"7", "Name|CustomerCode", "Al|a1", "|"}, "<refused>", false},
      {{"7", "Name,CustomerCode", "Al|a1", "|"}, "1 Row inserted.", true},
      {{"7", "Name,CustomerCode", "Al"},
       "Fields names count MUST match Fields values count",
       false},
      {{"7", "", ""}, "At leat one field name or field value required", false},
      {{"7", "Name,Nope", "a,b"}, "Field \"Nope\" not found in zrcrm", false},
      {{"7", "Name`) VALUES (1);--", "a"},
       "Field \"Name) VALUES (1);--\" not found in zrcrm",
       false},
      {{"8", "Name,CustomerCode", "Mal,m1"}, "FileID \"8\" not found.", false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.args.join(u'|').toStdString());
    const TAllResultTypeExtended r = f.CallTexts("CRM_INSERT", k.args);
    // The marker "<refused>" stands for a case whose message is not compared; its ResultBoolean1
    // is still checked.
    if (QLatin1StringView(k.text) != QLatin1StringView("<refused>")) {
      EXPECT_EQ(Head(r), k.text);
    }
    EXPECT_EQ(r.ResultBoolean1, k.ok);
  }
  // The first case asked for account 58 and file 8, but the line went to 57 and 7: the owner's
  // terms replace those given by the script.
  EXPECT_EQ(Value("SELECT CONCAT(AccountID, '|', HeaderID) FROM zrcrm WHERE CustomerCode='e1'"),
            "57|7");
  EXPECT_EQ(Value("SELECT Name FROM zrcrm WHERE CustomerCode='a1'"), "Al");
  EXPECT_EQ(FileEight(), "1:Kim");
}

TEST_F(CrmDb, UpdatesKeepCodesUniqueAndRefuseCommandWords) {
  // These ids lie above 4294967295, the largest unsigned 32-bit number, so an update that finds
  // its line by id must carry 64 bits.
  Exec(
      "INSERT INTO zrcrm (NEng, AccountID, HeaderID, CustomerCode, Name) VALUES "
      "(5000000001, 57, 7, 'c1', 'A'), (5000000002, 57, 7, 'c2', 'B')");
  // A line may be given its own present code without counting as a duplicate, and the AccountID is
  // left out without an error. Nothing changes, hence 0 rows.
  EXPECT_EQ(
      f.CallTexts("CRM_UPDATE", {"7", "c1", "CustomerCode,AccountID", "c1,58", ""}).ResultString,
      "1,0,Done");
  EXPECT_EQ(Head(f.CallTexts("CRM_UPDATE", {"7", "c1", "CustomerCode", "c2"})),
            "New CustomerCode \"c2\" value exist in this file already.");
  EXPECT_EQ(Head(f.CallTexts("CRM_UPDATE", {"7", "zz", "Name", "x"})),
            "CRM Line not found in file. CustomerCode \"zz\" is invalid.");
  EXPECT_EQ(Head(f.CallTexts("CRM_UPDATE", {"8", "k1", "Name", "x"})),
            "CRM FileID \"8\" not found.");
  EXPECT_EQ(Head(f.CallTexts("CRM_UPDATE", {"7", "c1", "Name,Name", "x"})),
            "Field names count must MUST match Field values count");

  // A command word inside a value is refused in any mix of case, and the message is in Errors
  // while the result text is empty. Only whole words count: "deleted" passes below.
  const TAllResultTypeExtended word =
      f.CallTexts("CRM_UPDATE", {"7", "c1", "Name", "please Delete me"});
  EXPECT_EQ(Head(word), "");
  EXPECT_TRUE(word.Errors.contains(
      QStringLiteral("No SQL Command in parameters for function call [CRM_UPDATE(String(FileID), "
                     "String(CustomerCode), String(FieldsNames), String(FieldsValues))]")));
  EXPECT_EQ(f.CallTexts("CRM_UPDATE", {"7", "c1", "Name", "deleted"}).ResultString, "1,1,Done");
  EXPECT_EQ(Value("SELECT CONCAT(AccountID, Name) FROM zrcrm WHERE NEng=5000000001"), "57deleted");
}

TEST_F(CrmDb, ConditionsSelectLinesOfTheOwnersFileOnly) {
  Exec(
      "INSERT INTO zrcrm (AccountID, HeaderID, CustomerCode, Name) VALUES "
      "(57, 7, 'd', 'A'), (57, 7, 'd', 'B'), (57, 7, 'd', 'C'), (57, 7, 'e', 'D')");
  // Three lines match and the limit is 2, so two are changed.
  EXPECT_EQ(f.CallTexts("CRM_UPDATE2", {"7", "Name='X'", "CustomerCode='d'", "2"}).ResultString,
            "2 Row Affected.");
  // Here a limit that is no number is an error; CRM_DELETE below takes the same "x" as no limit
  // and deletes all three matches.
  const TAllResultTypeExtended notInteger =
      f.CallTexts("CRM_UPDATE2", {"7", "Name='X'", "CustomerCode='d'", "x"});
  EXPECT_TRUE(notInteger.Errors.contains(QStringLiteral("'x' is not a valid integer value")));

  // Refused in turn: assigning the account, a subquery in the condition and a function call as a
  // value.
  for (const QStringList& refused :
       {QStringList{"7", "AccountID=58", "1=1", "1"},
        QStringList{"7", "Name='X'", "NEng IN (SELECT NEng FROM zrcrmheaders)", "1"},
        QStringList{"7", "Name=SLEEP(1)", "1=1", "1"}}) {
    SCOPED_TRACE(refused.join(u'|').toStdString());
    EXPECT_FALSE(f.CallTexts("CRM_UPDATE2", refused).ResultBoolean1);
  }
  EXPECT_EQ(Value("SELECT COUNT(*) FROM zrcrm WHERE AccountID=57"), "4");

  EXPECT_EQ(f.CallTexts("CRM_DELETE", {"7", "CustomerCode='d'", "x"}).ResultString,
            "3 Row deleted.");
  // The pattern fits any name, Kim included, and the limit allows three, but one line is left in
  // file 7.
  EXPECT_EQ(f.CallTexts("CRM_DELETE", {"7", "Name LIKE '%'", "3"}).ResultString, "1 Row deleted.");
  EXPECT_EQ(Head(f.CallTexts("CRM_DELETE", {"7", "1=1; DROP TABLE zrcrm"})),
            "No SQL Command in parameters for function call [CRM_DELETE(String(FileID), "
            "String(Conditions))]");
  EXPECT_EQ(FileEight(), "1:Kim");
}

TEST_F(CrmDb, ALinePasswordIsCheckedAgainstItsStoredHash) {
  Exec(
      "INSERT INTO zrcrm (AccountID, HeaderID, CustomerCode, LinePassword) VALUES "
      "(57, 7, 'p1', PASSWORD(OLD_PASSWORD('s3cret'))), (57, 7, 'p2', NULL)");
  const struct {
    QStringList args;
    const char* text;
  } cases[] = {
      {{"7", "p1", "s3cret"}, "1"},
      {{"7", "p1", "S3cret"}, "0, Invalid CRM Line Password."},
      {{"7", "p1", "s3cret' OR '1'='1"}, "0, Invalid CRM Line Password."},
      // No stored password: nothing matches, not even an empty one.
      {{"7", "p2", ""}, "0, Invalid CRM Line Password."},
      {{"7", "zz", "s3cret"}, "0, CRM CustomerCode not found."},
      {{"9", "p1", "s3cret"}, "0, CRM FileID \"9\" not found."},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.args.join(u'|').toStdString());
    const TAllResultTypeExtended r = f.CallTexts("CRM_ISVALIDLINEPASSWORD", k.args);
    EXPECT_EQ(r.ResultString, k.text);
    // ResultBoolean1 is true for a wrong password as well: it says the check was made, and the
    // verdict is the text, "1" or "0, ...".
    EXPECT_TRUE(r.ResultBoolean1);
  }
  // The platform's own account checks any file.
  f.service.session.OwnerAccountID = 9;
  EXPECT_EQ(f.CallTexts("CRM_ISVALIDLINEPASSWORD", {"8", "k1", "s3cret"}).ResultString, "1");

  // The password argument is typed as an integer here, which is refused before any comparison; a
  // script must pass it as a text.
  std::vector<interp::TiExpressionRecord> args = Records({S("7"), S("p1"), I("5")});
  const TAllResultTypeExtended typed = f.executor.AssignFunctions(
      *f.run.compiler, QStringLiteral("CRM_ISVALIDLINEPASSWORD"), args, false);
  EXPECT_TRUE(typed.Errors.contains(QStringLiteral(
      "Invalid parameters type for function (CRMFileID : String, CustomerCode : String, "
      "PasswordToCheck : String)")));
  EXPECT_FALSE(typed.ResultBoolean1);
  // The password is never in any log.
  for (const QString& line : f.service.stationMessages + f.run.layer.logs)
    EXPECT_FALSE(line.contains(QStringLiteral("s3cret"))) << line.toStdString();
}

}  // namespace
}  // namespace zr::builtins::test

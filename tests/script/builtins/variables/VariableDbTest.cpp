// The table road of the session and application variables on the test database: rows written
// with every column, the case-blind existence test, updates by script, removals by script.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "tests/db/TestDatabase.h"
#include "tests/script/builtins/variables/VariablesFixture.h"

namespace zr::builtins::test {
namespace {

// Runs the variable built-ins with the database enabled and compares each answer with the rows it
// leaves behind. SetUp hands the connection to the service object and fills the session, whose
// APNEng becomes the ScriptID of the rows; Rows filters on that number, so a test sees the rows of
// its own script. To show that values come from the table and not from memory, one test reads them
// through a second interpreter and the other clears the interpreter's lists. TearDown releases the
// connection before the base fixture finishes.
class VariableDbTest : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone, so without
    // this check the lines below would go on with a connection that may not be open.
    if (IsSkipped() || HasFatalFailure()) return;
    f.service.UseDataBase(db);
    f.compiler->ZRPlatform = QStringLiteral("PF_CODEHOST");
    f.compiler->DatabaseEnabled = true;
    // The script number set below lies between 1 and 2147483648: the mask clears the top bit of
    // the random 32-bit value, and the widening to qint64 before adding 1 keeps the largest one
    // from overflowing.
    interp::TTerminalUserSession& s = f.service.session;
    // A script of this test only: parallel tests share the tables.
    s.APNEng = qint64(QUuid::createUuid().data1 & 0x7fffffff) + 1;
    s.SessionID = QUuid::createUuid().toString(QUuid::Id128);
    s.AccountID = 41;
    s.UserID = 7;
    s.AppID = 3;
    s.ConnectionID = 12;
  }
  void TearDown() override {
    // The service object lets go of the connection first, in the reverse order of SetUp.
    f.service.DropDataBase();
    TestDatabaseFixture::TearDown();
  }
  // The script's rows of the table: Name|Value|GroupID|DateTime|IDDate|IDDateTime|AccountID.
  QStringList Rows(const char* table) {
    QSqlQuery q(db);
    // A table name cannot be a bound parameter, so it is joined to the text from a literal given
    // by the test, while the script number is bound.
    q.prepare(QStringLiteral("SELECT Name, Value, GroupID, DateTime, IDDate, IDDateTime, "
                             "AccountID FROM ") +
              QLatin1StringView(table) + QStringLiteral(" WHERE ScriptID=? ORDER BY Name"));
    q.addBindValue(f.service.session.APNEng);
    // A non-fatal check, since ASSERT_TRUE cannot be used in a function that returns a value.
    // After a failed query the loop finds no row and the list stays empty.
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    QStringList rows;
    while (q.next()) {
      QStringList row;
      for (int i = 0; i < 7; ++i) row << q.value(i).toString();
      rows << row.join(u'|');
    }
    return rows;
  }

  VariablesFixture f;
};

TEST_F(VariableDbTest, SessionRowsAreWrittenFoundUpdatedAndRemoved) {
  // The value holds a quote and ends in a backslash. The row keeps both as given, while the JSON
  // answer shows the final backslash as \/.
  EXPECT_EQ(
      f.Answer("SESSIONVARIABLEADD", {"city", "Dou'ala\\", "g"}),
      R"({"Status":"1","Name":"city","Value":"Dou'ala\/","GroupID":"g","Message":"Successfull"})");
  EXPECT_EQ(Rows("zrterminaluserssessions_global_variables"),
            QStringList{"city|Dou'ala\\|g|12/12/2026 10:00:00|740000|1000000|41"});
  // The existence test ignores letter case and group.
  EXPECT_EQ(
      f.Answer("SESSIONVARIABLEADD", {"CITY", "Kribi"}),
      R"({"Status":"0","Name":"city","Value":"Dou'ala\/","GroupID":"g","Message":"Session already exists"})");

  // A fresh run of the same script reads the row back.
  interp::test::FakeServiceObject other;
  other.UseDataBase(db);
  // The copied session carries the same APNEng, which makes this interpreter a second run of the
  // same script.
  other.session = f.service.session;
  auto second = f.NewInterpreter(other);
  second->ZRPlatform = QStringLiteral("PF_CODEHOST");
  second->DatabaseEnabled = true;
  // This interpreter has not read the variable yet, and its update finds nothing. After the read
  // below, an update of the same name and group succeeds, so the order of these three calls
  // matters.
  EXPECT_EQ(
      f.Call(*second, "SESSIONVARIABLEUPDATEVALUE", {"city", "x", "g"}).ResultString,
      R"({"Status":"0","Name":"city","Value":"","GroupID":"g","Message":"Session Variable not found"})");
  EXPECT_EQ(
      f.Call(*second, "SESSIONVARIABLEGETVALUE", {"city", "g"}).ResultString,
      R"({"Status":"1","Name":"city","Value":"Dou'ala\/","GroupID":"g","Message":"Successfull"})");
  EXPECT_EQ(
      f.Call(*second, "SESSIONVARIABLEUPDATEVALUE", {"city", "Limbe", "g"}).ResultString,
      R"({"Status":"1","Name":"city","Value":"Limbe","GroupID":"g","Message":"Successfull"})");
  // The interpreter points to the service object, so it goes before that object loses its
  // connection.
  second.reset();
  other.DropDataBase();
  // Outside an active production session the update keys on the script, so it survives.
  EXPECT_EQ(
      f.Answer("SESSIONVARIABLEGETVALUE", {"city", "g"}),
      R"({"Status":"1","Name":"city","Value":"Limbe","GroupID":"g","Message":"Successfull"})");

  // The remove built-ins need production (or a stand-alone engine), whatever the database.
  EXPECT_EQ(f.Answer("SESSIONVARIABLEREMOVE", {"city"}),
            R"({"Status":"0","Value":"","Name":"","Message":"Sessionnot in production"})");
  f.compiler->InProduction = true;
  // On the table road, removing a group without rows succeeds with a count of 0, where the process
  // store answers Failed.
  EXPECT_EQ(f.Answer("SESSIONVARIABLEREMOVEGROUP", {"none"}),
            R"({"Status":"1","GroupID":"none","Message":"0 items deleted"})");
  // The row city is still in group g because its removal was refused above, so this one makes two.
  f.Answer("SESSIONVARIABLEADD", {"other", "1", "g"});
  EXPECT_EQ(f.Answer("SESSIONVARIABLEREMOVEGROUP", {"g"}),
            R"({"Status":"1","GroupID":"g","Message":"2 items deleted"})");
  // Removing a name that has no row also counts as success here.
  EXPECT_EQ(f.Answer("SESSIONVARIABLEREMOVE", {"gone"}),
            R"({"Status":"1","Name":"gone","Value":"","Message":"Successfull"})");
  EXPECT_TRUE(Rows("zrterminaluserssessions_global_variables").isEmpty());
}

TEST_F(VariableDbTest, ApplicationRowsReloadBeforeEveryUse) {
  EXPECT_EQ(f.Answer("SESSIONAPPVARIABLEADD", {"score", "10"}),
            R"({"Status":"1","Name":"score","Value":"10","GroupID":"","Message":"Successfull"})");
  // The two adjacent bars are the empty GroupID; the last column is the AccountID given in SetUp.
  EXPECT_EQ(Rows("zrterminalusersapps_global_variables"),
            QStringList{"score|10||12/12/2026 10:00:00|740000|1000000|41"});
  // The three lists describe the same variables side by side, so they are emptied together. The
  // update that follows still succeeds, which it can do only by reading the row again; a session
  // variable needed a read first.
  f.compiler->SessionAppVariablesNames->clear();
  f.compiler->SessionAppVariablesValues->clear();
  f.compiler->SessionAppVariablesGroups->clear();
  EXPECT_EQ(f.Answer("SESSIONAPPVARIABLEUPDATEVALUE", {"score", "11"}),
            R"({"Status":"1","Name":"score","Value":"11","GroupID":"","Message":"Successfull"})");
  EXPECT_EQ(f.Answer("SESSIONAPPVARIABLEGETVALUE", {"score"}),
            R"({"Status":"1","Name":"score","Value":"11","GroupID":"","Message":"Successfull"})");
  // For an unknown variable the answer leaves Name blank instead of echoing missing.
  EXPECT_EQ(
      f.Answer("SESSIONAPPVARIABLEUPDATEVALUE", {"missing", "1"}),
      R"({"Status":"0","Name":"","Value":"","GroupID":"","Message":"Session Variable not found"})");
  // The existence test ignores case here too, and the refusal returns the stored row with its
  // updated value 11.
  EXPECT_EQ(
      f.Answer("SESSIONAPPVARIABLEADD", {"SCORE", "1"}),
      R"({"Status":"0","Name":"score","Value":"11","GroupID":"","Message":"Session already exists"})");
}

}  // namespace
}  // namespace zr::builtins::test

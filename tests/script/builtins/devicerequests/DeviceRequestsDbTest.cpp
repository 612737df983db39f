// The location consent on the test database: the asker's name read with the owner account or the
// application bound, whatever the name holds.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "tests/db/TestDatabase.h"
#include "tests/script/builtins/devicerequests/DeviceRequestsFixture.h"
#include "tests/support/script/SocialTablesLock.h"

namespace zr::builtins::test {
namespace {

// Replaces the fixture's in-memory names with rows in MariaDB: one account and one application
// folder, both belonging to a random owner.
class DeviceRequestsDbTest : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Social and messaging tests empty these tables; take turns with them.
    ASSERT_TRUE(LockSocialTables(db));
    // From here on the names come from the test connection instead of the in-memory database.
    f.service.UseDataBase(db);
    // An owner of this test only: parallel tests share the tables.
    owner = qint64(QUuid::createUuid().data1 & 0x7fffffff) + 1000;
    f.service.session.OwnerAccountID = owner;
    // The apostrophe, the accent and the double quotes must all reach the prompt unchanged.
    Exec("INSERT INTO zraccounts (NEng, HolderName) VALUES (?, ?)", {owner, "L'Écho \"Kofi\""});
    Exec("INSERT INTO zrussdaccesspointsfolders (AccountID, Name) VALUES (?, ?)",
         {owner, "Market"});
    QSqlQuery id(db);
    // The value belongs to the connection and to its latest insert, so this has to run on db,
    // right after the folder row.
    ASSERT_TRUE(id.exec(QStringLiteral("SELECT LAST_INSERT_ID()")) && id.next());
    app = id.value(0).toLongLong();
  }
  void TearDown() override {
    // The service lets go of the database before the base class closes it.
    f.service.DropDataBase();
    TestDatabaseFixture::TearDown();
  }
  // Values are bound by position, in the order of the question marks.
  void Exec(const char* sql, const QVariantList& values) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare(QString::fromLatin1(sql)));
    for (const QVariant& v : values) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }

  DeviceRequestsFixture f;
  qint64 owner = 0;
  qint64 app = 0;
};

TEST_F(DeviceRequestsDbTest, AskerNamedByOwnerOrApplication) {
  const struct {
    const char* name;
    std::vector<Arg> args;
    bool inApp;
    const char* language;
    QString prompt;
  } cases[] = {
      {"GETUSERGEOLOCATION2",
       {},
       false,
       "EN",
       "L'Écho \"Kofi\" wants to access your current location"},
      {"GETUSERGEOLOCATION2", {}, true, "FR", "Market veut acceder a votre lieu"},
      {"GEOLOCATIONPICKER",
       {S("Where"), I("2")},
       true,
       "EN",
       "Market wants to access your current location"},
      {"GEOLOCATIONPICKER",
       {S("Where"), I("2")},
       false,
       "FR",
       "L'Écho \"Kofi\" veut acceder a votre lieu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt.toStdString());
    // 0 means no application, and the owner account names the asker; otherwise the folder row
    // does, here "Market".
    f.service.session.AppID = c.inApp ? app : 0;
    f.service.session.LanguageID = QString::fromLatin1(c.language);
    const TAllResultTypeExtended r = f.Ask(c.name, c.args, {"1", "3.86:11.5"});
    // The answer "1" passes the consent screen, and the second answer belongs to the location
    // request.
    ASSERT_EQ(f.terminal.screens.size(), 2);
    // Item 2 is the prompt, after the title and a line break.
    EXPECT_EQ(f.Items(0).value(2), (ScreenItem{"", c.prompt, ""}));
    EXPECT_EQ(r.ResultString, "3.86:11.5");
  }
}

}  // namespace
}  // namespace zr::builtins::test

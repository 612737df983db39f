// GETUSERPHOTOSNEW on the test database: grants written with the pinned clock, reused, switched
// back on, tied to the publishing activity, and the answers that stop before any grant.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "script/builtins/userdata/UserDataBuiltins.h"
#include "script/interpreter/UssdMenu.h"
#include "tests/db/TestDatabase.h"
#include "tests/support/script/SocialTablesLock.h"
#include "tests/support/script/TerminalDouble.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {
namespace {

class UserPhotosDbTest : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Other families' database tests empty the grant and activity tables.
    ASSERT_TRUE(LockSocialTables(db));
    f.OnTerminalRoad();
    f.service.UseDataBase(db);
    // Values of this test only: other tests use the same tables.
    base = qint64(QUuid::createUuid().data1 & 0x3fffffff) + 1000;
    interp::TTerminalUserSession& s = f.service.session;
    s.GUIType = 1;
    s.AccountID = base;
    s.UserID = base + 1;
    s.AppID = base + 2;
    s.APNEng = 88;
    s.OwnerAccountID = base + 3;
    Exec("INSERT INTO zrussdaccesspointsfolders (NEng, Name) VALUES (?, 'Quiz')", {s.AppID});
    // The user's own activities: only the one listing 55 with the same types publishes it.
    const QVariantList who{s.AccountID, s.UserID};
    Exec(
        "INSERT INTO zractivities (AccountID, UserID, ImagesIDs, ItemType, MediaType, "
        "ItemAccountID, ItemUserID) VALUES (?, ?, '155,56', 1, 1, ?, ?), (?, ?, '55', 1, 2, ?, "
        "?), (?, ?, '54,55', 1, 1, ?, ?)",
        who + who + who + who + who + who);
  }
  void TearDown() override {
    f.service.DropDataBase();
    TestDatabaseFixture::TearDown();
  }
  void Exec(const char* sql, const QVariantList& values) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare(QString::fromLatin1(sql)));
    for (const QVariant& v : values) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  TAllResultTypeExtended Ask(const QStringList& answers) {
    terminal.Answer(answers);
    return f.Call("GETUSERPHOTOSNEW", {});
  }
  QString Activity(const char* images, int mediaType) {
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT NEng FROM zractivities WHERE UserID=? AND ImagesIDs=? AND "
                       "MediaType=?"));
    q.addBindValue(f.service.session.UserID);
    q.addBindValue(QString::fromLatin1(images));
    q.addBindValue(mediaType);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
  }
  // "NEng|ImageID|ImageType|MediaType|ActivityID|AppID|AccessPointNEng|AppAccountID|Disabled|
  // DateTime|IDDate|IDDateTime" per grant row of this test's user.
  QStringList Grants() {
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT NEng, ImageID, ImageType, MediaType, IFNULL(ActivityID, ''), AppID, "
        "AccessPointNEng, AppAccountID, Disabled, DateTime, IDDate, IDDateTime FROM "
        "zrussdaccesspointsappsusersmedias WHERE UserID=? AND AccountID=? ORDER BY NEng"));
    q.addBindValue(f.service.session.UserID);
    q.addBindValue(f.service.session.AccountID);
    QStringList rows;
    if (!q.exec()) return {q.lastError().text()};
    while (q.next()) {
      QStringList values;
      for (int i = 0; i < 12; ++i) values << q.value(i).toString();
      rows << values.join(u'|');
    }
    return rows;
  }

  TerminalFixture f{&RegisterUserDataBuiltins};
  TerminalDouble terminal{f.run.layer, f.service.screenProtocol.screens};
  qint64 base = 0;
};

TEST_F(UserPhotosDbTest, PicksBecomeGrantsOnceAndComeBackWhenSwitchedOn) {
  TAllResultTypeExtended r = Ask({"1", "1:55:1*1:56:1"});
  ASSERT_EQ(terminal.screens.size(), 2);
  EXPECT_TRUE(ScreenColumn(terminal.screens[0], interp::TUssdMenu::ColRawText)
                  .contains("Quiz wants to access your photos"))
      << terminal.screens[0].toStdString();
  QStringList grants = Grants();
  ASSERT_EQ(grants.size(), 2) << grants.join(u'\n').toStdString();
  const QString n55 = grants[0].section(u'|', 0, 0);
  const QString n56 = grants[1].section(u'|', 0, 0);
  const QString app = QString::number(f.service.session.AppID);
  const QString owner = QString::number(f.service.session.OwnerAccountID);
  const QString tail = "|" + app + "|88|" + owner + "|0|12/12/2026 10:00:00|740000|1000000";
  EXPECT_EQ(grants[0], n55 + "|55|1|1|" + Activity("54,55", 1) + tail);
  EXPECT_EQ(grants[1], n56 + "|56|1|1|" + Activity("155,56", 1) + tail);
  EXPECT_EQ(r.ResultString, "1:55:1:" + n55 + "*1:56:1:" + n56);
  EXPECT_TRUE(r.ResultBoolean1);

  // Granted and on: left out, nothing written.
  r = Ask({"1", "1:55:1*1:56:1"});
  EXPECT_EQ(r.ResultString, "");
  EXPECT_EQ(Grants(), grants);

  // Switched off: switched on and returned with its own row; a new media gets a row without
  // an activity (the one listing 55 with media type 2 publishes nothing of type 3).
  Exec("UPDATE zrussdaccesspointsappsusersmedias SET Disabled='1' WHERE NEng=?", {n56});
  r = Ask({"12", "1:56:1:extra*1:55:3"});
  grants = Grants();
  ASSERT_EQ(grants.size(), 3);
  EXPECT_EQ(r.ResultString, "1:56:1:" + n56 + "*1:55:3:" + grants[2].section(u'|', 0, 0));
  EXPECT_EQ(grants[1].section(u'|', 8, 8), "0");
  EXPECT_EQ(grants[2].section(u'|', 1, 4), "55|1|3|");
}

TEST_F(UserPhotosDbTest, AnswersThatStopKeepEarlierRows) {
  const struct {
    QStringList answers;
    QString result;
    int rows;  // grant rows written
  } cases[] = {
      {{"2", "1:55:1"}, "0, Access Denied.", 0},
      {{" 1", "1:55:1"}, "0, Access Denied.", 0},
      {{"12", "0"}, "0, Access Cancelled.", 0},
      // A bad entry ends the list: the rows before it stay, the answer comes back as received.
      {{"1", "1:57:1*1:5'8:1*1:59:1"}, "1:57:1*1:5'8:1*1:59:1", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers.join(u'|').toStdString());
    const TAllResultTypeExtended r = Ask(c.answers);
    EXPECT_EQ(r.ResultString, c.result);
    EXPECT_EQ(Grants().size(), c.rows);
  }
}

}  // namespace
}  // namespace zr::builtins::test

// The social family in production on the test database: share checks, references and kinds of
// the added items, the reactions, publishing with its share row, and hostile identifiers.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "script/interpreter/UssdMenu.h"
#include "tests/db/TestDatabase.h"
#include "tests/support/script/SocialFixture.h"

namespace zr::builtins::test {
namespace {

// Runs the functions against real tables: a test inserts activities and share rows, calls a
// function by name, then reads the answer, the menu columns or the rows written. The session
// belongs to account 20 in application 70 of owner 50, while activities belong to account 30 by
// default, so access depends on the share rows unless a test changes the owner. SetUp must lock
// and empty the tables before the service gets the connection, and TearDown takes the connection
// back before the base class finishes.
class SocialDbTest : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // tested here before db is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // The lock is taken before the tables are emptied, so the TRUNCATE statements do not hit rows
    // of another holder of the lock.
    ASSERT_TRUE(LockSocialTables(db));
    // TRUNCATE also restarts the automatic identifiers, which the test on identifier 1 relies on.
    for (const char* table :
         {"zractivities", "zrussdaccesspointsappsusersmedias", "zraccountsusers",
          "zrussdaccesspointsfolders", "zrussdaccesspointsfoldersinstalled",
          "zrussdaccesspointsappsnotifications"})
      Exec(QStringLiteral("TRUNCATE TABLE ") + QString::fromLatin1(table));
    f.service.UseDataBase(db);
    // Outside production the menu functions answer empty without a query, and publishing is
    // refused.
    f.compiler->InProduction = true;
    auto& s = f.service.session;
    // The identifiers all differ, so a value put in the wrong column or reference shows up in the
    // comparisons.
    s.GUIType = 1;
    s.OwnerAccountID = 50;  // the application's owner
    s.AppID = 70;
    s.APNEng = 80;
    s.AccountID = 20;
    s.UserID = 21;
  }

  void TearDown() override {
    f.service.DropDataBase();
    TestDatabaseFixture::TearDown();
  }

  // ASSERT_TRUE needs a void function and leaves only this one: after a failed statement the
  // calling test is marked failed but runs on.
  void Exec(const QString& sql) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
  }
  QString Scalar(const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next()) return QStringLiteral("<none>");
    return q.value(0).toString();
  }
  // An activity of account 30; its identifier.
  QString Activity(qint64 account = 30) {
    Exec(QStringLiteral("INSERT INTO zractivities (AccountID, UserID) VALUES (%1, 31)")
             .arg(account));
    // MySQL keeps this value per connection, so it has to be read over the same db and before
    // another insert.
    return Scalar(QStringLiteral("SELECT LAST_INSERT_ID()"));
  }
  // The row shares image 40 of type 2 from account 30 and user 31; these numbers come back in the
  // media references the tests expect. The two strings fill %1 and %2 in one step, and the second
  // arg() fills the remaining %3 with the application.
  void Share(const QString& activity, const char* disabled, qint64 app = 70) {
    Exec(QStringLiteral("INSERT INTO zrussdaccesspointsappsusersmedias (Disabled, AccountID, "
                        "UserID, ImageID, ImageType, MediaType, ActivityID, AppID, AppAccountID) "
                        "VALUES ('%1', 30, 31, 40, 2, 1, %2, %3, 50)")
             .arg(QString::fromLatin1(disabled), activity)
             .arg(app));
  }
  // The index is not checked, so a menu must have been created first; several tests assert NBMenus
  // before they come here.
  interp::TUssdMenu& Menu(int i = 0) { return *f.compiler->MenuObjects[std::size_t(i)]; }
  // One column holds the values of all items of the menu, hence the contains() checks instead of
  // comparisons for equality.
  QString Column(interp::TUssdMenu& menu, int column) { return menu.Items.value(column); }

  SocialFixture f;
};

// "news" and "NEWS" must reach the same menu. The reference is the activity and the fourth
// argument, with 1 used when that is empty: for activity 1 the two items hold "1:1" and "1:2".
TEST_F(SocialDbTest, ActivityItemsGoToOneMenuWithTheirReference) {
  const QString id = Activity();
  Share(id, "0");
  TAllResultTypeExtended r =
      f.Call("MENUITEMADDACTIVITY", {S("news"), S("first"), S(qPrintable(id)), S("")});
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_EQ(r.ResultInteger, 1);
  EXPECT_FALSE(r.ResultString.isEmpty());
  r = f.Call("MENUITEMADDACTIVITY", {S("NEWS"), S("second"), S(qPrintable(id)), S("2")});
  EXPECT_EQ(r.ResultInteger, 1);
  // Fatal, because Menu() needs the first menu to exist.
  ASSERT_EQ(f.compiler->NBMenus, 1);
  interp::TUssdMenu& menu = Menu();
  EXPECT_EQ(menu.ItemsCount, 2);
  const QString gui = menu.GetUssdParselledResult();
  EXPECT_TRUE(gui.startsWith("*GUI*"));
  EXPECT_TRUE(Column(menu, interp::TUssdMenu::ColInput).contains("13"));
  const QString raw = Column(menu, interp::TUssdMenu::ColRawText);
  EXPECT_TRUE(raw.contains(id + ":1")) << raw.toStdString();
  EXPECT_TRUE(raw.contains(id + ":2")) << raw.toStdString();
}

TEST_F(SocialDbTest, ShareChecksOfActivities) {
  const QString id = Activity();
  // No share row, another owner: refused, still a success for the script to test.
  TAllResultTypeExtended r =
      f.Call("MENUITEMADDACTIVITY", {S("m"), S("t"), S(qPrintable(id)), S("1")});
  EXPECT_EQ(r.ResultString, "0, Activity not shared with your account or application");
  EXPECT_TRUE(r.ResultBoolean1);
  // A disabled share does not count; a share for another application neither.
  Share(id, "1");
  // The session runs application 71's neighbour, 70, so this enabled row does not match, and the
  // matching row is disabled.
  Share(id, "0", 71);
  // This variant takes the identifier out of a JSON text and must apply the same share check.
  r = f.Call("MENUITEMADDACTIVITY2",
             {S("m"), S("t"), S(qPrintable("{\"ActivityID\":\"" + id + "\"}")), S("1")});
  EXPECT_EQ(r.ResultString, "0, Activity not shared with your account or application");
  // None of the refusals may leave an empty menu behind.
  EXPECT_EQ(f.compiler->NBMenus, 0);
  // The platform's own account, or the activity's own account, needs no share.
  for (qint64 owner : {qint64(9), qint64(30)}) {
    // The share rows are unchanged, so only the new owner explains the success. The owner stays 30
    // after the loop, which keeps the share check out of the last two answers.
    f.service.session.OwnerAccountID = owner;
    r = f.Call("MENUITEMADDACTIVITY", {S("m"), S("t"), S(qPrintable(id)), S("1")});
    EXPECT_EQ(r.ResultInteger, 1) << owner;
    EXPECT_FALSE(r.ResultString.startsWith("0,"));
  }
  // A JSON text without the key is told apart from an identifier that names no row.
  r = f.Call("MENUITEMADDACTIVITY2", {S("m"), S("t"), S("{\"Other\":\"1\"}"), S("1")});
  EXPECT_EQ(r.ResultString, "0, ActivityID paramether not found");
  r = f.Call("MENUITEMADDACTIVITY", {S("m"), S("t"), S("999999"), S("1")});
  EXPECT_EQ(r.ResultString, "0, Activity not found");
}

TEST_F(SocialDbTest, HostileIdentifiersFindNothing) {
  const QString id = Activity();
  Share(id, "0");
  // The row must be number 1: the text below starts with 1, so it would reach this row if it were
  // spliced into the statement or converted to a number by MySQL. "Not found" means neither
  // happened.
  ASSERT_EQ(id, "1") << "the first activity of a clean table";
  // With owner 9 no share is needed, so nothing but the look-up itself can refuse the activity.
  f.service.session.OwnerAccountID = 9;
  TAllResultTypeExtended r =
      f.Call("MENUITEMADDACTIVITY", {S("m"), S("t"), S("1' OR '1'='1"), S("1")});
  EXPECT_EQ(r.ResultString, "0, Activity not found");
  r = f.Call("MENUITEMADDSHAREDMEDIAEXT", {S("m"), S("t"), S("1' OR '1'='1"), S("1"), S("")});
  EXPECT_EQ(r.ResultString, "0, Media not found");
  EXPECT_EQ(f.compiler->NBMenus, 0);
}

TEST_F(SocialDbTest, SharedMediaForThisOrEveryApplication) {
  const QString id = Activity();
  Share(id, "0", 0);  // every application of the owner
  // The activity is not among the arguments, so its identifier at the end of the reference has to
  // come from the share row. With activity 1 the reference reads 30:31:40:2:4:1:1, where the 4 is
  // the seventh argument.
  TAllResultTypeExtended r =
      f.Call("MENUITEMADDSHAREDMEDIA", {S("pics"), S("cap"), S("30"), S("31"), S("40"), S("2"),
                                        S("4"), S("11:22:11:32:600"), S("T:1:2")});
  EXPECT_EQ(r.ResultString, "1");
  EXPECT_EQ(Column(Menu(), interp::TUssdMenu::ColRawText).contains("30:31:40:2:4:1:" + id), true)
      << Column(Menu(), interp::TUssdMenu::ColRawText).toStdString();
  EXPECT_TRUE(Column(Menu(), interp::TUssdMenu::ColInput).contains("18"));
  // Only the image differs, 41 instead of 40, and no row shares it. The two optional arguments at
  // the end are left out as well.
  r = f.Call("MENUITEMADDSHAREDMEDIA",
             {S("pics"), S("cap"), S("30"), S("31"), S("41"), S("2"), S("4")});
  EXPECT_EQ(r.ResultString, "0, Media not found");
  Exec("UPDATE zrussdaccesspointsappsusersmedias SET Disabled='1'");
  // A look-up by activity still finds the disabled row and says so, where the activity items
  // answer that nothing is shared.
  r = f.Call("MENUITEMADDSHAREDMEDIAEXT", {S("pics"), S("cap"), S(qPrintable(id)), S("1"), S("")});
  EXPECT_EQ(r.ResultString, "0, Access Denied, Share disabled.");
  EXPECT_TRUE(r.ResultBoolean1);
}

// The calls go to two menus, so the others column of one cannot hold text from the other.
TEST_F(SocialDbTest, SharedMediaExtOthersOnlyWhenGiven) {
  const QString id = Activity();
  Share(id, "0");
  f.Call("MENUITEMADDSHAREDMEDIAEXT", {S("a"), S("cap"), S(qPrintable(id)), S("2"), S("")});
  f.Call("MENUITEMADDSHAREDMEDIAEXT",
         {S("b"), S("cap"), S(qPrintable(id)), S("2"), S(""), S("T"), S("50")});
  // The results above are not looked at; two menus stand for two successful calls.
  ASSERT_EQ(f.compiler->NBMenus, 2);
  EXPECT_EQ(Column(Menu(0), interp::TUssdMenu::ColRawText).contains("30:31:40:2:2:1:" + id), true);
  EXPECT_FALSE(Column(Menu(0), interp::TUssdMenu::ColOthers).contains("0:"));
  EXPECT_TRUE(Column(Menu(1), interp::TUssdMenu::ColOthers).contains("0:50"));
}

TEST_F(SocialDbTest, ReactionsAddALineAndTwoItems) {
  const QString id = Activity();
  // With no user in the session, the function has to find one: of the two users inserted for
  // account 20, the one marked as root.
  f.service.session.UserID = 0;
  Exec("INSERT INTO zraccountsusers (AccessAccountID, RootUser) VALUES (20, '0'), (20, '1')");
  const QString root = Scalar("SELECT NEng FROM zraccountsusers WHERE RootUser='1'");
  const TAllResultTypeExtended r =
      f.Call("MENUITEMADDACTIVITYREACTIONS", {S("r"), S("Likes"), S(qPrintable(id)), S("")});
  EXPECT_EQ(r.ResultString, "1");
  EXPECT_EQ(Menu().ItemsCount, 3);
  // The user found is written back to the session, so later calls in the same session see it too.
  EXPECT_EQ(f.service.session.UserID, root.toLongLong());
  const QString text = Column(Menu(), interp::TUssdMenu::ColText);
  // Account, user and activity in this order; root user 2 and activity 1 would give "20:2:1".
  EXPECT_TRUE(text.contains("20:" + root + ":" + id)) << text.toStdString();
  const QString kinds = Column(Menu(), interp::TUssdMenu::ColInput);
  EXPECT_TRUE(kinds.contains("15") && kinds.contains("10")) << kinds.toStdString();
}

TEST_F(SocialDbTest, PublishActivityDirectSharesUnlessQrCode) {
  auto published = [this] {
    Exec("INSERT INTO zractivities (AccountID, UserID) VALUES (20, 21)");
    TAllResultTypeExtended r;
    r.ResultBoolean = true;
    r.ResultInteger = Scalar("SELECT LAST_INSERT_ID()").toLongLong();
    r.ResultString = QString::number(r.ResultInteger);
    f.service.Answer("ZR_ACTIVITIES_POST_PUBLISH_USSD", r);
    return r.ResultString;
  };
  QString id = published();
  TAllResultTypeExtended r = f.Call("PUBLISHACTIVITYDIRECT", {S("hi")});
  EXPECT_EQ(r.ResultString, "1," + id);
  EXPECT_EQ(r.ResultInteger, id.toLongLong());
  // The call starts with the session's account, user and application, followed by the text.
  EXPECT_EQ(f.service.Calls().last(), "ZR_ACTIVITIES_POST_PUBLISH_USSD(20|21|70|hi||0|20||2||||0)");
  // Scalar reads the first row only, which is enough because the table was empty before this call.
  // For activity 1 the text is "4/1/70/80/50", the last three taken from the session.
  EXPECT_EQ(Scalar("SELECT CONCAT(ImageType, '/', ActivityID, '/', AppID, '/', AccessPointNEng, "
                   "'/', AppAccountID) FROM zrussdaccesspointsappsusersmedias"),
            "4/" + id + "/70/80/50");

  id = published();
  r = f.Call("PUBLISHACTIVITYDIRECT", {S("hi"), S("0"), S(""), S(""), S(""), S(""), S("17")});
  EXPECT_EQ(r.ResultString, "1," + id);
  // Still the one row of the first publication: with the seventh argument given, the activity is
  // published but not shared.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM zrussdaccesspointsappsusersmedias"), "1");

  // A refused publication keeps identifier 0, which names no activity.
  f.service.Answer("ZR_ACTIVITIES_POST_PUBLISH_USSD", {});
  r = f.Call("PUBLISHACTIVITYDIRECT", {S("")});
  EXPECT_EQ(r.ResultString, "0, Activity not found");
}

}  // namespace
}  // namespace zr::builtins::test

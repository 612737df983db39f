// The menu-item look-ups in production on the test database: memberships, notifications, stored
// scripts, user cards, pictures, galleries, modules and messenger calls, with hostile identifiers
// and whether the menu exists after a refusal.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "tests/db/TestDatabase.h"
#include "tests/support/script/MenuFixture.h"
#include "tests/support/script/SocialTablesLock.h"

namespace zr::builtins::test {
namespace {

using interp::TUssdMenu;

// Runs the menu built-ins through MenuFixture against real tables. Tests that leave the session
// alone rely on the fixture's own accounts: rows written for account 20 are found as the session's
// and rows for account 57 as the owner's, so changing those defaults breaks the inserts below.
class MenuDbTest : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function. Without this
    // check the code below would go on to lock and truncate tables.
    if (IsSkipped() || HasFatalFailure()) return;
    // Taken before the first TRUNCATE; if it fails, SetUp ends here and no table is emptied.
    ASSERT_TRUE(LockSocialTables(db));
    for (const char* table :
         {"zrgroupsmembers", "zrnotifications", "zrussdaccesspointsappsnotifications", "zrimages",
          "zrussdaccesspointsfoldersversions_testers", "zraccountsusers",
          "zrussdaccesspointsappsusersmedias"})
      Exec(QStringLiteral("TRUNCATE TABLE ") + QString::fromLatin1(table));
    // This table is not truncated, so only rows under this prefix are removed. A script inserted
    // by a test must be named menu-something, or it stays behind for the next run.
    Exec("DELETE FROM zrussdaccesspoints WHERE NEng LIKE 'menu-%'");
    f.service.UseDataBase(db);
    f.Compiler().InProduction = true;
  }

  void TearDown() override {
    // The service lets go of the connection before the base class takes the database down, the
    // reverse of the order in SetUp.
    f.service.DropDataBase();
    TestDatabaseFixture::TearDown();
  }

  void Exec(const QString& sql) {
    QSqlQuery q(db);
    // A failed statement ends only this helper: the test is marked as failed, but the caller still
    // runs its next line.
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
  }
  // A standard-layout call with Identifier in the identifier's place.
  TAllResultTypeExtended Standard(const char* name, const QString& menu, const QString& id) {
    // The identifier is the fourth of nine positional arguments. The others are fixed short texts,
    // so the look-up is what varies between two calls.
    return f.Call(name, {menu, "r", "t", id, "h", "c", "b", "ht", "x"});
  }
  int Items(const QString& menu) {
    TUssdMenu* m = f.Menu(menu);
    // Tells apart the two outcomes of a refusal: 0 is a menu that was made and stayed empty, -1 is
    // no menu at all.
    return m ? m->ItemsCount : -1;
  }

  MenuFixture f;
};

// Identifier 1 exists in both tables under different accounts. The social one belongs to 30 and is
// refused, the applet one belongs to 20 and is added, so reading the wrong table or dropping the
// account condition changes an answer.
TEST_F(MenuDbTest, NotificationsOfTheSessionsAccountOnly) {
  Exec("INSERT INTO zrnotifications (NEng, AccountID) VALUES (1, 30), (2, 20)");
  Exec("INSERT INTO zrussdaccesspointsappsnotifications (NEng, AccountID) VALUES (1, 20)");
  TAllResultTypeExtended r = Standard("MENUITEMADDSOCIALNOTIFICATION", "n", "1");
  EXPECT_EQ(r.ResultString, "0, Notification not found.");
  EXPECT_EQ(r.Errors, "Notification not found.");
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_EQ(Items("n"), 0);  // made by the call, without the item
  // Pasted into the SQL text, this identifier would make the condition true and find a row. It has
  // to be compared as one plain value, which matches nothing.
  r = Standard("MENUITEMADDSOCIALNOTIFICATION", "n", "2' OR '1'='1");
  EXPECT_EQ(r.ResultString, "0, Notification not found.");
  r = Standard("MENUITEMADDSOCIALNOTIFICATION", "n", "2");
  // The two refusals before this call used up no item number, so the first item added still ends
  // in _1.
  EXPECT_TRUE(r.ResultString.endsWith("_1")) << r.ResultString.toStdString();
  r = Standard("MENUITEMADDAPPLETNOTIFICATION", "n", "1");
  EXPECT_TRUE(r.ResultString.endsWith("_2")) << r.ResultString.toStdString();
  r = Standard("MENUITEMADDAPPLETNOTIFICATION", "n", "2");
  EXPECT_EQ(r.ResultString, "0, Notification not found.");
  EXPECT_EQ(Items("n"), 2);
}

// Group 1 has both disabled flags set and gets the administrator's answer, which shows that
// DisabledLeft is tested before DisabledRight. Group 5 exists but belongs to account 30, and it
// answers exactly like a group that is missing.
TEST_F(MenuDbTest, GroupMembershipIsTestedInOrder) {
  Exec(
      "INSERT INTO zrgroupsmembers (AccountIDRight, GroupID, RequestAccepted, DisabledLeft, "
      "DisabledRight) VALUES (20, 1, '1', '1', '1'), (20, 2, '0', '0', '0'), "
      "(20, 3, '1', '0', '1'), (20, 4, '1', '0', '0'), (30, 5, '1', '0', '0')");
  const struct {
    const char* group;
    const char* answer;  // "" for the item
  } cases[] = {
      {"1", "0, Your access to this group is disabled by administrator"},
      {"2", "0, You are not a member to this group"},
      {"3", "0, Your access to this group is disabled by you"},
      {"5", "0, Group not found, or you are not a member of it"},
      {"1' OR '1'='1", "0, Group not found, or you are not a member of it"},
      {"4", ""},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r = Standard("MENUITEMADDLASTCHATGROUP", "g", c.group);
    EXPECT_TRUE(r.ResultBoolean1) << c.group;
    if (*c.answer) {
      EXPECT_EQ(r.ResultString, QString::fromUtf8(c.answer)) << c.group;
    } else {
      // All cases share menu g, and the five refusals before group 4 left it empty, so its item is
      // number 1.
      EXPECT_TRUE(r.ResultString.endsWith("_1")) << r.ResultString.toStdString();
    }
  }
  EXPECT_EQ(Items("g"), 1);
}

TEST_F(MenuDbTest, StoredScriptsOfThePlatformAccount) {
  // Script menu-1 belongs to this owner and needs no API flag. The other two belong to account 30,
  // and only the exposed one may be used.
  f.service.session.OwnerAccountID = 9;
  Exec(
      "INSERT INTO zrussdaccesspoints (NEng, AccountID, StaticText, ExposedAsAPI) VALUES "
      "('menu-1', 9, 'own', '0'), ('menu-2', 30, 'hidden', '0'), ('menu-3', 30, 'api', '1')");
  const struct {
    const char* id;
    const char* answer;  // "" for the item
    const char* raw;
  } cases[] = {
      {"menu-1", "", "own"},
      {"menu-3", "", "api"},
      {"0", "", "inline"},
      {"menu-2", "0, Sub Routine not exposed as API.", "<no item>"},
      {"menu-9", "0, Sub Routine not found.", "<no item>"},
  };
  for (const auto& c : cases) {
    // The identifier doubles as the menu name, so every case starts with a menu of its own and
    // Only sees one item at most.
    const QString menu = QString::fromLatin1(c.id);
    const TAllResultTypeExtended r = f.Call("MENUITEMADDSCRIPT", {menu, "inline", "js", c.id});
    EXPECT_TRUE(r.ResultBoolean1) << c.id;
    // ResultBoolean tells whether the item was added, while ResultBoolean1 stays true even for a
    // refusal.
    EXPECT_EQ(r.ResultBoolean, !*c.answer) << c.id;
    if (*c.answer) {
      EXPECT_EQ(r.ResultString, QString::fromUtf8(c.answer)) << c.id;
    }
    EXPECT_EQ(f.Only(menu, TUssdMenu::ColRawText), QString::fromUtf8(c.raw)) << c.id;
    EXPECT_NE(f.Menu(menu), nullptr) << c.id;  // the menu comes before the look-up
  }
  // A stand-alone engine runs it for any owner, outside production too.
  f.Compiler().InProduction = false;
  f.Compiler().StandAloneEngineType = 1;
  // Neither the 9 used above nor the 30 that owns the script.
  f.service.session.OwnerAccountID = 57;
  f.Call("MENUITEMADDSCRIPT", {"engine", "inline", "js", "menu-3"});
  EXPECT_EQ(f.Only("engine", TUssdMenu::ColRawText), "api");
}

TEST_F(MenuDbTest, UserCardsWithTheirProfilePicture) {
  Exec(
      "INSERT INTO zraccountsusers (NEng, AccessAccountID, ProfileImageID, UserGender) VALUES "
      "(42, 30, 7, '1')");
  TAllResultTypeExtended r = f.Call("MENUITEMADDUSERFORM", {"a", "Cap", "42", "2", "1"});
  // The call passes only 42, 2 and 1. The 7 in the expected text is the ProfileImageID of the
  // stored row.
  EXPECT_EQ(f.Item("a"), "42:2|Cap|||30|||11:1:11:7||42:2:7:1|");
  // A fifth argument of 0 and a missing one must give the same result. Both calls add to menu b,
  // so the column read afterwards covers two items, neither with a picture.
  for (const QStringList& args :
       {QStringList{"b", "Cap", "42", "1", "0"}, QStringList{"b", "Cap", "42", "1"}})
    r = f.Call("MENUITEMADDUSERFORM", args);
  EXPECT_EQ(f.Menu("b")->Items.value(TUssdMenu::ColImageNEngAndClick), "``");
  r = f.Call("MENUITEMADDUSERFORM", {"c", "Cap", "43", "1", "1"});
  EXPECT_EQ(r.ResultString, "0, User not found");
  EXPECT_EQ(r.Errors, "User not found");
  EXPECT_TRUE(r.ResultBoolean1);
  // Unlike the notification and script look-ups, this one runs before the menu is made, so a
  // refusal leaves nothing behind.
  EXPECT_EQ(f.Menu("c"), nullptr);
}

TEST_F(MenuDbTest, BackgroundImagesOfTheOwnerAccount) {
  Exec(
      "INSERT INTO zrimages (AccountID, ImageID, ImageType) VALUES (57, 5, '1'), (57, 8, '2'), "
      "(30, 9, '1')");
  EXPECT_TRUE(f.Call("MENUITEMADDBACKGROUNDIMAGE", {"ok", "5"}).ResultString.endsWith("_1"));
  EXPECT_EQ(f.Only("ok", TUssdMenu::ColRawText), "57:5");
  // Four different reasons with one answer: wrong ImageType, another account's picture, no such
  // row, and a quoted text that must not act as SQL.
  for (const char* image : {"8", "9", "6", "5' OR '1'='1"}) {
    const TAllResultTypeExtended r = f.Call("MENUITEMADDBACKGROUNDIMAGE", {"no", image});
    EXPECT_EQ(r.ResultString, "0, Image not found") << image;
    EXPECT_EQ(r.Errors, "Image not found") << image;
  }
  EXPECT_EQ(f.Menu("no"), nullptr);
}

// Identifiers are matched as exact text and kept in the requested order, repeats included. Row 2
// is disabled and row 4 belongs to application 71, so both drop out. In "12, 34" the blank before
// 34 prevents a match although row 34 exists, 012 is not 12, and 0 finds nothing despite its row.
TEST_F(MenuDbTest, GalleriesKeepTheRequestedMediaTheDatabaseKnows) {
  Exec(
      "INSERT INTO zrussdaccesspointsappsusersmedias (NEng, Disabled, AppAccountID, AppID) "
      "VALUES (1, '0', 57, 70), (2, '1', 57, 70), (3, '0', 57, 70), (4, '0', 57, 71), "
      "(5, '0', 57, 70), (12, '0', 57, 70), (34, '0', 57, 70), (0, '0', 57, 70)");
  const struct {
    const char* ids;
    const char* raw;  // "" when none is found
  } cases[] = {
      {"1,2,3", "1,3"}, {"12, 34", "12"}, {"5,5", "5,5"},       {"0", ""}, {"abc", ""}, {",,", ""},
      {"4", ""},        {"1,4,012", "1"}, {"2' OR '1'='1", ""},
  };
  for (const auto& c : cases) {
    const QString menu = QStringLiteral("g") + QString::fromLatin1(c.ids);
    const TAllResultTypeExtended r = f.Call("MEDIAS_GALERY", {menu, c.ids});
    EXPECT_TRUE(r.ResultBoolean1) << c.ids;
    EXPECT_EQ(r.ResultString, *c.raw ? "1" : "0, Medias not found") << c.ids;
    EXPECT_EQ(f.Only(menu, TUssdMenu::ColRawText), *c.raw ? c.raw : "<no menu>") << c.ids;
  }
  f.Call("MEDIAS_GALERY", {"full", "3", "bk", "th", "p", "mg", "0.5"});
  // The arguments do not follow the column order: bk is passed third but lands in the sixth
  // column, while th, passed fourth, lands in the second.
  EXPECT_EQ(f.Item("full"), "3|th|p:1:0:0:||20|bk||mg|||0:0.5");
}

TEST_F(MenuDbTest, SystemGalleryOfStoredPictures) {
  Exec(
      "INSERT INTO zrimages (NEng, AccountID, ImageID, ImageType) VALUES (100, 30, 1, '1'), "
      "(101, 31, 2, '2')");
  // Stored pictures are found by NEng, whatever their account or ImageType: 101 and 100 differ in
  // both and are kept in the order asked for, and the unknown 999 is dropped.
  const TAllResultTypeExtended r = f.Call("MEDIAS_GALERY_SYSTEM", {"s", "101,100,999", "1", "mg"});
  EXPECT_EQ(r.ResultString, "1");
  EXPECT_EQ(f.Item("s"), "101,100|1|||74|||mg|||");
  EXPECT_EQ(f.Call("MEDIAS_GALERY_SYSTEM", {"t", "999"}).ResultString, "0, Medias not found");
}

TEST_F(MenuDbTest, MessengerCallsNeverReachTheSessionsOwnUser) {
  // User 21 is the session's user but is stored under account 30, so only the user test can catch
  // it. User 50 is someone else under the session's account 20, which needs the account test. User
  // 51 passes both.
  Exec("INSERT INTO zraccountsusers (NEng, AccessAccountID) VALUES (21, 30), (50, 20), (51, 30)");
  const struct {
    const char* user;
    const char* answer;
  } cases[] = {
      {"21", "0, Invalid UserID. Cannot chat with self"},
      {"50", "0, Invalid AccountID. Cannot chat with self"},
      {"99", "0, UserID not found"},
      {"0", "0, UserID not found"},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r = f.Call("MESSENGERBOX_CALL", {"m", "tag", c.user, "7"});
    EXPECT_EQ(r.ResultString, QString::fromUtf8(c.answer)) << c.user;
    EXPECT_TRUE(r.ResultBoolean1) << c.user;
  }
  // None of the four refusals made a menu, so the next call starts from nothing and its item is
  // number 1.
  EXPECT_EQ(f.Compiler().NBMenus, 0);
  EXPECT_TRUE(f.Call("MESSENGERBOX_CALL", {"m", "tag", "51", "7"}).ResultString.endsWith("_1"));
  EXPECT_EQ(f.Only("m", TUssdMenu::ColText), "51:7");
}

TEST_F(MenuDbTest, ModulesTellWhetherTheAccountTestsTheApplication) {
  Exec("INSERT INTO zrussdaccesspoints (NEng, StaticText) VALUES ('menu-7', 'x')");
  Exec(
      "INSERT INTO zrussdaccesspointsfoldersversions_testers (AppID, AccountIDTester, "
      "OwnerDisabled, TesterDisabled, Description) VALUES (70, 20, '0', '0', 'say \"hi\"')");
  TAllResultTypeExtended r = f.Call("MENUITEMADDMODULE", {"a", "menu-7", "mg", "1", "p"});
  EXPECT_TRUE(r.ResultString.endsWith("_1")) << r.ResultString.toStdString();
  // The quotes in the description must be escaped inside the hint, or they would end the JSON
  // string early.
  EXPECT_EQ(
      f.Item("a"),
      "menu-7|1|p:1:0:0:|{\"IsTester\":\"true\",\"Description\":\"say \\\"hi\\\"\"}|75|||mg|||");
  // Being disabled as a tester does not block the module: the item is still added, with IsTester
  // false and the description left empty.
  Exec("UPDATE zrussdaccesspointsfoldersversions_testers SET TesterDisabled='1'");
  f.Call("MENUITEMADDMODULE", {"b", "menu-7"});
  EXPECT_EQ(f.Only("b", TUssdMenu::ColHint), "{\"IsTester\":\"false\",\"Description\":\"\"}");
  r = f.Call("MENUITEMADDMODULE", {"c", "menu-8"});
  EXPECT_EQ(r.ResultString, "0, ScriptID not found");
  EXPECT_EQ(f.Menu("c"), nullptr);
}

}  // namespace
}  // namespace zr::builtins::test

// GETUSERPHOTOSNEW on the terminal double and an in-memory database: grants written, reused and
// switched back on, the publishing activity, the answers that stop it, and the answer reader.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/userdata/PhotoAnswer.h"
#include "script/builtins/userdata/UserDataBuiltins.h"
#include "script/interpreter/UssdMenu.h"
#include "tests/support/script/TerminalDouble.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {
namespace {

// Puts scripted replies to the permission prompt and the photo pick through one built-in call,
// then reads the grant table back to see what was written. PhotosFixture prepares the session and
// both tables, and UserPhotosTest gives each of its tests a new copy. Ask queues the replies and
// runs the call, while Grants and NEngOf supply the rows to compare. Rows stay between Ask calls
// of one test, which the reuse checks depend on. ReadPhotoAnswer is tested apart, with neither
// session nor database.
struct PhotosFixture : TerminalFixture {
  PhotosFixture() : TerminalFixture(&RegisterUserDataBuiltins) {
    OnTerminalRoad();
    interp::TTerminalUserSession& s = service.session;
    s.GUIType = 1;
    s.AccountID = 40;
    s.UserID = 5;
    s.AppID = 7;
    s.APNEng = 88;
    UseNames();
    QSqlQuery q(names);
    q.exec(QStringLiteral(
        "CREATE TABLE zrussdaccesspointsappsusersmedias (NEng INTEGER PRIMARY KEY AUTOINCREMENT, "
        "AccountID INTEGER, UserID INTEGER, ImageID INTEGER, ImageType INTEGER, MediaType "
        "INTEGER, ActivityID INTEGER, AppID INTEGER, AccessPointNEng INTEGER, AppAccountID "
        "INTEGER, Disabled TEXT DEFAULT '0', DateTime TEXT, IDDate INTEGER, IDDateTime INTEGER)"));
    q.exec(QStringLiteral(
        "CREATE TABLE zractivities (NEng INTEGER, ImagesIDs TEXT, AccountID INTEGER, UserID "
        "INTEGER, ItemType INTEGER, MediaType INTEGER, ItemAccountID INTEGER, ItemUserID "
        "INTEGER)"));
    // 300 is the user's own activity with image 55 and the same types (299 lists 155 and 56).
    q.exec(
        QStringLiteral("INSERT INTO zractivities VALUES (299, '155,56', 40, 5, 1, 1, 40, 5), "
                       "(301, '55', 40, 5, 1, 2, 40, 5), (302, '55', 40, 5, 1, 1, 41, 5), "
                       "(300, '54,55', 40, 5, 1, 1, 40, 5)"));
  }

  // Replies have to be queued before the call, which uses them up as it shows its screens: the
  // first answers the permission prompt, the second is the pick.
  TAllResultTypeExtended Ask(const QStringList& answers) {
    terminal.Answer(answers);
    return Call("GETUSERPHOTOSNEW", {});
  }

  // "ImageID:ActivityID:AppID:AccessPointNEng:AppAccountID:Disabled" per grant row.
  QStringList Grants() {
    QSqlQuery q(names);
    // IFNULL turns a null ActivityID into empty text, so a grant without an activity shows two
    // colons in a row.
    q.exec(QStringLiteral(
        "SELECT ImageID, IFNULL(ActivityID, ''), AppID, AccessPointNEng, AppAccountID, Disabled "
        "FROM zrussdaccesspointsappsusersmedias ORDER BY NEng"));
    QStringList rows;
    while (q.next()) {
      QStringList values;
      for (int i = 0; i < 6; ++i) values << q.value(i).toString();
      rows << values.join(u':');
    }
    return rows;
  }

  QString NEngOf(int image) {
    QSqlQuery q(names);
    q.exec(QStringLiteral("SELECT NEng FROM zrussdaccesspointsappsusersmedias WHERE ImageID=") +
           QString::number(image));
    return q.next() ? q.value(0).toString() : QString();
  }

  TerminalDouble terminal{run.layer, service.screenProtocol.screens};
};

class UserPhotosTest : public ::testing::Test {
 protected:
  PhotosFixture f;
};

TEST_F(UserPhotosTest, PicksBecomeGrantsOnce) {
  TAllResultTypeExtended r = f.Ask({"1", "1:55:1*1:56:1"});
  ASSERT_EQ(f.terminal.screens.size(), 2);
  EXPECT_EQ(ScreenColumn(f.terminal.screens[1], interp::TUssdMenu::ColInput),
            (QStringList{"17", "14", "19"}));
  // Image 55 resolves to 300, not to 301 (media type 2) or 302 (item account 41), and not to 299,
  // where 55 occurs only inside 155. The 57 in both rows is AppAccountID, not an image.
  EXPECT_EQ(f.Grants(), (QStringList{"55:300:7:88:57:0", "56:299:7:88:57:0"}));
  EXPECT_EQ(r.ResultString, "1:55:1:" + f.NEngOf(55) + "*1:56:1:" + f.NEngOf(56));
  EXPECT_TRUE(r.ResultBoolean1);

  // Granted and on: left out; switched off: switched on and returned with its row.
  r = f.Ask({"1", "1:55:1*1:56:1"});
  EXPECT_EQ(r.ResultString, "");
  QSqlQuery(f.names).exec(
      QStringLiteral("UPDATE zrussdaccesspointsappsusersmedias SET Disabled='1' WHERE ImageID=56"));
  // "12" lets the call go on, while " 1" is denied in the next test, so the reply is neither
  // trimmed nor compared as a whole. The fourth part "extra" is dropped, and 55 is left out
  // because its grant is still on.
  r = f.Ask({"12", "1:56:1:extra*1:55:1"});
  EXPECT_EQ(r.ResultString, "1:56:1:" + f.NEngOf(56));
  EXPECT_EQ(f.Grants(), (QStringList{"55:300:7:88:57:0", "56:299:7:88:57:0"}));
}

TEST_F(UserPhotosTest, AnswersThatStopBeforeAnyGrant) {
  const struct {
    QStringList answers;
    QString result;
    int screens;
  } cases[] = {
      {{"2", "1:55:1"}, "0, Access Denied.", 1},
      {{" 1", "1:55:1"}, "0, Access Denied.", 1},
      {{"1", "0"}, "0, Access Cancelled.", 2},
      {{"1", "1:55"}, "1:55", 2},
  };
  // The cases share one fixture, so the single check after the loop covers the grants of all four.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers.join(u'|').toStdString());
    const TAllResultTypeExtended r = f.Ask(c.answers);
    EXPECT_EQ(r.ResultString, c.result);
    EXPECT_EQ(f.terminal.screens.size(), c.screens);
  }
  EXPECT_TRUE(f.Grants().isEmpty());
}

TEST_F(UserPhotosTest, BadEntryKeepsEarlierRowsAndTheAnswer) {
  // The space in "5 8" ends the list: 57 already has its row, 59 never gets one, and the reply
  // comes back without grant numbers. No activity lists 57, hence the empty ActivityID.
  const TAllResultTypeExtended r = f.Ask({"1", "1:57:1*1:5 8:1*1:59:1"});
  EXPECT_EQ(r.ResultString, "1:57:1*1:5 8:1*1:59:1");
  EXPECT_EQ(f.Grants(), QStringList{"57::7:88:57:0"});
}

TEST_F(UserPhotosTest, UnansweredPickTimesOut) {
  // Only the permission prompt has a reply, so the call is left waiting at the pick.
  const TAllResultTypeExtended r = f.Ask({"1"});
  EXPECT_EQ(r.ResultString.left(11), "0, TimeOut.");
  EXPECT_FALSE(r.ResultBoolean1);
  EXPECT_TRUE(f.Grants().isEmpty());
}

TEST_F(UserPhotosTest, Refusals) {
  const QString simulation =
      " works only on production With real user session... Simulation can not work due to lack "
      "of user authorization.";
  // Each row passes one more gate than the row before: argument count, active session, graphical
  // session, production. The first row would fail all four and still reports the count, which
  // fixes the order of the checks.
  const struct {
    bool argument;
    int active, gui;
    bool production;
    QString errors;
  } cases[] = {
      {true, 0, 0, false,
       "Invalid parameters count for function call [/*Return Array of String "
       "(ItemType1:ImageID1:MediaType1:MediaID1*ItemType2:ImageID2:MediaType2:MediaID2*ItemType3:"
       "ImageID3:MediaType3:MediaID3)*/]"},
      {false, 0, 0, false, "This is not an active user session"},
      {false, 1, 0, false, "Alerte : GetUserPhotos is supported only on graphical session."},
      {false, 1, 1, false, "Alerte : GetUserPhotos" + simulation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors.toStdString());
    f.service.session.IsActiveSession = c.active;
    f.service.session.GUIType = c.gui;
    f.run.compiler->InProduction = c.production;
    f.terminal.Answer({"1", "1:55:1"});
    const TAllResultTypeExtended r =
        c.argument ? f.Call("GETUSERPHOTOSNEW", {S("x")}) : f.Call("GETUSERPHOTOSNEW", {});
    EXPECT_EQ(r.Errors, Wrapped("GETUSERPHOTOSNEW", c.errors));
    EXPECT_EQ(r.ResultString, ". Error : " + r.Errors);
    EXPECT_FALSE(r.ResultBoolean1);
    EXPECT_TRUE(f.terminal.screens.isEmpty());
  }
}

TEST(PhotoAnswer, EntriesUpToTheFirstBadOne) {
  // An entry needs three parts and may carry more. An empty entry, as left by a leading or
  // trailing "*", makes the answer incomplete, but entries before it are kept. A minus sign is
  // accepted and a plus sign is not. The 19-digit number would fit a signed 64-bit integer, so the
  // accepted length is tighter than that type's range.
  const struct {
    const char* answer;
    QStringList images;
    bool complete;
  } cases[] = {
      {"1:55:1*2:56:3:x:y", {"55", "56"}, true},
      {"1:55:1*", {"55"}, false},
      {"*1:55:1", {}, false},
      {"1:55:1*1:56", {"55"}, false},
      {"1:55:1*1:' OR 1=1 --:1", {"55"}, false},
      {"1:+5:1", {}, false},
      {"1:-5:1", {"-5"}, true},
      {"1:1234567890123456789:1", {}, false},
      {"", {}, false},
  };
  for (const auto& c : cases) {
    const TPhotoAnswer answer = ReadPhotoAnswer(QString::fromLatin1(c.answer));
    QStringList images;
    for (const TPhotoEntry& e : answer.Entries) images << e.ImageID;
    EXPECT_EQ(images, c.images) << c.answer;
    EXPECT_EQ(answer.Complete, c.complete) << c.answer;
  }
}

}  // namespace
}  // namespace zr::builtins::test

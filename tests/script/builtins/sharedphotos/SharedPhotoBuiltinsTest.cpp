// The shared-photo built-ins: integer arguments, production only, and the enabled photos of one
// user in the session's application read from an in-memory table.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "script/builtins/sharedphotos/SharedPhotoBuiltins.h"
#include "tests/support/script/TerminalFixture.h"

namespace zr::builtins::test {
namespace {

// Calls the two photo built-ins by name through a terminal fixture and checks their answers
// against six rows, four of which each break one condition. The arguments give the account, the
// user and the type or image; the session gives the application and its owner, and a row has to
// match both sides and be enabled. Successful calls go through Answer, which also requires the
// success flag. Refusals call the fixture directly, since there the flag must be false.
void RegisterPhotos(interp::TBuiltinRegistry& registry) {
  RegisterSharedPhotoBuiltins(registry);
}

class SharedPhotos : public ::testing::Test {
 protected:
  void SetUp() override {
    f.OnTerminalRoad();
    // The session's owner is matched with the rows' AppAccountID, not with AccountID, which comes
    // from the first argument. That is why 41 here differs from the 77 in the calls.
    interp::TTerminalUserSession& s = f.service.session;
    s.OwnerAccountID = 41;
    s.AppID = 3;
    f.UseNames();
    QSqlQuery q(f.names);
    ASSERT_TRUE(
        q.exec("CREATE TABLE zrussdaccesspointsappsusersmedias (NEng INTEGER PRIMARY KEY, "
               "Disabled INT, AccountID INT, UserID INT, ImageID INT, ImageType INT, "
               "ActivityID INT, AppID INT, AppAccountID INT)"));
    // (11, type 1), (12, type 2), 13 disabled, 14 in another application, 15 under another
    // owner, 16 another user's.
    ASSERT_TRUE(
        q.exec("INSERT INTO zrussdaccesspointsappsusersmedias (Disabled, AccountID, "
               "UserID, ImageID, ImageType, ActivityID, AppID, AppAccountID) VALUES "
               "(0, 77, 5, 11, 1, 501, 3, 41), (0, 77, 5, 12, 2, 502, 3, 41), "
               "(1, 77, 5, 13, 1, 503, 3, 41), (0, 77, 5, 14, 1, 504, 4, 41), "
               "(0, 77, 5, 15, 1, 505, 3, 42), (0, 77, 6, 16, 1, 506, 3, 41)"));
  }
  QString Answer(const char* name, const std::vector<Arg>& args) {
    const TAllResultTypeExtended r = f.Call(name, args);
    EXPECT_EQ(r.TypeResult, "STRING");
    EXPECT_TRUE(r.ResultBoolean1) << r.Errors.toStdString();
    return r.ResultString;
  }

  TerminalFixtureOf<> f{&RegisterPhotos};
};

TEST_F(SharedPhotos, EnabledPhotosOfTheSessionsApplication) {
  // Type 0 and an empty type both list all enabled photos; a type without photos gives an empty
  // text, not an error.
  const struct {
    const char* type;
    QString answer;
  } lists[] = {{"0", "11:1*12:2"}, {"", "11:1*12:2"}, {"2", "12:2"}, {"1", "11:1"}, {"3", ""}};
  for (const auto& c : lists)
    EXPECT_EQ(Answer("GETUSERPHOTOSSHARED", {I("77"), I("5"), I(c.type)}), c.answer) << c.type;
  EXPECT_EQ(Answer("GETUSERPHOTOSSHARED", {I("77"), I("9"), I("0")}), "");

  // Here type 0 is no wildcard: image 11 has type 1, so 11 with 0 is not found. ActivityIDs differ
  // by row, so 501 proves which row was read.
  const struct {
    const char* image;
    const char* type;
    QString answer;
  } ids[] = {{"11", "1", "501"},
             {"11", "0", "0, Image not found"},
             {"13", "1", "0, Image not found"},
             {"14", "1", "0, Image not found"},
             {"15", "1", "0, Image not found"},
             {"12", "2", "502"}};
  for (const auto& c : ids)
    EXPECT_EQ(Answer("GETUSERPHOTOACTIVITYID", {I("77"), I("5"), I(c.image), I(c.type)}), c.answer)
        << c.image << ":" << c.type;
  // Values travel bound: a quote in an argument is data.
  EXPECT_EQ(Answer("GETUSERPHOTOSSHARED", {I("77' OR '1'='1"), I("5"), I("0")}), "");
}

TEST_F(SharedPhotos, RefusalsLeaveTheResultEmptyAndRunNoQuery) {
  const QString listTail =
      "ImageType : Integer (0=All, 1=Account, 2=Profile))] : Return String "
      "(ImageID1:ImageType1*ImageID2:ImageType2...)";
  // In the fourth case the last two arguments are both of the wrong type and the message names
  // ImageID, so the first bad one is reported. The final two cases have valid arguments, which
  // leaves production as the sole reason.
  const struct {
    const char* name;
    std::vector<Arg> args;
    bool production;
    QString message;
  } cases[] = {
      {"GETUSERPHOTOSSHARED",
       {I("77"), I("5")},
       true,
       "Invalid parameters count for function call [GETUSERPHOTOSSHARED(AccountID : Integer; "
       "UserID : Integer, " +
           listTail},
      {"GETUSERPHOTOACTIVITYID",
       {I("77"), I("5"), I("11")},
       true,
       "Invalid parameters count for function call [GETUSERPHOTOACTIVITYID(AccountID : Integer; "
       "UserID : Integer, ImageID : Integer, " +
           listTail},
      {"GETUSERPHOTOSSHARED",
       {I("77"), S("5"), I("0")},
       true,
       "Invalid parameters type for function \"UserID : Integer\""},
      {"GETUSERPHOTOACTIVITYID",
       {I("77"), I("5"), D("11"), S("1")},
       true,
       "Invalid parameters type for function \"ImageID : Integer\""},
      {"GETUSERPHOTOSSHARED",
       {I("77"), I("5"), I("0")},
       false,
       "Alerte : GetUserPhotosShared works only on production...Test On terminal"},
      {"GETUSERPHOTOACTIVITYID",
       {I("77"), I("5"), I("11"), I("1")},
       false,
       "Alerte : GetUserPhotoActivityID works only on production...Test On terminal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    // One fixture serves all cases, so the flag is set anew for each.
    f.run.compiler->InProduction = c.production;
    f.service.DropDataBase();  // a query would now fail
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    const QString errors =
        "Unexpected error in function " + QString::fromLatin1(c.name) + ". [" + c.message + "]";
    EXPECT_EQ(r.Errors, errors);
    // The error is appended to the result; nothing stands before the separator, so the result
    // itself was empty.
    EXPECT_EQ(r.ResultString, ". Error : " + errors);
    EXPECT_FALSE(r.ResultBoolean1);
  }
}

}  // namespace
}  // namespace zr::builtins::test

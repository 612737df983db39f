// The QR poll's body and reply, slot numbers and columns, and the sign-in
// field table from both roads.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "core/login/Login.h"
#include "core/login/LoginConfig.h"
#include "core/records/ReferenceLists.h"
#include "core/signin/QrPoll.h"
#include "core/signin/QrSignIn.h"
#include "core/signin/SignInFields.h"
#include "core/signin/SignOut.h"
#include "platform/keyring/SecretStore.h"
#include "platform/settings/Settings.h"
#include "tests/core/FakeSecretStore.h"
#include "tests/support/TempDataDir.h"

namespace zr::core::signin {
namespace {

// The tests build the QR poll's request, read its reply, sign out, and carry a sign-in reply into
// the session. For the last, ApplySignInFields() takes the fields of SignInFieldTable(), asks a
// caller's function for each one's text and stores the converted values in Login()'s Identity,
// Privileges, Alerts and Locations. The QR road finds a text by the field's key, the user-login
// road by its slot number, and both end in the same session fields. Login() is shared by the whole
// process, so fixtures and tests put back state they changed.
TEST(QrPollBody, MembersInThePlatformsOrderWithEscapedValues) {
  TQrPollRequest request;
  request.MachinePhysicalID = "WD-\"disk\"\\1";
  request.SerialNumber = "BIOS\n7";
  request.SaveSession = true;
  request.UserConnected = false;
  // The whole text is compared, so the order of the members counts as well as their values. In a
  // raw string a backslash stands for itself: the newline in the serial number has to come out as
  // a backslash and an n, and the backslash in the disk's identifier has to be doubled. Booleans
  // travel as the texts "1" and "0".
  EXPECT_EQ(
      BuildQrPollBody(request),
      R"({"ClientBuildVersion":"33","MachinePhysicalID":"WD-\"disk\"\\1","SerialNumber":"BIOS\n7",)"
      R"("QRCode":"","QRSessionID":"","QRNEng":"","SaveSession":"1","UserConnected":"0"})");
  request.QRCode = "c0de";
  request.QRSessionID = "s-1";
  request.QRNEng = "4101";
  request.SaveSession = false;
  request.UserConnected = true;
  EXPECT_TRUE(BuildQrPollBody(request).endsWith(
      R"("QRCode":"c0de","QRSessionID":"s-1","QRNEng":"4101","SaveSession":"0","UserConnected":"1"})"));
}

TEST(QrPollReply, MembersReadAsTextAndMissingOnesAreNone) {
  const TQrPollReply reply = TQrPollReply::Parse(
      R"({"Status":"True","AccountID":1001,"Ratio":0.5,"Flag":true,"Empty":"\"\"","Null":null})");
  EXPECT_EQ(reply.Text("Status"), "True");
  EXPECT_EQ(reply.Text("AccountID"), "1001");
  EXPECT_EQ(reply.Text("Ratio"), "0.5");
  EXPECT_EQ(reply.Text("Flag"), "true");
  // The text consists of two quote characters and still reads as empty. Value() returns an
  // optional, and an optional without a value does not equal QString(), so this line and the next
  // also prove that the member counts as present.
  EXPECT_EQ(reply.Value("Empty"), QString());
  EXPECT_EQ(reply.Value("Null"), QString());
  // An absent member has no value at all, unlike the empty ones above.
  EXPECT_FALSE(reply.Value("QRCode"));
  // Parse() accepts any text: an empty body, a transfer's error message, a JSON array and a
  // cut-off object each give a reply without members, so callers need no separate check for broken
  // JSON.
  for (const char* broken : {"", "Couldn't connect to server", "[1,2]", "{\"Status\":"})
    EXPECT_FALSE(TQrPollReply::Parse(broken).Value("Status")) << broken;
}

TEST(QrPollUrl, SecureHostFirstElseThePlainHost) {
  TLogin& session = Login();
  session.SetActiveHost("127.0.0.1:89");
  // Both hosts are set at this point, so the https result shows which one wins and not merely
  // which one exists.
  session.SetActiveHostSSL("platform.example:443");
  EXPECT_EQ(QrPollUrl(session), "https://platform.example:443/zr/apps/zrscript?scriptID=195124");
  session.SetActiveHostSSL({});
  EXPECT_EQ(QrPollUrl(session), "http://127.0.0.1:89/zr/apps/zrscript?scriptID=195124");
  // Both hosts are empty again for the tests that share this session.
  session.SetActiveHost({});
}

// The sign-out's mark is read back from the settings file, so the test runs with a data folder of
// its own.
class SignOutTest : public test::DataDirTest {};

TEST_F(SignOutTest, ADeliberateSignOutLeavesNothingOfTheSession) {
  TLogin& session = Login();
  auto secrets = std::make_shared<test::FakeSecretStore>();
  session.SetSecretStore(secrets);
  session.SaveQRSession({"code", "session", "4101"});
  session.Identity.Edit([](TSessionIdentity& id) {
    id.AccountID = 1001;
    id.AccountPassword = "demo-pass";
  });
  ASSERT_TRUE(session.RecordSignedIn());
  // The three flags start at the opposite of what is expected after the sign-out, so each check
  // below proves a change.
  session.UserConnected = true;
  session.ForceDisconnect = true;
  session.JustDisconnected = false;

  SignOutDeliberately(session);
  EXPECT_FALSE(session.UserConnected);
  EXPECT_TRUE(session.JustDisconnected) << "the poll's next reply is ignored";
  EXPECT_FALSE(session.ForceDisconnect);
  EXPECT_EQ(session.Identity.Get().AccountID, 0);
  EXPECT_TRUE(session.Identity.Get().AccountPassword.isEmpty());
  EXPECT_TRUE(session.SavedQRSession().QRCode.isEmpty());
  EXPECT_TRUE(secrets->secrets.isEmpty());
  // Read from the file and not from the session, so the mark has to have been written by the time
  // the sign-out returns.
  EXPECT_EQ(
      ReadLoginParameters(settings::Settings::instance().ConfigFilePath()).LastUserDisconnected, 1);
  session.JustDisconnected = false;
  // The session would otherwise go on holding this test's fake store.
  session.SetSecretStore(std::make_shared<keyring::NullSecretStore>());
}

TEST(QrCode, ContentIsPrefixFiveAsterisksAndCode) {
  // Both arguments are text, so swapping them would still compile; the number comes first and the
  // code second.
  EXPECT_EQ(TQrSignIn::CodeContent("4101", "AbC9"), "4101*****AbC9");
}

TEST(SlotNumbers, ReadLikeThePlatformWritesThem) {
  // An empty `value` means that the text is refused. Leading blanks and a plus sign are accepted,
  // but a trailing blank, a fraction, a lone minus or a hex prefix is not. One past either kind of
  // limit must not wrap: 2147483647 is read, while 2147483648 gives no value.
  struct Case {
    const char* text;
    std::optional<qint32> value;
  } cases[] = {{"0", 0},
               {"42", 42},
               {"-7", -7},
               {"+7", 7},
               {"  12", 12},
               {"2147483647", INT32_MAX},
               {"-2147483648", INT32_MIN},
               {"2147483648", {}},
               {"", {}},
               {"12 ", {}},
               {"1.5", {}},
               {"abc", {}},
               {"-", {}},
               {"0x10", {}}};
  for (const Case& c : cases) EXPECT_EQ(SlotToInt(QString::fromLatin1(c.text)), c.value) << c.text;
  EXPECT_EQ(SlotToInt64(u"9223372036854775807"), INT64_MAX);
  // The same rule at 64 bits: one more than the largest number gives no value.
  EXPECT_FALSE(SlotToInt64(u"9223372036854775808"));
}

TEST(UnpackColumn, RowsFromTheColumnByTheCountSlot) {
  QStringList rows{"stale"};
  // The two numbers are the index of the column and then the index of the count. Slot 1 holds
  // three rows, each closed by a backquote, and the count of 2 in slot 0 takes only "a" and "b".
  // The earlier content of `rows` is replaced, not added to.
  EXPECT_TRUE(UnpackColumn({"2", "a`b`c`"}, 1, 0, rows));
  EXPECT_EQ(rows, (QStringList{"a", "b"}));
  // A count of 0 is a valid answer and empties the list, even though the column holds a row.
  EXPECT_TRUE(UnpackColumn({"0", "a`"}, 1, 0, rows));
  EXPECT_TRUE(rows.isEmpty());
  // Refused in turn: the column's slot is absent, the count is not a number, and there are no
  // slots at all.
  EXPECT_FALSE(UnpackColumn({"2"}, 1, 0, rows));
  EXPECT_FALSE(UnpackColumn({"two", "a`b`"}, 1, 0, rows));
  EXPECT_FALSE(UnpackColumn({}, 1, 0, rows));
}

TEST(UnpackColumn, CountPastTheColumnIsRefusedAtOnce) {
  QStringList rows{"kept"};
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(UnpackColumn({"a", "2000000000"}, 0, 1, rows));
  // Even with the empty piece after the last backquote this column splits into only three parts,
  // one short of the 4 claimed.
  EXPECT_FALSE(UnpackColumn({"a`b`", "4"}, 0, 1, rows));
  EXPECT_LT(clock.elapsed(), 5000);  // trusting the count would build two billion rows
  // A refusal leaves the caller's list untouched, so it must not be cleared before the count has
  // been checked.
  EXPECT_EQ(rows, QStringList{"kept"});
  // The last row may lack its closing backquote: "a" alone still counts as one row.
  EXPECT_TRUE(UnpackColumn({"a", "1"}, 0, 1, rows));
  EXPECT_EQ(rows, QStringList{"a"});
}

// A complete QR sign-in reply: every key of the table with a distinct value.
QHash<QString, QString> FullReply() {
  QHash<QString, QString> reply;
  // Numbers count up from 100 and texts carry their own key, as in "t-UserLogin", so a value
  // stored in the wrong field cannot pass for the right one. Starting at 100 also keeps them apart
  // from a default of 0.
  int n = 100;
  for (const TSignInField& field : SignInFieldTable()) {
    const bool text = field.Conversion == TFieldConversion::Text ||
                      field.Conversion == TFieldConversion::TextIfNotEmpty;
    reply.insert(field.Key, text ? QStringLiteral("t-") + field.Key : QString::number(n++));
  }
  return reply;
}

// The function returned keeps its own copy of the reply, so it may outlive the argument. A missing
// key gives no value, while a key with an empty text gives that empty text; the conversions treat
// the two differently.
TSignInItem FromKeys(const QHash<QString, QString>& reply) {
  return [reply](const TSignInField& field) -> std::optional<QString> {
    const auto it = reply.constFind(field.Key);
    if (it == reply.cend()) return std::nullopt;
    return *it;
  };
}

class SignInFieldsTest : public ::testing::Test {
 protected:
  // Cleaned before as well as after, since other tests in the same process may have left values in
  // the session.
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // Also called between the cases of a single test, so that each one starts from default values.
  static void Reset() {
    Login().Identity.Set({});
    Login().Privileges.Set({});
    Login().Alerts.Set({});
    Login().Locations.Set({});
  }
};

TEST_F(SignInFieldsTest, QrKeysFillEveryFieldOfTheTable) {
  const auto reply = FullReply();
  const TSignInResult result = ApplySignInFields(Login(), FromKeys(reply));
  ASSERT_TRUE(result.Complete) << result.FailedKey.toStdString();
  const TSessionIdentity id = Login().Identity.Get();
  const auto number = [&](const char* key) { return reply.value(key).toLongLong(); };
  EXPECT_EQ(id.AccountPassword, "t-AccountPassword");
  // One key fills two fields: the password and its Init copy. AccountID does the same below.
  EXPECT_EQ(id.AccountPasswordInit, "t-AccountPassword");
  EXPECT_EQ(id.UserLogin, "t-UserLogin");
  EXPECT_EQ(id.AccountName, "t-AccountName");
  EXPECT_EQ(id.AccountID, number("AccountID"));
  EXPECT_EQ(id.AccountIDInit, number("AccountID"));
  EXPECT_EQ(id.UserID, number("UserID"));
  EXPECT_EQ(id.AccountType, number("AccountType"));
  EXPECT_EQ(id.AccountBusinessSector, number("AccountBusinessSector"));
  EXPECT_EQ(id.RootUser, number("RootUser"));
  EXPECT_EQ(id.DefaultCurrency, "t-DefaultCurrency");
  EXPECT_EQ(id.AccountCertified, number("AccountCertified"));
  EXPECT_EQ(id.ProfilesAlbumID, number("ProfilesAlbumID"));
  EXPECT_EQ(id.AccountProfileImageID, number("AccountProfileImageID"));
  EXPECT_EQ(id.UserProfileImageID, number("UserProfileImageID"));
  EXPECT_EQ(id.ActivitiesAlbumID, number("ActivitiesAlbumID"));
  EXPECT_EQ(id.ProfilesAlbumIDUsers, number("ProfilesAlbumIDUsers"));
  EXPECT_EQ(id.ProfilesAlbumIDProducts, number("ProfilesAlbumIDProducts"));
  EXPECT_EQ(id.MessengerDeactivated, number("MessengerDeactivated"));
  EXPECT_EQ(id.UserIDRoot, number("UserIDRoot"));
  EXPECT_EQ(id.ReInitializePassword, number("ReInitializePassword"));
  EXPECT_EQ(id.ConnectionID, number("ConnectionID"));
  EXPECT_EQ(id.MessengerOnlineStatus, number("MessengerOnlineStatus"));
  EXPECT_EQ(id.UserGender, number("UserGender"));
  EXPECT_EQ(id.MailsContactImported, number("MailsContactImported"));
  EXPECT_EQ(id.UserEmail, "t-UserEmail");
  EXPECT_EQ(id.MessengerOnline, number("MessengerOnline"));
  EXPECT_EQ(id.MessengerOnlineText, "t-MessengerOnlineText");
  EXPECT_EQ(id.SIPPublicEndPoint, "t-SIPPublicEndPoint");
  EXPECT_EQ(id.UserLoginUUID, "t-UserLoginUUID");
  EXPECT_EQ(id.zrdeliveryoperators, number("zrdeliveryoperators"));
  EXPECT_EQ(id.USSDAutoGenerated, number("USSDAutoGenerated"));
  const auto resident = Login().Locations.Get().ZRClientResidentLocationInfos;
  EXPECT_EQ(resident.CountryName, "t-CountryName");
  EXPECT_EQ(resident.CITY, "t-CITY");
  EXPECT_EQ(resident.TIMEZONE, "t-TIMEZONE");
  EXPECT_EQ(resident.TIMEZONEID, number("TIMEZONEID"));
  EXPECT_EQ(resident.AREACODE, "t-AREACODE");
  const TPrivilegeSet user = Login().Privileges.Get().User;
  EXPECT_EQ(user.CanTransfer, number("CanTransferUser"));
  EXPECT_EQ(user.CanPublishBill, number("CanPublishBillUser"));
  EXPECT_EQ(user.SkipBiometricAccessControl, number("SkipBiometricAccessControlUser"));
  EXPECT_EQ(user.CanExchange, number("CanExchangeUser"));
  // No key of the reply fills this one, so it keeps the default that Reset() gave it.
  EXPECT_EQ(user.CanSocial, kUnknown);
  // The keys ending in "User" must not spill over into the account's own privileges.
  EXPECT_EQ(Login().Privileges.Get().Account.CanTransfer, kUnknown);
  const TSessionAlerts alerts = Login().Alerts.Get();
  EXPECT_EQ(alerts.SMSAlertNumberUser, "t-SMSAlertNumberUser");
  EXPECT_EQ(alerts.User.SMSSystem, number("SMSSystemUser"));
  EXPECT_EQ(alerts.User.SMSRecharge, number("SMSRechargeUser"));
}

TEST_F(SignInFieldsTest, TableOrderAndSlotsMatchTheUserLoginReply) {
  QStringList order;
  for (const TSignInField& field : SignInFieldTable()) order << field.Key;
  EXPECT_EQ(order.indexOf("AccountPassword"), 0);
  EXPECT_EQ(order.indexOf("UserLogin"), 1);
  EXPECT_LT(order.indexOf("RootUser"), order.indexOf("DefaultCurrency"));
  EXPECT_LT(order.indexOf("USSDAutoGenerated"), order.indexOf("CanTransferUser"));
  EXPECT_EQ(order.last(), "SMSRechargeUser");
  std::vector<int> slotValues;
  for (const TSignInField& field : SignInFieldTable()) slotValues.push_back(field.Slot);
  // The table is not in slot order, so the slots are sorted before the comparison; a slot that is
  // missing or used twice would still show.
  std::sort(slotValues.begin(), slotValues.end());
  // Two typed values, and every slot from 1 to 65 but 5, 6, 9 and 23 to 29 once.
  std::vector<int> expected = {-1, -1};
  for (int slot = 1; slot <= 65; ++slot)
    if (slot != 5 && slot != 6 && slot != 9 && (slot < 23 || slot > 29)) expected.push_back(slot);
  // Ten of the 65 slots are left out, so 55 remain, and with the two -1 entries the table has to
  // hold 57 fields.
  EXPECT_EQ(slotValues, expected);
}

TEST_F(SignInFieldsTest, ItemsThatStopOrSkipAField) {
  struct Case {
    const char* key;
    std::optional<QString> value;
    bool complete;
  } cases[] = {
      {"UserID", QString("12x"), false},    // not a number: stops here
      {"RootUser", std::nullopt, false},    // a missing number stops as well
      {"AccountName", std::nullopt, true},  // a missing text is empty
      {"ConnectionID", QString(), true},    // empty "if not empty": unchanged
      {"UserEmail", QString(), true},      {"ConnectionID", QString("abc"), false},
  };
  for (const Case& c : cases) {
    Reset();
    Login().Identity.Edit([](TSessionIdentity& id) {
      id.ConnectionID = 77;
      id.UserEmail = "kept@example";
    });
    // Each case changes a single key of an otherwise complete reply, so the outcome can only come
    // from that key.
    auto reply = FullReply();
    if (c.value)
      reply.insert(c.key, *c.value);
    else
      reply.remove(c.key);
    const TSignInResult result = ApplySignInFields(Login(), FromKeys(reply));
    EXPECT_EQ(result.Complete, c.complete) << c.key;
    const TSessionIdentity id = Login().Identity.Get();
    if (!c.complete) {
      EXPECT_EQ(result.FailedKey, c.key);
      EXPECT_EQ(id.AccountName, "t-AccountName") << "fields before the failure stay";
      // FullReply() gives AccountID a number of at least 100, so the 0 shows that a stopped run
      // does not fill the Init copy.
      EXPECT_EQ(id.AccountIDInit, 0) << c.key;
      // None of the stopping cases gets as far as writing the user's privileges.
      EXPECT_EQ(Login().Privileges.Get().User.CanTransfer, kUnknown) << c.key;
    }
  }
  Reset();
  // 77 stands for a value from before the reply: the empty ConnectionID below has to leave it
  // alone, whereas "abc" in the table above stops the run.
  Login().Identity.Edit([](TSessionIdentity& id) { id.ConnectionID = 77; });
  auto reply = FullReply();
  reply.insert("ConnectionID", "");
  reply.insert("UserEmail", "");
  // Leaves the text without any value, which has to read as empty and not stop the run.
  reply.remove("AccountName");
  ASSERT_TRUE(ApplySignInFields(Login(), FromKeys(reply)).Complete);
  EXPECT_EQ(Login().Identity.Get().ConnectionID, 77);
  EXPECT_EQ(Login().Identity.Get().AccountName, "");
}

TEST_F(SignInFieldsTest, UserLoginSlotsFillTheSameFields) {
  // 66 entries, so that slot 65, the highest in the table, is still a valid index.
  QStringList slotValues(66);
  // Each slot's value names the slot: 1003 in UserID can only have come from slot 3, and 1065 only
  // from slot 65.
  for (int i = 0; i < slotValues.size(); ++i) slotValues[i] = QString::number(1000 + i);
  // Slots 1 and 8 go to text fields, so they get readable texts in place of their numbers.
  slotValues[1] = "Demo Shop";
  slotValues[8] = "XAF";
  const TSignInResult result =
      ApplySignInFields(Login(), [&](const TSignInField& field) -> std::optional<QString> {
        // A negative slot marks the two values that the user types in; they are not part of the
        // reply, so the caller supplies them by key.
        if (field.Slot < 0) return QString(field.Key) == "UserLogin" ? "demo" : "typed-secret";
        return field.Slot < slotValues.size() ? std::optional<QString>(slotValues[field.Slot])
                                              : std::nullopt;
      });
  ASSERT_TRUE(result.Complete);
  const TSessionIdentity id = Login().Identity.Get();
  EXPECT_EQ(id.AccountName, "Demo Shop");
  EXPECT_EQ(id.AccountID, 1002);
  EXPECT_EQ(id.UserID, 1003);
  EXPECT_EQ(id.DefaultCurrency, "XAF");
  EXPECT_EQ(id.USSDAutoGenerated, 1065);
  EXPECT_EQ(id.UserLogin, "demo");
  EXPECT_EQ(Login().Alerts.Get().User.SMSRecharge, 1039);
  EXPECT_EQ(Login().Privileges.Get().User.CanExchange, 1022);
}

}  // namespace
}  // namespace zr::core::signin

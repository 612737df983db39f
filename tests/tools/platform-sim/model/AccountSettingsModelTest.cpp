// An account's settings over the demo model: details, alerts and
// registrations kept and read back, refused saves that change nothing, and
// lists that follow their filters.
#include <algorithm>

#include "tests/tools/platform-sim/model/ModelChecks.h"
#include "tools/platform-sim/model/MoneyBooking.h"

namespace zr::test::model::account_settings {
namespace {

// Fills a list of `count` empty strings and writes each pair at its slot. A slot must lie below
// `count`, since writing by index does not grow the list, and a later pair for the same slot
// replaces an earlier one.
QStringList Slots(int count, const std::vector<std::pair<int, QString>>& set) {
  QStringList s(count);
  for (const auto& [slot, text] : set) s[slot] = text;
  return s;
}

// User "0" asks for the account alone, and the reply then leaves the sign-in slots, such as the
// login in slot 15, empty.
QStringList BasicsAsk(const QString& account, const QString& user = QStringLiteral("0")) {
  return Slots(4, {{0, account}, {1, user}});
}

QStringList AdditionalAsk(const QString& account) {
  return Slots(4, {{0, account}});
}

// Demo Shop's basic details as its window sends them, with its root user's
// sign-in data.
QStringList UpdateBasicsAsk(std::vector<std::pair<int, QString>> changed = {}) {
  // A whole valid save, with the account in slot 17 and its user in slot 19. The changed slots are
  // written last, so a test that alters one field knows that field alone decides the answer.
  QStringList s = Slots(32, {{0, "Demo Shop"},
                             {1, "Cameroon"},
                             {2, "CM"},
                             {3, "Littoral"},
                             {4, "Douala"},
                             {5, "XAF"},
                             {6, "14/3/2019"},
                             {8, "shop@demo.cm"},
                             {10, "1"},
                             {11, "Retail"},
                             {12, "1"},
                             {16, "+01:00"},
                             {17, "1001"},
                             {18, "1"},
                             {19, "2001"},
                             {20, "demo"},
                             {22, "1"},
                             {23, "shop@demo.cm"}});
  for (const auto& [slot, text] : changed) s[slot] = text;
  return s;
}

// Slot 0 holds the e-mail here and the account's id sits in slot 17, whereas the ask that reads
// these details back has the id in slot 0.
QStringList UpdateAdditionalAsk(std::vector<std::pair<int, QString>> changed = {}) {
  QStringList s = Slots(25, {{0, "shop@demo.cm"},
                             {1, "BP 1234"},
                             {2, "12 Rue Joss"},
                             {3, "Akwa"},
                             {4, "233401122"},
                             {5, "677665544"},
                             {6, "DEMO"},
                             {17, "1001"}});
  for (const auto& [slot, text] : changed) s[slot] = text;
  return s;
}

// A business registered from the registration window.
QStringList RegistrationAsk(std::vector<std::pair<int, QString>> changed = {}) {
  // Slot 10 is "1" for a business, and the refusal cases set it to "0" for a person. The phone is
  // punctuated on purpose, so that reading it back shows what the model strips.
  QStringList s = Slots(32, {{0, "Mboa Foods"},
                             {1, "Cameroon"},
                             {2, "CM"},
                             {3, "Littoral"},
                             {4, "Douala"},
                             {5, "XAF"},
                             {6, "1/2/2020"},
                             {8, "a@mboa.cm"},
                             {10, "1"},
                             {11, "Food and drinks"},
                             {12, "3"},
                             {13, "mboa"},
                             {14, "p1-secret"},
                             {15, "+237 699-00-44-55"},
                             {16, "0"},
                             {17, "0"},
                             {18, "237"}});
  for (const auto& [slot, text] : changed) s[slot] = text;
  return s;
}

QStringList SmsSettingsAsk(const QString& account) {
  return Slots(12, {{0, account}});
}

QStringList ExchangesAsk(const QString& account, std::vector<std::pair<int, QString>> set = {}) {
  // The account goes in last, so it wins over any slot 0 in `set`.
  set.push_back({0, account});
  return Slots(15, set);
}

QStringList SmsMoneyAsk(const QString& account, std::vector<std::pair<int, QString>> set = {}) {
  set.push_back({0, account});
  // Slots lets the last pair win, so "-1" is added only when the caller left slot 10 alone. Added
  // without this test, it would overwrite the "2" of the page 2 case.
  if (std::none_of(set.begin(), set.end(), [](const auto& p) { return p.first == 10; }))
    set.push_back({10, "-1"});
  return Slots(11, set);
}

QStringList CertificationsAsk(const QString& account,
                              std::vector<std::pair<int, QString>> set = {}) {
  set.push_back({0, account});
  // Slot 10 is fixed at "-1" here: it is appended after the caller's pairs and replaces whatever
  // they put there.
  set.push_back({10, "-1"});
  QStringList s = Slots(11, set);
  // Slots 1 and 5 get their "0" only when still empty, so a filter such as {1, "2"} or {5, "1"}
  // stays as the caller set it.
  if (s[1].isEmpty()) s[1] = QStringLiteral("0");
  if (s[5].isEmpty()) s[5] = QStringLiteral("0");
  return s;
}

TEST(AccountSettingsModel, EveryIdIsRead) {
  // Each row holds a command, its ask with {id} where the id goes, two ids to put there, and the
  // slot and text of an empty reply. That text differs by command: the details leave slot 0 blank,
  // the SMS settings say "NO" and the lists count "0".
  CheckIdsRead({
      {"ACCOUNT_BASIC_INFOS", BasicsAsk("{id}"), "1001", "5010", {0, ""}},
      {"ACCOUNT_BASIC_INFOS_ADDITIONNAL", AdditionalAsk("{id}"), "1001", "5010", {0, ""}},
      {"ACCOUNT_GET_SMS_SETTINGS", SmsSettingsAsk("{id}"), "1001", "1042", {0, "NO"}},
      {"ACCOUNT_CURRENCIES_EXCHANGES_LIST", ExchangesAsk("{id}"), "1001", "1042", {0, "0"}},
      {"ACCOUNT_SMSSMSMONEY_LIST", SmsMoneyAsk("{id}"), "1001", "1042", {0, "0"}},
      {"BUSINESS_ACCOUNT_CERTIFICATION_LIST", CertificationsAsk("{id}"), "1001", "1042", {0, "0"}},
  });
}

TEST(AccountSettingsModel, BasicsShowTheAccountAndTheAskedUsersOwnRows) {
  DemoPlatform demo;
  const QStringList shop = demo.Ask("ACCOUNT_BASIC_INFOS", BasicsAsk("1001", "2001")).reply;
  // Asserted rather than expected, because the lines below index the reply directly and a shorter
  // list would be read past its end.
  ASSERT_EQ(shop.size(), 20);
  // The reply has no country code, so its slots run one behind those of the save from there on:
  // the region is slot 3 in UpdateBasicsAsk and slot 2 here.
  EXPECT_EQ(shop.mid(0, 8), (QStringList{"Demo Shop", "Cameroon", "Littoral", "Douala", "XAF",
                                         "14/3/2019", "1", "Retail"}));
  // The reply puts "UTC" before the kept offset, so "+01:00" shows as "UTC+01:00".
  EXPECT_EQ(shop[9], "UTC+01:00");
  EXPECT_EQ(shop[15], "demo");
  EXPECT_EQ(shop[18], "677001122");  // the users row's phone, as the sign-in tells it
  // Without a user, or with another account's, no sign-in data shows.
  for (const QString& user : {QStringLiteral("0"), QStringLiteral("3001")})
    EXPECT_EQ(demo.Ask("ACCOUNT_BASIC_INFOS", BasicsAsk("1001", user)).reply.value(15), "")
        << qPrintable(user);
  // An account with no offset to show gets the bare "UTC".
  EXPECT_EQ(demo.Ask("ACCOUNT_BASIC_INFOS", BasicsAsk("5010")).reply.value(9), "UTC");
}

TEST(AccountSettingsModel, WritesAreReadBack) {
  // Each case sends a save, expects "OK" in slot 0, then matches patterns against slots of later
  // reads. Some values come back changed or elsewhere: the 12 letters of DEMOSHOPAKWA are cut to
  // the 11 of DEMOSHOPAKW, the e-mail saved with the additional details shows in slot 17 of the
  // basic ones, and the new login also appears in the account's list of users. Deleting one of the
  // two certifications leaves a count of 1.
  CheckWritesReadBack({
      {"basic details",
       "UPDATE_ACCOUNT_BASIC_INFOS",
       UpdateBasicsAsk({{0, "Demo Shop Akwa"}, {3, "Centre"}, {16, "+02:00"}, {20, "demo.shop"}}),
       {0, "OK"},
       {{"ACCOUNT_BASIC_INFOS", BasicsAsk("1001", "2001"), 0, "^Demo Shop Akwa$"},
        {"ACCOUNT_BASIC_INFOS", BasicsAsk("1001", "2001"), 2, "^Centre$"},
        {"ACCOUNT_BASIC_INFOS", BasicsAsk("1001", "2001"), 9, "^UTC\\+02:00$"},
        {"ACCOUNT_BASIC_INFOS", BasicsAsk("1001", "2001"), 15, "^demo.shop$"},
        {"ACCOUNT_USERS_LIST", Slots(4, {{0, "1001"}, {1, "0"}}), 1, "^demo.shop`"}}},
      {"additional details",
       "UPDATE_ACCOUNT_BASIC_INFOS_ADDITIONNAL",
       UpdateAdditionalAsk({{1, "BP 9"}, {6, "DEMOSHOPAKWA"}}),
       {0, "OK"},
       {{"ACCOUNT_BASIC_INFOS_ADDITIONNAL", AdditionalAsk("1001"), 1, "^BP 9$"},
        {"ACCOUNT_BASIC_INFOS_ADDITIONNAL", AdditionalAsk("1001"), 6, "^DEMOSHOPAKW$"}}},
      {"the account's e-mail is one",
       "UPDATE_ACCOUNT_BASIC_INFOS_ADDITIONNAL",
       UpdateAdditionalAsk({{0, "sales@demo.cm"}}),
       {0, "OK"},
       {{"ACCOUNT_BASIC_INFOS", BasicsAsk("1001"), 17, "^sales@demo.cm$"}}},
      {"SMS settings",
       "ACCOUNT_SAVE_SMS_SETTINGS",
       [] {
         // The backticks in slot 2 must not survive the save, since a backtick separates the cells
         // of a reply; the text reads back as "Demo Akwa". Reads are shifted by one here: slot 2
         // comes back in slot 3, and slot 52 in slot 53.
         QStringList s = Slots(75, {{0, "1001"}, {1, "30"}, {2, "Demo `Akwa`"}, {3, "1"}});
         s[51] = "1";
         // Unlike the name in slot 2, this text must come back unchanged, with its quotes,
         // brackets and semicolon.
         s[52] = "WriteLogs(\"in\");";
         return s;
       }(),
       {0, "OK"},
       {{"ACCOUNT_GET_SMS_SETTINGS", SmsSettingsAsk("1001"), 1, "^30$"},
        {"ACCOUNT_GET_SMS_SETTINGS", SmsSettingsAsk("1001"), 3, "^Demo Akwa$"},
        {"ACCOUNT_GET_SMS_SETTINGS", SmsSettingsAsk("1001"), 4, "^0$"},  // was on
        {"ACCOUNT_GET_SMS_SETTINGS", SmsSettingsAsk("1001"), 5, "^1$"},
        {"ACCOUNT_GET_SMS_SETTINGS", SmsSettingsAsk("1001"), 53, "^WriteLogs\\(\"in\"\\);$"}}},
      {"certification deleted",
       "ACCOUNT_DELETE_CERTICATION",
       Slots(5, {{0, "5000000001"}}),
       {0, "OK"},
       {{"BUSINESS_ACCOUNT_CERTIFICATION_LIST", CertificationsAsk("1001"), 0, "^1$"}}},
  });
}

TEST(AccountSettingsModel, ARegistrationKeepsTheAccountAndItsRootUser) {
  DemoPlatform demo;
  const QStringList reply = demo.Ask("ACCOUNT_REGISTRATION", RegistrationAsk()).reply;
  // The ids taken from this reply feed every read below, so a refusal stops the test here and
  // prints the whole reply.
  ASSERT_EQ(reply.value(0), "OK") << qPrintable(reply.join(u'|'));
  EXPECT_EQ(reply.value(1), "Mboa Foods, You are welcome to the zandorel...");
  // The new account's and user's ids are known only from slots 2 and 3 of the reply.
  const QString account = reply.value(2);
  const QString user = reply.value(3);
  EXPECT_EQ(reply.value(6), "1");
  // Asked with both new ids, so that one reply shows the account's details and its root user's
  // login and phone, which proves the two are linked.
  const QStringList basics = demo.Ask("ACCOUNT_BASIC_INFOS", BasicsAsk(account, user)).reply;
  EXPECT_EQ(basics.mid(0, 8), (QStringList{"Mboa Foods", "Cameroon", "Littoral", "Douala", "XAF",
                                           "1/2/2020", "1", "Food and drinks"}));
  // The registration sent "0" as its offset in slot 16, which shows as plain "UTC" and not as
  // "UTC0".
  EXPECT_EQ(basics[9], "UTC");
  EXPECT_EQ(basics[15], "mboa");
  EXPECT_EQ(basics[18], "237699004455");  // separators dropped
  // The column holds a single login, so the registration made exactly one user for the account.
  EXPECT_EQ(demo.Ask("ZR_ACCOUNT_USERS", Slots(2, {{0, account}})).reply.value(1), "mboa`");
  // The password is kept as its hash only.
  EXPECT_EQ(demo.Model().Value("SELECT password_hash FROM users WHERE id = ?", {user}).toString(),
            sim::SecretHash("p1-secret"));
  // Counts over all users, so the clear password would be found even if it had landed in a row
  // other than the new user's.
  EXPECT_EQ(demo.Model().Count("SELECT COUNT(*) FROM users WHERE password_hash = 'p1-secret'"), 0);
  // The same account once more is refused.
  EXPECT_EQ(demo.Ask("ACCOUNT_REGISTRATION", RegistrationAsk({{13, "mboa2"}})).reply.value(1),
            "Account already exist...");
}

// Every refused save answers why and leaves every read as it was.
TEST(AccountSettingsModel, RefusedSavesChangeNothing) {
  // Each case alters a valid ask as little as it can, so the reason given belongs to that change.
  // The person with a taken phone needs three changes: the kind, a birth date old enough to pass
  // the age rule, and the phone, whose "677 00 11 22" equals the stored 677001122 once its spaces
  // are gone. The login "AWA" is refused because "awa" exists, so logins are compared without
  // regard to case.
  const struct {
    const char* what;
    const char* command;
    QStringList slotList;
    // The exact text expected in slot 1, after the "NO" in slot 0.
    const char* why;
  } cases[] = {
      {"basics: account e-mail", "UPDATE_ACCOUNT_BASIC_INFOS", UpdateBasicsAsk({{8, "a@b"}}),
       "Invalid email address..."},
      {"basics: user e-mail", "UPDATE_ACCOUNT_BASIC_INFOS", UpdateBasicsAsk({{23, "not-an-email"}}),
       "Invalid email address..."},
      {"basics: unknown account", "UPDATE_ACCOUNT_BASIC_INFOS", UpdateBasicsAsk({{17, "999999"}}),
       "Account not found."},
      {"basics: another account's name", "UPDATE_ACCOUNT_BASIC_INFOS",
       UpdateBasicsAsk({{0, "Mama Ngo Foods"}}), "Account already exist..."},
      {"basics: another user's login", "UPDATE_ACCOUNT_BASIC_INFOS", UpdateBasicsAsk({{20, "awa"}}),
       "User login already taken..."},
      {"basics: another account's user", "UPDATE_ACCOUNT_BASIC_INFOS",
       UpdateBasicsAsk({{19, "3001"}}), "User not found."},
      {"basics: no birth day", "UPDATE_ACCOUNT_BASIC_INFOS", UpdateBasicsAsk({{6, ""}}),
       "Field value missing..."},
      {"details: e-mail", "UPDATE_ACCOUNT_BASIC_INFOS_ADDITIONNAL",
       UpdateAdditionalAsk({{0, "not-an-email"}}), "Invalid email address..."},
      {"details: unknown account", "UPDATE_ACCOUNT_BASIC_INFOS_ADDITIONNAL",
       UpdateAdditionalAsk({{17, "999999"}}), "Account not found."},
      {"SMS: unknown account", "ACCOUNT_SAVE_SMS_SETTINGS", Slots(75, {{0, "999999"}}),
       "Account not found."},
      {"SMS: cost no number", "ACCOUNT_SAVE_SMS_SETTINGS", Slots(75, {{0, "1001"}, {1, "abc"}}),
       "Invalid SMS Cost"},
      {"registration: name taken", "ACCOUNT_REGISTRATION", RegistrationAsk({{0, "Demo Shop"}}),
       "Account already exist..."},
      {"registration: login taken", "ACCOUNT_REGISTRATION", RegistrationAsk({{13, "AWA"}}),
       "User login already taken..."},
      {"registration: a person under 12", "ACCOUNT_REGISTRATION", RegistrationAsk({{10, "0"}}),
       "User must be aged at least 12 years."},
      {"registration: a person with a root user's phone", "ACCOUNT_REGISTRATION",
       RegistrationAsk({{10, "0"}, {6, "1/2/1990"}, {15, "677 00 11 22"}}),
       "User Phone Number already taken..."},
      {"registration: no password", "ACCOUNT_REGISTRATION", RegistrationAsk({{14, ""}}),
       "Field value missing..."},
      {"unknown certification", "ACCOUNT_DELETE_CERTICATION", Slots(5, {{0, "999999"}}),
       "Certification not found."},
  };
  // The reads that a wrongly kept save would alter. The basic details are asked with user 2001, so
  // that changes to the login or the user's e-mail are seen too.
  const std::vector<std::pair<QString, QStringList>> reads{
      {"ACCOUNT_BASIC_INFOS", BasicsAsk("1001", "2001")},
      {"ACCOUNT_BASIC_INFOS_ADDITIONNAL", AdditionalAsk("1001")},
      {"ACCOUNT_GET_SMS_SETTINGS", SmsSettingsAsk("1001")},
      {"BUSINESS_ACCOUNT_CERTIFICATION_LIST", CertificationsAsk("1001")},
      {"ZR_ACCOUNT_USERS", Slots(2, {{0, "1001"}})},
  };
  // All the cases share one platform, so a change let through by one of them also shows in each
  // case after it.
  DemoPlatform demo;
  const auto snapshot = [&] {
    std::vector<QStringList> all;
    for (const auto& [command, slotList] : reads) all.push_back(demo.Ask(command, slotList).reply);
    // The reads above cover account 1001 only. A refused registration that still left an account
    // or a user behind would show in these totals.
    all.push_back({QString::number(demo.Model().Count("SELECT COUNT(*) FROM accounts")),
                   QString::number(demo.Model().Count("SELECT COUNT(*) FROM users"))});
    return all;
  };
  // Taken once, before the first case, and never renewed.
  const std::vector<QStringList> before = snapshot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList reply = demo.Ask(c.command, c.slotList).reply;
    EXPECT_EQ(reply.value(0), "NO");
    EXPECT_EQ(reply.value(1), c.why);
    EXPECT_EQ(snapshot(), before);
  }
}

TEST(AccountSettingsModel, ListsFollowTheirFilters) {
  DemoPlatform demo;
  // The day is taken from the seed and not written out, so the date filters match the seeded rows
  // whatever day that is.
  const QString seedDay = sim::SeedDay().toString("dd/MM/yyyy");
  const QString dayBefore = sim::SeedDay().addDays(-1).toString("dd/MM/yyyy");
  // The row counts play against each other. Of two exchanges, one is from euros and one to euros,
  // so the two currency slots cannot be mixed up unnoticed. The seed day as both bounds finds 2
  // rows, so the bounds are inclusive, and the day before finds 0, which would be 2 if the upper
  // bound were ignored. Certifications of accounts and of users find 1 each, out of 2.
  const struct {
    const char* what;
    const char* command;
    QStringList slotList;
    int rows;
  } cases[] = {
      {"exchanges: all", "ACCOUNT_CURRENCIES_EXCHANGES_LIST", ExchangesAsk("1001"), 2},
      {"exchanges: from euros", "ACCOUNT_CURRENCIES_EXCHANGES_LIST",
       ExchangesAsk("1001", {{1, "EUR"}}), 1},
      {"exchanges: to euros", "ACCOUNT_CURRENCIES_EXCHANGES_LIST",
       ExchangesAsk("1001", {{2, "EUR"}}), 1},
      {"exchanges: the day", "ACCOUNT_CURRENCIES_EXCHANGES_LIST",
       ExchangesAsk("1001", {{3, seedDay}, {4, seedDay}}), 2},
      {"exchanges: the day before", "ACCOUNT_CURRENCIES_EXCHANGES_LIST",
       ExchangesAsk("1001", {{3, dayBefore}, {4, dayBefore}}), 0},
      {"exchanges: search", "ACCOUNT_CURRENCIES_EXCHANGES_LIST",
       ExchangesAsk("1001", {{5, "travel"}}), 1},
      {"SMS money: all", "ACCOUNT_SMSSMSMONEY_LIST", SmsMoneyAsk("1001"), 2},
      {"SMS money: its user", "ACCOUNT_SMSSMSMONEY_LIST", SmsMoneyAsk("1001", {{6, "demo"}}), 2},
      {"SMS money: another user", "ACCOUNT_SMSSMSMONEY_LIST", SmsMoneyAsk("1001", {{6, "awa"}}), 0},
      {"SMS money: a phone", "ACCOUNT_SMSSMSMONEY_LIST", SmsMoneyAsk("1001", {{4, "6776"}}), 1},
      {"SMS money: another currency", "ACCOUNT_SMSSMSMONEY_LIST", SmsMoneyAsk("1001", {{1, "EUR"}}),
       0},
      {"SMS money: page 2", "ACCOUNT_SMSSMSMONEY_LIST", SmsMoneyAsk("1001", {{10, "2"}}), 0},
      {"certifications: of accounts", "BUSINESS_ACCOUNT_CERTIFICATION_LIST",
       CertificationsAsk("1001", {{1, "1"}}), 1},
      {"certifications: of users", "BUSINESS_ACCOUNT_CERTIFICATION_LIST",
       CertificationsAsk("1001", {{1, "2"}}), 1},
      {"certifications: by any issuer", "BUSINESS_ACCOUNT_CERTIFICATION_LIST",
       CertificationsAsk("1042", {{5, "1"}}), 2},
      {"certifications: the day", "BUSINESS_ACCOUNT_CERTIFICATION_LIST",
       CertificationsAsk("1001", {{2, seedDay}, {3, seedDay}}), 2},
      {"certifications: the day before", "BUSINESS_ACCOUNT_CERTIFICATION_LIST",
       CertificationsAsk("1001", {{2, dayBefore}, {3, dayBefore}}), 0},
      {"certifications: search", "BUSINESS_ACCOUNT_CERTIFICATION_LIST",
       CertificationsAsk("1001", {{4, "mama"}}), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList reply = demo.Ask(c.command, c.slotList).reply;
    EXPECT_EQ(reply.value(0).toInt(), c.rows);
    // The count in slot 0 and the cells of the first column must agree, so a filter applied to
    // only one of them fails.
    EXPECT_EQ(Cells(reply.value(1)).size(), c.rows);
  }
  // The unfiltered list is checked by content, because the cases above compare only its size.
  const QStringList certifications =
      demo.Ask("BUSINESS_ACCOUNT_CERTIFICATION_LIST", CertificationsAsk("1001")).reply;
  // Columns run in parallel: the first row is Mama Ngo Foods with login ali and id 5000000001, the
  // second Kofi Mensah Trading with kofi.mensah and id 9. A change in the order of rows must move
  // all of them alike.
  EXPECT_EQ(certifications.value(1), "Mama Ngo Foods`Kofi Mensah Trading`");
  EXPECT_EQ(certifications.value(2), "ali`kofi.mensah`");
  // These are the ids the delete command takes. The first is above 4294967295, so it does not fit
  // in 32 bits and must be carried as text or as a 64-bit number.
  EXPECT_EQ(certifications.value(6), "5000000001`9`");
  EXPECT_EQ(certifications.value(10), "1");
}

}  // namespace
}  // namespace zr::test::model::account_settings

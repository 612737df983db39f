// The script-service family and registered functions in production, on the private MariaDB
// through a real service object: records, reference lists, the language row, access points and
// the input reference; every value bound, so quotes find nobody.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "platform/settings/Settings.h"
#include "script/builtins/frame/RegisteredFunction.h"
#include "script/payments/PaymentServices.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "tests/db/TestDatabase.h"
#include "tests/support/script/ScriptServiceFixture.h"

namespace zr::builtins::test {
namespace {

// Starts with no digit: a numeric column compares a text by its leading number.
const char* const kInjection = "x' OR 'x'='x";

// Runs the functions in production mode against real tables. SetUp connects a real service object,
// puts it in the compiler in place of the fixture's simulated service, lends the test connection
// to the pooled layer, and fills the tables with known rows. The tests then compare whole answers
// with those rows, or read a row back through One. TearDown undoes the links in the opposite
// direction before the base class finishes.
class ScriptServiceDb : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or fatal failure inside the base SetUp only returns from that function. Without this
    // check the code below would go on without a usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(LockSocialTables(db));
    payments::RegisterPaymentServices();  // the phone look-up is one of the account services
    object = std::make_unique<runtime::TServerObjectLight>(zr::test::TestConnectionText(), nullptr,
                                                           QStringLiteral("tests"), &host);
    ASSERT_TRUE(object->DataBase.isOpen());
    object->CompilerObjectsCreate();
    // The session is copied and then given user 7611, the root user that Fill inserts. The owner
    // account stays the fixture's, which appears as 57 in the access point results.
    object->Session = f.service.session;
    object->Session.UserID = 7611;
    f.compiler->ServerObjectLight = object.get();
    f.compiler->InProduction = true;
    f.compiler->ZRPlatform = QStringLiteral("PF_HUBHOST");
    f.layer.pooled.UseDataBase(db);
    Fill();
  }
  void TearDown() override {
    f.layer.pooled.DropDataBase();
    // The compiler must stop pointing at the real object before reset() destroys it, because f
    // outlives this function.
    f.compiler->ServerObjectLight = &f.service;
    object.reset();
    // Called last, once the pooled layer and the service object have let go of the database.
    TestDatabaseFixture::TearDown();
  }
  void Exec(const QString& text) {
    // A failed statement is reported with its text but doesn't stop the test, so later checks may
    // fail as a consequence of it.
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(text)) << query.lastError().text().toStdString() << text.toStdString();
  }
  QString One(const QString& text) {
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(text)) << text.toStdString();
    return query.next() ? query.value(0).toString() : QStringLiteral("<none>");
  }
  void Fill();

  // Declared before object, which holds a pointer to it. Members are destroyed in reverse order,
  // so the host outlives the object.
  runtime::TPlainServiceHost host;
  std::unique_ptr<runtime::TServerObjectLight> object;
  ScriptServiceFixture f{"hubhost"};
};

// Deletes before inserting, so rows left by an interrupted run neither collide with the new ones
// nor add to the answers.
void ScriptServiceDb::Fill() {
  // These tables are emptied completely because the list tests compare the full content, such as
  // "Benin,France".
  for (const char* table : {"zrusersfullphonenumbers", "ZRCountries", "ZRCurrencies", "ZRCities"})
    Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
  // Elsewhere only the tests' own ids are removed. The range 7600 to 7699 covers account 7601 and
  // users 7611 and 7612.
  Exec("DELETE FROM zraccounts WHERE NEng BETWEEN 7600 AND 7699");
  Exec("DELETE FROM zraccountsusers WHERE NEng BETWEEN 7600 AND 7699");
  Exec("DELETE FROM zrussdaccesspoints WHERE NEng LIKE '77%'");
  Exec("DELETE FROM zrcompiler_registered_functions WHERE Name='DeepFn'");
  Exec("DELETE FROM zrussdflow_inputs_references WHERE SessionID='S1'");
  // Both users belong to this account. Its AccountType 0 is why a look-up restricted to type 1
  // finds nobody.
  Exec(
      "INSERT INTO zraccounts (NEng, HolderName, CountryName, CountryCode, Region, City, TimeZone,"
      " TimeZoneID, AccountType, DefaultCurrency, POBox, BusinessSector, IDDate, DateTime) VALUES "
      "(7601, 'Ada', 'Cameroon', 'CM', 'Littoral', 'Douala', 'Africa/Douala', '1', 0, 'XAF',"
      " 'BP1', 'Retail', 740000, '12/12/2026 10:00:00')");
  // 7611 is the root user and 7612 is not, so the second user's number must answer "0" even though
  // it is stored.
  Exec(
      "INSERT INTO zraccountsusers (NEng, AccessAccountID, RootUser, AccountHolderName, LanguageID,"
      " UserGender, EMail, SMSAlertNumber, ProfileImageID, ProfileImageIDAccount, CountryPhoneCode)"
      " VALUES (7611, 7601, '1', 'Ada', 'EN', 'F', 'ada@example.com', '699700001', 5, 6, '237'),"
      " (7612, 7601, '0', 'Bob', 'EN', 'M', '', '699700002', 0, 0, '237')");
  // The third row has an empty PhoneNumber and keeps its number in FullPhoneNumber3 alone, so only
  // a look-up that reads that column can find it.
  Exec(
      "INSERT INTO zrusersfullphonenumbers (AccountID, UserID, PhoneNumber, FullPhoneNumber3, "
      "CountryPhoneCode) VALUES (7601, 7611, '699700001', '', '237'), "
      "(7601, 7612, '699700002', '', '237'), (7601, 7611, '', '237699700003', '237')");
  Exec(
      "INSERT INTO ZRCountries (CountryName, CountryCode, TelephoneCode, CurrencyCode, TimeZone) "
      "VALUES ('France', 'FR', '33', 'EUR', 'Europe/Paris'),"
      " ('Benin', 'BJ', '229', 'XOF', 'Africa/Porto-Novo')");
  // EUR appears twice under different names, which is why the currency list shows it twice.
  Exec(
      "INSERT INTO ZRCurrencies (AlphabeticCode, Currency) VALUES ('XOF', 'CFA franc'), ('EUR', "
      "'Euro'), ('EUR', 'Euro 1999')");
  // Kribi's country CM has no row in ZRCountries, so its answer starts with an empty country name,
  // ":CM:Kribi". The doubled quote is SQL's way to write the one apostrophe in N'Djamena.
  Exec(
      "INSERT INTO ZRCities (CityName, CountryCode) VALUES ('Paris', 'FR'), ('Kribi', 'CM'), "
      "('N''Djamena', 'TD')");
}

// Column names in the same order as the values of kAdaFull. The extended answers append this after
// "***", so the order of both constants must change together.
const QString kHeaderRecord = QStringLiteral(
    "UserID*AccountID*HolderName*LanguageID*UserGender*EMail*PhoneNumber*ProfileImageID*"
    "ProfileImageIDAccount*CountryName*CountryCode*CountryPhoneCode*City*TimeZone*TimeZoneID*"
    "AccountType*DefaultCurrency*POBox*BusinessSector*IDDate*DateTime*Region");
const QString kAdaFull = QStringLiteral(
    "7611::7601::Ada::EN::F::ada@example.com::699700001::5::6::Cameroon::CM::237::Douala::"
    "Africa/Douala::1::0::XAF::BP1::Retail::740000::12/12/2026 10:00:00::Littoral");
// The short answer has the first nine values of the full record, joined by single colons.
const QString kAdaShort = QStringLiteral("7611:7601:Ada:EN:F:ada@example.com:699700001:5:6");

TEST_F(ScriptServiceDb, UserLookupsAnswerRootUsersWithBoundValues) {
  const struct {
    const char* name;
    std::vector<Arg> args;
    QString result;
  } cases[] = {
      {"USERIDSFROMPHONEEXT", {S("699700001")}, kAdaFull + "***" + kHeaderRecord},
      {"USERIDSFROMPHONE", {S("699700001")}, kAdaShort},
      {"USERIDSFROMPHONE", {S("699700001&x")}, kAdaShort},   // only up to the first "&"
      {"USERIDSFROMPHONE", {S("237699700003")}, kAdaShort},  // the fourth number column
      {"USERIDSFROMPHONE", {S("699700002")}, "0"},           // not the root user
      {"USERIDSFROMPHONE", {S("699700001"), I("1")}, "0"},   // no business account
      {"USERIDSFROMPHONE", {S("699700001"), I("3")}, kAdaShort},
      {"USERIDSFROMPHONE", {S("699700001"), I("7")}, kAdaShort},  // counts as 0
      {"USERIDSFROMPHONE", {S("699")}, "0"},
      {"USERIDSFROMPHONE", {S(kInjection)}, "0"},
      {"USERINFOSFROMUSERID", {S("7611")}, kAdaFull + "***" + kHeaderRecord},
      {"USERINFOSFROMUSERID", {S(kInjection)}, "0"},
      // The database would read it as 7611.
      {"USERINFOSFROMUSERID", {S("7611 OR 1=1")}, "0"},
  };
  for (const auto& c : cases) {
    // Reads args[0], so each row of this table needs at least one argument.
    SCOPED_TRACE(std::string(c.name) + " " + c.args[0].value);
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    EXPECT_EQ(r.ResultString, c.result);
    EXPECT_EQ(r.TypeResult, "STRING");
    EXPECT_TRUE(r.ResultBoolean1) << r.Errors.toStdString();
  }
  // Checks the expected text itself: 22 values for the 22 names in the header. The time 10:00:00
  // contains single colons only and is not split.
  EXPECT_EQ(kAdaFull.split(QStringLiteral("::")).size(), 22);
  TAllResultTypeExtended found;
  object->GetUsersFromPhoneNumber(QStringLiteral("699700001"), 0, QStringLiteral("237"), found);
  EXPECT_EQ(found.ResultString1, "\"7611\"");
  // Same number and account type, but country code 33 does not match the stored 237. found is
  // reused on purpose: it must come back empty and not keep the "7611" of the first look-up.
  object->GetUsersFromPhoneNumber(QStringLiteral("699700001"), 0, QStringLiteral("33"), found);
  EXPECT_EQ(found.ResultString + found.ResultString1, "");
  // A text as account type raises an error here, whereas outside production the same function
  // accepts a second argument of another type and posts it.
  const TAllResultTypeExtended r = f.Call("USERIDSFROMPHONE", {S("699700001"), S("x")});
  EXPECT_TRUE(r.Errors.startsWith("Compiler function [Exception] USERIDSFROMPHONE :"))
      << r.Errors.toStdString();
}

TEST_F(ScriptServiceDb, ReferenceListsAndCities) {
  // The lists come back sorted although the rows were inserted in another order. For a city, only
  // the part before the first "&" is looked up, so "Paris&Lyon" finds Paris.
  const struct {
    const char* name;
    std::vector<Arg> args;
    const char* result;
  } cases[] = {
      {"GETCOUNTRIESLIST", {}, "Benin,France"},
      {"GETCOUNTRIESLISTEXT",
       {},
       "Benin**BJ**229**XOF**Africa/Porto-Novo,France**FR**33**EUR**Europe/Paris"},
      {"GETCURRENCIESLIST", {}, "EUR,EUR,XOF"},  // DISTINCT covers both columns
      {"ISVALIDCITY", {S("Paris&Lyon")}, "France:FR:Paris"},
      {"ISVALIDCITY", {S("Kribi")}, ":CM:Kribi"},
      {"ISVALIDCITY", {S("N'Djamena")}, ":TD:N'Djamena"},
      {"ISVALIDCITY", {S("Lyon")}, "0"},
      {"ISVALIDCITY", {S(kInjection)}, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TAllResultTypeExtended r = f.Call(c.name, c.args);
    EXPECT_EQ(r.ResultString, c.result);
    EXPECT_TRUE(r.ResultBoolean1) << r.Errors.toStdString();
  }
}

TEST_F(ScriptServiceDb, LanguageSwitchWritesTheUserRow) {
  f.compiler->DisplayInputs = true;  // the desktop input answers
  f.Variable("LANGUAGEID", QStringLiteral("EN"));
  f.Variable("USER_LANGUAGE", QStringLiteral("EN"));
  // Option 2 is French, so the run moves the user from EN to FR.
  f.input.answer = QStringLiteral("2");
  const TAllResultTypeExtended r = f.Call("CHANGELANGUAGE", {});
  EXPECT_EQ(r.ResultString,
            QStringLiteral("1, Vous avez chang\u00e9 votre langue systeme pour le fracais"));
  EXPECT_EQ(One("SELECT LanguageID FROM ZRAccountsUsers WHERE NEng=7611"), "FR");
  // The other user of the same account keeps EN, which shows that the update is limited to the
  // session's user.
  EXPECT_EQ(One("SELECT LanguageID FROM ZRAccountsUsers WHERE NEng=7612"), "EN");
  // In production USER_LANGUAGE follows the choice and LANGUAGEID stays, the reverse of what the
  // language service road does.
  EXPECT_EQ(f.VariableValue("USER_LANGUAGE"), "FR");
  EXPECT_EQ(f.VariableValue("LANGUAGEID"), "EN");
}

TEST_F(ScriptServiceDb, RegisteredFunctionsFromAccessPoints) {
  // The child reports app, owner, consumer and function in that order, then assigns OTHER so the
  // test can see whether the caller's variable is protected.
  const QString code = QStringLiteral(
      "VAR RESULT : STRING; RESULT := CURRENTAPPID + '|' + CURRENTCODEOWNERACCOUNTID + '|' + "
      "APICONSUMERACCOUNTID + '|' + CURRENTFUNCTIONID; OTHER := 'changed';");
  QSqlQuery insert(db);
  insert.prepare(
      "INSERT INTO zrussdaccesspoints (NEng, AccountID, StaticText, ExposedAsAPI, "
      "FolderID) VALUES (?, ?, ?, ?, ?)");
  // Three situations for caller 57: another account's code that is not exposed, another account's
  // code that is, and its own code that is not exposed.
  for (const auto& [id, account, exposed, folder] :
       {std::tuple{"7701", 60, "0", "1"}, {"7702", 60, "1", "4400"}, {"7703", 57, "0", "0"}}) {
    // Positional binding: this order has to match the column list of the INSERT, with the code as
    // third value.
    for (const QVariant& v :
         {QVariant(id), QVariant(account), QVariant(code), QVariant(exposed), QVariant(folder)})
      insert.addBindValue(v);
    ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
  }
  // Starts with AppID 1, so the 44 read back at the end proves that the calls updated the row.
  Exec("INSERT INTO zrussdflow_inputs_references (SessionID, AppID) VALUES ('S1', 1)");
  for (const char* name : {"CURRENTAPPID", "CURRENTCODEOWNERACCOUNTID", "APICONSUMERACCOUNTID",
                           "CURRENTFUNCTIONID", "PLATFORM"})
    f.Variable(name, QString());
  f.Variable("OTHER", QStringLiteral("caller's"));
  const struct {
    const char* name;
    const char* scriptID;
    // For EXPOSED, 4400 is the row's FolderID, 60 its account, 57 the calling account and 7702 the
    // access point's id.
    const char* result;
    // Compared with ResultBoolean. A refused or missing routine leaves it false while
    // ResultBoolean1 stays true, so a refusal is an answer and not a failed call.
    bool ran;
  } cases[] = {
      {"OTHERS", "7701", "0, Sub Routine not exposed as API.", false},
      {"EXPOSED", "7702", "4400|60|57|7702", true},
      {"OWN", "7703", "0|57|57|7703", true},  // an account may call its own code
      {"MISSING", "7799", "0, Sub Routine not found.", false},
      {"INJECTED", kInjection, "0, Sub Routine not found.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.Register(c.name, c.scriptID);
    const TAllResultTypeExtended r = f.Call(c.name, {});
    EXPECT_EQ(r.ResultString, c.result);
    EXPECT_EQ(r.ResultBoolean, c.ran);
    EXPECT_TRUE(r.ResultBoolean1) << r.Errors.toStdString();
  }
  EXPECT_EQ(f.VariableValue("OTHER"), "caller's");
  EXPECT_EQ(One("SELECT AppID FROM zrussdflow_inputs_references WHERE SessionID='S1'"), "44");
}

TEST_F(ScriptServiceDb, NestingStopsAtTheSetDepth) {
  // The stored code calls its own name, so only the depth limit ends the chain.
  Exec(
      "INSERT INTO zrussdaccesspoints (NEng, AccountID, StaticText, ExposedAsAPI, FolderID) "
      "VALUES ('7704', 57, 'VAR RESULT : STRING; RESULT := DEEPFN(1);', '1', '0')");
  Exec("INSERT INTO zrcompiler_registered_functions VALUES ('DeepFn', 7704, '0')");
  f.Variable("PLATFORM", QStringLiteral("PF_HUBHOST"));
  f.Register("DeepFn", "7704");
  // The settings object is shared by the whole process. The limit is therefore put back to 32
  // right after the call and before the check, so that later tests don't run with 3.
  settings::Settings::instance().SetDeployment(QString::fromLatin1(kSubRoutineMaxDepth), "3");
  const TAllResultTypeExtended r = f.Call("DEEPFN", {});
  settings::Settings::instance().SetDeployment(QString::fromLatin1(kSubRoutineMaxDepth), "32");
  Exec("DELETE FROM zrcompiler_registered_functions WHERE Name='DeepFn'");
  EXPECT_TRUE(r.ResultString.startsWith("0,Sub Routine nesting deeper than 3"))
      << r.ResultString.toStdString();
}

}  // namespace
}  // namespace zr::builtins::test

// USERIDSFROMPHONE, USERIDSFROMPHONEEXT and USERINFOSFROMUSERID: users as short or full records.
#include <QStringList>

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/scriptservice/ScriptServiceBuiltins.h"
#include "script/builtins/scriptservice/ScriptServiceRoad.h"
#include "script/services/AccountServices.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

// The text ends in a comma, so the SQL line placed after it must go on with further columns before
// its FROM.
const QString kUserColumns = QStringLiteral(
    "SELECT NEng, AccessAccountID, AccountHolderName, LanguageID, UserGender, EMail,");
// These nine names make up the short record and open the full one, in this order. Each must be
// selected by every user query, and their places match the first nine names of the header record.
const QStringList kUserFields{"NEng",           "AccessAccountID", "AccountHolderName",
                              "LanguageID",     "UserGender",      "EMail",
                              "SMSAlertNumber", "ProfileImageID",  "ProfileImageIDAccount"};
// These thirteen names follow the nine user fields in a full record. Reordering them, or adding
// one, needs the same change in the header record, which scripts receive as the key to the
// positions.
const QStringList kAccountFields{"CountryName",    "CountryCode",     "CountryPhoneCode",
                                 "City",           "TimeZone",        "TimeZoneID",
                                 "AccountType",    "DefaultCurrency", "POBox",
                                 "BusinessSector", "IDDate",          "DateTime",
                                 "Region"};
// The names are joined by a single "*", while values in a full record are joined by "::" and
// records by "***". Splitting an answer on "***" therefore still keeps the header in one piece.
const QString kHeaderRecord = QStringLiteral(
    "UserID*AccountID*HolderName*LanguageID*UserGender*EMail*PhoneNumber*ProfileImageID*"
    "ProfileImageIDAccount*CountryName*CountryCode*CountryPhoneCode*City*TimeZone*TimeZoneID*"
    "AccountType*DefaultCurrency*POBox*BusinessSector*IDDate*DateTime*Region");

// Fields 10 to 22: the account row's, but the country telephone code from the user row.
QStringList AccountPart(TRunState& compiler, const interp::TZRSADOQuery& users) {
  // The second query is needed here because the user query is still standing on its current row,
  // and AnswerUsers goes on to call Next on it. Each full record costs one such account look-up.
  interp::TZRSADOQuery& account = SecondQuery(compiler);
  OpenLines(account,
            {QStringLiteral("SELECT CountryName, CountryCode, Region, City, TimeZone, TimeZoneID, "
                            "AccountType,"),
             QStringLiteral("DefaultCurrency, POBox, BusinessSector, IDDate, DateTime FROM "
                            "ZRAccounts"),
             QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")},
            {{QStringLiteral("NEng"), users.FieldByName(QStringLiteral("AccessAccountID"))}});
  QStringList values;
  // CountryPhoneCode is absent from the account SELECT above and comes from the user row, so every
  // query that feeds full records has to select it.
  for (const QString& field : kAccountFields)
    values.append(field == u"CountryPhoneCode" ? users.FieldByName(field)
                                               : account.FieldByName(field));
  return values;
}

// The current user row as a short (":") or full ("::") record.
QString UserRecord(TRunState& compiler, const interp::TZRSADOQuery& users, bool full) {
  QStringList values;
  for (const QString& field : kUserFields) values.append(users.FieldByName(field));
  // A short record ends before the account look-up, which is why its query can do without
  // CountryPhoneCode.
  if (!full) return values.join(u':');
  return (values + AccountPart(compiler, users)).join(QStringLiteral("::"));
}

// Every row's record joined by "***"; "0" without rows; the header record after full ones.
void AnswerUsers(TBuiltinCall& c, interp::TZRSADOQuery& users, int rows, bool full) {
  // The bare "0" is the answer for no users in both record forms; no header follows it.
  if (rows == 0) return SetString(c, QStringLiteral("0"));
  QStringList records;
  // The rows argument must be the count of the query just opened, still standing on its first row:
  // each pass reads the current row and then moves on.
  for (int row = 0; row < rows; ++row) {
    records.append(UserRecord(c.Compiler, users, full));
    users.Next();
  }
  // The header comes last, so a full answer for two users has three parts between the "***"
  // separators, and the users are the first two.
  if (full) records.append(kHeaderRecord);
  SetString(c, records.join(QStringLiteral("***")));
}

// On a wrong type the refusal is already written into the result, so the caller has only to
// return. Here the text also goes to ResultString, unlike in ISVALIDCITY.
bool FirstIsText(TBuiltinCall& c, const char* argument) {
  if (c.Args[0].TypeVariable.text() == u"STRING") return true;
  RefuseArgument(c, ArgumentTypeText(QString::fromLatin1(argument)), true);
  return false;
}

QString PhoneBody(const TBuiltinCall& c) {
  // The second field is the account type when given, else the phone number again: "555" alone
  // gives "555&555&", and "555" with type 1 gives "555&1&".
  return c.Text(0) + u'&' + (c.Count() > 1 ? c.Text(1) : c.Text(0)) + u'&';
}

// Both phone built-ins run through here. It checks the type, hands the call to the service outside
// production, and otherwise works in two steps: the account services turn the number into user
// IDs, then one query reads the rows of those users.
void PhoneLookup(TBuiltinCall& c, const QString& path, bool full) {
  if (!FirstIsText(c, "PhoneNumer")) return;
  const QString body = PhoneBody(c);
  if (!c.Compiler.InProduction) return PostCompilerService(c, path, body);
  // The number is cut at its first "&", so the database road searches for the same text that
  // stands in the body's first field.
  const QString phone = body.section(u'&', 0, 0);
  // A missing account type means 0, which the signature calls Personal. The repeated phone number
  // in the body's second field is not read as a type on this road.
  const int accountType = c.Count() > 1 ? ArgToInt32(c.Text(1)) : 0;
  // The ID list arrives in a record of its own, so this intermediate result does not land in the
  // script's answer.
  TAllResultTypeExtended found;
  AccountServicesOf(&ServiceObjectOf(c.Compiler))
      .GetUsersFromPhoneNumber(phone, accountType, QString(), found);
  // The list always starts with 0, which no user bears.
  QStringList marks{QStringLiteral(":U0")};
  // The fixed first entry keeps the IN list from being empty when no user is found; the query then
  // simply returns no rows.
  TQueryParams params{{QStringLiteral("U0"), QStringLiteral("0")}};
  // Empty parts are skipped, so an empty list or a stray comma adds no parameter.
  const QStringList ids = found.ResultString.split(u',', Qt::SkipEmptyParts);
  // Marks and parameters must grow together under the same number, counted from 1 because U0 is
  // taken. IDs "7,9" give the marks ":U0,:U1,:U2" with U0=0, U1=7 and U2=9.
  for (qsizetype i = 0; i < ids.size(); ++i) {
    marks.append(QStringLiteral(":U") + QString::number(i + 1));
    params.append({QStringLiteral("U") + QString::number(i + 1), ids.at(i)});
  }
  const QString second = full ? QStringLiteral(
                                    "SMSAlertNumber, ProfileImageID, ProfileImageIDAccount, "
                                    "CountryPhoneCode FROM ZRAccountsUsers")
                              : QStringLiteral(
                                    "SMSAlertNumber, ProfileImageID, ProfileImageIDAccount FROM "
                                    "ZRAccountsUsers");
  interp::TZRSADOQuery& users = GeneralQuery(c.Compiler);
  // Only the generated marks enter the SQL text; the IDs themselves travel as parameters. There is
  // no ORDER BY, so the records need not follow the order of the ID list.
  const QStringList lines{kUserColumns, second,
                          QStringLiteral("WHERE NEng IN (") + marks.join(u',') + u')'};
  AnswerUsers(c, users, OpenLines(users, lines, params), full);
}

void UserIDsFromPhone(TBuiltinCall& c) {
  PhoneLookup(c, QStringLiteral("USER/IDS"), false);
}

void UserIDsFromPhoneExt(TBuiltinCall& c) {
  PhoneLookup(c, QStringLiteral("USER/IDSEXT"), true);
}

void UserInfosFromUserID(TBuiltinCall& c) {
  // The type check comes before the choice of road, so a wrong argument is refused in the same way
  // on both.
  if (!FirstIsText(c, "UserID")) return;
  if (!c.Compiler.InProduction)
    return PostCompilerService(c, QStringLiteral("USERINFOS"), c.Text(0) + u'&' + c.Text(0) + u'&');
  interp::TZRSADOQuery& users = GeneralQuery(c.Compiler);
  // CountryPhoneCode is selected because the answer is always in the full form, and AccountPart
  // reads it from this row.
  const QStringList lines{kUserColumns,
                          QStringLiteral("SMSAlertNumber, ProfileImageID, ProfileImageIDAccount, "
                                         "CountryPhoneCode FROM ZRAccountsUsers"),
                          QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")};
  // The database would read "1 OR 1=1" as 1: a text that is no whole number names no user.
  qint64 user = 0;
  // With zero rows AnswerUsers returns "0" before it touches the query, so it may be passed
  // unopened.
  if (!TryArgToInt64(c.Text(0), user)) return AnswerUsers(c, users, 0, true);
  // The parsed number is bound, not the script's text, so the comparison is made on an integer.
  AnswerUsers(c, users, OpenLines(users, lines, {{QStringLiteral("NEng"), user}}), true);
}

TBuiltinRow LookupRow(const char* name, TCountRule rule, const QString& signature, TRowWork work) {
  // The count of 1 serves both rules: as a minimum for the phone look-ups and as the exact number
  // for the user ID. The work functions rely on it when they read the first argument unchecked.
  TBuiltinRow row =
      UntypedRow({QString::fromLatin1(name)}, rule, 1, signature, TExceptionForm::Outer, work);
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

}  // namespace

std::vector<TBuiltinRow> UserLookupRows() {
  using enum TCountRule;
  // The phone rows use AtLeast because their account type may be left out; PhoneBody and
  // PhoneLookup test the count before reading it.
  return {
      LookupRow("USERIDSFROMPHONE", AtLeast,
                QStringLiteral("(PhoneNumer : String; AccountType : Integer (0=Personal, "
                               "1=Business, 3=All)) /*Return String (UserID:AccountID:Name:"
                               "LanguageID:UserGender:EMail:Phone:ImageIDUser:ImageIDAccount)*/]"),
                &UserIDsFromPhone),
      LookupRow("USERIDSFROMPHONEEXT", AtLeast,
                QStringLiteral("(PhoneNumer : String; AccountType : Integer (0=Personal, "
                               "1=Business, 3=All)) /*Return String (UserID::AccountID::Name::"
                               "LanguageID::UserGender::EMail::Phone::ImageIDUser::"
                               "ImageIDAccount...)*/]"),
                &UserIDsFromPhoneExt),
      LookupRow("USERINFOSFROMUSERID", Exactly,
                QStringLiteral("(UserID : String) /*Return String (UserID::AccountID::Name::"
                               "LanguageID::UserGender::EMail::Phone::ImageIDUser::"
                               "ImageIDAccount)*/]"),
                &UserInfosFromUserID),
  };
}

}  // namespace zr::builtins

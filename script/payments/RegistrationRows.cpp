// Registration rows: flags, stamps, the stored password, the page subscription.
#include "script/payments/RegistrationRows.h"

#include <QLocale>

#include "script/interpreter/Errors.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::payments {
namespace {

// Counted in days, not calendar years: from 1 January 2023 the access runs to 31 December 2024,
// because 2024 has a leap day.
constexpr int kAccessDays = 730;

QString N(qint64 value) {
  return QString::number(value);
}

}  // namespace

const char* const kSmsFlags[12] = {"SMSSystem",    "SMSSales",    "SMSTransfers", "SMSPayBill",
                                   "SMSPurchases", "SMSWithDraw", "SMSLogin",     "SMSPaidBill",
                                   "SMSRecharge",  "SMSExchange", "SMSStocks",    "SMSSocial"};
const char* const kPermissionFlags[14] = {
    "CanBuy",      "CanCreateProduct", "CanPayBill",  "CanPublishProduct",         "CanPublishBill",
    "CanRecharge", "CanTransfer",      "CanWithDraw", "CanCertifyAccount",         "CanCertifyUser",
    "CanExchange", "CanPayDirect",     "CanSocial",   "SkipBiometricAccessControl"};

// A null QString is swapped for an empty, non-null one, so the column gets an empty text instead
// of NULL.
void TRegistrationRow::operator()(const char* Name, const QString& Value) const {
  Table.SetFieldValue(QString::fromLatin1(Name), Value.isNull() ? QStringLiteral("") : Value);
}

// The returned row only refers to the inserter, which must stay alive until the row is posted. Two
// rows begun on one inserter share the same table object, so post the first before beginning the
// next.
TRegistrationRow BeginRow(runtime::TServerObjectLight& Object,
                          std::unique_ptr<runtime::TiTable>& Inserter, const QString& Table) {
  if (!Object.iTableAppend(Inserter.get(), Table, QString()))
    throw interp::EZRException(QStringLiteral("No row inserter"));
  return {*Inserter};
}

void SetFlags(const TRegistrationRow& Set, bool RootUser) {
  for (const char* flag : kSmsFlags) Set(flag, QStringLiteral("1"));
  // Without RootUser the column is not named at all, rather than set to "0".
  if (RootUser) Set("RootUser", QStringLiteral("1"));
  for (const char* flag : kPermissionFlags) Set(flag, QStringLiteral("1"));
}

void SetStamps(runtime::TServerObjectLight& Object, const TRegistrationRow& Set) {
  runtime::TServerObjectProtocol& protocol = Object.ProtocolObject;
  const QString now = protocol.GetDateTime();
  Set("DateTime", now);
  // The date identifier is taken from the part of the stamp before its first blank, so it matches
  // the day written in DateTime.
  Set("IDDate", N(protocol.GetIDDate(now.section(u' ', 0, 0))));
  Set("IDDateTime", N(protocol.GetIDDateTime()));
}

void SetAccessExpiration(runtime::TServerObjectLight& Object, const TRegistrationRow& Set) {
  runtime::TServerObjectProtocol& protocol = Object.ProtocolObject;
  // The C locale keeps the text independent of the machine's language. GetIDDate then reads this
  // same text back, so both expiry columns name the same day.
  const QString expires = QLocale::c().toString(protocol.Clock().date().addDays(kAccessDays),
                                                protocol.Formats().ShortDateFormat);
  Set("AccessExpiration", expires);
  Set("AccessIDExpiration", N(protocol.GetIDDate(expires)));
}

// The query must use the connection the row was posted on, and nothing may be inserted between the
// two steps, or the identifier would belong to another row.
qint64 PostNew(TPaymentQuery& Query, const TRegistrationRow& Set) {
  PostRow(Set);
  Query.Open({QStringLiteral("SELECT LAST_INSERT_ID() AS NEng")});
  return Query.Rows().FieldByNameInt64(QStringLiteral("NEng"));
}

void PostRow(const TRegistrationRow& Set) {
  Set.Table.Post(false, false, false, 2);
}

QString StoredPassword(TPaymentQuery& Query, const QString& Clear) {
  // The inner function is applied first and its result is hashed again, so a comparison with the
  // stored text must nest them in the same order. The clear text is bound, so quotes in it cannot
  // change the statement.
  Query.Open({QStringLiteral("SELECT PASSWORD(OLD_PASSWORD(:Clear)) AS pwd LIMIT 1")},
             {{"Clear", Clear}});
  return Query.Rows().FieldByName(QStringLiteral("pwd"));
}

qint64 PlatformPageAccount(TPaymentQuery& Query) {
  Query.Open({QStringLiteral("SELECT ValueInteger FROM zrparameters"),
              QStringLiteral("WHERE ParamName=\"ZRPageAccountID\" LIMIT 1")});
  if (Query.Empty()) return 0;
  bool ok = false;
  const qint64 value = Query.Rows().FieldByName(QStringLiteral("ValueInteger")).toLongLong(&ok);
  // An empty or non-numeric value gives 0 just like a missing parameter row, so callers cannot
  // tell these cases apart.
  return ok ? value : 0;
}

// The identifiers are written as given, including a 0 from PlatformPageAccount, so the caller
// decides beforehand whether there is a page to subscribe to.
void WriteSubscription(runtime::TServerObjectLight& Object,
                       std::unique_ptr<runtime::TiTable>& Inserter, qint64 UserID, qint64 AccountID,
                       qint64 PageAccountID) {
  const TRegistrationRow set =
      BeginRow(Object, Inserter, QStringLiteral("zrbusiness_subscriptions"));
  set("UserID", N(UserID));
  set("AccountID", N(AccountID));
  set("BusinessAccountID", N(PageAccountID));
  SetStamps(Object, set);
  PostRow(set);
}

}  // namespace zr::payments

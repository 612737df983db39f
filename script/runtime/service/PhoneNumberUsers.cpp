// The users behind a phone number: the root users of the accounts that registered it.
#include <QStringList>

#include "script/interpreter/ZRSADOQuery.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::runtime {
namespace {

// Turns a phone number into user ids with three look-ups that share one query object. The number
// first gives pairs of account and user, the accounts are then narrowed by type, and the last
// query keeps the root users that appear in both lists. Values travel as bound parameters, while
// column and parameter names are built into the SQL text. The result strings are filled only after
// the last query has been read to its end.
const char* const kNumberColumns[] = {"PhoneNumber", "FullPhoneNumber1", "FullPhoneNumber2",
                                      "FullPhoneNumber3", "FullPhoneNumber4"};

// ":P0,:P1,..." bound to Values on Query, for an IN list.
QString BindList(interp::TZRSADOQuery& query, const QString& prefix, const QStringList& values) {
  // Prefix "A" with three values gives ":A0,:A1,:A2". An empty list would give an empty IN list,
  // so callers pass at least one value.
  QStringList marks;
  for (qsizetype i = 0; i < values.size(); ++i) {
    const QString name = prefix + QString::number(i);
    marks.append(u':' + name);
    query.SetParamValue(name, values.at(i));
  }
  return marks.join(u',');
}

// Leaves the cursor on the first row, so callers can read at once and step with Next as many times
// as the returned count.
int OpenQuery(interp::TZRSADOQuery& query, const QStringList& lines) {
  query.SQL = lines;
  query.Open();
  query.First();
  return query.RecordCount();
}

// The pairs of the first number column that knows the phone; false when none does.
bool FindPairs(interp::TZRSADOQuery& query, const QString& phone, const QString& code,
               QStringList& users, QStringList& accounts) {
  // The order decides the answer: a number found in both FullPhoneNumber1 and FullPhoneNumber3
  // yields only the rows of FullPhoneNumber1.
  for (const char* column : kNumberColumns) {
    query.Close();
    query.SetParamValue(QStringLiteral("Phone"), phone);
    QStringList lines{QStringLiteral("SELECT AccountID, UserID FROM zrusersfullphonenumbers"),
                      QStringLiteral("WHERE"), QStringLiteral("("),
                      QString::fromLatin1(column) + QStringLiteral("=:Phone")};
    // Without a code the number matches whatever the country.
    if (!code.isEmpty()) {
      lines.append(QStringLiteral("AND CountryPhoneCode=:Code"));
      query.SetParamValue(QStringLiteral("Code"), code);
    }
    lines.append(QStringLiteral(")"));
    const int rows = OpenQuery(query, lines);
    if (rows == 0) continue;
    for (int row = 0; row < rows; ++row, query.Next()) {
      // Repeated ids do no harm, since an IN list ignores duplicates.
      users.append(query.FieldByName(QStringLiteral("UserID")));
      accounts.append(query.FieldByName(QStringLiteral("AccountID")));
    }
    return true;
  }
  return false;
}

// Types 0 to 2 keep "0" and the accounts of that type; 3 keeps them all.
QStringList KeptAccounts(interp::TZRSADOQuery& query, const QStringList& accounts, int type) {
  if (type == 3) return accounts;
  query.Close();
  const QString in = BindList(query, QStringLiteral("A"), accounts);
  const int rows = OpenQuery(query, {QStringLiteral("SELECT NEng, AccountType FROM zraccounts"),
                                     QStringLiteral("WHERE NEng IN (") + in + u')'});
  // The "0" keeps the later IN list filled even when no account has the wanted type.
  QStringList kept{QStringLiteral("0")};
  for (int row = 0; row < rows; ++row, query.Next())
    if (query.FieldByNameInt64(QStringLiteral("AccountType")) == type)
      kept.append(query.FieldByName(QStringLiteral("NEng")));
  return kept;
}

}  // namespace

void TServerObjectLight::GetUsersFromPhoneNumber(const QString& PhoneNumber, int UserType,
                                                 const QString& CountryPhoneCode,
                                                 interp::TAllResultTypeExtended& Result) {
  // Cleared before the checks, so an early return or a failure leaves no ids from an earlier call.
  Result.ResultString.clear();
  Result.ResultString1.clear();
  if (PhoneNumber.isEmpty() || PhoneNumber == u"0" || PhoneNumber.size() <= 3) return;
  // A type outside 0 to 3, such as 7 or -1, falls back to 0 and not to 3, which would accept all
  // accounts.
  const int type = UserType < 0 || UserType > 3 ? 0 : UserType;
  try {
    EnsureOpen();
    interp::TZRSADOQuery query(host_->RuntimeLayer());
    query.SetConnection(DataBase);
    QStringList users, accounts;
    if (!FindPairs(query, PhoneNumber, CountryPhoneCode, users, accounts)) return;
    const QStringList kept = KeptAccounts(query, accounts, type);
    query.Close();
    const QString userIn = BindList(query, QStringLiteral("U"), users);
    const QString accountIn = BindList(query, QStringLiteral("A"), kept);
    query.SetParamValue(QStringLiteral("Root"), QStringLiteral("1"));
    const int rows =
        OpenQuery(query, {QStringLiteral("SELECT NEng FROM zraccountsusers"),
                          QStringLiteral("WHERE NEng IN (") + userIn + u')',
                          QStringLiteral("AND AccessAccountID IN (") + accountIn + u')',
                          QStringLiteral("AND RootUser=:Root")});
    QStringList found, quoted;
    for (int row = 0; row < rows; ++row, query.Next()) {
      found.append(query.FieldByName(QStringLiteral("NEng")));
      quoted.append(u'"' + found.last() + u'"');
    }
    // Ids 12 and 15 give 12,15 here and "12","15" in ResultString1.
    Result.ResultString = found.join(u',');
    Result.ResultString1 = quoted.join(u',');
  } catch (const std::exception& e) {
    WriteStationMessage(QStringLiteral("GetUsersFromPhoneNumber :") + QString::fromUtf8(e.what()),
                        QStringLiteral("Server ipw"), QString());
  }
}

}  // namespace zr::runtime

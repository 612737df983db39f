// DUPLICATETABLELINE, CREATEBUSINESSPAGE and SETTLETRANSFERTOKEN: the gates, then the account
// service's answer turned into the family's status texts.
#include "script/builtins/tablerows/TableRowBuiltins.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/IntegerText.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/AccountServices.h"

namespace zr::builtins {
namespace {

// Runs three head-office operations for scripts and registers them together with the two
// receipt-extra rows. Each operation first tests who owns the script and what kind of run this is,
// then calls the account service and copies its answer into the call's result. The status goes in
// front last, because the copy overwrites the result text: 1 or 0, followed by a comma for row
// copies and by three colons for pages and tokens.
const QString kString = QStringLiteral("STRING");

// The account compared is the session's OwnerAccountID. The page built-in registers for AccountID,
// the active user, which may be a different account.
bool OwnerIsPlatform(TBuiltinCall& c) {
  return SessionOf(c.Compiler).OwnerAccountID == kPlatformAccountID;
}

// The service fills the record first; the frame's success flag and errors stay the call's.
void Take(TBuiltinCall& c, const TAllResultTypeExtended& sub) {
  c.Result.ResultBoolean = sub.ResultBoolean;
  c.Result.ResultString = sub.ResultString;
  c.Result.ResultString1 = sub.ResultString1;
  c.Result.ResultInteger = sub.ResultInteger;
  c.Result.TypeResult = kString;
}

IAccountServices& Services(TBuiltinCall& c) {
  return AccountServicesOf(c.Compiler.ServerObjectLight);
}

// With engine type 0 the owner must be the platform and the run must be in production. Another
// engine type passes both refusals.
void DuplicateTableLine(TBuiltinCall& c) {
  const int engine = c.Compiler.StandAloneEngineType;
  if (!OwnerIsPlatform(c) && engine == 0)
    return RefuseCall(c, QStringLiteral("0,Access denied to this function for your account."));
  if (!c.Compiler.InProduction && engine == 0)
    return RefuseCall(c, QStringLiteral("0,Functuon (") + c.Name +
                             QStringLiteral(") works only on production session"));
  // Type 0 has been refused by now, so this concerns negative engine types: the call ends with no
  // text written here.
  if (!c.Compiler.InProduction && engine < 0) return;
  try {
    Take(c, Services(c).DuplicateTableLine(c.Text(0), c.Text(1)));
    // Take has to run first, since both branches read what it copied. A success with ResultInteger
    // 42 becomes "1,42"; a failure keeps the service's text behind "0,".
    c.Result.ResultString = c.Result.ResultBoolean
                                ? QStringLiteral("1,") + QString::number(c.Result.ResultInteger)
                                : QStringLiteral("0,") + c.Result.ResultString;
  } catch (...) {
    // An exception's text has a space after the comma, which the service's own failures lack.
    c.Result.ResultString = QStringLiteral("0, ") + CurrentException().Message;
  }
}

// Positions 0-8 and 11-18 of BusinessData in a 32-position array; 10 always "1" (a business).
QStringList PageData(const QString& BusinessData) {
  // Split keeps empty parts, so each value stays at its position. The highest index read is 18, so
  // the text needs at least 19 parts even though 9 and 10 are skipped; further parts are ignored.
  const QStringList given = BusinessData.split(QStringLiteral(":::"));
  QStringList data(32);
  for (int i = 0; i <= 18; ++i) {
    if (i == 9 || i == 10) continue;
    // Comes before at(), which requires an index inside the list.
    CheckListIndex(i, given.size());
    data[i] = given.at(i);
  }
  data[10] = QStringLiteral("1");
  return data;
}

// Looks for the active user's account before splitting the page data, so an unknown account is
// refused whatever the data holds.
void RegisterPage(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  // Serves as an existence test: just the number of lines found is used.
  if (OpenLines(query,
                {QStringLiteral("SELECT AccountType FROM zraccounts"),
                 QStringLiteral("WHERE Neng=:AccountID"), QStringLiteral("LIMIT 1")},
                {{QStringLiteral("AccountID"), QString::number(s.AccountID)}}) == 0)
    return RefuseCall(c, QStringLiteral("0,Functuon (") + c.Name +
                             QStringLiteral("): Current active User Not found"));
  QStringList data = PageData(c.Text(0));
  const int accountType = c.Count() >= 2 ? StrToInt32(c.Text(1)) : 1;
  Take(c, Services(c).ACCOUNT_REGISTRATION(data, s.AccountID, accountType));
  // The text behind the status is ResultString1 here, replacing the ResultString that Take copied.
  c.Result.ResultString =
      (c.Result.ResultBoolean ? QStringLiteral("1::: ") : QStringLiteral("0::: ")) +
      c.Result.ResultString1;
}

void CreateBusinessPage(TBuiltinCall& c) {
  if (!OwnerIsPlatform(c))
    return RefuseCall(c, QStringLiteral("0:::Access denied to this function for your account."));
  if (SessionOf(c.Compiler).IsActiveSession != 1)
    return RefuseCall(c, QStringLiteral("0:::Function (") + c.Name +
                             QStringLiteral(") works only on active session"));
  if (!c.Compiler.InProduction)
    return RefuseCall(c, QStringLiteral("0:::Function (") + c.Name +
                             QStringLiteral(") works only on production session"));
  // What RegisterPage throws becomes a "0::: " text here, so it does not reach the exception form
  // given in the row.
  try {
    RegisterPage(c);
  } catch (...) {
    c.Result.TypeResult = kString;
    c.Result.ResultString = QStringLiteral("0::: ") + CurrentException().Message;
  }
}

// No handler of its own: a token that is no integer reaches the frame's exception report.
void SettleTransferToken(TBuiltinCall& c) {
  if (!OwnerIsPlatform(c))
    return RefuseCall(c, QStringLiteral("0:::Access denied to this function for your account."));
  if (!c.Compiler.InProduction)
    return RefuseCall(c, QStringLiteral("0:::Functuon (") + c.Name +
                             QStringLiteral(") works only on production session"));
  // The conversion comes after both gates, so a refused caller gets the refusal even when the
  // token is no integer.
  Take(c, Services(c).SettleTransferToken(StrToInt64(c.Text(0))));
  c.Result.ResultString =
      (c.Result.ResultBoolean ? QStringLiteral("1::: ") : QStringLiteral("0::: ")) +
      c.Result.ResultString;
}

TBuiltinRow Row(const char* name, TCountRule rule, int count, const char* prefix,
                const char* signature, TRowWork work) {
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, rule, count,
                               QString::fromLatin1(signature), TExceptionForm::Outer, work);
  // Puts the status in front of the count message, so a call with a wrong number of arguments also
  // answers with "0," or "0:::" like the other refusals.
  row.CountMessage.Prefix = QString::fromLatin1(prefix) + row.CountMessage.Prefix;
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

}  // namespace

void RegisterTableRowBuiltins(interp::TBuiltinRegistry& Registry) {
  using R = TCountRule;
  // IsTemp may be left out, so the count is a minimum; the bill row has no optional argument and
  // asks for exactly two.
  TBuiltinRow sale =
      UntypedRow({QStringLiteral("SALE_RECEIPT_EXTRA_UPDATE")}, R::AtLeast, 2,
                 QStringLiteral("(SaleID, Receipt_Extra : String, IsTemp : Integer)]"),
                 TExceptionForm::ZeroComma, &SaleReceiptExtraUpdate);
  TBuiltinRow bill = UntypedRow({QStringLiteral("BILL_RECEIPT_EXTRA_UPDATE")}, R::Exactly, 2,
                                QStringLiteral("(BillID, Receipt_Extra : String)]"),
                                TExceptionForm::ZeroComma, &BillReceiptExtraUpdate);
  RegisterRows(Registry,
               {
                   Row("DUPLICATETABLELINE", R::Exactly, 2, "0,",
                       "(TableName : String; LineID : String)]", &DuplicateTableLine),
                   Row("CREATEBUSINESSPAGE", R::AtLeast, 1,
                       "0:::", "(BusinessData : String, AccountType : Integer); //Return String]",
                       &CreateBusinessPage),
                   Row("SETTLETRANSFERTOKEN", R::Exactly, 1,
                       "0:::", "(TokenID : Integer); //Return String]", &SettleTransferToken),
                   sale,
                   bill,
               });
}

}  // namespace zr::builtins

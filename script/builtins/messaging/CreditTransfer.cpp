// The phone transfer: the request road sends the five values; the database road finds the
// receiver, checks the owner's balance and makes the final transfer.
#include "script/builtins/messaging/CreditTransfer.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/AccountServices.h"
#include "script/services/ScriptServiceRequest.h"

namespace zr::builtins {
namespace {

// Moves credit from the session's owner account to the user behind a phone number and leaves a
// text answer in the caller's record. Outside production the five values go to the script service
// in one request. In production the steps run on the database in a fixed order: user lookup,
// owner's balance, receiver's account, final transfer. Both roads fill the same record, and an
// exception on either one ends as a "0," answer.
void Answer(interp::TAllResultTypeExtended& result, const QString& text) {
  result.TypeResult = QStringLiteral("STRING");
  result.ResultString = text;
}

void OnDatabase(interp::TRunState& compiler, const QString& phoneNumber,
                const QString& financialCode, double amount, int creditType,
                const QString& currency, interp::TAllResultTypeExtended& result) {
  IAccountServices& services = AccountServicesOf(compiler.ServerObjectLight);
  const interp::TTerminalUserSession& s = SessionOf(compiler);
  interp::TAllResultTypeExtended users;
  services.GetUsersFromPhoneNumber(phoneNumber, 0, QString(), users);
  if (users.ResultString.isEmpty())
    return Answer(result, QStringLiteral("0, User not found on ZR."));
  // The lookup's text is a comma-separated list and its first entry is the receiver, so "12,15"
  // gives "12".
  const QString userID = users.ResultString.section(u',', 0, 0).trimmed();
  // The balance comes back in the record that later holds the answer, so ResultDouble has to be
  // read before the transfer fills it. An exact balance passes: 50 against 50 goes on, 49 against
  // 50 is refused.
  services.GetUserBalance(s.OwnerAccountID, currency, creditType, result);
  if (result.ResultDouble < amount)
    return Answer(result, QStringLiteral("0, Insufficient balance to deposit."));
  interp::TZRSADOQuery& query = GeneralQuery(compiler);
  const int rows = OpenLines(query,
                             {QStringLiteral("SELECT AccessAccountID FROM zraccountsusers"),
                              QStringLiteral("WHERE NEng=:UserID"), QStringLiteral("LIMIT 1")},
                             {{QStringLiteral("UserID"), userID}});
  IAccountServices::TTransfer transfer;
  transfer.AccountID = s.OwnerAccountID;
  transfer.AccountIDTo = rows > 0 ? query.FieldByNameInt64(QStringLiteral("AccessAccountID")) : 0;
  transfer.FinancialCode = financialCode;
  transfer.Amount = amount;
  transfer.TransactionType = creditType;
  transfer.Currency = currency;
  transfer.CreditTypeOutput = -1;
  services.ACCOUNT_TRANSFER_FINAL_USSD(transfer, result);
  // Set after the call, so the answer is a string whatever type the service left.
  result.TypeResult = QStringLiteral("STRING");
}

}  // namespace

void Credit_Transfer(interp::TRunState& Compiler, const QString& PhoneNumber,
                     const QString& FinancialCode, double Amount, int CreditType,
                     const QString& Currency, interp::TAllResultTypeExtended& Result) {
  // A run that has already stopped sends nothing and leaves Result as it was.
  if (Compiler.Aborted || Compiler.Exited) return;
  Compiler.RefreshClient();
  try {
    if (!Compiler.InProduction) {
      // The body has no keys, so the order of the values is the format: an amount of 5 and credit
      // type 1 give "phone&code&5&1&currency".
      const QString body = QStringList{PhoneNumber, FinancialCode, GeneralFloatText(Amount),
                                       QString::number(CreditType), Currency}
                               .join(u'&');
      const QString user = QString::number(SessionOf(Compiler).UserID);
      PostScriptService(Compiler,
                        {QStringLiteral("/ZR/BUSINESS/COMPILER/CREDIT/TRANSFER"),
                         QStringLiteral("&UserID=") + user, body, false},
                        Result);
      return;
    }
    OnDatabase(Compiler, PhoneNumber, FinancialCode, Amount, CreditType, Currency, Result);
  } catch (...) {
    const QString message = CurrentException().Message;
    Answer(Result, QStringLiteral("0,") + message);
    Result.Errors = message;
  }
}

}  // namespace zr::builtins

// The direct transfer's two roads: the platform's script service with the seventeen body fields,
// or the final transfer of the account services.
#include "script/builtins/shared/CreditTransferDirect.h"

#include <QStringList>

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/AccountServices.h"
#include "script/services/PlatformAccount.h"
#include "script/services/ScriptServiceRequest.h"

namespace zr::builtins {
namespace {

// The body's fields are joined by "&" unescaped: a text holding one would shift the platform's
// reading of every later field.
void RefuseAmpersands(const TDirectTransfer& t) {
  // These are all the text fields that RequestBody joins; a new text field in the body belongs
  // here as well. The other fields are numbers, whose text holds no "&".
  const std::pair<const char*, const QString*> texts[] = {
      {"FinancialCode", &t.FinancialCode},
      {"Currency", &t.Currency},
      {"TransactionReference", &t.TransactionReference},
      {"ItemDesignation", &t.ItemDesignation},
      {"ItemDescription", &t.ItemDescription},
      {"SystemReference", &t.SystemReference},
      {"Options", &t.Options}};
  for (const auto& [name, text] : texts)
    if (text->contains(u'&'))
      throw interp::EZRException(QString::fromLatin1(name) +
                                 QStringLiteral(" may not hold \"&\" on this road"));
}

QString RequestBody(const TDirectTransfer& t, bool skipPin) {
  // The check runs before anything is joined, so a refused transfer is never posted. Its exception
  // becomes the "0," answer in Credit_Transfer_Direct.
  RefuseAmpersands(t);
  const auto n = [](qint64 v) { return QString::number(v); };
  // The fields are known by position alone, so the order is fixed and an empty text must still
  // hold its place between two "&". TransactionReference is sent twice, as the sixth and the
  // eighth field.
  return QStringList{n(t.AccountIDFrom),
                     n(t.AccountIDTo),
                     t.FinancialCode,
                     GeneralFloatText(t.Amount),
                     n(t.CreditType),
                     t.TransactionReference,
                     t.Currency,
                     t.TransactionReference,
                     skipPin ? QStringLiteral("1") : QStringLiteral("0"),
                     n(t.SocialGroupID),
                     t.ItemDesignation,
                     t.ItemDescription,
                     n(t.QrID),
                     n(t.FinancialOperatorMemberID),
                     n(t.CreditTypeOutput),
                     t.SystemReference,
                     t.Options}
      .join(u'&');
}

// Copies the request field by field into the account services' own transfer type. AccountIDFrom
// and skipPin must already be settled by the caller, since nothing here checks them again.
void OnDatabase(interp::TRunState& compiler, const TDirectTransfer& t, bool skipPin,
                interp::TAllResultTypeExtended& result) {
  const interp::TTerminalUserSession& s = SessionOf(compiler);
  IAccountServices::TTransfer transfer;
  transfer.AccountID = t.AccountIDFrom;
  // The session's user is named only when IsActiveSession is exactly 1; any other state sends user
  // 0.
  transfer.UserID = s.IsActiveSession == 1 ? s.UserID : 0;
  transfer.AccountIDTo = t.AccountIDTo;
  transfer.FinancialCode = t.FinancialCode;
  transfer.Amount = t.Amount;
  transfer.TransactionType = t.CreditType;
  transfer.Currency = t.Currency;
  transfer.TransactionReference = t.TransactionReference;
  transfer.SkipPIN = skipPin;
  transfer.SocialGroupID = t.SocialGroupID;
  transfer.ItemDesignation = t.ItemDesignation;
  transfer.ItemDescription = t.ItemDescription;
  transfer.QrID = t.QrID;
  transfer.FinancialOperatorMemberID = t.FinancialOperatorMemberID;
  transfer.CreditTypeOutput = t.CreditTypeOutput;
  transfer.SystemReference = t.SystemReference;
  transfer.Options = t.Options;
  AccountServicesOf(compiler.ServerObjectLight).ACCOUNT_TRANSFER_FINAL_USSD(transfer, result);
  // The type is set after the service call, so it holds whatever the service left in that field.
  result.TypeResult = QStringLiteral("STRING");
}

}  // namespace

interp::TAllResultTypeExtended Credit_Transfer_Direct(interp::TRunState& Compiler,
                                                      const TDirectTransfer& Transfer) {
  interp::TAllResultTypeExtended result;
  // This stands before any change to the run or any transfer, so a stopped run moves no money and
  // gets a default record.
  if (Compiler.Aborted || Compiler.Exited) return result;
  try {
    // The work goes on in a copy because the sender may be replaced below, and the caller's
    // request must stay as it was.
    TDirectTransfer t = Transfer;
    const bool holding = ActsForHoldingAccount(Compiler);
    // A sender named by the caller counts only when the holding account runs; for every other run
    // it is overwritten with the session owner's account, so it cannot draw on another one.
    if (!holding) t.AccountIDFrom = SessionOf(Compiler).OwnerAccountID;
    // Both conditions are needed. A "*" from any other account is passed on as an ordinary code
    // with the PIN check left in force.
    const bool skipPin = holding && t.FinancialCode == QLatin1StringView("*");
    // A stand-alone engine with a database works on it for the rest of the run.
    if (Compiler.ZRPlatform == QLatin1StringView("PF_STAND_ALONE") && Compiler.DatabaseEnabled)
      Compiler.InProduction = true;
    if (Compiler.InProduction) {
      OnDatabase(Compiler, t, skipPin, result);
      return result;
    }
    // On this road the user ID goes in the query tail, not among the body's fields, and is sent
    // whatever the state of the session.
    const QString user = QString::number(SessionOf(Compiler).UserID);
    PostScriptService(Compiler,
                      {QStringLiteral("/ZR/BUSINESS/COMPILER/CREDIT/TRANSFER_DIRECT"),
                       QStringLiteral("&UserID=") + user, RequestBody(t, skipPin), false},
                      result);
  } catch (...) {
    // Failures from both roads end here, including the "&" refusal, and overwrite any text set so
    // far. A message "No reply" gives "0,No reply" in ResultString and "No reply" in Errors.
    const QString message = CurrentException().Message;
    result.TypeResult = QStringLiteral("STRING");
    result.ResultString = QStringLiteral("0,") + message;
    result.Errors = message;
  }
  return result;
}

}  // namespace zr::builtins

// The three balance rows and the money built-ins' own balance read: checks, the account asked
// for, then the platform's reply or the database.
#include "script/builtins/balances/BalanceBuiltins.h"

#include <cmath>

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/TerminalUserSession.h"
#include "script/services/AccountServices.h"
#include "script/services/PlatformAccount.h"
#include "script/services/RunService.h"
#include "script/services/ScriptServiceRequest.h"

namespace zr::builtins {
namespace {

const QString kString = QStringLiteral("STRING");
const QString kCreditTypeLabel =
    QStringLiteral("CreditType : Integer(0=Principal,1=sms,2=calls,3=Inquiries,4=Votes,5=Card)");

// Fails the call with the type message of Label unless argument Index has Type.
bool TypeFits(TBuiltinCall& c, int index, const QString& type, const QString& label) {
  if (c.Args[std::size_t(index)].TypeVariable.text() == type) return true;
  c.Result.Errors = QStringLiteral("Invalid parameters type for function \"") + label + u'"';
  c.Result.ResultString = c.Result.Errors;
  c.Result.ResultBoolean1 = false;
  return false;
}

bool TypesFit(TBuiltinCall& c, const QString& secondType, const QString& secondLabel) {
  return TypeFits(c, 0, kString, QStringLiteral("Currency")) &&
         TypeFits(c, 1, secondType, secondLabel);
}

// The session's account, or argument 3 when the platform's own code names one.
qint64 ChosenAccount(TBuiltinCall& c) {
  if (c.Count() >= 3 && RunsForPlatformAccount(c.Compiler)) return ArgToInt64(c.Text(2));
  return SessionOf(c.Compiler).AccountID;
}

// The platform's reply for the account asked for (the query's second "Password" key).
void AskPlatform(TiCompiler& compiler, const QString& path, qint64 account, const QString& body,
                 TAllResultTypeExtended& result) {
  PostScriptService(compiler,
                    {QStringLiteral("/ZR/BUSINESS/COMPILER/CREDIT/") + path,
                     QStringLiteral("&Password=") + QString::number(account), body, true},
                    result);
}

QString WholePartText(double value) {
  const double whole = std::floor(value);
  if (std::fabs(whole) < 9.0e18) return QString::number(qint64(whole));
  return QString::number(whole, 'f', 0);
}

// The balance service's answer: the whole part on success, else the amount and its reason.
void ReadBalance(interp::IServiceObject* object, qint64 account, const QString& currency,
                 int creditType, TAllResultTypeExtended& result) {
  AccountServicesOf(object).GetUserBalance(account, currency, creditType, result);
  result.TypeResult = kString;
  result.ResultString = result.ResultBoolean
                            ? WholePartText(result.ResultDouble)
                            : GeneralFloatText(result.ResultDouble) + u' ' + result.ResultString;
}

void Balance(TBuiltinCall& c, qint64 account, const QString& body) {
  if (!c.Compiler.InProduction)
    return AskPlatform(c.Compiler, QStringLiteral("BALANCE"), account, body, c.Result);
  ReadBalance(c.Compiler.ServerObjectLight, account, c.Text(0), ArgToInt32(c.Text(1)), c.Result);
}

void UserBalance(TBuiltinCall& c) {
  if (!TypesFit(c, QStringLiteral("INTEGER"), kCreditTypeLabel)) return;
  const qint64 account = ChosenAccount(c);
  Balance(c, account, QStringList{c.Text(0), c.Text(1), QString::number(account)}.join(u'&'));
}

void MyBalance(TBuiltinCall& c) {
  if (!TypesFit(c, QStringLiteral("INTEGER"), kCreditTypeLabel)) return;
  Balance(c, SessionOf(c.Compiler).OwnerAccountID, c.Text(0) + u'&' + c.Text(1));
}

void UserBalanceList(TBuiltinCall& c) {
  if (!TypesFit(c, kString, QStringLiteral("CreditType : STRING (Comma seperated eg 0,2,4)")))
    return;
  const qint64 account = ChosenAccount(c);
  if (!c.Compiler.InProduction)
    return AskPlatform(c.Compiler, QStringLiteral("BALANCEEXT"), account,
                       QStringList{c.Text(0), c.Text(1), QString::number(account)}.join(u'&'),
                       c.Result);
  c.Result.ResultString = BalanceListText(c.Compiler, account, c.Text(0), c.Text(1));
  c.Result.TypeResult = kString;
}

TBuiltinRow Row(const char* name, TCountRule rule, const char* signature, TCountExtra extra,
                TRowWork work) {
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, rule, 2, QString::fromLatin1(signature),
                               TExceptionForm::Outer, work);
  row.CountExtra = extra;
  return row;
}

// Balances that start a transaction are not expected; one left open is not handed on.
void HandBack(interp::IRuntimeLayer& layer, interp::IServiceObject* object) {
  try {
    if (object->InTransaction()) object->DataBaseRollbackTranZR2();
  } catch (...) {
  }
  layer.GarbageCollect(object, 1, false);
}

}  // namespace

TAllResultTypeExtended GetCoreUserBalance(TiCompiler& Compiler, const QString& Currency,
                                          int CreditType) {
  TAllResultTypeExtended result;
  try {
    const qint64 account = SessionOf(Compiler).AccountID;
    if (!Compiler.InProduction) {
      AskPlatform(Compiler, QStringLiteral("BALANCE"), account,
                  Currency + u'&' + QString::number(CreditType), result);
      return result;
    }
    interp::IRuntimeLayer* layer = Compiler.Host().RuntimeLayer;
    if (!layer) return result;
    interp::IServiceObject* object =
        layer->ServerObjectLightGet(ServiceObjectOf(Compiler).ConnectionText(), nullptr, QString());
    if (!object) return result;
    try {
      ReadBalance(object, account, Currency, CreditType, result);
    } catch (...) {
      HandBack(*layer, object);
      throw;
    }
    HandBack(*layer, object);
  } catch (...) {
    // The caller reads what was filled so far.
  }
  return result;
}

void RegisterBalanceBuiltins(interp::TBuiltinRegistry& Registry) {
  using enum TCountRule;
  constexpr TCountExtra kCopy = TCountExtra::CopyMessage;
  RegisterRows(
      Registry,
      {Row("CREDITGETUSERBALANCE", AtLeast,
           "(Currency : String, CreditType : "
           "Integer(0=Principal,1=sms,2=calls,3=Inquiries,4=Votes,5=Card)), AccountID : String]",
           kCopy, &UserBalance),
       Row("CREDITGETMYBALANCE", Exactly,
           "(Currency : String, CreditType : "
           "Integer(0=Principal,1=sms,2=calls,3=Inquiries,4=Votes,5=Card))]",
           kCopy, &MyBalance),
       Row("CREDITGETUSERBALANCEEXT", AtLeast,
           "(Currencies : String (Comma seperated), CreditTypes : STRING(Comma seperated)), "
           "AccountID : String]",
           TCountExtra::None, &UserBalanceList)});
}

}  // namespace zr::builtins

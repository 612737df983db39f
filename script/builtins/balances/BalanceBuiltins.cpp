// The three balance rows: checks, the account asked for, then the platform's reply or the
// database.
#include "script/builtins/balances/BalanceBuiltins.h"

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/shared/CoreUserBalance.h"
#include "script/services/AccountServices.h"
#include "script/services/PlatformAccount.h"
#include "script/services/RunService.h"
#include "script/services/ScriptServiceRequest.h"

namespace zr::builtins {
namespace {

// Used both as the type name an argument must have and as the result type of the list call.
const QString kString = QStringLiteral("STRING");
const QString kCreditTypeLabel =
    QStringLiteral("CreditType : Integer(0=Principal,1=sms,2=calls,3=Inquiries,4=Votes,5=Card)");

// The second argument is looked at only when the first one fits, so a call with two wrong types
// stops at the first. Callers return at once on false.
bool TypesFit(TBuiltinCall& c, const QString& secondType, const QString& secondLabel) {
  return ArgumentTypeFits(c, 0, kString, QStringLiteral("Currency"), true) &&
         ArgumentTypeFits(c, 1, secondType, secondLabel, true);
}

// The session's account, or argument 3 when the platform's own code names one.
qint64 ChosenAccount(TBuiltinCall& c) {
  // The count is tested first so that argument 3 is read only when present. For code of any other
  // account a third argument is ignored without an error and the session's own account is used.
  if (c.Count() >= 3 && RunsForPlatformAccount(c.Compiler)) return ArgToInt64(c.Text(2));
  return SessionOf(c.Compiler).AccountID;
}

// Body matters only off production, where the request goes to the platform. In production the
// currency and type are read from the call's arguments again, so both must describe the same
// question.
void Balance(TBuiltinCall& c, qint64 account, const QString& body) {
  if (!c.Compiler.InProduction)
    return AskBalancePlatform(c.Compiler, QStringLiteral("BALANCE"), account, body, c.Result);
  // The credit type becomes a number only on this road; off production it travels in the body as
  // the script wrote it.
  ReadBalanceText(c.Compiler.ServerObjectLight, account, c.Text(0), ArgToInt32(c.Text(1)),
                  c.Result);
}

void UserBalance(TBuiltinCall& c) {
  if (!TypesFit(c, QStringLiteral("INTEGER"), kCreditTypeLabel)) return;
  const qint64 account = ChosenAccount(c);
  // For currency XAF, type 0 and account 812 the body is "XAF&0&812".
  Balance(c, account, QStringList{c.Text(0), c.Text(1), QString::number(account)}.join(u'&'));
}

void MyBalance(TBuiltinCall& c) {
  if (!TypesFit(c, QStringLiteral("INTEGER"), kCreditTypeLabel)) return;
  // The account is that of the code's owner, whoever uses the session. The body has two fields, as
  // in "XAF&0", and the account is handed over only as the separate argument.
  Balance(c, SessionOf(c.Compiler).OwnerAccountID, c.Text(0) + u'&' + c.Text(1));
}

// The second argument must be a string here, unlike in the two single-balance calls, because it
// holds a list such as 0,2,4.
void UserBalanceList(TBuiltinCall& c) {
  if (!TypesFit(c, kString, QStringLiteral("CreditType : STRING (Comma seperated eg 0,2,4)")))
    return;
  const qint64 account = ChosenAccount(c);
  if (!c.Compiler.InProduction)
    return AskBalancePlatform(
        c.Compiler, QStringLiteral("BALANCEEXT"), account,
        QStringList{c.Text(0), c.Text(1), QString::number(account)}.join(u'&'), c.Result);
  // A malformed list raises inside BalanceListText, so in that case neither the result text nor
  // its type is set here. Off production the lists are sent on without being parsed.
  c.Result.ResultString = BalanceListText(c.Compiler, account, c.Text(0), c.Text(1));
  c.Result.TypeResult = kString;
}

TBuiltinRow Row(const char* name, TCountRule rule, const char* signature, TCountExtra extra,
                TRowWork work) {
  // The 2 is the exact count or the minimum, depending on the rule: Exactly leaves no room for an
  // account, AtLeast lets ChosenAccount find a third argument.
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, rule, 2, QString::fromLatin1(signature),
                               TExceptionForm::Outer, work);
  row.CountExtra = extra;
  return row;
}

}  // namespace

void RegisterBalanceBuiltins(interp::TBuiltinRegistry& Registry) {
  using enum TCountRule;
  constexpr TCountExtra kCopy = TCountExtra::CopyMessage;
  // Only the two rows that can name an account use AtLeast. The list row is also the one without
  // the CopyMessage extra.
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

// The top-up built-in: payer check, charge amount, PIN or yes/no screen, then the purchase.
#include "script/builtins/airtime/AirtimeTopUpBuiltin.h"

#include <QStringList>

#include "script/builtins/airtime/AirtimeOperatorRow.h"
#include "script/builtins/airtime/AirtimeTopUpDirect.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/services/AccountServices.h"
#include "script/services/UssdMenuItems.h"

namespace zr::builtins {
namespace {

// Runs a script's top-up call from its arguments to the finished purchase. AirtimeTopUpDirect
// checks the payer and fills a TTopUpCall, ChargeAmount works out what the payer owes, and
// Purchase shows a PIN or yes/no screen where one is needed before it calls Airtime_TopUp_Direct.
// The steps share the call's Result: its ResultString carries refusal texts, but also the code
// handed on to the payment, so the order in which it is written matters.
const QString kNoExchange =
    QStringLiteral("0,Can not complete exchange, can not exchange currency");

struct TTopUpCall {
  TAirtimeTopUp TopUp;
  QString ChargeCurrency;
  // The payer as the script named it; TopUp.AccountIDPayer may later be replaced by the owner,
  // while the decision to ask still needs this value.
  qint64 Argument1 = 0;
};

// Converts into the charge currency; false when no rate is known, so nothing is charged.
bool Convert(TBuiltinCall& c, const QString& from, const QString& to, double amount,
             double& converted) {
  const TAllResultTypeExtended r =
      AccountServicesOf(c.Compiler.ServerObjectLight).GetCurrencyRateAmount(from, to, amount);
  // Written even when no rate was found, so callers must go by the return value. The amount comes
  // in by value, so ChargeAmount can pass the same variable as input and output.
  converted = r.ResultDouble;
  return r.ResultBoolean;
}

// The charge amount; false after a refusal written into the record.
bool ChargeAmount(TBuiltinCall& c, TTopUpCall& t) {
  TAirtimeOperator o;
  if (!ReadOperator(c.Compiler, c.Text(4), o)) {
    c.Result.ResultString = QStringLiteral("0,Airtime Operator not Phone.");
    return false;
  }
  // A reference into the call: a conversion below changes the amount that is charged.
  double& charge = t.TopUp.ChargePayerAmount;
  // With a free amount the charge starts as the amount the user named, and no commission factor is
  // applied here.
  if (IsFreeAmountList(o.AmountList)) {
    // The user's currency may differ from the operator's: the amount is converted as well.
    if (o.Currency == t.ChargeCurrency || Convert(c, o.Currency, t.ChargeCurrency, charge, charge))
      return true;
    c.Result.ResultString = kNoExchange;
    return false;
  }
  const QStringList prices = o.WholesalePriceList.split(u',');
  // The two lists run in parallel. With products "5,10,20" and prices "4.5,9,18", the argument
  // "10" gives index 1 and price 9. The match is on exact text, so "10.0" is not found.
  const qsizetype p = o.ProductList.split(u',').indexOf(c.Text(3));
  if (p < 0) {
    c.Result.ResultString = QStringLiteral("0,Invalid Operator Amount.");
    return false;
  }
  if (p >= prices.size())
    throw interp::EZRException(QStringLiteral("List index out of bounds (") + QString::number(p) +
                               u')');
  // The wholesale price is in BaseCurrency, not in Currency as a free amount is. A price of 9 with
  // commissions of 3 and 2 percent becomes 9 * 1.05 = 9.45 before conversion.
  if (Convert(c, o.BaseCurrency, t.ChargeCurrency, LenientNumber(prices[p]) * CommissionFactor(o),
              charge))
    return true;
  c.Result.ResultString = kNoExchange;
  return false;
}

void AddItem(interp::TUssdMenu& menu, const QString& raw, const QString& text = {},
             const QString& select = {}, const QString& align = {}) {
  menu.AddItem(raw, text, select, {}, {}, {}, {}, {}, align, {}, {});
}

// The yes/no screen of an outside payer; false when the call ends here.
bool ConfirmPurchase(TBuiltinCall& c, const TTopUpCall& t) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  interp::TUssdMenu& menu = ScreenMenu(c);
  // The screen shows one decimal, while the charge itself keeps its full value.
  const QString amount = ShortMoneyText(t.TopUp.ChargePayerAmount) + u' ' + t.ChargeCurrency;
  const QString crlf = QStringLiteral("\r\n");
  AddItem(menu, QStringLiteral("Confirmation"), {}, {}, QStringLiteral("center"));
  AddItem(menu, crlf);
  if (s.LanguageID == QLatin1StringView("EN")) {
    AddItem(menu,
            QStringLiteral("Do you confirm airtime purchase of ") + amount +
                QStringLiteral(" To TopUp ") + t.TopUp.PhoneNumber,
            {}, {}, QStringLiteral("center"));
    AddItem(menu, crlf);
    // The select values "1" and "2" come back in ResultString, so they must stay in step with the
    // test after TerminalRequest.
    AddItem(menu, QStringLiteral("1. Yes"), QStringLiteral("Yes"), QStringLiteral("1"));
    AddItem(menu, QStringLiteral("2. No"), QStringLiteral("No"), QStringLiteral("2"));
  } else if (s.LanguageID == QLatin1StringView("FR")) {
    AddItem(menu,
            QStringLiteral("Confirmez-vous lachat de credit de ") + amount +
                QStringLiteral(" pour le numero ") + t.TopUp.PhoneNumber,
            {}, {}, QStringLiteral("center"));
    AddItem(menu, crlf);
    AddItem(menu, QStringLiteral("1. Oui"), QStringLiteral("Oui"), QStringLiteral("1"));
    AddItem(menu, QStringLiteral("2. Non"), QStringLiteral("Non"), QStringLiteral("2"));
  }
  AddItem(menu, crlf);
  UssdGoBack(menu, false);
  const bool graphic = IsGraphicLayout(s);
  if (graphic) AddContextItems(c, menu);
  if (!TerminalRequest(c, menu, {!graphic, -1})) return false;
  // Only "1" confirms; another answer ends the call as "Cancelled".
  if (c.Result.ResultString == QLatin1StringView("1")) return true;
  c.Result.ResultString = QStringLiteral("Cancelled");
  return false;
}

// The PIN screen of a connected user paying another account's script; false when it ends here.
bool AskPin(TBuiltinCall& c, const TTopUpCall& t) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  const QString asked = ShortMoneyText(t.TopUp.ChargePayerAmount) + u' ' + t.ChargeCurrency;
  TPinRequest ask;
  ask.RequestingAccount = QString::number(s.OwnerAccountID);
  ask.Prompt = TPromptTexts{QStringLiteral(" wants to access your ZR credit (") + asked +
                                QStringLiteral("). To TopUp ") + t.TopUp.PhoneNumber,
                            QStringLiteral(" veut acceder a votre credit ZR (") + asked +
                                QStringLiteral("). Airtime pour ") + t.TopUp.PhoneNumber};
  // Purchase takes the financial code from c.Result.ResultString right after this returns, so
  // nothing may overwrite it in between.
  return CreditAccessConfirmation(c, ask) == TPinOutcome::Entered;
}

void Purchase(TBuiltinCall& c, TTopUpCall& t) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  // Without an active session nobody can be asked, so the owner's account pays, whatever payer the
  // script named.
  if (s.IsActiveSession == 0) t.TopUp.AccountIDPayer = s.OwnerAccountID;
  // Only a connected payer other than the owner is asked: with owner 7 and an active session,
  // payer 8 gets a screen and payer 7 none. An external operator ID then selects the yes/no screen
  // in place of the PIN.
  const bool asks = t.Argument1 != s.OwnerAccountID && s.IsActiveSession == 1;
  if (asks && t.TopUp.ExtFinancialOperatorID.isEmpty() && !AskPin(c, t)) return;
  if (asks && !t.TopUp.ExtFinancialOperatorID.isEmpty() && !ConfirmPurchase(c, t)) return;
  // Holds the PIN after AskPin, "1" after ConfirmPurchase, and the script's own second argument
  // when no screen was shown.
  t.TopUp.FinancialCode = c.Result.ResultString;
  // Replaces the whole record, so TypeResult has to be set afterwards.
  c.Result = Airtime_TopUp_Direct(c.Compiler, t.TopUp);
  c.Result.TypeResult = QStringLiteral("STRING");
}

}  // namespace

void AirtimeTopUpDirect(TBuiltinCall& Call) {
  const interp::TTerminalUserSession& s = SessionOf(Call.Compiler);
  if (s.IsSimulationSession == 1) {
    Call.Result.Errors = QStringLiteral(
        "Function \"Airtime_TopUp_Direct\" execute on real user session only (Not in simulation)");
    Call.Result.ResultString = Call.Result.Errors;
    Call.Result.ResultBoolean1 = false;
    return;
  }
  TTopUpCall t;
  t.Argument1 = ArgToInt64(Call.Text(0));
  // Only the script owner's account or the session's own account may pay; another ID is refused
  // before the operator is read.
  if (t.Argument1 != s.OwnerAccountID && t.Argument1 != s.AccountID) {
    Call.Result.ResultString = QStringLiteral(
        "Invalid Payer ID...This must be either the Account owner or the live session connected "
        "user.");
    return;
  }
  TAirtimeTopUp& topUp = t.TopUp;
  topUp.AccountIDPayer = t.Argument1;
  topUp.PhoneNumber = Call.Text(2);
  topUp.OperatorID = Call.Text(4);
  // Both external operator arguments are optional and become empty texts when absent, which leads
  // Purchase to the PIN screen.
  topUp.ExtFinancialOperatorID = Call.Count() > 5 ? Call.Text(5) : QString();
  topUp.ExtFinancialOperatorDetails = Call.Count() > 6 ? Call.Text(6) : QString();
  // Puts the script's code where Purchase reads it; a screen shown later overwrites it with the
  // user's answer.
  Call.Result.ResultString = Call.Text(1);
  topUp.Amount = LenientNumber(Call.Text(3));
  // The starting value that ChargeAmount converts for a free amount or replaces with the listed
  // price.
  topUp.ChargePayerAmount = topUp.Amount;
  t.ChargeCurrency = DefaultCurrencyOf(GeneralQuery(Call.Compiler), s.AccountID);
  // Runs outside the try, so an exception while pricing, such as a price list shorter than the
  // product list, leaves this function. One raised in Purchase is turned into a "0," text and
  // repeated in Errors.
  if (!ChargeAmount(Call, t)) return;
  try {
    Purchase(Call, t);
  } catch (...) {
    const QString message = CurrentException().Message;
    Call.Result.TypeResult = QStringLiteral("STRING");
    Call.Result.ResultString = QStringLiteral("0,") + message;
    Call.Result.Errors = message;
  }
}

}  // namespace zr::builtins

// The purchase's flow: checks, payment, top-up, then the success text or the refund.
#include "script/builtins/airtime/AirtimeTopUpDirect.h"

#include <QStringList>

#include "script/builtins/airtime/AirtimeSettings.h"
#include "script/builtins/airtime/AirtimeSteps.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/AccountServices.h"

namespace zr::builtins {
namespace {

// Runs one purchase over a single TAirtimePurchase that Prepare fills and the later steps read and
// extend. Prepare settles the collector, the operator, the commissions and the route, and refuses
// bad input before any money moves. TakePayment then charges by bank or by platform credit, and
// after OrderTopUp the flag p.Success decides whether Succeed or Refund writes the result. The
// order matters because TakePayment and Refund rely on the BankRoute and Collector values set in
// Prepare. Refusals and other exceptions from these steps end in the handlers of
// Airtime_TopUp_Direct.
const QString kBankOperator = QStringLiteral("2375");

// The collector account; raises EAirtimeRefusal with the parameter's text while suspended.
qint64 ReadCollector(interp::TRunState& compiler) {
  interp::TZRSADOQuery& q = GeneralQuery(compiler);
  OpenLines(q,
            {QStringLiteral("SELECT ValueInteger, ValueFloat, ValueString1 FROM zrparameters"),
             QStringLiteral("WHERE ParamName='ZRAirtimeCollector'")},
            {});
  const qint64 collector = LenientInt64(q.FieldByName(QStringLiteral("ValueFloat")));
  // ValueInteger "1" means suspended. ValueString1 then becomes the refusal text with nothing
  // added, unlike the refusals below that build their own "0::" prefix.
  if (q.FieldByName(QStringLiteral("ValueInteger")) == QLatin1StringView("1"))
    throw EAirtimeRefusal{q.FieldByName(QStringLiteral("ValueString1"))};
  return collector;
}

bool AllDigits(const QString& text) {
  // The range is ASCII only, whereas QChar::isDigit would also accept digits of other scripts. An
  // empty text passes, so emptiness is left to the length comparison in Prepare.
  for (const QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Every address and number the purchase will need, before anything is charged.
void CheckSettings(const TAirtimePurchase& p) {
  // The returned values are dropped; what counts is that each lookup runs before TakePayment.
  if (p.BankRoute) {
    AirtimeSetting("BankGatewayUrl");
    AirtimeSetting("VasPaymentUrl");
    AirtimeSetting("VasNamespace");
  }
  const QString gateway = p.Operator.SystemGateway.trimmed();
  // Gateway "1" needs the switch address only when the bank is not paying, while "2" needs its
  // service address on either route.
  if (gateway == QLatin1StringView("1") && !p.BankRoute) AirtimeSetting("ApiSwitchUrl");
  if (gateway == QLatin1StringView("2")) AirtimeSetting("AirtimeServiceUrl");
}

void Prepare(TAirtimePurchase& p) {
  const interp::TTerminalUserSession& s = SessionOf(p.Compiler);
  const TAirtimeTopUp& t = p.TopUp;
  if (t.AccountIDPayer != s.OwnerAccountID && t.AccountIDPayer != s.AccountID)
    throw EAirtimeRefusal{QStringLiteral(
        "0::Invalid Payer ID...This must be either the Account owner or the live session "
        "connected user.")};
  p.Collector = ReadCollector(p.Compiler);
  if (!ReadOperator(p.Compiler, t.OperatorID, p.Operator))
    throw EAirtimeRefusal{QStringLiteral("0::OperatorID \"") + t.OperatorID +
                          QStringLiteral("\" not found.")};
  // Digits only: the number reaches a query and the gateways' texts.
  if (QString::number(t.PhoneNumber.size()) != p.Operator.PhoneNumberLength.trimmed() ||
      !AllDigits(t.PhoneNumber))
    throw EAirtimeRefusal{QStringLiteral("0::Invalid PhoneNumber...(\"") +
                          p.Operator.PhoneNumberLength +
                          QStringLiteral("\" Digit required 6XXXXXXXX)")};
  // The operator's rates are percentages of the top-up amount, not of the payer's charge: a rate
  // of 4 on an Amount of 500 gives 20.
  p.PlatformCommission = LenientNumber(p.Operator.ZRCommisions) * t.Amount / 100;
  p.RetailerCommission = LenientNumber(p.Operator.RetaillerCommissions) * t.Amount / 100;
  // Must be set before CheckSettings, which picks the settings to look up by this flag.
  p.BankRoute = t.ExtFinancialOperatorID == kBankOperator;
  CheckSettings(p);
  p.RefundNumber = AirtimeSetting("AirtimeRefundNumber");
}

void TakePayment(TAirtimePurchase& p) {
  const QString& ext = p.TopUp.ExtFinancialOperatorID;
  if (p.BankRoute)
    TakeBankPayment(p);
  else if (!ext.isEmpty())
    throw EAirtimeRefusal{QStringLiteral("0::No payment gateway found...")};
  else
    TakeCreditPayment(p);
  // Both routes report through p.Charge, so one test covers them. A refusal raised here skips
  // OrderTopUp and Refund.
  if (!p.Charge.ResultBoolean) throw EAirtimeRefusal{QStringLiteral("0::") + p.Charge.ResultString};
}

void Succeed(const TAirtimePurchase& p, interp::TAllResultTypeExtended& result) {
  result.TypeResult = QStringLiteral("STRING");
  result.ResultBoolean = true;
  result.ResultString = QStringLiteral("1::") + MoneyText(p.TopUp.ChargePayerAmount) +
                        QStringLiteral("::") + p.ChargeCurrency + QStringLiteral("::") +
                        MoneyText(p.TopUp.Amount) + QStringLiteral("::") + p.Operator.CurrencyAPI +
                        QStringLiteral("::") + p.Message;
}

void Refund(TAirtimePurchase& p, interp::TAllResultTypeExtended& result) {
  result.ResultString = QStringLiteral("0::") + p.Message;
  IAccountServices& services = AccountServicesOf(p.Compiler.ServerObjectLight);
  // Only platform credit is moved back here: the same amount and currency as the charge, from the
  // collector to the payer. The bank route goes straight to the notice and the record.
  if (!p.BankRoute) {
    IAccountServices::TCollection back;
    back.FromAccountID = p.Collector;
    back.ToAccountID = p.TopUp.AccountIDPayer;
    back.ToAmount = p.TopUp.ChargePayerAmount;
    back.ToCurrency = p.ChargeCurrency;
    back.TransactionType = p.CreditType;
    back.CanCollectFromPrincipal = true;
    // Cleared so that the notice below quotes the outcome of the repayment; on the bank route it
    // still quotes the payment's own text.
    p.Charge = {};
    services.CollectCredit(back, p.Charge);
  }
  services.WriteZRSPaid(p.Collector, p.RefundNumber,
                        QStringLiteral("Airtime_TopUp Refund ") + p.Charge.ResultString +
                            QStringLiteral("---") + p.TopUp.ExtFinancialOperatorID +
                            QStringLiteral("---") + p.TopUp.ExtFinancialOperatorDetails,
                        1, QString(), 0, 0);
  WriteTopUpRow(p, true);
}

}  // namespace

interp::TAllResultTypeExtended Airtime_TopUp_Direct(interp::TRunState& Compiler,
                                                    const TAirtimeTopUp& TopUp) {
  interp::TAllResultTypeExtended result;
  if (Compiler.Aborted || Compiler.Exited) return result;
  TAirtimePurchase p{Compiler, TopUp};
  try {
    Prepare(p);
    TakePayment(p);
    OrderTopUp(p);
    if (p.Success)
      Succeed(p, result);
    else
      Refund(p, result);
  } catch (const EAirtimeRefusal& refusal) {
    // Only the text is set, so the other result members keep their initial values.
    result.ResultString = refusal.Text;
  } catch (...) {
    const TCaughtException caught = CurrentException();
    result.TypeResult = QStringLiteral("STRING");
    result.Errors = caught.Message;
    // The message follows the code without a separator, so a non-database error "Timeout" reads
    // "0, -2Timeout".
    result.ResultString =
        (caught.Database ? QStringLiteral("0, -1") : QStringLiteral("0, -2")) + caught.Message;
  }
  return result;
}

}  // namespace zr::builtins

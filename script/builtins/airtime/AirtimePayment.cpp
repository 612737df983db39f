// The purchase's payment: the bank billing route or the payer's platform credit.
#include <QStringList>

#include "script/builtins/airtime/AirtimeExchange.h"
#include "script/builtins/airtime/AirtimeSettings.h"
#include "script/builtins/airtime/AirtimeSteps.h"
#include "script/builtins/airtime/BankBilling.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/AccountServices.h"

namespace zr::builtins {
namespace {

// Takes the money for a purchase, either by billing the payer's bank account through a gateway or
// by moving platform credit to the collector. On the bank route TakeBankPayment checks the account
// details, BillingOf gathers the request and BillAtBank posts it and keeps the answer, which the
// ordering step reads in place of a switch reply. On the credit route the PIN is checked first,
// then a credit type with enough balance is chosen, and only then is the credit collected.
// Refusals leave as EAirtimeRefusal with a text starting "0::".
const QStringList kRootUserLines{QStringLiteral("SELECT NEng FROM ZRAccountsUsers"),
                                 QStringLiteral("WHERE RootUser='1' AND AccessAccountID=:Payer"),
                                 QStringLiteral("LIMIT 1")};

TBankBilling BillingOf(TAirtimePurchase& p, const QString& accountNumber) {
  const QString payer = QString::number(p.TopUp.AccountIDPayer);
  interp::TZRSADOQuery& q = GeneralQuery(p.Compiler);
  OpenLines(
      q,
      {QStringLiteral("SELECT CountryPhoneCode, SMSAlertNumber FROM ZRAccountsUsers"),
       QStringLiteral("WHERE RootUser='1' AND AccessAccountID=:Payer"), QStringLiteral("LIMIT 1")},
      {{QStringLiteral("Payer"), payer}});
  TBankBilling b;
  b.PayerPhone = q.FieldByName(QStringLiteral("CountryPhoneCode")) +
                 q.FieldByName(QStringLiteral("SMSAlertNumber"));
  // A second query, so the payer's row on the general query is not disturbed.
  interp::TZRSADOQuery& check = AirtimeSecondQuery(p.Compiler);
  // The database computes the check value, so this step depends on a server that offers
  // OLD_PASSWORD.
  OpenLines(check, {QStringLiteral("SELECT OLD_PASSWORD(:Phone) AS ValidityCheck")},
            {{QStringLiteral("Phone"), p.TopUp.PhoneNumber}});
  b.CheckValue = check.FieldByName(QStringLiteral("ValidityCheck"));
  b.ChargeAmount = p.TopUp.ChargePayerAmount;
  // The same amount as ChargeAmount, as text with the regional separators.
  b.ChargeText = FloatText(p.TopUp.ChargePayerAmount);
  b.PhoneNumber = p.TopUp.PhoneNumber;
  b.CurrencyAPI = p.Operator.CurrencyAPI;
  b.OperatorIDAPI = p.Operator.OperatorIDAPI;
  b.AccountNumber = accountNumber;
  b.VasNamespace = AirtimeSetting("VasNamespace");
  b.VasPaymentUrl = AirtimeSetting("VasPaymentUrl");
  return b;
}

void BillAtBank(TAirtimePurchase& p, const QString& accountNumber) {
  TAirtimePost post;
  post.Url = AirtimeSetting("BankGatewayUrl") + QStringLiteral("/ZR/UBA");
  post.Body = BankBillingBody(BillingOf(p, accountNumber)).toUtf8();
  post.ContentType = "text/xml; charset=utf-8";
  post.LoopbackHttp = true;
  const QString raw = AirtimePost(post).Body;
  // An empty body is refused before parsing, so the payer reads that the service is unavailable
  // and not a parsing error.
  if (raw.isEmpty())
    throw EAirtimeRefusal{QStringLiteral("0::UBA Billing Service not available. Retry later")};
  const TBankAnswer answer = ReadBankAnswer(raw);
  // Compared in upper case, so "Success" passes too; with any other status the bank's own message
  // becomes the refusal text.
  if (answer.Status.toUpper() != QLatin1StringView("SUCCESS"))
    throw EAirtimeRefusal{QStringLiteral("0::") + answer.Message};
  // The message in switch form is preferred; when it cannot be converted, the whole answer text is
  // kept. SwitchAnswer returns this value later.
  p.BankAnswer = BankMessageAsSwitchAnswer(answer.Message).value_or(answer.Text);
  // No CollectCredit call fills the record on this route, so it is marked as charged by hand.
  p.Charge.ResultBoolean = true;
  p.Charge.ResultString = answer.Message;
}

}  // namespace

void TakeBankPayment(TAirtimePurchase& p) {
  // Exactly three parts are needed, of which only the first is used: "A::B::C" gives account A,
  // while "A::B" and an empty text are refused.
  const QStringList parts = p.TopUp.ExtFinancialOperatorDetails.split(QStringLiteral("::"));
  // The account number goes into the request: only plain account texts are sent.
  if (parts.size() != 3 || !BankAccountNumberValid(parts[0]))
    throw EAirtimeRefusal{
        QStringLiteral("0::Invalid External Finanacial Operator Billing details")};
  try {
    BillAtBank(p, parts[0]);
  } catch (const EAirtimeRefusal&) {
    // Passed on unchanged; the general catch below would put a second "0::" in front of the text.
    throw;
  } catch (...) {
    const QString message = CurrentException().Message;
    LogTopUpStep(p.Compiler, "api_topup uba", message);
    throw EAirtimeRefusal{QStringLiteral("0::") + message};
  }
}

void TakeCreditPayment(TAirtimePurchase& p) {
  const QString payer = QString::number(p.TopUp.AccountIDPayer);
  // The session account's currency, the same one the top-up built-in uses to work out
  // ChargePayerAmount, so amount and currency belong together.
  p.ChargeCurrency =
      DefaultCurrencyOf(AirtimeSecondQuery(p.Compiler), SessionOf(p.Compiler).AccountID);
  interp::TZRSADOQuery& q = GeneralQuery(p.Compiler);
  // The typed code is hashed by the database in the same nested way as the stored
  // UserPassWordFinancial it is compared with below.
  OpenLines(q, {QStringLiteral("SELECT PASSWORD(OLD_PASSWORD(:Code)) AS EncryptedPassword")},
            {{QStringLiteral("Code"), p.TopUp.FinancialCode}});
  // Copied out because the next OpenLines reuses this query.
  const QString encrypted = q.FieldByName(QStringLiteral("EncryptedPassword"));
  OpenLines(q, kRootUserLines, {{QStringLiteral("Payer"), payer}});
  // The payer account's root user: the PIN is checked against this user, and the credit is later
  // taken in its name.
  const qint64 root = LenientInt64(q.FieldByName(QStringLiteral("NEng")));
  const QStringList pinLines{QStringLiteral("SELECT NEng FROM ZRAccountsUsers"),
                             QStringLiteral("WHERE NEng=:Root"),
                             QStringLiteral("AND"),
                             QStringLiteral("("),
                             QStringLiteral("UserPassWordFinancial=:Code"),
                             QStringLiteral(")"),
                             QStringLiteral("LIMIT 1")};
  // No row means that the hashed code does not match the root user's, so the purchase ends before
  // a balance is read.
  if (OpenLines(q, pinLines,
                {{QStringLiteral("Root"), QString::number(root)},
                 {QStringLiteral("Code"), encrypted}}) == 0)
    throw EAirtimeRefusal{QStringLiteral("0::Invalid Pin..")};
  IAccountServices& services = AccountServicesOf(p.Compiler.ServerObjectLight);
  const double charge = p.TopUp.ChargePayerAmount;
  interp::TAllResultTypeExtended balance;
  // Type 1 is tried before type 0, and one type must cover the whole charge. For a charge of 10,
  // balances of 8 and 12 take it from type 0, while 8 and 5 are refused although they add up to
  // 13. A balance equal to the charge is enough.
  p.CreditType = 1;
  services.GetUserBalance(p.TopUp.AccountIDPayer, p.ChargeCurrency, 1, balance);
  if (balance.ResultDouble < charge) {
    p.CreditType = 0;
    services.GetUserBalance(p.TopUp.AccountIDPayer, p.ChargeCurrency, 0, balance);
    if (balance.ResultDouble < charge)
      throw EAirtimeRefusal{QStringLiteral("0::Insufficient balance for ") + FloatText(charge) +
                            u' ' + p.ChargeCurrency};
  }
  // Credit moves only from here on, after the PIN and balance checks have passed.
  IAccountServices::TCollection take;
  take.FromAccountID = p.TopUp.AccountIDPayer;
  take.FromUserID = root;
  take.ToAccountID = p.Collector;
  take.ToAmount = charge;
  take.ToCurrency = p.ChargeCurrency;
  take.TransactionType = p.CreditType;
  take.CanCollectFromPrincipal = true;
  services.CollectCredit(take, p.Charge);
}

}  // namespace zr::builtins

// PLACE_ and CHECK_EXTERNAL_PAYMENT_REQUEST: their own argument checks, the mobile-money GETs
// and the card collection through the account services.
#include "script/builtins/extpayments/ExtPaymentBuiltins.h"

#include "script/builtins/extpayments/MobileMoney.h"
#include "script/builtins/extpayments/PaymentReplies.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/AccountServices.h"

namespace zr::builtins {
namespace {

// Places a customer's payment with an outside operator and asks for the state of a mobile-money
// payment. Each built-in checks its own count and arguments, then takes the account and
// application numbers from the session. Placing branches on the operator code, to a mobile-money
// GET or to the account services' card link; checking always uses the GET. Outcomes go back as
// STRING text, where a leading "0," marks a failure that came after the argument checks.
const QString kString = QStringLiteral("STRING");
// The same number as the operator code that PlaceWith matches as text; the two must stay equal.
constexpr int kCardGateway = 2374;

// False after refusing: argument Index is not of script type INTEGER, or is the text "0".
bool IntegerArgument(TBuiltinCall& c, int index, const QString& label, const QString& prefix) {
  // Closes the bracket opened in the messages below: for Amount the tail is "(Amount)]".
  const QString tail = u'(' + label + QStringLiteral(")]");
  // The variable's script type decides, not how its text looks: a STRING holding "500" is refused.
  if (c.Args[std::size_t(index)].TypeVariable.text() != QLatin1StringView("INTEGER")) {
    RefuseCall(c, QStringLiteral("Invalid parameter type for function call [") + c.Name + tail,
               prefix);
    return false;
  }
  if (c.Text(index) == QLatin1StringView("0")) {
    RefuseCall(c, QStringLiteral("Invalid parameter value for function call [") + c.Name + tail,
               prefix);
    return false;
  }
  return true;
}

// The reply, or "0," + why none came (Errors the reason; the success flag kept).
void Answer(TBuiltinCall& c, const TMobileMoneyReply& reply, QString (*reading)(const QString&)) {
  c.Result.TypeResult = kString;
  if (!reply.Ok) {
    // The script sees the reason behind "0,", while Errors holds it bare.
    c.Result.ResultString = QStringLiteral("0,") + reply.Error;
    c.Result.Errors = reply.Error;
    return;
  }
  // The caller picks the reader that suits its endpoint, and it runs only on a reply that arrived,
  // so it need not handle connection errors.
  c.Result.ResultString = reading(reply.Text);
}

void MobileMoney(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  // The script's order is operator, amount, account, designation, description, currency, so the
  // phone number is argument 2 and the amount argument 1. The account sent is the application
  // owner's, not the session user's.
  const QByteArray query =
      MobileMoneyQuery({{QStringLiteral("MyAccountID"), QString::number(s.OwnerAccountID)},
                        {QStringLiteral("CustomerPhonenumber"), c.Text(2)},
                        {QStringLiteral("Amount"), c.Text(1)},
                        {QStringLiteral("ItemDesignation"), c.Text(3)},
                        {QStringLiteral("ItemDescription"), c.Text(4)},
                        {QStringLiteral("AppID"), QString::number(s.AppID)}});
  Answer(c, MobileMoneyGet(QStringLiteral("/ZR/MTN/MoMo/PlacePayment"), query), &PlacementResult);
}

void CardCollection(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  IAccountServices::TPayLink link;
  // The session's account pays and the application's owner receives; swapping the two would
  // reverse the payment.
  link.PayerAccountID = s.AccountID;
  link.ReceiverAccountID = s.OwnerAccountID;
  link.AppID = s.AppID;
  link.Amount = ArgToFloat(c.Text(1));
  link.PayerOperatorIdentifier = c.Text(2);
  // Designation and description are fixed on this route; the script's arguments 3 and 4 go out
  // only with mobile money.
  link.ItemDesignation = QStringLiteral("Cash Collect.");
  link.ItemDescription = QStringLiteral("Cash Collect from Credit Card.");
  link.RequestType = 6;
  link.Currency = c.Text(5);
  link.GateWay = kCardGateway;
  const TAllResultTypeExtended r =
      AccountServicesOf(c.Compiler.ServerObjectLight).GetExternalPayLink(link);
  c.Result.TypeResult = kString;
  if (r.ResultBoolean) {
    c.Result.ResultBoolean = true;
    // With a ResultInteger of 57 the script gets "1*57*", then ResultString1, then "*Cash collect
    // placed". Scripts that split on "*" depend on this order.
    c.Result.ResultString = QStringLiteral("1*") + QString::number(r.ResultInteger) + u'*' +
                            r.ResultString1 + QStringLiteral("*Cash collect placed");
    return;
  }
  // An empty answer would read as success to the script: the reason goes back instead.
  c.Result.ResultString = QStringLiteral("0,") + r.ResultString;
  c.Result.Errors = r.ResultString;
}

bool CurrencyAccepted(TBuiltinCall& c) {
  // Case is ignored, so "xaf" passes too.
  if (c.Text(5).toUpper() == QLatin1StringView("XAF")) return true;
  RefuseCall(c,
             QStringLiteral("Invalid Currency for Operator \"") + c.Text(0) +
                 QStringLiteral("\", Only XAF is supported."),
             QStringLiteral("0,"));
  return false;
}

// By operator: mobile money, card collection, or the unknown operator's text (success kept).
void PlaceWith(TBuiltinCall& c) {
  const QString zeroComma = QStringLiteral("0,");
  // Codes are compared as text, so "02371" matches no operator and ends in the not-found answer.
  const QString op = c.Text(0);
  if (op == QLatin1StringView("2371")) {
    // On false the refusal is already on the call, so nothing more is written.
    if (CurrencyAccepted(c)) MobileMoney(c);
    return;
  }
  if (op == QLatin1StringView("2374")) {
    if (!CurrencyAccepted(c)) return;
    // Production and interface type are both checked before CardCollection, so a simulated run or
    // a GUIType of 0 never requests a pay link.
    if (!c.Compiler.InProduction)
      return RefuseCall(
          c, QStringLiteral("Cannot charge credit card on simulation. Save and test live please."),
          zeroComma);
    if (SessionOf(c.Compiler).GUIType == 0)
      return RefuseCall(c, QStringLiteral("Native Ussd not supported for credit card accesses."),
                        zeroComma);
    return CardCollection(c);
  }
  c.Result.TypeResult = kString;
  c.Result.ResultString =
      QStringLiteral("0,Operator Code \"") + op + QStringLiteral("\" not found on Zandorel");
  // Errors gets the whole text here, "0," included, unlike in Answer.
  c.Result.Errors = c.Result.ResultString;
}

void PlaceExternalPaymentRequest(TBuiltinCall& c) {
  const QString zeroComma = QStringLiteral("0,");
  // The count comes first because the checks below index Args directly and the later steps read up
  // to argument 5.
  if (c.Count() != 6)
    return RefuseCall(
        c,
        QStringLiteral("Invalid parameters count for function call [") + c.Name +
            QStringLiteral("(OperatorCode : Integer, Amount : Integer, AccountNumber : "
                           "String, ItemDesignation : String, ItemDescription : String, "
                           "CurrencyCode : String)]; // Return 1:PaymentID for "
                           "successfull palced or XXX:Error message"),
        zeroComma);
  // The first failing check has already written its refusal, and the short circuit keeps the
  // second from overwriting it.
  if (!IntegerArgument(c, 0, QStringLiteral("OperatorCode"), zeroComma) ||
      !IntegerArgument(c, 1, QStringLiteral("Amount"), zeroComma))
    return;
  // An exception while placing becomes a "0," text the script can test, instead of reaching the
  // row's exception form.
  try {
    PlaceWith(c);
  } catch (...) {
    const QString message = CurrentException().Message;
    c.Result.TypeResult = kString;
    c.Result.ResultString = QStringLiteral("0,") + message;
    c.Result.Errors = message;
  }
}

void CheckExternalPaymentRequest(TBuiltinCall& c) {
  // Refusals of this built-in carry an empty prefix, so their text does not start with "0," as
  // those of placing do.
  if (c.Count() != 1)
    return RefuseCall(c,
                      QStringLiteral("Invalid parameters count for function call [") + c.Name +
                          QStringLiteral("(PaymentID : Integer)]; // Return 1:PaymentDetails for "
                                         "successfull palced or XXX:Error message"),
                      QString());
  if (!IntegerArgument(c, 0, QStringLiteral("PaymentID"), QString())) return;
  // There is no try block here: an exception from the lookup leaves the function and is left to
  // the row's form.
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  // The owner's account goes along with the payment number, as it did when the payment was placed.
  const QByteArray query =
      MobileMoneyQuery({{QStringLiteral("MyAccountID"), QString::number(s.OwnerAccountID)},
                        {QStringLiteral("PaymentID"), c.Text(0)}});
  Answer(c, MobileMoneyGet(QStringLiteral("/ZR/MTN/MoMo/CheckPayment"), query), &StatusResult);
}

TBuiltinRow Row(const char* name, TRowWork work) {
  // Counts and types are checked by the work: its messages differ from the frame's.
  return UntypedRow({QString::fromLatin1(name)}, TCountRule::AtLeast, 0, QString(),
                    TExceptionForm::Outer, work);
}

}  // namespace

void RegisterExtPaymentBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, {Row("PLACE_EXTERNAL_PAYMENT_REQUEST", &PlaceExternalPaymentRequest),
                          Row("CHECK_EXTERNAL_PAYMENT_REQUEST", &CheckExternalPaymentRequest)});
}

}  // namespace zr::builtins

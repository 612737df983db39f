// CREDITCHARGEUSER: the balance step, the production gate, the PIN on the confirmation screen,
// the balance check with its recharge screen, then the collection and its billing row in one
// transaction.
#include "script/builtins/charging/ChargeBuiltins.h"

#include "script/builtins/charging/ChargeScreens.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SecretCompare.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/CoreUserBalance.h"
#include "script/builtins/shared/MoneyTransaction.h"
#include "script/services/AccountServices.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

// Collects credit from the terminal session's user for the session's owner account. ChargeUser
// runs the steps in a fixed order, and a step that declines leaves its answer in the call's result
// and ends the call. That one result object carries data between steps as well: the balance text,
// then the entered PIN, then the numeric balance, so each must be read before the next step
// overwrites it. Charge moves the money last, after the checks have passed.
const QString kString = QStringLiteral("STRING");
// Used by both the type check and the registered signature, so the two messages describe the
// credit types in the same words.
const QString kCreditTypeText =
    QStringLiteral("CreditType : Integer(0=Principal,1=sms,2=calls,3=Inquiries,4=Votes,5=Card)");
// Given both when the collection is refused and after the insufficient-balance screen, so a script
// cannot tell these two cases apart by the text.
const QString kFailed = QStringLiteral("0, Charge Unsuccessfull.");

// The arguments are tested from left to right, stopping at the first misfit. The later conversions
// of the amount and the credit type to numbers rely on this step having run.
bool TypesFit(TBuiltinCall& c) {
  return ArgumentTypeFits(c, 0, QStringLiteral("INTEGER"), QStringLiteral("Amount : Integer"),
                          true) &&
         ArgumentTypeFits(c, 1, kString, QStringLiteral("Currency : String"), true) &&
         ArgumentTypeFits(c, 2, QStringLiteral("INTEGER"), kCreditTypeText, true);
}

// Step before the gate: the user's balance must read as a number, even in a simulation.
bool BalanceReads(TBuiltinCall& c) {
  const TAllResultTypeExtended balance =
      GetCoreUserBalance(c.Compiler, c.Text(1), ArgToInt32(c.Text(2)));
  // The raw answer is stored before it is tested, so when it is not a number, the same text
  // becomes the error message.
  c.Result.TypeResult = kString;
  c.Result.ResultString = balance.ResultString;
  double value = 0;
  // Only the success of the conversion matters here; the value is dropped, and ChargeUser reads
  // the balance again before it compares amounts.
  if (TryArgToFloat(c.Result.ResultString, value)) return true;
  ErrorsFailure(c, c.Result.ResultString);
  return false;
}

bool InProduction(TBuiltinCall& c) {
  if (c.Compiler.InProduction) return true;
  ErrorsFailure(
      c, QStringLiteral("Alerte : CreditChargeUser works only on production... Simulation can not "
                        "charge any user credit due to lack of user authorization."));
  return false;
}

// The database computes the stored form of the entered PIN, bound, and compares it with the
// user's; a user without a row or without a stored PIN never matches. Statement errors are
// replaced, since the statement carried the PIN.
bool PinMatches(TRunState& compiler, const QString& entered) {
  const interp::TTerminalUserSession& s = SessionOf(compiler);
  interp::TZRSADOQuery& query = GeneralQuery(compiler);
  QString form;
  try {
    OpenLines(query, {QStringLiteral("SELECT PASSWORD(OLD_PASSWORD(:Pin)) AS UserPin")},
              {{QStringLiteral("Pin"), entered}});
    // Copied out now because the same query object is opened again below for the stored value.
    form = query.FieldByName(QStringLiteral("UserPin"));
  } catch (...) {
    throw interp::EZRException(QStringLiteral("The PIN could not be checked"));
  }
  if (OpenLines(query,
                {QStringLiteral("SELECT UserPassWordFinancial FROM ZRAccountsUsers"),
                 QStringLiteral("WHERE NEng=:UserID"), QStringLiteral("LIMIT 1")},
                {{QStringLiteral("UserID"), s.UserID}}) == 0)
    return false;
  const QString stored = query.FieldByName(QStringLiteral("UserPassWordFinancial"));
  // The empty test must stay in front of the comparison: otherwise an empty computed form could
  // equal an empty stored value, and a user without a PIN would pass.
  return !stored.isEmpty() && SameSecret(form, stored);
}

// Maps the call to a transfer: the session's account and user pay, the session's owner account
// receives, and the three script arguments give amount, currency and credit type. The notice is
// empty when the session's language has no text for it.
IAccountServices::TCollection CollectionOf(TBuiltinCall& c, const QString& notice) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  IAccountServices::TCollection t;
  t.FromAccountID = s.AccountID;
  t.FromUserID = s.UserID;
  t.ToAccountID = s.OwnerAccountID;
  t.ToAmount = ArgToFloat(c.Text(0));
  t.ToCurrency = c.Text(1);
  t.TransactionType = ArgToInt32(c.Text(2));
  t.CanCollectFromPrincipal = true;
  t.NotificationMessage = notice;
  t.AppID = s.AppID;
  t.TakeZRRevenueShare = true;
  t.CanCollectFromCard = true;
  return t;
}

void WriteBillingRow(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  // Taken once, so the expiry, update and creation fields of the row hold the same moment and
  // agree with the two ID fields.
  const TRowStamp stamp = RowStampOf(c.Compiler);
  const QString compiler = QStringLiteral("Compiler"), zr = QStringLiteral("ZR");
  const interp::TFieldValues fields{{"AccountID", s.AccountID},
                                    {"UserID", s.UserID},
                                    {"AccessPointNEng", s.APNEng},
                                    {"AppID", s.AppID},
                                    {"CRMLineID", s.CRMLineID},
                                    {"CRMLineAccessCode", compiler},
                                    {"AmountSettled", 0},
                                    {"BillingID", 0},
                                    {"BillingLinkID", 0},
                                    {"OperatorName", zr},
                                    {"OperatorID", 0},
                                    {"AccessPointType", 0},
                                    {"LiveAccessPoint", 0},
                                    {"DefaultBilling", 0},
                                    {"Amount", c.Text(0)},
                                    {"AmountMob", 0},
                                    {"CreditType", c.Text(2)},
                                    {"Currency", c.Text(1)},
                                    {"BillFistAccessOnly", 0},
                                    {"BillAccessOnNewRow", 0},
                                    {"OperatorIdentifier", zr},
                                    {"ServiceName", compiler},
                                    {"ServiceAccountID", s.OwnerAccountID},
                                    {"ServiceDurationCategory", 0},
                                    {"ServiceDurationCount", 0},
                                    {"ServiceDurationEnd", 0},
                                    {"DateTimeExpiry", stamp.DateTime},
                                    {"LastUpdateDateTime", stamp.DateTime},
                                    {"DateTime", stamp.DateTime},
                                    {"IDDate", stamp.IDDate},
                                    {"IDDateTime", stamp.IDDateTime}};
  // A refused row is turned into an exception so that control leaves Charge before its Commit.
  if (!ServiceObjectOf(c.Compiler)
           .iTableAppendRow(QStringLiteral("zrussdaccesspointsbillingsdetails"), fields))
    throw interp::EZRException(QStringLiteral("The billing row could not be written"));
}

// The collection and its billing row commit together: a row that fails takes the charge back.
void Charge(TBuiltinCall& c, const QString& requester) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  const IAccountServices::TCollection collection =
      CollectionOf(c, ChargeNotice(s.LanguageID, requester, c.Text(0), c.Text(1)));
  // Opened before CollectCredit, so that the collection itself falls inside the transaction and
  // not just the billing row.
  TMoneyTransaction transaction(c.Compiler);
  TAllResultTypeExtended collected;
  AccountServicesOf(c.Compiler.ServerObjectLight).CollectCredit(collection, collected);
  c.Result.TypeResult = kString;
  // A refusal arrives as a false flag, not as an exception, so the rollback is explicit on this
  // path.
  if (!collected.ResultBoolean) {
    transaction.Rollback();
    c.Result.ResultString = kFailed;
    return;
  }
  c.Result.ResultString = QStringLiteral("1");
  // A session with access point number 0 is charged without a billing row.
  if (s.APNEng != 0) WriteBillingRow(c);
  transaction.Commit();
}

void ChargeUser(TBuiltinCall& c) {
  // The order shows in the answers: a simulation with an unreadable balance reports the balance
  // text, and only one with a readable balance gets the production message.
  if (!TypesFit(c) || !BalanceReads(c) || !InProduction(c)) return;
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  const QString requester = RequesterName(c.Compiler);
  TPinRequest ask;
  ask.RequestingAccount = QString::number(s.OwnerAccountID);
  ask.Amount = c.Text(0);
  ask.Currency = c.Text(1);
  ask.BackTest = false;
  // On an abort the result stays as the confirmation screen left it, and no PIN is checked.
  if (CreditAccessConfirmation(c, ask) == TPinOutcome::Aborted) return;
  // The confirmation screen has put the user's entry in ResultString, over the earlier balance
  // text. It must be checked before GetUserBalance is handed the same result object.
  if (!PinMatches(c.Compiler, c.Result.ResultString)) {
    SetString(c, QStringLiteral("0, Charge Unsuccessfull. Invalid PIN"));
    return;
  }
  AccountServicesOf(c.Compiler.ServerObjectLight)
      .GetUserBalance(s.AccountID, c.Text(1), ArgToInt32(c.Text(2)), c.Result);
  // An amount of 50 against a balance of 20 stops here in an active session, while 20 against 20
  // goes on. When IsActiveSession is not 1 the screen is skipped, and CollectCredit alone decides
  // whether the charge succeeds.
  if (ArgToFloat(c.Text(0)) > c.Result.ResultDouble && s.IsActiveSession == 1) {
    // Whatever the user answers, recharge included, this call ends as failed; the charge is not
    // retried after the screen. Only an abort skips the failure text and keeps the result already
    // there.
    if (!InsufficientBalanceScreen(
            c, ChargeRequestLine(s.LanguageID, requester, c.Text(0), c.Text(1))))
      return;
    SetString(c, kFailed);
    return;
  }
  Charge(c, requester);
}

}  // namespace

void RegisterChargeBuiltins(interp::TBuiltinRegistry& Registry) {
  // The body reads arguments 0 to 2 without counting them, so the count here must stay in step
  // with it.
  TBuiltinRow row =
      UntypedRow({"CREDITCHARGEUSER"}, TCountRule::Exactly, 3,
                 QStringLiteral("(Amount : Integer; Currency : String, ") + kCreditTypeText +
                     QStringLiteral(")] : Return String (1=Success)"),
                 TExceptionForm::Outer, &ChargeUser);
  row.CountExtra = TCountExtra::CopyMessage;
  RegisterRows(Registry, {row});
}

}  // namespace zr::builtins

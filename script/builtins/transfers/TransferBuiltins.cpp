// CREDIT_TRANSFER_DIRECT: the gates, the paying account, the PIN confirmation, the optional
// database transaction and the JSON answer around the transfer's status.
#include "script/builtins/transfers/TransferBuiltins.h"

#include "platform/json/JsonWriter.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/CreditTransferDirect.h"
#include "script/services/HostServices.h"
#include "script/services/PlatformAccount.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

// The final bracket closes the one opened by the count message's prefix in
// RegisterTransferBuiltins.
const QString kSignature = QStringLiteral(
    "(AccountIDTo, FinancialCode, Amount, CreditType, Currency, AccountIDFrom, "
    "TransactionReference, SocialGroupID, ItemDesignation, ItemDescription, QrID, "
    "FinancialOperatorMemberID, RequestDescription, CreditTypeOutput, SystemReference, "
    "StartTransaction, Options : String));]");

// Argument Index (0 = the first) when the call gives it, else Default.
QString Optional(const TBuiltinCall& c, int index, const QString& fallback = {}) {
  return c.Count() > index ? c.Text(index) : fallback;
}

// An integer argument that falls back to Default when absent or not an integer.
qint64 OptionalInteger(const TBuiltinCall& c, int index, qint64 fallback) {
  if (c.Count() <= index) return fallback;
  qint32 value = 0;
  // Read as 32 bits, so a number beyond that range also takes the fallback.
  return TryArgToInt32(c.Text(index), value) ? value : fallback;
}

// The 64-bit counterpart of OptionalInteger. Its conversion reports bad text by throwing, so the
// exception is caught here and an unusable optional argument does not end the call.
qint64 OptionalInt64(const TBuiltinCall& c, int index, qint64 fallback) {
  if (c.Count() <= index) return fallback;
  try {
    return ArgToInt64(c.Text(index));
  } catch (...) {
    return fallback;
  }
}

// Returns true when the call is refused, with the message in both Errors and ResultString. The
// suffix follows the closing quote directly, so it has to bring its own leading space or full
// stop.
bool Gate(TBuiltinCall& c, bool applies, const QString& suffix) {
  if (!applies) return false;
  c.Result.Errors = QStringLiteral("Function \"") + c.Name + u'"' + suffix;
  c.Result.ResultString = c.Result.Errors;
  c.Result.ResultBoolean1 = false;
  return true;
}

// The status as a JSON string's inside, so a quote in it cannot end the member early.
QString JsonInside(const QString& text) {
  // The writer returns the text escaped and in quotes; cutting the first and last character leaves
  // the escaped inside, so a"b becomes a\"b.
  const QString written = json::WritePlain(json::TJsonValue::String(text));
  return written.mid(1, written.size() - 2);
}

// Gathers the call's arguments, where the required ones convert without a fallback: a failure
// there leaves through Transfer to the catch in CreditTransferDirect. Arguments 5, 12 and 15 are
// not read here, since ChoosePayer uses the first two and Transfer the last.
TDirectTransfer TransferOf(const TBuiltinCall& c, qint64 payer) {
  TDirectTransfer t;
  t.AccountIDFrom = payer;
  t.AccountIDTo = ArgToInt64(c.Text(0));
  // Taken from the result, not from argument 1: CreditTransferDirect places the argument there
  // first, and the PIN confirmation runs between that and this read.
  t.FinancialCode = c.Result.ResultString;
  t.Amount = ArgToFloat(c.Text(2));
  t.CreditType = ArgToInt32(c.Text(3));
  t.Currency = c.Text(4);
  t.TransactionReference = Optional(c, 6);
  t.SocialGroupID = OptionalInt64(c, 7, 0);
  t.ItemDesignation = Optional(c, 8);
  t.ItemDescription = Optional(c, 9);
  t.QrID = int(OptionalInteger(c, 10, 0));
  t.FinancialOperatorMemberID = int(OptionalInteger(c, 11, 0));
  // Absent is -1 here, unlike the other optional numbers, which keeps it distinct from a given 0.
  t.CreditTypeOutput = int(OptionalInteger(c, 13, -1));
  t.SystemReference = Optional(c, 14);
  t.Options = Optional(c, 16);
  return t;
}

// The paying account, after the PIN confirmation where it runs; false when the call ends there.
bool ChoosePayer(TBuiltinCall& c, qint64& payer) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  const bool holding = ActsForHoldingAccount(c.Compiler);
  // Only a script acting for the holding account can name the payer, in the sixth argument; for
  // others that argument is ignored and the session's owner account pays.
  payer = holding && c.Count() >= 6 ? ArgToInt64(c.Text(5)) : s.OwnerAccountID;
  // The PIN is asked only when the script does not act for the holding account, gave no financial
  // code and runs in an active session. In the other cases the payer chosen above stands.
  if (!holding || !c.Result.ResultString.isEmpty() || s.IsActiveSession != 1) return true;
  // The confirmed path charges the session's own account instead of the owner account set above.
  payer = s.AccountID;
  TPinRequest ask;
  ask.RequestingAccount = c.Text(0);
  ask.NameWithHolder = true;
  ask.Amount = c.Text(2);
  ask.Currency = c.Text(4);
  ask.Description = Optional(c, 12);
  // Outcomes other than Entered make Transfer return at once, before a transaction is opened, and
  // the result stays as the confirmation left it.
  return CreditAccessConfirmation(c, ask) == TPinOutcome::Entered;
}

// The transaction goes out by reference so that the caller still knows its identifier when a later
// step here throws.
void Transfer(TBuiltinCall& c, int& transaction) {
  qint64 payer = 0;
  if (!ChoosePayer(c, payer)) return;
  // Opened only after ChoosePayer has returned, so no transaction is held while the user is asked
  // for the PIN.
  if (c.Count() >= 16 && c.Text(15) == QLatin1StringView("1"))
    transaction = HostServicesOf(c.Compiler).DataBaseBeginTransZR();
  c.Result.TypeResult = QStringLiteral("STRING");
  // Must be built before the result is replaced, because TransferOf takes the financial code from
  // ResultString.
  const TDirectTransfer transfer = TransferOf(c, payer);
  c.Result = Credit_Transfer_Direct(c.Compiler, transfer);
  // The assignment above replaced the whole result, its type included, so the type is set again.
  c.Result.TypeResult = QStringLiteral("STRING");
  // With a transaction the script needs its identifier to end it, so status "1" and transaction 42
  // become {"Result":"1", "DBTransactionID":"42"}. Without one the plain status is the answer. The
  // transaction is left open on this path.
  if (transaction > 0)
    c.Result.ResultString = QStringLiteral("{\"Result\":\"") + JsonInside(c.Result.ResultString) +
                            QStringLiteral("\", \"DBTransactionID\":\"") +
                            QString::number(transaction) + QStringLiteral("\"}");
}

void CreditTransferDirect(TBuiltinCall& c) {
  // Stand-alone lifts only the simulation gate; the database gate below still applies.
  const bool standAlone = c.Compiler.ZRPlatform == QLatin1StringView("PF_STAND_ALONE");
  if (Gate(c, !standAlone && SessionOf(c.Compiler).IsSimulationSession == 1,
           QStringLiteral(" execute on real user session only (Not in simulation)")) ||
      Gate(c, !c.Compiler.DatabaseEnabled, QStringLiteral(". Database not enabled")))
    return;
  // An empty text here is what lets ChoosePayer ask for the PIN, so this has to come before
  // Transfer.
  c.Result.ResultString = Optional(c, 1);
  // Declared outside the try so the handler can tell whether a transaction was opened.
  int transaction = 0;
  try {
    Transfer(c, transaction);
  } catch (...) {
    const QString message = CurrentException().Message;
    // The script never learns the identifier, so nobody could end the transaction later.
    if (transaction > 0) ServiceObjectOf(c.Compiler).DataBaseRollbackTranZR(transaction);
    c.Result.TypeResult = QStringLiteral("STRING");
    c.Result.ResultString = QStringLiteral("0,") + message;
    c.Result.Errors = message;
  }
}

}  // namespace

void RegisterTransferBuiltins(interp::TBuiltinRegistry& Registry) {
  // The body reads arguments 0 to 4 without looking at the count, so the minimum must not drop
  // below 5.
  TBuiltinRow row = UntypedRow({"CREDIT_TRANSFER_DIRECT"}, TCountRule::AtLeast, 5, kSignature,
                               TExceptionForm::Outer, &CreditTransferDirect);
  row.CountMessage.Prefix = QStringLiteral("Invalid parameter count for [");
  RegisterRows(Registry, {row});
}

}  // namespace zr::builtins

// CREDIT_TRANSFER_SPONSOR and its comment, photo and message members: session gates, the item's
// existence, the payer and PIN, the direct transfer, then the member's rows in the transfer's
// transaction.
#include "script/builtins/sponsoring/SponsorBuiltins.h"

#include <optional>

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/DatabaseRoad.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/builtins/shared/CreditTransferDirect.h"
#include "script/builtins/shared/MoneyTransaction.h"
#include "script/builtins/sponsoring/SponsorRows.h"
#include "script/services/PlatformAccount.h"

namespace zr::builtins {
namespace {

// One row describes one built-in. The four share the handler Sponsor, which finds its row by the
// called name and takes from it the item table, the texts and the function that writes the rows.
struct TSponsorMember {
  const char* Name;
  const char* Signature;
  int MinCount;
  const char* ItemTable;  // where argument 6 must name a row
  const char* Missing;
  const char* PinTail;  // on graphic screens
  const char* Label;
  bool ClearsSuccess;  // the activity member fails its answer after the transfer
  void (*Rows)(TBuiltinCall&);
};

// The order matters for the first row, which is also what MemberOf falls back to. The image member
// needs 10 arguments where the others need 8, because its rows read the activity from the tenth.
const TSponsorMember kMembers[] = {
    {"CREDIT_TRANSFER_SPONSOR",
     "(AccountIDTo : String, FinancialCode : String, Amount : Integer, CreditType : Integer, "
     "Currency : String, ActivityID, Comment, Discrete, AccountIDFrom : String)); //Return String]",
     8, "ZRActivities", "Activity not found", "4", "Sponsor Activity", true, &ActivitySponsorRows},
    {"CREDIT_TRANSFER_SPONSOR_COMMENT",
     "(AccountIDTo : String, FinancialCode : String, Amount : Integer, CreditType : Integer, "
     "Currency : String, CommentID, Comment, Discrete, AccountIDFrom : String)); //Return String]",
     8, "ZRComments", "Comment not found", "2", "Sponsor Comment", false, &CommentSponsorRows},
    {"CREDIT_TRANSFER_SPONSOR_IMAGE",
     "(AccountIDTo : String, FinancialCode : String, Amount : Integer, CreditType : Integer, "
     "Currency : String, ImageNEng, Comment, Discrete, AccountIDFrom, ActivityID : String)); "
     "//Return String]",
     10, "ZRImages", "Image not found", "4", "Sponsor Photo", false, &ImageSponsorRows},
    {"CREDIT_TRANSFER_SPONSOR_MESSAGE",
     "(AccountIDTo : String, FinancialCode : String, Amount : Integer, CreditType : Integer, "
     "Currency : String, CommentID, Comment, Discrete, AccountIDFrom : String)); //Return String]",
     8, "ZRMessenger", "Message not found", "4", "Sponsor Message", false, &MessageSponsorRows},
};

// Names are compared exactly. Registration takes its names from the same table, so the fallback to
// the first row serves just a name that was not registered from here.
const TSponsorMember& MemberOf(const QString& name) {
  for (const TSponsorMember& m : kMembers)
    if (name == QLatin1StringView(m.Name)) return m;
  return kMembers[0];
}

// Fails the call and, when inResult is set, also puts the text where the script reads its answer.
// A missing real session sets it to false; a simulation and a missing item set it to true.
void FailWith(TBuiltinCall& c, const QString& text, bool inResult) {
  ErrorsFailure(c, text);
  if (inResult) c.Result.ResultString = text;
}

// Outside a real user session, and in a simulation, nothing is asked or moved.
bool SessionFits(TBuiltinCall& c) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  const QString head = QStringLiteral("Function \"") + c.Name + u'"';
  // The inactive session is tested first, so a session that is both inactive and simulated gets
  // the first message.
  if (s.IsActiveSession == 0) {
    FailWith(c, head + QStringLiteral(" execute on real user session only"), false);
    return false;
  }
  if (s.IsSimulationSession == 1) {
    FailWith(c, head + QStringLiteral(" execute on real user session only (Not in simulation)"),
             true);
    return false;
  }
  return true;
}

bool ItemExists(TBuiltinCall& c, const TSponsorMember& m) {
  // The database would read "1 OR 1=1" as 1: a text that is no whole number names no item.
  qint64 item = 0;
  // A text that is no whole number gives 0 rows without a query. The identifier is bound as a
  // parameter, while the table name is joined into the SQL text and therefore must come from
  // kMembers, not from the script.
  const int rows =
      TryArgToInt64(c.Text(5), item)
          ? OpenLines(GeneralQuery(c.Compiler),
                      {QStringLiteral("SELECT NEng FROM ") + QLatin1StringView(m.ItemTable),
                       QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")},
                      {{QStringLiteral("NEng"), item}})
          : 0;
  if (rows > 0) return true;
  FailWith(c, QString::fromLatin1(m.Missing), true);
  return false;
}

// The paying account; the platform's own code has the session's user confirm and pay. False
// when the call ends at the confirmation.
bool ChoosePayer(TBuiltinCall& c, const TSponsorMember& m, qint64& payer) {
  const interp::TTerminalUserSession& s = SessionOf(c.Compiler);
  // The default payer is the session's owner account, and no PIN is asked for it. Under the
  // platform's account the payer becomes the user's own account, and the owner account is named as
  // the one that requests the money.
  payer = s.OwnerAccountID;
  if (!RunsForPlatformAccount(c.Compiler)) return true;
  payer = s.AccountID;
  TPinRequest ask;
  ask.RequestingAccount = QString::number(s.OwnerAccountID);
  ask.Amount = c.Text(2);
  ask.Currency = c.Text(4);
  ask.PinTail = QString::fromLatin1(m.PinTail);
  // Any outcome but Entered ends the call here, before a transaction is opened or money is moved.
  if (CreditAccessConfirmation(c, ask) != TPinOutcome::Entered) return false;
  c.Result.TypeResult = QStringLiteral("STRING");
  return true;
}

// Turns the arguments into a transfer order. Amount and credit type are parsed here for the
// transfer, while the sponsoring rows later store the amount as the script wrote it.
TDirectTransfer TransferOf(const TBuiltinCall& c, const TSponsorMember& m, qint64 payer) {
  TDirectTransfer t;
  t.AccountIDFrom = payer;
  t.AccountIDTo = ArgToInt64(c.Text(0));
  // Read from the result and not from argument 2: Sponsor put the code there before the payer was
  // chosen, so the transfer uses what ResultString holds after the confirmation.
  t.FinancialCode = c.Result.ResultString;
  t.Amount = ArgToFloat(c.Text(2));
  t.CreditType = ArgToInt32(c.Text(3));
  t.Currency = c.Text(4);
  t.TransactionReference = t.ItemDesignation = t.ItemDescription = QString::fromLatin1(m.Label);
  return t;
}

// The transfer and the member's rows commit together: a row that fails takes the credit back.
void TransferAndRows(TBuiltinCall& c, const TSponsorMember& m) {
  qint64 payer = 0;
  // The payer is settled before the transaction begins, so none is open while the user is being
  // asked for a PIN.
  if (!ChoosePayer(c, m, payer)) return;
  const TDirectTransfer transfer = TransferOf(c, m, payer);
  std::optional<TMoneyTransaction> transaction;
  // Without database mode the optional stays empty and nothing is committed at the end.
  if (DatabaseMode(c.Compiler)) transaction.emplace(c.Compiler);
  // This replaces the whole result, so the type has to be set again after it, and the activity
  // member's flag can be cleared only from here on.
  c.Result = Credit_Transfer_Direct(c.Compiler, transfer);
  c.Result.TypeResult = QStringLiteral("STRING");
  if (m.ClearsSuccess) c.Result.ResultBoolean1 = false;
  // A refused transfer leaves with its own answer, before the rows are written and without a
  // commit.
  if (!c.Result.ResultBoolean) return;
  // The rows come before the commit. When one raises, Commit is skipped and the exception travels
  // to Sponsor.
  m.Rows(c);
  if (transaction) transaction->Commit();
}

// Runs the gates from cheap to costly, then the transfer. The session is tested before the item,
// so a call outside a real session does not reach the database.
void Sponsor(TBuiltinCall& c) {
  const TSponsorMember& m = MemberOf(c.Name);
  if (!SessionFits(c) || !ItemExists(c, m)) return;
  // Places the financial code where TransferOf will read it, so this must come before
  // TransferAndRows.
  c.Result.ResultString = c.Text(1);
  try {
    TransferAndRows(c, m);
  } catch (...) {
    const QString message = CurrentException().Message;
    // The fields are set one by one because the transfer may already have left a success in the
    // result. A failed fan row, for example, answers "0,The zrfans row could not be written".
    c.Result.TypeResult = QStringLiteral("STRING");
    c.Result.ResultBoolean = false;  // whatever moved was rolled back
    c.Result.ResultString = QStringLiteral("0,") + message;
    c.Result.Errors = message;
  }
}

}  // namespace

// Builds the registry rows from kMembers, so a new member needs a table row with its row writer
// and no change here.
void RegisterSponsorBuiltins(interp::TBuiltinRegistry& Registry) {
  std::vector<TBuiltinRow> rows;
  for (const TSponsorMember& m : kMembers) {
    TBuiltinRow row = UntypedRow({QString::fromLatin1(m.Name)}, TCountRule::AtLeast, m.MinCount,
                                 QString::fromLatin1(m.Signature), TExceptionForm::Outer, &Sponsor);
    row.CountMessage.Prefix = QStringLiteral("Invalid parameter count for function call [");
    rows.push_back(row);
  }
  RegisterRows(Registry, rows);
}

}  // namespace zr::builtins

// The settlement's two roads: the platform's ticket request, or the locked ticket row, its
// checks, the transfer from the organiser and the ticket's update in one transaction.
#include "script/builtins/shared/GameSettleTicket.h"

#include <optional>

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/shared/MoneyTransaction.h"
#include "script/services/AccountServices.h"
#include "script/services/RunService.h"
#include "script/services/ScriptServiceRequest.h"

namespace zr::builtins {
namespace {

using interp::TAllResultTypeExtended;
using interp::TRunState;

// Settles one game ticket and reports the outcome in Result. Outside production the request goes
// to the platform's service; in production OnDatabase opens a money transaction, locks and reads
// the ticket, applies the refusals, transfers the amount, updates the ticket and commits last. A
// return or exception before the commit leaves the rollback to the transaction's destructor. The
// read and the update share one query object, so the row is copied into TTicket before that object
// is used again.
const QString kString = QStringLiteral("STRING");

// Columns are kept as text: flags are compared with "0" and "1", and amounts go through Number
// when they are needed.
struct TTicket {
  QString AccountID, Completed, YouWin, YouRefund, Settled, BetGain, BetAmount, Disabled,
      BetCurrency, SettledDateTime, SettledAmount;
};

// The body's fields are joined by "&" unescaped: one inside a field would shift the others.
void AskPlatform(TRunState& compiler, const QString& ticketID, const QString& code, int creditType,
                 int percentage, TAllResultTypeExtended& result) {
  if (ticketID.contains(u'&') || code.contains(u'&'))
    throw interp::EZRException(
        QStringLiteral("TicketID and FinancialCode may not hold \"&\" on this road"));
  const QString user = QString::number(SessionOf(compiler).UserID);
  // The order of the four fields is fixed: half of ticket 55 with code FC1 and credit type 2 is
  // sent as "55&FC1&2&50".
  const QString body =
      QStringList{ticketID, code, QString::number(creditType), QString::number(percentage)}.join(
          u'&');
  PostScriptService(compiler,
                    {QStringLiteral("/ZR/BUSINESS/COMPILER/TICKET/SETTLEMENT"),
                     QStringLiteral("&UserID=") + user, body, false},
                    result);
}

// TMoneyTransaction runs its savepoint statements on this same query number, so fields read here
// must not be expected to outlive a commit or rollback. A missing query raises, which
// Game_Settle_Ticket turns into an answer.
interp::TZRSADOQuery& TicketQuery(TRunState& compiler) {
  interp::TZRSADOQuery* query = ServiceObjectOf(compiler).GeneralPurposeQuery(3);
  if (!query) throw interp::EZRException(QStringLiteral("No database for this run"));
  return *query;
}

// Locked until the transaction ends, so a second settlement waits and then sees this one's.
std::optional<TTicket> LockedTicket(TRunState& compiler, const QString& ticketID) {
  interp::TZRSADOQuery& query = TicketQuery(compiler);
  const QStringList lines{
      QStringLiteral("SELECT NEng, AccountID, UserID, Completed, YouWin, YouRefund, Settled, "
                     "BetGain, BetAmount, Disabled, BetCurrency, SettledDateTime, SettledAmount, "
                     "PartialSettleIDDate FROM zrvotescompetionstickets"),
      QStringLiteral("WHERE NEng=:TicketID"), QStringLiteral("AND GameAccountID=:Owner"),
      QStringLiteral("LIMIT 1 FOR UPDATE")};
  // Matching the session's owner makes another organiser's ticket read as not found.
  const QString owner = QString::number(SessionOf(compiler).OwnerAccountID);
  if (OpenLines(query, lines,
                {{QStringLiteral("TicketID"), ticketID}, {QStringLiteral("Owner"), owner}}) == 0)
    return std::nullopt;
  const auto f = [&query](const char* column) {
    return query.FieldByName(QString::fromLatin1(column));
  };
  // The values are matched to TTicket's members by position, and they are all QString, so a
  // swapped pair would still compile.
  return TTicket{f("AccountID"),   f("Completed"),       f("YouWin"),       f("YouRefund"),
                 f("Settled"),     f("BetGain"),         f("BetAmount"),    f("Disabled"),
                 f("BetCurrency"), f("SettledDateTime"), f("SettledAmount")};
}

// The first refusal that applies, in the order the organiser's scripts rely on.
QString Refusal(const std::optional<TTicket>& ticket) {
  if (!ticket) return QStringLiteral("0, Ticket not found.");
  const TTicket& t = *ticket;
  const auto is = [](const QString& text, const char* value) {
    return text == QLatin1StringView(value);
  };
  if (is(t.Disabled, "1")) return QStringLiteral("0, Ticket was disabled.");
  if (is(t.Completed, "0")) return QStringLiteral("0, Ticket not completed.");
  // Either flag is enough to go on: a ticket that did not win can still be refunded.
  if (is(t.YouWin, "0") && is(t.YouRefund, "0"))
    return QStringLiteral("0, Ticket has not won and is not set for refund");
  // A partial settlement leaves Settled as it was, so a partly paid ticket gets past this test and
  // can be paid further.
  if (is(t.Settled, "1")) return QStringLiteral("0, Ticket was settled since ") + t.SettledDateTime;
  // A refund is paid from BetAmount, so a missing gain stops winnings alone.
  if (is(t.YouRefund, "0") && is(t.BetGain, "0"))
    return QStringLiteral("0, Ticket has no bet gain. No bt amount found.");
  // An empty text tells OnDatabase to go on.
  return {};
}

// Numbers of the row: the database writes "." whatever the regional separator.
double Number(const QString& text) {
  // An empty amount, such as a SettledAmount not yet filled, counts as nothing paid.
  if (text.isEmpty()) return 0;
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? value : ArgToFloat(text);
}

// Pays from the session's owner to the ticket's account in the currency of the bet. The caller
// reads ResultBoolean to decide whether to record the payment, and on a refusal the service's text
// stays the answer.
void Transfer(TRunState& compiler, const TTicket& t, const QString& code, int creditType,
              double amount, TAllResultTypeExtended& result) {
  IAccountServices::TTransfer transfer;
  transfer.AccountID = SessionOf(compiler).OwnerAccountID;
  transfer.AccountIDTo = ArgToInt64(t.AccountID);
  transfer.FinancialCode = code;
  transfer.Amount = amount;
  transfer.TransactionType = creditType;
  transfer.Currency = t.BetCurrency;
  transfer.CreditTypeOutput = 7;
  AccountServicesOf(compiler.ServerObjectLight).ACCOUNT_TRANSFER_FINAL_USSD(transfer, result);
  result.TypeResult = kString;
}

// A whole settlement sets the flag and copies BetGain in the database; a partial one stores the
// new running total and leaves the flag alone. With a gain of 200 and a first payment of 50
// percent, SettledAmount becomes 100.
void RecordSettlement(TRunState& compiler, const QString& ticketID, bool whole, double settledNow) {
  const TRowStamp stamp = RowStampOf(compiler);
  const QString settled = whole ? QStringLiteral("Settled=1, SettledAmount=BetGain")
                                : QStringLiteral("SettledAmount=:Settled");
  interp::TZRSADOQuery& query = TicketQuery(compiler);
  query.Close();
  query.SQL = QStringList{QStringLiteral("UPDATE zrvotescompetionstickets SET ") + settled,
                          QStringLiteral(", SettledDateTime=:At, PartialSettleIDDate=:IDDate"),
                          QStringLiteral("WHERE NEng=:TicketID"),
                          QStringLiteral("AND GameAccountID=:Owner"), QStringLiteral("LIMIT 1")};
  // The :Settled parameter exists in the partial statement alone. Its comma is turned into a point
  // because the number's text may carry the regional separator.
  if (!whole)
    query.SetParamValue(QStringLiteral("Settled"),
                        GeneralFloatText(settledNow).replace(u',', u'.'));
  query.SetParamValue(QStringLiteral("At"), stamp.DateTime);
  query.SetParamValue(QStringLiteral("IDDate"), QString::number(stamp.IDDate));
  query.SetParamValue(QStringLiteral("TicketID"), ticketID);
  query.SetParamValue(QStringLiteral("Owner"), QString::number(SessionOf(compiler).OwnerAccountID));
  query.ExecSQL();
}

void OnDatabase(TRunState& compiler, const QString& ticketID, const QString& code, int creditType,
                int percentage, TAllResultTypeExtended& result) {
  // This must come before the read: the row lock of FOR UPDATE lasts only as long as a transaction
  // does.
  TMoneyTransaction transaction(compiler);
  const std::optional<TTicket> ticket = LockedTicket(compiler, ticketID);
  if (const QString refused = Refusal(ticket); !refused.isEmpty()) {
    result.TypeResult = kString;
    result.ResultString = refused;
    return;
  }
  const TTicket& t = *ticket;
  const double gain = Number(t.BetGain), settled = Number(t.SettledAmount);
  // With percentage 0 this remainder is what gets paid: gain 200 with 50 already settled pays 150.
  double amount = gain - settled;
  const bool refund = t.YouRefund == QLatin1StringView("1");
  if (refund) {
    amount = Number(t.BetAmount);
    percentage = 0;  // a refund is paid in one piece
  } else if (percentage > 0) {
    // The share is taken from the whole gain, not from the remainder. For gain 200 at 50 percent
    // it is 100: with 80 settled, 120 remains and 100 is paid; with 150 settled, 50 remains, so
    // the amount stays 50.
    const double share = percentage / 100.0 * gain;
    if (gain - settled >= share) amount = share;
  }
  Transfer(compiler, t, code, creditType, amount, result);
  // A refused transfer ends here, before the ticket is touched, and keeps the transfer's own text
  // as the answer.
  if (!result.ResultBoolean) return;
  // Percentage 0, which a refund was also set to above, closes the ticket. So does a share that
  // brings the total to the gain: 100 settled plus 100 paid out of 200.
  RecordSettlement(compiler, ticketID, percentage == 0 || settled + amount == gain,
                   settled + amount);
  // Success is reported after the commit, since a refused commit raises and must be answered as an
  // error.
  transaction.Commit();
  result.ResultString = QStringLiteral("1, Successful.");
}

}  // namespace

void Game_Settle_Ticket(TRunState& Compiler, const QString& TicketID, const QString& FinancialCode,
                        int CreditType, int PartialPercentage, TAllResultTypeExtended& Result) {
  // A run that has already stopped leaves Result untouched.
  if (Compiler.Aborted || Compiler.Exited) return;
  // Both ends are accepted: 0 asks for what remains, 100 for a share equal to the full gain.
  if (PartialPercentage < 0 || PartialPercentage > 100) {
    Result.TypeResult = kString;
    Result.ResultString = QStringLiteral("0, Ticket settle percentage MUST be between 0 and 100.");
    return;
  }
  try {
    // Being inside the try, an exception on the platform road is answered in the same form as one
    // from the database.
    if (!Compiler.InProduction)
      return AskPlatform(Compiler, TicketID, FinancialCode, CreditType, PartialPercentage, Result);
    OnDatabase(Compiler, TicketID, FinancialCode, CreditType, PartialPercentage, Result);
  } catch (...) {
    const QString message = CurrentException().Message;
    Result.TypeResult = kString;
    Result.ResultBoolean = false;  // whatever moved was rolled back
    Result.ResultString = QStringLiteral("0,") + message;
    Result.Errors = message;
  }
}

}  // namespace zr::builtins

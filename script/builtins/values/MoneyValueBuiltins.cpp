// The money helpers' rows: web payments placed for the platform's own code, integrity
// identifiers, operator transaction numbers as JSON and ticket settlement.
#include <QStringList>

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/shared/GameSettleTicket.h"
#include "script/builtins/values/ValueBuiltins.h"
#include "script/services/AccountServices.h"
#include "script/services/LayerValues.h"
#include "script/services/PlatformAccount.h"

namespace zr::builtins {
namespace {

// Connects script calls on payments, transaction identifiers and tickets to the services that do
// the work. Each body checks what its row does not, converts the script's text arguments, calls
// one service and puts the outcome into the call's record. MoneyValueRows ties the bodies to their
// script names and argument counts, and the bodies index their arguments relying on those counts.
// Exceptions are left to the exception form named in each row.
const QString kString = QStringLiteral("STRING");

// The account check comes first, so other accounts learn nothing about their arguments. Success is
// written only after the layer has returned, so an exception from it never leaves "1, Placed"
// behind.
void PlacePayment(TBuiltinCall& c) {
  if (!RunsForPlatformAccount(c.Compiler))
    return RefuseCall(c, QStringLiteral("Your account has no access to this Function \"") + c.Name +
                             QStringLiteral("\"."));
  // The order must follow the argument positions, because the loop uses one index for both the
  // name and the text.
  static const char* const kNames[] = {"WebURL",      "PayToken", "ZRPaymentID",
                                       "PhoneNumber", "Amount",   "PayCode"};
  // Stops at the first empty argument: with the first four filled and the fifth empty, the message
  // names Amount. The row demands at least six arguments, so these indexes exist; further ones are
  // ignored.
  for (int i = 0; i < 6; ++i)
    if (c.Text(i).isEmpty())
      return RefuseCall(c, QStringLiteral("Invalid ") + QLatin1String(kNames[i]) +
                               QStringLiteral(" in function ") + c.Name);
  LayerValuesOf(c.Compiler)
      .PlaceWebPayment({c.Text(0), c.Text(1), c.Text(2), c.Text(3), c.Text(4), c.Text(5)});
  c.Result.TypeResult = kString;
  c.Result.ResultString = QStringLiteral("1, Placed");
}

// All ten arguments are passed on as text in the order of the row's signature. They share one
// type, so the compiler would not notice two of them being swapped.
void IntegrityID(TBuiltinCall& c) {
  c.Result.TypeResult = kString;
  c.Result.ResultString =
      AccountServicesOf(c.Compiler.ServerObjectLight)
          .ZRTransactionIntegrityID(c.Text(0), c.Text(1), c.Text(2), c.Text(3), c.Text(4),
                                    c.Text(5), c.Text(6), c.Text(7), c.Text(8), c.Text(9));
}

void OperatorID(TBuiltinCall& c) {
  // The refusal comes before the service call, so a simulation never asks for a number.
  if (SessionOf(c.Compiler).IsSimulationSession == 1) {
    c.Result.Errors = QStringLiteral("Function works only in production");
    c.Result.ResultBoolean1 = false;
    return;
  }
  const qint64 operatorID = ArgToInt64(c.Text(0));
  const TAllResultTypeExtended drawn = AccountServicesOf(c.Compiler.ServerObjectLight)
                                           .GetFinancialOperatorLastTransactionID(operatorID);
  // The fields are copied one by one because the service's own text must not become the call's
  // text: it goes into the Message pair. A success with number 1042 yields Status "True" and
  // TransactionID "1042".
  TAllResultTypeExtended& r = c.Result;
  r.ResultBoolean = drawn.ResultBoolean;
  r.ResultInteger = drawn.ResultInteger;
  r.ResultString1 = drawn.ResultString1;
  r.TypeResult = kString;
  // The message is escaped: a quote in it would otherwise break the object.
  r.ResultString =
      interp::JsonObjectText({{QStringLiteral("Status"),
                               r.ResultBoolean ? QStringLiteral("True") : QStringLiteral("False")},
                              {QStringLiteral("TransactionID"), QString::number(r.ResultInteger)},
                              {QStringLiteral("Message"), drawn.ResultString}},
                             QStringLiteral(", "));
}

// The settlement fills the call's record; the body adds nothing.
void SettleTicket(TBuiltinCall& c, int creditType, int partialPercentage) {
  Game_Settle_Ticket(c.Compiler, c.Text(0), c.Text(1), creditType, partialPercentage, c.Result);
}

// Returns true on an exact match of the type name; otherwise it writes the error into the record,
// and the caller only has to return. The index must lie below the argument count, which the row
// fixes at four.
bool TypeIs(TBuiltinCall& c, int index, const QString& type, const char* label) {
  if (c.Args[std::size_t(index)].TypeVariable.text() == type) return true;
  c.Result.Errors = QStringLiteral("Invalid parameters type \"") + QLatin1String(label) +
                    QStringLiteral("\" for function call [") + c.Name +
                    QStringLiteral(
                        "(TicketID : String, FinancialCode : String, CreditType : "
                        "Integer)]");
  c.Result.ResultBoolean1 = false;
  return false;
}

void SettleTickets(TBuiltinCall& c) {
  // The checks stop at the first mismatch, so the error names the leftmost wrong argument.
  if (!TypeIs(c, 0, kString, "TicketID") || !TypeIs(c, 1, kString, "FinancialCode") ||
      !TypeIs(c, 2, QStringLiteral("INTEGER"), "CreditType"))
    return;
  // Passed on as 32-bit integers: a wider value keeps its low bits.
  const int creditType = int(quint32(quint64(ArgToInt64(c.Text(2)))));
  // The unsigned steps make the narrowing well defined: 4294967297, which is 2^32 + 1, becomes 1,
  // while -1 stays -1.
  const int percentage = int(quint32(quint64(ArgToInt64(c.Text(3)))));
  SettleTicket(c, creditType, percentage);
}

TBuiltinRow Row(const char* name, TCountRule rule, int count, const char* signature,
                TExceptionForm form, TRowWork work) {
  return UntypedRow({QString::fromLatin1(name)}, rule, count, QString::fromLatin1(signature), form,
                    work);
}

}  // namespace

std::vector<TBuiltinRow> MoneyValueRows() {
  using enum TCountRule;
  constexpr auto kFailure = TExceptionForm::ZeroCommaFailure;
  // Built apart from the others because its count message has its own wording: the signature is
  // left empty and both message parts are set below, before the row is copied into the returned
  // list.
  TBuiltinRow settle =
      Row("MYGAMESSETTLETICKETS", Exactly, 4, "", TExceptionForm::ZeroComma, &SettleTickets);
  settle.CountMessage = {QStringLiteral("No parameter for function call ["),
                         QStringLiteral("(TicketID : String, FinancialCode : String, CreditType : "
                                        "Integer, PartialPercentage : Integer); //Return String]")};
  return {
      Row("OMAPIWEBPLACEPAYMENT", AtLeast, 6,
          "(WebURL, PayToken, ZRPaymentID, PhoneNumber, Amount, PayCode : String)]", kFailure,
          &PlacePayment),
      Row("ZRTRANSACTIONINTEGRITYID", Exactly, 10,
          "(NEng, AccountID, TransferAccountIDFrom, TransferAccountIDTo, EntryAmount, "
          "ExitAmount, Currency, TransactionType, IDDateTime, Options : String)]",
          kFailure, &IntegrityID),
      Row("CREATEFINANCIALOPERATORID", Exactly, 1, "(OperatorID : String)]", kFailure, &OperatorID),
      settle,
  };
}

}  // namespace zr::builtins

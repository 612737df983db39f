// The operator look-up at the airtime service.
#include "script/builtins/airtime/AirtimeOperatorLookup.h"

#include "script/builtins/airtime/AirtimeService.h"
#include "script/builtins/airtime/AirtimeServiceCall.h"
#include "script/builtins/airtime/AirtimeSettings.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

// Asks the airtime service about one phone number and stores a successful answer as an operator
// row. Ask posts the number, reads the reply and appends the row, filling its output arguments as
// it goes. The public function wraps it and decides from those arguments, after an exception, how
// much of the answer still counts. Failures of the exchange do not reach the caller as exceptions;
// they are logged when debugging is on.
const QString kServerIpw = QStringLiteral("Server ipw");

// Combines the reply's fields with fixed values and facts taken from the number itself. A
// nine-digit number starting with 6 is stored with length 9 and initial "6", so the operator
// dialogue will later offer this row for other nine-digit numbers that start with 6. The two
// commissions of 5 make a price factor of 1.1.
interp::TFieldValues OperatorRow(interp::TRunState& compiler, const QString& answer,
                                 const QString& phoneCode, const QString& phoneNumber,
                                 const QString& logoHost) {
  const auto node = [&answer](const char* name) {
    return AirtimeNode(answer, QString::fromLatin1(name));
  };
  const QString operatorId = node("operatorid");
  // Taken once, so that the three date columns of the row come from the same stamp.
  const TRowStamp stamp = RowStampOf(compiler);
  return {
      {QStringLiteral("CountryPhoneCode"), phoneCode},
      {QStringLiteral("CountryIDAPI"), node("countryid")},
      {QStringLiteral("SystemGateway"), 2},
      {QStringLiteral("OperatorID"), operatorId},
      {QStringLiteral("OperatorIDAPI"), operatorId},
      {QStringLiteral("OperatorName"), node("operator")},
      {QStringLiteral("ImageID"), QStringLiteral("https://") + logoHost + QStringLiteral("/logo-") +
                                      operatorId + QStringLiteral("-1.png")},
      {QStringLiteral("Currency"), node("destination_currency")},
      {QStringLiteral("CurrencyAPI"), node("destination_currency")},
      {QStringLiteral("ZRCommisions"), 5},
      {QStringLiteral("RetaillerCommissions"), 5},
      {QStringLiteral("PhoneNumberLength"), int(phoneNumber.size())},
      {QStringLiteral("PhoneNumbersInitials"), phoneNumber.left(1)},
      {QStringLiteral("OperatorPartnerBaseCurrency"), QStringLiteral("USD")},
      {QStringLiteral("product_list"), node("product_list")},
      {QStringLiteral("retail_price_list"), node("retail_price_list")},
      {QStringLiteral("wholesale_price_list"), node("wholesale_price_list")},
      {QStringLiteral("service_fee_list"), node("service_fee_list")},
      {QStringLiteral("local_info_value_list"), node("local_info_value_list")},
      {QStringLiteral("local_info_amount_list"), node("local_info_amount_list")},
      {QStringLiteral("DateTime"), stamp.DateTime},
      {QStringLiteral("IDDate"), int(stamp.IDDate)},
      {QStringLiteral("IDDateTime"), stamp.IDDateTime}};
}

void Ask(interp::TRunState& compiler, const QString& phoneCode, const QString& phoneNumber,
         interp::TAllResultTypeExtended& result, QString& statusText) {
  const QString logoHost = AirtimeSetting("AirtimeLogoHost");
  const TAirtimeReply reply = PostToAirtimeService(NumberInfoElements(phoneCode + phoneNumber));
  // Handed out before anything else can fail, so the caller can log the status line even when the
  // row is not written.
  statusText = reply.StatusText;
  result.TypeResult = QStringLiteral("STRING");
  result.ResultBoolean = false;
  // Only the body of a 200 is searched for a code. Another 2xx status leaves the code empty and
  // takes the refusal path below.
  const QString code =
      reply.Status == 200 ? AirtimeNode(reply.Body, QStringLiteral("error_code")) : QString();
  if (code == QLatin1StringView("0")) {
    // Must be set before the append: if writing raises, the caller recognises by this flag that
    // the service did answer.
    result.ResultBoolean = true;
    ServiceObjectOf(compiler).iTableAppendRow(
        QStringLiteral("zrairtimeoperators"),
        OperatorRow(compiler, reply.Body, phoneCode, phoneNumber, logoHost));
    return;
  }
  result.ResultString = AirtimeNode(reply.Body, QStringLiteral("error_txt"));
  result.Errors = result.ResultString;
}

// The two lines of a failed exchange, only when the interpreter debugs.
void LogFailure(interp::TRunState& compiler, const QString& status, const QString& error) {
  // The station log belongs to the server object, so a run without one has nowhere to write.
  if (!compiler.DEBUG || !compiler.ServerObjectLight) return;
  const QString head = QStringLiteral("AirtimeXferToPartnerGetOperator: ");
  compiler.ServerObjectLight->WriteStationMessage(head + status, kServerIpw, QString());
  compiler.ServerObjectLight->WriteStationMessage(head + error, kServerIpw, QString());
}

}  // namespace

interp::TAllResultTypeExtended AirtimeXferToPartnerGetOperator(interp::TRunState& Compiler,
                                                               const QString& PhoneCode,
                                                               const QString& PhoneNumber) {
  // Two records keep a half-filled answer from leaking out: Ask works on the second, and the first
  // stays fresh until the answer is known to count.
  interp::TAllResultTypeExtended result;
  interp::TAllResultTypeExtended answered;
  QString statusText;
  try {
    Ask(Compiler, PhoneCode, PhoneNumber, answered, statusText);
    result = answered;
  } catch (const EAirtimeProtocolError& e) {
    // Here the message is the status line and the body holds the service's own explanation. The
    // result stays fresh, so the caller sees neither.
    LogFailure(Compiler, e.Message(), e.Body());
  } catch (...) {
    const QString message = CurrentException().Message;
    // A row that failed to be written still counts as an answer.
    if (answered.ResultBoolean) result = answered;
    // The status is empty when the failure came before a reply, for example with a refused address
    // or a failed connection.
    LogFailure(Compiler, statusText, message);
  }
  return result;
}

}  // namespace zr::builtins

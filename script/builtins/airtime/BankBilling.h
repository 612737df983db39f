// The bank billing request (a SOAP payment framed for the bank gateway) and the reading of its
// answer. Pure, for tests and fuzzing.
#pragma once

#include <QString>
#include <optional>

namespace zr::builtins {

// What the gateway forwards its body after: "SOAP" + marker + the payment endpoint.
inline constexpr auto kExtendedSplit = "*#ZREOLPKTSPT#*";

struct TBankBilling {
  QString PayerPhone;  // country code + alert number
  double ChargeAmount = 0;
  QString ChargeText;  // the charge amount as FloatToStr writes it
  QString CheckValue;  // the database's old-style hash of the phone number
  QString PhoneNumber;
  QString CurrencyAPI, OperatorIDAPI;
  QString AccountNumber;
  QString VasNamespace, VasPaymentUrl;
};

// The charge net of the bank's 2.4 %, to the nearest integer, halves to the even neighbour.
qint64 BankNetAmount(double ChargeAmount);

// Letters, digits and "-" only: anything else could change the request's structure.
bool BankAccountNumberValid(const QString& AccountNumber);

// The whole body. Raises EZRException when a value would end its CDATA section.
QString BankBillingBody(const TBankBilling& Billing);

struct TBankAnswer {
  QString Text;  // the answer with "&lt;" and "&gt;" undone
  QString Status, Message;
};
TBankAnswer ReadBankAnswer(const QString& Answer);

// A message "status---transactionId---message" as the switch's JSON object; none otherwise.
std::optional<QString> BankMessageAsSwitchAnswer(const QString& Message);

}  // namespace zr::builtins

// The bank billing request and answer.
#include "script/builtins/airtime/BankBilling.h"

#include <QStringList>
#include <cmath>

#include "platform/json/JsonWriter.h"
#include "script/builtins/frame/RunErrors.h"
#include "script/runtime/protocol/XmlTextSearch.h"

namespace zr::builtins {
namespace {

// Assembles the bank's SOAP payment and reads its reply. BankBillingBody checks the account
// number, places the parameter block in one CDATA section and the account in another, and appends
// the marker and endpoint for the gateway. This check rejects "]]>", which would close the first
// section early. ReadBankAnswer extracts status and message, and BankMessageAsSwitchAnswer can
// recast a three-part message as JSON with the switch's member names.
QString CData(const QString& text) {
  if (text.contains(QLatin1StringView("]]>")))
    throw interp::EZRException(QStringLiteral("Invalid billing value"));
  return text;
}

QString Params(const TBankBilling& b) {
  const QString descriptor = QStringLiteral("ZRInterfaces:::::Internal-Airtime:::::") +
                             b.CheckValue + QStringLiteral(":::::") + b.PhoneNumber + u':' +
                             b.ChargeText + u':' + b.CurrencyAPI + u':' + b.OperatorIDAPI;
  return QStringLiteral("<params><BILLER_ID>ZR-173</BILLER_ID><msisdn>ZR-") + b.PayerPhone +
         QStringLiteral("</msisdn><amount>") + QString::number(BankNetAmount(b.ChargeAmount)) +
         QStringLiteral("</amount><category_id>") + descriptor +
         QStringLiteral(
             "</category_id><product_id>1</product_id><field_id>1</field_id>"
             "<field_name>Matricule</field_name><field_value>12345</field_value><fee>3</fee>"
             "<country_code>CMR</country_code><currency_code>XAF</currency_code></params>");
}

}  // namespace

// A charge of 1024 gives 1000. A charge of 64 gives 62.5 and so 62, while 192 gives 187.5 and so
// 188, under the default rounding mode.
qint64 BankNetAmount(double ChargeAmount) {
  // 1.024 is exactly 128/125; multiplying first keeps 2.5 at 2.5.
  return qint64(std::nearbyint(ChargeAmount * 125.0 / 128.0));
}

bool BankAccountNumberValid(const QString& AccountNumber) {
  if (AccountNumber.isEmpty()) return false;
  // isLetterOrNumber alone would admit letters of other scripts, hence the limit of 128. With
  // these characters only, the number can stand in its CDATA section without a call to CData.
  for (const QChar c : AccountNumber)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-') return false;
  return true;
}

QString BankBillingBody(const TBankBilling& b) {
  if (!BankAccountNumberValid(b.AccountNumber))
    throw interp::EZRException(QStringLiteral("Invalid billing account number"));
  const QString soap =
      QStringLiteral(
          "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
          "xmlns:vas=\"") +
      b.VasNamespace.toHtmlEscaped() +
      QStringLiteral(
          "\"><soapenv:Header/><soapenv:Body><vas:payment clientID=\"mb\"><req><![CDATA[") +
      CData(Params(b)) + QStringLiteral("]]></req><custDetails><![CDATA[<params><ACCOUNT_NO>") +
      b.AccountNumber +
      QStringLiteral(
          "</ACCOUNT_NO><COUNTRY_CODE>CMR</COUNTRY_CODE></params>]]></custDetails>"
          "</vas:payment></soapenv:Body></soapenv:Envelope>");
  return soap + QString::fromLatin1(kExtendedSplit) + b.VasPaymentUrl;
}

TBankAnswer ReadBankAnswer(const QString& Answer) {
  TBankAnswer a;
  a.Text = Answer;
  // The brackets are restored before the search, so that status and message are found even when
  // the reply carries its inner XML escaped.
  a.Text.replace(QLatin1StringView("&lt;"), QLatin1StringView("<"));
  a.Text.replace(QLatin1StringView("&gt;"), QLatin1StringView(">"));
  a.Status = runtime::XmlNodeValueExt(a.Text, QStringLiteral("status"), 1, QString());
  a.Message = runtime::XmlNodeValueExt(a.Text, QStringLiteral("message"), 1, QString());
  return a;
}

std::optional<QString> BankMessageAsSwitchAnswer(const QString& Message) {
  const QStringList parts = Message.split(QStringLiteral("---"));
  // Exactly three parts are required, so a message containing a further "---" gives none.
  // "OK---77---done" yields status "OK", transactionId "77" and message "done".
  if (parts.size() != 3) return std::nullopt;
  json::TJsonValue object = json::TJsonValue::Object();
  const char* names[] = {"status", "transactionId", "message"};
  for (int i = 0; i < 3; ++i)
    object.Members.push_back({QString::fromLatin1(names[i]), json::TJsonValue::String(parts[i])});
  return json::WritePlain(object);
}

}  // namespace zr::builtins

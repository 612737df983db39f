// The airtime service's envelope and answer reading.
#include "script/builtins/airtime/AirtimeService.h"

#include <QCryptographicHash>

#include "script/runtime/protocol/XmlTextSearch.h"

namespace zr::builtins {
namespace {

// Builds the XML requests for the airtime service and reads single nodes out of its answers.
// NumberInfoElements and TopUpElements make the inner part, and AirtimeEnvelope puts login, stamp
// and signature in front of it. Element escapes its value but not its tag name, so names must be
// plain literals.
QString Element(const char* name, const QString& value) {
  const QString tag = QString::fromLatin1(name);
  return u'<' + tag + u'>' + value.toHtmlEscaped() + QStringLiteral("</") + tag + u'>';
}

}  // namespace

QString AirtimeStamp(const QDateTime& Moment) {
  // Capital MM is the month and small mm the minute; HH counts 24 hours, so 7:08:09 in the evening
  // ends in 190809.
  return Moment.toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString AirtimeSignature(const QString& Login, const QString& Token, const QString& Stamp) {
  // The three texts are joined without separators, in this order, and hashed as UTF-8 bytes.
  return QString::fromLatin1(
      QCryptographicHash::hash((Login + Token + Stamp).toUtf8(), QCryptographicHash::Md5).toHex());
}

QString AirtimeEnvelope(const QString& Login, const QString& Token, const QString& Stamp,
                        const QString& Elements) {
  // The key element must carry the very Stamp that is signed. The signature uses the raw login,
  // the login element the escaped one. Elements is inserted as it is, so it must already be
  // escaped markup.
  return QStringLiteral("<xml>") + Element("login", Login) + Element("key", Stamp) +
         Element("md5", AirtimeSignature(Login, Token, Stamp)) + Elements +
         QStringLiteral("</xml>");
}

QString NumberInfoElements(const QString& Destination) {
  return Element("destination_msisdn", Destination) +
         QStringLiteral(
             "<delivered_amount_info>1</delivered_amount_info>"
             "<return_service_fee>1</return_service_fee><action>msisdn_info</action>");
}

QString TopUpElements(const QString& HolderName, const QString& Destination,
                      const QString& Product) {
  return Element("msisdn", HolderName) + QStringLiteral("<sms>Zandorel</sms>") +
         Element("destination_msisdn", Destination) + Element("product", Product) +
         QStringLiteral("<delivered_amount_info>1</delivered_amount_info><action>topup</action>");
}

QString AirtimeNode(const QString& Answer, const QString& Name) {
  return runtime::XmlNodeValue(Answer, Name, 1, QString());
}

}  // namespace zr::builtins

// Encoders of the gateway bodies.
#include "script/payments/gateways/GatewayBodies.h"

#include <QRegularExpression>
#include <QUrl>

#include "platform/json/JsonWriter.h"

namespace zr::payments {

// Encodes the bodies sent to the gateways as URL-encoded forms, JSON objects of strings or XML
// envelopes, and makes masked copies of form and JSON bodies for logging. In the XML builders,
// outside text passes through XmlEscaped, directly or by way of Element, while tag names are
// inserted as they stand. The functions share no state and return new text, so masking a body
// leaves the one to be sent unchanged.
QByteArray FormBody(const QList<QPair<QString, QString>>& Fields) {
  QByteArray body;
  for (const auto& [name, value] : Fields) {
    if (!body.isEmpty()) body += '&';
    // The blank is exempted from percent-encoding so that it survives to become "+". A real plus
    // sign is already "%2B" by then, so "a b+c" gives "a+b%2Bc" and the two stay distinct.
    body +=
        QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value, " ").replace(' ', '+');
  }
  return body;
}

QByteArray JsonStringsBody(const QList<QPair<QString, QString>>& Members) {
  json::TJsonValue object = json::TJsonValue::Object();
  for (const auto& [name, value] : Members)
    object.Members.push_back({name, json::TJsonValue::String(value)});
  return json::WritePlain(object).toUtf8();
}

QString XmlEscaped(const QString& Text) {
  QString out = Text.toHtmlEscaped();
  // toHtmlEscaped leaves the apostrophe alone. It is replaced afterwards, because the ampersand of
  // "&apos;" would otherwise be escaped again.
  return out.replace(u'\'', QLatin1String("&apos;"));
}

namespace {

QString Element(const QString& Name, const QString& Value) {
  // Only Value is escaped; Name must be a fixed, valid tag name, with its prefix where one is
  // needed.
  return u'<' + Name + u'>' + XmlEscaped(Value) + QLatin1String("</") + Name + u'>';
}

QString SubInfo(const TSubscriptionFields& f) {
  return QLatin1String("<subInfo>") + Element(QStringLiteral("productID"), f.ProductID) +
         Element(QStringLiteral("operCode"), f.operCode) +
         Element(QStringLiteral("isAutoExtend"), f.isAutoExtend) +
         Element(QStringLiteral("channelID"), f.channelID) + QLatin1String("</subInfo>");
}

}  // namespace

QString SubscriptionEnvelope(const TSubscriptionFields& f, bool Unsubscribe) {
  const QString request =
      Unsubscribe ? QStringLiteral("unSubscribeProduct") : QStringLiteral("subscribeProduct");
  QString body = QLatin1String("<userID>") + Element(QStringLiteral("ID"), f.msisdn) +
                 QLatin1String("<type>0</type></userID>") + SubInfo(f);
  if (Unsubscribe)
    body += QLatin1String(
        "<extensionInfo><namedParameters><key>SubType</key><value>0</value></namedParameters>"
        "</extensionInfo>");
  // Both hosts land inside quoted xmlns attributes, so they are part of namespace names and not
  // addresses that get called. The request word names two nested elements, for example
  // loc:subscribeProductRequest around loc:subscribeProductReq.
  return QLatin1String(
             "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
             "xmlns:loc=\"http://") +
         XmlEscaped(f.SchemaHost) +
         QLatin1String(
             "/schema/parlayx/subscribe/manage/v1_0/local\"><soapenv:Header>"
             "<tns:RequestSOAPHeader xmlns:tns=\"http://") +
         XmlEscaped(f.VendorHost) + QLatin1String("/schema/common/v2_1\">") +
         Element(QStringLiteral("tns:spId"), f.spId) +
         Element(QStringLiteral("tns:spPassword"), f.PasswordDigest) +
         Element(QStringLiteral("tns:timeStamp"), f.TimeStamp) +
         QLatin1String("</tns:RequestSOAPHeader></soapenv:Header><soapenv:Body><loc:") + request +
         QLatin1String("Request><loc:") + request + QLatin1String("Req>") + body +
         QLatin1String("</loc:") + request + QLatin1String("Req></loc:") + request +
         QLatin1String("Request></soapenv:Body></soapenv:Envelope>");
}

QString StatusQuestionBody(const QString& Namespace, qint64 RequestID) {
  return QLatin1String(
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
             "<ns2:gettransactionstatusrequest xmlns:ns2=\"") +
         XmlEscaped(Namespace) + QLatin1String("\"><referenceid>") + QString::number(RequestID) +
         QLatin1String("</referenceid></ns2:gettransactionstatusrequest>");
}

QString RedactedForm(const QString& Body, const QString& Field) {
  // The leading group ties the match to a whole field name: masking "key" in "apikey=1&key=2"
  // gives "apikey=1&key=***". The value ends at the next "&", which holds for FormBody's output
  // because a "&" inside a value is encoded there.
  const QRegularExpression value(QLatin1String("(^|&)(") + QRegularExpression::escape(Field) +
                                 QLatin1String(")=[^&]*"));
  QString out = Body;
  return out.replace(value, QLatin1String("\\1\\2=") + QLatin1String(kRedacted));
}

QString RedactedJsonMember(const QString& Body, const QString& Name) {
  // A backslash and the character after it are consumed as a pair, so an escaped quote does not
  // end the match early and leave part of the value visible. Only string values match; a number
  // under the same name stays as it is.
  const QRegularExpression value(u'"' + QRegularExpression::escape(Name) +
                                 QLatin1String("\"\\s*:\\s*\"(?:[^\"\\\\]|\\\\.)*\""));
  QString out = Body;
  return out.replace(value, u'"' + Name + QLatin1String("\":\"") + QLatin1String(kRedacted) + u'"');
}

}  // namespace zr::payments

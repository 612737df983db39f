// The bodies sent to the outside payment gateways, built by encoders: nothing outside data
// chooses can break out of its field, member or element.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace zr::payments {

// name=value pairs joined by "&", each value URL-encoded (blank as "+").
QByteArray FormBody(const QList<QPair<QString, QString>>& Fields);

// One JSON object of string members in the given order.
QByteArray JsonStringsBody(const QList<QPair<QString, QString>>& Members);

// The text with &, <, >, " and ' written as XML entities.
QString XmlEscaped(const QString& Text);

struct TSubscriptionFields {
  QString spId, PasswordDigest, TimeStamp;
  QString msisdn, ProductID, isAutoExtend, operCode, channelID;
  QString SchemaHost, VendorHost;
};
// The one-line subscription envelope; Unsubscribe adds the subscription type parameter.
QString SubscriptionEnvelope(const TSubscriptionFields& Fields, bool Unsubscribe);

// The mobile-money status question for one request id.
QString StatusQuestionBody(const QString& Namespace, qint64 RequestID);

// Texts logged in place of a body's secret values.
inline constexpr auto kRedacted = "***";
// The form body with the value of Field replaced by "***".
QString RedactedForm(const QString& Body, const QString& Field);
// The JSON body with the string value of member Name replaced by "***".
QString RedactedJsonMember(const QString& Body, const QString& Name);

}  // namespace zr::payments

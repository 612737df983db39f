// The operator table and the envelope, element for element, with no blanks between elements.
#include "script/runtime/protocol/UssdGateway.h"

#include "script/runtime/protocol/ProtocolTextRules.h"

namespace zr::runtime {
namespace {

// Turns a service code and a message into the SOAP text that is posted to the gateway.
// UssdServiceFor picks the code, spId and port first, and UssdEnvelope then writes that row and
// the message into the XML. Values placed between tags pass through Element, which escapes them
// but not the tag name, so names must be fixed literals.
QString Element(const char* name, const QString& value) {
  const QString tag = QString::fromLatin1(name);
  return u'<' + tag + u'>' + value.toHtmlEscaped() + QStringLiteral("</") + tag + u'>';
}

}  // namespace

TUssdService UssdServiceFor(const QString& ServiceCode, const TProtocolPeers& Peers) {
  // The comparison is exact, so "19" does not match "019". A code with no spId entry gets an empty
  // SpId.
  for (const char* code : {"019", "036", "135"})
    if (ServiceCode == QLatin1String(code))
      return {ServiceCode, Peers.UssdSpIds.value(ServiceCode), 5656};
  // The caller's code is dropped completely: for "200" the row holds "141", the spId stored under
  // "141" and port 5757, so the three stay consistent.
  const QString fallback = QStringLiteral("141");
  return {fallback, Peers.UssdSpIds.value(fallback), 5757};
}

QString UssdEnvelope(const TUssdMessage& Message, const TUssdService& Service,
                     const QString& TimeStamp, const TProtocolPeers& Peers) {
  // The digest must use the same TimeStamp and SpId that are written below, in this order, or the
  // receiver could not recompute it. It is taken over the raw values, before XML escaping.
  const QString spPassword = Md5Ascii7(Service.SpId + Peers.UssdPassword + TimeStamp);
  // toHtmlEscaped also escapes double quotes, which keeps a namespace value inside its attribute.
  QString xml = QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"") +
                Peers.SoapEnvelopeNamespace.toHtmlEscaped() + QStringLiteral("\" xmlns:loc=\"") +
                Peers.UssdSendNamespace.toHtmlEscaped() + QStringLiteral("\">");
  xml += QStringLiteral("<soapenv:Header><tns:RequestSOAPHeader xmlns:tns=\"") +
         Peers.UssdHeaderNamespace.toHtmlEscaped() + QStringLiteral("\">");
  xml += Element("spId", Service.SpId) + Element("spPassword", spPassword) +
         QStringLiteral("<serviceId/>") + Element("timeStamp", TimeStamp) +
         Element("OA", Message.MsIsdn) + Element("FA", Message.MsIsdn);
  xml += QStringLiteral("</tns:RequestSOAPHeader></soapenv:Header><soapenv:Body><loc:sendUssd>");
  xml += QStringLiteral("<loc:msgType>1</loc:msgType>") +
         Element("loc:senderCB", Message.SenderCB) + Element("loc:receiveCB", Message.ReceiveCB) +
         Element("loc:ussdOpType", QString::number(Message.UssdOpType)) +
         Element("loc:msIsdn", Message.MsIsdn) + Element("loc:serviceCode", Service.Code) +
         QStringLiteral("<loc:codeScheme>15</loc:codeScheme>") +
         Element("loc:ussdString", Message.Msg) + QStringLiteral("<loc:endPoint/>");
  xml += QStringLiteral("</loc:sendUssd></soapenv:Body></soapenv:Envelope>");
  return xml;
}

}  // namespace zr::runtime

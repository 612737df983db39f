// Shared texts of the gateway services.
#include "script/payments/gateways/GatewayTexts.h"

#include <QUrl>

#include "script/interpreter/Errors.h"

namespace zr::payments {

// Produces the short texts the gateway services put in logs and answers: the message of a caught
// exception, the wording of a wallet channel refusal, and a peer's name from its address. The
// functions keep no state.
QString ErrorText(const std::exception& Error) {
  if (const auto* known = dynamic_cast<const interp::EZRException*>(&Error))
    return known->Message();
  return QString::fromUtf8(Error.what());
}

QString ChannelRefusalText(TChannelRefusal Refusal, bool StatusCheck) {
  const QString prefix = StatusCheck ? QStringLiteral("0:::") : QString();
  switch (Refusal) {
    case TChannelRefusal::NoMembership:
      return StatusCheck ? prefix + QStringLiteral(
                                        "Account have not added MoMo financial Operator "
                                        "identifier(Phone number)")
                         : QStringLiteral(
                               "Account have not added Orange Money financial "
                               "Operator identifier(Phone number)");
    case TChannelRefusal::Disabled:
      return prefix + QStringLiteral("Account associated Orange Channel is disabled");
    case TChannelRefusal::NoIdentifiers:
      return prefix +
             QStringLiteral("Account is associated to no Orange Channel Service Identifier");
    // None is not a refusal: it yields an empty text, without the "0:::" prefix even for a status
    // check.
    case TChannelRefusal::None:
      break;
  }
  return {};
}

QString PeerAuthority(const QString& Url, int DefaultPort) {
  const QUrl url(Url);
  const int port = url.port(DefaultPort);
  return port == DefaultPort ? url.host() : url.host() + u':' + QString::number(port);
}

}  // namespace zr::payments

// Operator 37's wallet channel of a receiving account: its membership row, the channel
// identifiers (its own or those of a shared identifier row), the access token and the
// header lines every wallet call sends.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "script/payments/gateways/GatewayExchange.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

inline constexpr qint64 kWalletOperatorID = 37;

struct TWalletChannel {
  qint64 MemberNEng = 0;
  QString ChannelMsisdn;  // IdentifierID
  QString Credentials;    // IdentifierID2: secret, never logged
  QString AuthToken;      // IdentifierID3: secret, never logged
  QString Pin;            // IdentifierID4: secret, never logged
};

// Why the channel cannot be used (texts as the callers answer them).
enum class TChannelRefusal { None, NoMembership, Disabled, NoIdentifiers };

struct TChannelLookup {
  TChannelRefusal Refusal = TChannelRefusal::None;
  TWalletChannel Channel;
};

// The receiver's membership of operator 37 and its usable identifiers; database errors raise.
TChannelLookup FindWalletChannel(runtime::TServerObjectLight& Object, qint64 ReceiverAccountID);

// The access token; none when the reply holds no "access_token". Answer keeps the last reply.
std::optional<QString> WalletAccessToken(const TWalletChannel& Channel, const QString& ApiUrl,
                                         int ReadTimeOutMs, TGatewayAnswer& Answer);

// The five header lines of the wallet's payment calls, exactly as the wallet expects them.
QList<QByteArray> WalletHeaderLines(const QString& Token, const TWalletChannel& Channel);

}  // namespace zr::payments

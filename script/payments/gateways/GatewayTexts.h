// Texts the gateway services share: the log type, refusal texts, error messages, peer names.
#pragma once

#include <QString>
#include <exception>

#include "script/payments/gateways/WalletChannel.h"

namespace zr::payments {

inline const QString kGatewayLogType = QStringLiteral("Server ipw");

// The message of any error the services catch.
QString ErrorText(const std::exception& Error);

// The refusal of a wallet channel; the status check answers with "0:::" before it and names
// the membership differently.
QString ChannelRefusalText(TChannelRefusal Refusal, bool StatusCheck);

// "host" or "host:port" of an address; the port is left out when it is DefaultPort.
QString PeerAuthority(const QString& Url, int DefaultPort);

}  // namespace zr::payments

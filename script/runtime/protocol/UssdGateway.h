// The operator gateway's "sendUssd" request: the service table and the SOAP envelope.
#pragma once

#include <QString>

#include "script/runtime/protocol/ProtocolPeers.h"

namespace zr::runtime {

struct TUssdService {
  QString Code;  // the code sent ("141" for an unknown one)
  QString SpId;
  int Port = 0;
};
// The code's row: port 5656 for "019", "036" and "135", else "141" on 5757; spId from the peers.
TUssdService UssdServiceFor(const QString& ServiceCode, const TProtocolPeers& Peers);

struct TUssdMessage {
  QString MsIsdn;
  QString SenderCB;
  QString ReceiveCB;
  QString Msg;
  int UssdOpType = 0;
};

inline constexpr auto kSendUssdPath = "/SendUssdService/services/SendUssd";

// Every value is XML-escaped; SpPassword is md5(spId + password + TimeStamp).
QString UssdEnvelope(const TUssdMessage& Message, const TUssdService& Service,
                     const QString& TimeStamp, const TProtocolPeers& Peers);

}  // namespace zr::runtime

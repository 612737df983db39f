// What the HTTP and socket built-ins need of the run's service object: the end-to-end security
// layer of tunnel mode, and the protocol object's "/ZR/PROTOCOL3" exchange. The runtime
// implements these beside IServiceObject and IServiceProtocol; bodies find them through the run.
#pragma once

#include <QString>
#include <QStringList>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

// The layer's end-to-end script; both answer an empty ResultString when the layer holds none.
class ISecurityLayer {
 public:
  virtual ~ISecurityLayer() = default;
  virtual interp::TAllResultTypeExtended ZRSecurityEncrypt(const QString& Payload,
                                                           const QString& PayloadRef) = 0;
  virtual interp::TAllResultTypeExtended ZRSecurityDecrypt(const QString& Payload) = 0;
  // The runtime's platform role, the reference of encrypted payloads.
  virtual QString SecurityPlatform() = 0;
};

class IProtocolExchange {
 public:
  virtual ~IProtocolExchange() = default;
  // One exchange: Buffer replaced by the reply slots (true) or emptied (false).
  virtual bool WriteReadBuffer(const QString& ZRDataHeader, QStringList* Buffer,
                               bool FilterDelimiters, bool Encrypted) = 0;
};

// Raise EZRException when the run has no service object or it offers none.
ISecurityLayer& SecurityLayerOf(interp::TRunState& Compiler);
IProtocolExchange& ProtocolExchangeOf(interp::TRunState& Compiler);

}  // namespace zr::builtins

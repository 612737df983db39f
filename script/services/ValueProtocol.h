// The protocol object's geocoder and hexadecimal reader that the value built-ins call. The
// protocol object implements this beside IServiceProtocol.
#pragma once

#include <QString>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

class IValueProtocol {
 public:
  virtual ~IValueProtocol() = default;
  // The formatted address of the point: ResultBoolean and the address, or ResultBoolean false
  // and "-3, Extraction Error", or the request's failure text.
  virtual interp::TAllResultTypeExtended ReverseGeocode(const QString& latitude,
                                                        const QString& Longitude) = 0;
  // The text read as hexadecimal, with or without a leading "$"; 0 when it does not convert.
  virtual qint64 HexaToUInt64(const QString& Str) const = 0;
};

// The run's value helpers; raises EZRException when the run has no service object or its
// protocol object has none.
IValueProtocol& ValueProtocolOf(interp::TRunState& Compiler);

}  // namespace zr::builtins

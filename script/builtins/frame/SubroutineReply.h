// The reply of the registered-function service: an optional header (owner account "::" function
// identifier), the marker, then the code.
#pragma once

#include <QString>

namespace zr::builtins {

inline const QString kSubroutineMarker = QStringLiteral("--###**::**ZRAPIRoutine**::**###--");

struct TSubroutineReply {
  QString Code;
  bool HasHeader = false;
  qint64 OwnerAccountID = 0;
  qint64 FunctionID = 0;
};

// Without the marker the whole reply is the code. With it, the code is the piece after the first
// marker and the header's first two "::" fields are read whole as 64-bit decimals. Raises
// EZRException when the header lacks "::" or a field is no such number.
TSubroutineReply ReadSubroutineReply(const QString& Reply);

}  // namespace zr::builtins

// The data-access layer's own failures (driver and engine errors) and the class tags the
// statement built-ins report them with.
#pragma once

#include <QSqlError>
#include <QString>

#include "script/interpreter/Errors.h"

namespace zr::builtins {

class EFdoError final : public interp::EZRException {
 public:
  using EZRException::EZRException;
};

// The engine's own message when it gave one, else the driver's.
QString SqlErrorText(const QSqlError& Error);

// Only inside a catch block: "0, [EFDException] ", "0, [EDatabaseError] " or "0, [Exception] "
// for the exception in flight, and its message.
struct TTaggedException {
  QString Tag;
  QString Message;
};
TTaggedException CurrentTaggedException();

}  // namespace zr::builtins

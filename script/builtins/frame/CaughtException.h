// The kind and message of the exception being handled, for the built-in exception forms.
#pragma once

#include <QString>

namespace zr::builtins {

struct TCaughtException {
  bool Database = false;  // a database error (its own outer form)
  QString Message;
};

// Only inside a catch block: classifies the exception in flight.
TCaughtException CurrentException();

}  // namespace zr::builtins

// The interpreter's own error kinds; with BuiltinInterface.h, what built-ins and services may
// include of the interpreter.
#pragma once

#include <QString>
#include <stdexcept>

namespace zr::interp {

// A failure of the program's own kind, carrying its message.
class EZRException : public std::runtime_error {
 public:
  explicit EZRException(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

// Misuse of a query object ("Query not active...", "Query FieldName not found...").
class EDatabaseError final : public EZRException {
 public:
  using EZRException::EZRException;
};

}  // namespace zr::interp

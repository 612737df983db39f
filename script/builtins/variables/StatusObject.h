// The status object the variable built-ins answer: {"Status":"1",...,"Message":"..."} with the
// pairs in the caller's order and no blanks.
#pragma once

#include <QString>

namespace zr::builtins {

class TStatusObject {
 public:
  explicit TStatusObject(bool Success);
  // A text pair, formatted as a JSON value (an empty text gives two double quotes).
  TStatusObject& Pair(const char* Key, const QString& Text);
  // Ends the object with the fixed Message pair.
  QString Message(const QString& Text) const;

 private:
  QString text_;
};

}  // namespace zr::builtins

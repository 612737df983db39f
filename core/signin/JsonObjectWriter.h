// A flat JSON object written member by member in the order given (the
// platform reads some bodies in their members' order).
#pragma once

#include <QString>

namespace zr::core::signin {

class TJsonObjectWriter final {
 public:
  // Adds "key":"value", both escaped as JSON strings.
  TJsonObjectWriter& Add(const QString& key, const QString& value);
  // The compact object text.
  QString Text() const;

 private:
  QString members_;
};

// The JSON string literal of a text, quotes included.
QString JsonStringLiteral(const QString& text);

}  // namespace zr::core::signin

// Pairs written as the runtime formats JSON values.
#include "script/builtins/variables/StatusObject.h"

#include "script/runtime/protocol/JsonHelpers.h"

namespace zr::builtins {

// Builds the answer as one growing text. The constructor leaves the brace open, Pair adds to it
// and returns the object for chaining, and Message gives back a closed copy, placing its text
// between the quotes unformatted.
TStatusObject::TStatusObject(bool Success)
    : text_(Success ? QStringLiteral("{\"Status\":\"1\"") : QStringLiteral("{\"Status\":\"0\"")) {}

TStatusObject& TStatusObject::Pair(const char* Key, const QString& Text) {
  text_ += QStringLiteral(",\"") + QLatin1StringView(Key) + QStringLiteral("\":") +
           runtime::JSonFormating(Text);
  return *this;
}

QString TStatusObject::Message(const QString& Text) const {
  return text_ + QStringLiteral(",\"Message\":\"") + Text + QStringLiteral("\"}");
}

}  // namespace zr::builtins

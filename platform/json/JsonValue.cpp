// Member lookup and value texts of a JSON value.
#include "platform/json/JsonValue.h"

namespace zr::json {

// Finds members by a linear scan in written order, so the first of repeated names answers; the
// pointer handed out points into Members and is good only until that vector changes.
const TJsonValue* TJsonValue::Member(const QString& Name) const {
  const int index = MemberIndex(Name);
  return index < 0 ? nullptr : &Members[std::size_t(index)].Value;
}

int TJsonValue::MemberIndex(const QString& Name) const {
  for (std::size_t i = 0; i < Members.size(); ++i)
    if (Members[i].Name == Name) return int(i);
  return -1;
}

QString ValueText(const TJsonValue& Value) {
  switch (Value.Kind) {
    case TJsonKind::Null:
      return QStringLiteral("null");
    case TJsonKind::False:
      return QStringLiteral("false");
    case TJsonKind::True:
      return QStringLiteral("true");
    case TJsonKind::Number:
    case TJsonKind::String:
      return Value.Text;
    // Naming these kinds instead of using a default lets a compiler warn when a new kind is added.
    case TJsonKind::Array:
    case TJsonKind::Object:
      break;
  }
  return QString();
}

}  // namespace zr::json

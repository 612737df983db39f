// A JSON value as the runtime needs it: members in their written order and numbers as their text.
#pragma once

#include <QString>
#include <vector>

namespace zr::json {

enum class TJsonKind { Null, False, True, Number, String, Array, Object };

struct TJsonMember;

struct TJsonValue {
  TJsonKind Kind = TJsonKind::Null;
  QString Text;                      // a string's characters, a number's text
  std::vector<TJsonValue> Items;     // an array's items
  std::vector<TJsonMember> Members;  // an object's members, in order; names may repeat

  static TJsonValue String(const QString& Text);
  static TJsonValue Object();

  // The first member named Name (exact, case-sensitive), or null.
  const TJsonValue* Member(const QString& Name) const;
  // Its position in Members, or -1.
  int MemberIndex(const QString& Name) const;
};

struct TJsonMember {
  QString Name;
  TJsonValue Value;
};

inline TJsonValue TJsonValue::String(const QString& Text) {
  return {TJsonKind::String, Text, {}, {}};
}
inline TJsonValue TJsonValue::Object() {
  return {TJsonKind::Object, {}, {}, {}};
}

// The value text: a string's characters, a number's text, "true", "false", "null"; an object or
// an array gives the empty text.
QString ValueText(const TJsonValue& Value);

}  // namespace zr::json

// Reads JSON text into a TJsonValue; pure, never throws.
#pragma once

#include <QString>
#include <optional>

#include "platform/json/JsonValue.h"

namespace zr::json {

// Deeper nesting is refused: the tree and its writers recurse.
constexpr int kMaxJsonDepth = 512;

struct TJsonReadResult {
  std::optional<TJsonValue> Value;  // absent when the text is not JSON
  QString Error;                    // why, with the offset
};

// Standard JSON, one value with nothing but blanks after it.
TJsonReadResult ReadJson(const QString& Text);

}  // namespace zr::json

// A list cell read as a 64-bit number; none when it is no number, so a
// reader can tell an unfinished reply from a zero.
#pragma once

#include <QString>
#include <optional>

namespace zr::social::relations {

inline std::optional<qint64> CellNumber(const QString& text) {
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

}  // namespace zr::social::relations

// The strict decimal reading of the layer's configuration values.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <optional>

namespace zr::runtime {

// An optional sign and digits only, within the 32-bit range; none otherwise.
inline std::optional<int> StrictInt(const QString& text) {
  static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
  if (!decimal.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace zr::runtime

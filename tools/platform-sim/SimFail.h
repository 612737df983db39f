// The loaders' way to fail: the reason into the optional error text, and false.
#pragma once

#include <QString>

namespace zr::sim {

inline bool Fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

}  // namespace zr::sim

// Comparing secrets (PIN and password forms) without leaking where they differ.
#pragma once

#include <QString>

namespace zr::builtins {

// Equal texts, compared in a time that does not depend on where they differ.
bool SameSecret(const QString& Left, const QString& Right);

}  // namespace zr::builtins

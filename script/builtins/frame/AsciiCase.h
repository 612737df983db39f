// Letter case as scripts see it: only A to Z and a to z change, every other character stays.
#pragma once

#include <QString>

namespace zr::builtins {

QString AsciiLower(QString Text);
QString AsciiUpper(QString Text);

}  // namespace zr::builtins

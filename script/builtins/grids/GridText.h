// The terminal's grid texts: a data line and the whole grid object. Values go in exactly as the
// script holds them, unquoted and unescaped: the terminal reads them as written.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::interp {
struct TGridZR;
}

namespace zr::builtins {

// One member per column, "nameid":item, in column order; Items has one item per column.
QString GridLineText(const interp::TGridZR& Grid, const QStringList& Items);

// "{", the leading members and "," when there are any, then colNames, colModel and GridLines.
QString GridObjectText(const interp::TGridZR& Grid, const QStringList& Leading);

}  // namespace zr::builtins

// The name under which the process's named stores (arrays, grids, lists, WebSocket clients) keep
// an entry.
#pragma once

#include <QString>

namespace zr::builtins {

// Upper-cased (a to z only) and cut to a short name's length.
QString StoreName(const QString& Name);
// Upper-cased (a to z only), at full length: the form a name argument is rewritten to.
QString UpperStoreText(QString Name);

}  // namespace zr::builtins

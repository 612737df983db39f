// Pictures the client keeps are written whole and private to the user.
#pragma once

#include <QByteArray>
#include <QString>

namespace zr::core {

// Writes `data` to `path` at once (0600 in a 0700 folder); false on a failure.
bool SavePrivateFile(const QString& path, const QByteArray& data);

}  // namespace zr::core

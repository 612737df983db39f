// Cache files hold one item per CR LF line, UTF-8, private to the user.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace zr::core {

// The lines of a file; none when it cannot be read.
std::optional<QStringList> ReadCacheLines(const QString& path);
// Each item followed by CR LF; line breaks inside an item travel escaped.
QByteArray CacheLinesText(const QStringList& lines);
// Writes atomically and makes the file private (0600).
bool WriteCacheFile(const QString& path, const QByteArray& bytes);
// WriteCacheFile unless the file already holds exactly these bytes.
bool WriteChangedCacheFile(const QString& path, const QByteArray& bytes);

// True when the item is read back as itself after a write: it holds no
// literal escape sequence and is valid UTF-16.
bool CacheItemReadsBack(const QString& item);
bool CacheItemsReadBack(const QStringList& items);

}  // namespace zr::core

// Shared by the deep cache and the per-account cache files.
#include "core/session/CacheFiles.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "core/wire/SlotEscapes.h"
#include "platform/settings/PrivateFiles.h"

namespace zr::core {

std::optional<QStringList> ReadCacheLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QString text = QString::fromUtf8(file.readAll());
  // An empty file holds no item; "\r\n" alone holds one empty item.
  if (text.isEmpty()) return QStringList();
  if (text.endsWith(QLatin1String("\r\n"))) text.chop(2);
  return text.split(QStringLiteral("\r\n"));
}

bool CacheItemReadsBack(const QString& item) {
  const QByteArray line = wire::EscapeLineBreaks(item).toUtf8();
  return wire::UnescapeLineBreaks(QString::fromUtf8(line)) == item;
}

bool CacheItemsReadBack(const QStringList& items) {
  return std::all_of(items.begin(), items.end(), CacheItemReadsBack);
}

QByteArray CacheLinesText(const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines) {
    // A stray line break would shift every later item of the file.
    out += wire::EscapeLineBreaks(line).toUtf8() + "\r\n";
  }
  return out;
}

bool WriteChangedCacheFile(const QString& path, const QByteArray& bytes) {
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return true;
  existing.close();
  return WriteCacheFile(path, bytes);
}

bool WriteCacheFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes);
  return file.commit() && zr::settings::MakePrivateFile(path);
}

}  // namespace zr::core

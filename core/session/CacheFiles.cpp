// Shared by the deep cache and the per-account cache files.
#include "core/session/CacheFiles.h"

#include "core/wire/SlotEscapes.h"
#include "platform/settings/PrivateFiles.h"

#include <QFile>
#include <QSaveFile>

namespace zr::core {

std::optional<QStringList> ReadCacheLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QString text = QString::fromUtf8(file.readAll());
  if (text.endsWith(QLatin1String("\r\n"))) text.chop(2);
  if (text.isEmpty()) return QStringList();
  return text.split(QStringLiteral("\r\n"));
}

QByteArray CacheLinesText(const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines) {
    // A stray line break would shift every later item of the file.
    out += wire::EscapeLineBreaks(line).toUtf8() + "\r\n";
  }
  return out;
}

bool WriteCacheFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes);
  return file.commit() && zr::settings::MakePrivateFile(path);
}

}  // namespace zr::core

// Owning handles for libzip objects (private to this folder).
#pragma once

#include <zip.h>

#include <QFile>
#include <QString>
#include <memory>

namespace zr::zip {

struct ArchiveDiscard {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
// Dropping the handle discards the archive; a successful zip_close releases it first.
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveDiscard>;

struct EntryClose {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using EntryHandle = std::unique_ptr<zip_file_t, EntryClose>;

inline ArchiveHandle OpenArchive(const QString& path, int flags) {
  int error = 0;
  return ArchiveHandle(zip_open(QFile::encodeName(path).constData(), flags, &error));
}

}  // namespace zr::zip

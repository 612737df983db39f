// Writing a folder into a zip archive and extracting an archive into a folder.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::zip {

// The only failure text of both operations.
inline constexpr char kInvalidZipFile[] = "Invalid zip file";

// Bounds on what an archive may expand to, checked before anything is written.
struct ExtractLimits {
  qint64 MaxTotalBytes = qint64(2) << 30;  // all entries together
  qint64 MaxEntryBytes = qint64(1) << 30;  // any one entry
  qint64 MaxRatio = 200;                   // expanded total over archive size, past 1 MiB
  bool PrivateToUser = false;              // files 0600 and folders 0700 (else 0644 / 0755)
};

// The defaults, overridden by the settings "ZipMaxTotalBytes", "ZipMaxEntryBytes"
// and "ZipMaxRatio".
ExtractLimits ExtractLimitsFromSettings();

// Writes the archive `ZipFile` (replacing it) from the contents of the folder
// `ExtractPath`, deflated. Empty text, or "Invalid zip file" when the folder
// cannot be read or the archive cannot be written.
QString AddZip(const QString& ZipFile, const QString& ExtractPath);

// Writes the archive `ZipFile` (replacing it) from the files `Names` of the
// folder `BaseFolder`, stored under those names, deflated. Empty text, or
// "Invalid zip file" when a file cannot be read or the archive written.
QString AddFiles(const QString& ZipFile, const QString& BaseFolder, const QStringList& Names);

// Extracts the archive `ZipFile` into `ExtractPath` (created when missing).
// Empty text, or "Invalid zip file" when the file is no zip archive, an entry
// would land outside the folder (absolute path, "..", symbolic link), an entry
// cannot be read or written, or the archive expands past the limits. The
// archive is unpacked into a private folder beside the target and moved into
// place only once all of it checked out: a refused archive changes nothing.
// Extracted files are never executable.
QString AddExtract(const QString& ZipFile, const QString& ExtractPath, const ExtractLimits& limits);
QString AddExtract(const QString& ZipFile, const QString& ExtractPath);

}  // namespace zr::zip

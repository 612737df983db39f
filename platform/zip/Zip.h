// Writing a folder into a zip archive and extracting an archive into a folder.
#pragma once

#include <QString>

namespace zr::zip {

// The only failure text of both operations.
inline constexpr char kInvalidZipFile[] = "Invalid zip file";

// Writes the archive `ZipFile` (replacing it) from the contents of the folder
// `ExtractPath`, deflated. Empty text, or "Invalid zip file" when the folder
// cannot be read or the archive cannot be written.
QString AddZip(const QString& ZipFile, const QString& ExtractPath);

// Extracts the archive `ZipFile` into `ExtractPath` (created when missing).
// Empty text, or "Invalid zip file" when the file is no zip archive, an entry
// would land outside the folder (absolute path, "..", symbolic link), or an
// entry cannot be read or written. Extracted files are never executable.
QString AddExtract(const QString& ZipFile, const QString& ExtractPath);

}  // namespace zr::zip

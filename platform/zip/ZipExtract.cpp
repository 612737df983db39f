// Extracting a zip archive into a folder without ever writing outside it.
#include "platform/zip/Zip.h"

#include "platform/zip/EntryPath.h"
#include "platform/zip/ZipHandle.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <array>
#include <optional>
#include <vector>

namespace zr::zip {

namespace {

// The smallest archive: the end-of-central-directory record. libzip would
// take a shorter (for example empty) file as an empty archive.
constexpr qint64 kMinimumArchiveSize = 22;

// Extracted files are data: readable, never executable, whatever the archive says.
constexpr QFileDevice::Permissions kFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

struct PlannedEntry {
  zip_uint64_t index = 0;
  EntryPath path;
};

bool IsSymbolicLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return true;
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Every entry is checked before anything is written, so a refused archive
// leaves no trace.
std::optional<std::vector<PlannedEntry>> PlanEntries(zip_t* archive) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0) return std::nullopt;
  std::vector<PlannedEntry> plan;
  plan.reserve(static_cast<size_t>(count));
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    const char* name = zip_get_name(archive, i, ZIP_FL_ENC_GUESS);
    if (name == nullptr || IsSymbolicLink(archive, i)) return std::nullopt;
    std::optional<EntryPath> path = SafeEntryPath(QString::fromUtf8(name));
    if (!path) return std::nullopt;
    if (!path->relative.isEmpty()) plan.push_back({i, std::move(*path)});
  }
  return plan;
}

// A symbolic link already in the folder must not carry a write elsewhere.
bool PassesNoLink(const QString& folder, const QString& relative) {
  QString path = folder;
  for (const QString& part : relative.split(u'/')) {
    path += u'/' + part;
    if (QFileInfo(path).isSymLink()) return false;
  }
  return true;
}

bool CopyEntry(zip_t* archive, zip_uint64_t index, QFile& out) {
  EntryHandle entry(zip_fopen_index(archive, index, 0));
  if (!entry) return false;
  std::array<char, 64 * 1024> buffer;
  for (;;) {
    const zip_int64_t read = zip_fread(entry.get(), buffer.data(), buffer.size());
    if (read < 0) return false;  // also a CRC mismatch at the end
    if (read == 0) return true;
    if (out.write(buffer.data(), read) != read) return false;
  }
}

bool ExtractEntry(zip_t* archive, const PlannedEntry& entry, const QString& folder) {
  if (!PassesNoLink(folder, entry.path.relative)) return false;
  const QString target = folder + u'/' + entry.path.relative;
  if (entry.path.isFolder) return QDir().mkpath(target);
  if (!QDir().mkpath(QFileInfo(target).absolutePath())) return false;
  QFile out(target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool copied = CopyEntry(archive, entry.index, out);
  out.close();
  return copied && out.error() == QFileDevice::NoError && out.setPermissions(kFilePermissions);
}

}  // namespace

QString AddExtract(const QString& ZipFile, const QString& ExtractPath) {
  const QString invalid = QString::fromLatin1(kInvalidZipFile);
  if (QFileInfo(ZipFile).size() < kMinimumArchiveSize) return invalid;
  ArchiveHandle archive = OpenArchive(ZipFile, ZIP_RDONLY);
  if (!archive) return invalid;
  const std::optional<std::vector<PlannedEntry>> plan = PlanEntries(archive.get());
  if (!plan || !QDir().mkpath(ExtractPath)) return invalid;
  const QString folder = QFileInfo(ExtractPath).canonicalFilePath();
  for (const PlannedEntry& entry : *plan) {
    if (!ExtractEntry(archive.get(), entry, folder)) return invalid;
  }
  return {};
}

}  // namespace zr::zip

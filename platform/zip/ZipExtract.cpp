// Extracting a zip archive into a folder without ever writing outside it.
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "platform/zip/EntryPath.h"
#include "platform/zip/StagedFolder.h"
#include "platform/zip/ZipEngine.h"
#include "platform/zip/ZipHandle.h"

namespace zr::zip {

namespace {

// The smallest archive: the end-of-central-directory record. libzip would
// take a shorter (for example empty) file as an empty archive.
constexpr qint64 kMinimumArchiveSize = 22;
// Below this expanded total any ratio is harmless.
constexpr qint64 kRatioFloor = 1 << 20;

// Extracted files are data: readable, never executable, whatever the archive says.
constexpr QFileDevice::Permissions kFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
    QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kPrivateFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// The hex digits are owner, user, group and other: 7 is read, write and enter, 5 is read and
// enter.
constexpr QFileDevice::Permissions kFolderPermissions = QFileDevice::Permissions(0x7755);
constexpr QFileDevice::Permissions kPrivateFolderPermissions = QFileDevice::Permissions(0x7700);

struct PlannedEntry {
  zip_uint64_t index = 0;
  EntryPath path;
  qint64 size = 0;  // as the archive declares it; more is never written
};

// Answers true when the attributes cannot be read, so that such an entry is refused too.
bool IsSymbolicLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return true;
  // For entries made on Unix the upper 16 bits hold the file mode: 0xA1FF0000 shifts to 0xA1FF,
  // whose type bits 0xA000 mean a link.
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Nothing is returned for an unusable entry, and PlanEntries then refuses the whole archive rather
// than skipping it.
std::optional<PlannedEntry> PlanEntry(zip_t* archive, zip_uint64_t index) {
  const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
  if (name == nullptr || IsSymbolicLink(archive, index)) return std::nullopt;
  std::optional<EntryPath> path = SafeEntryPath(QString::fromUtf8(name));
  zip_stat_t stat;
  // libzip fills only the fields flagged in valid, so the size counts only with its flag set.
  if (!path || zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    return std::nullopt;
  // Checked before the cast, which would otherwise turn a huge size negative and let it pass the
  // limits.
  if (stat.size > zip_uint64_t(std::numeric_limits<qint64>::max())) return std::nullopt;
  return PlannedEntry{index, std::move(*path), qint64(stat.size)};
}

// Every entry's name and declared size is checked before anything is written.
std::optional<std::vector<PlannedEntry>> PlanEntries(zip_t* archive, qint64 archiveSize,
                                                     const ExtractLimits& limits) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0) return std::nullopt;
  std::vector<PlannedEntry> plan;
  qint64 total = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    std::optional<PlannedEntry> entry = PlanEntry(archive, i);
    if (!entry || entry->size > limits.MaxEntryBytes) return std::nullopt;
    total += entry->size;
    // Tested after each addition, so with the default limits the sum never goes past 2 GiB plus
    // one entry of 1 GiB.
    if (total > limits.MaxTotalBytes) return std::nullopt;
    // An entry that names the target folder itself needs no work, as the staged folder already
    // exists.
    if (!entry->path.relative.isEmpty()) plan.push_back(std::move(*entry));
  }
  // The division drops the fraction: for a 10,000-byte archive and a ratio of 200, a total of
  // 2,009,999 passes and 2,010,000 is refused.
  if (total > kRatioFloor && total / std::max<qint64>(archiveSize, 1) > limits.MaxRatio)
    return std::nullopt;
  return plan;
}

// Copies in pieces of up to 64 KiB. The count is compared with the planned size before each write,
// so the limits checked on declared sizes also hold for what reaches the disk.
bool CopyEntry(zip_t* archive, const PlannedEntry& planned, QFile& out) {
  EntryHandle entry(zip_fopen_index(archive, planned.index, 0));
  if (!entry) return false;
  std::array<char, 64 * 1024> buffer;
  qint64 written = 0;
  for (;;) {
    const zip_int64_t read = zip_fread(entry.get(), buffer.data(), buffer.size());
    if (read < 0) return false;  // also a CRC mismatch at the end
    if (read == 0) return true;
    written += read;
    if (written > planned.size) return false;  // the declared size was a lie
    if (out.write(buffer.data(), read) != read) return false;
  }
}

bool MakeFolder(const QString& path, const ExtractLimits& limits) {
  if (QFileInfo(path).isDir()) return true;
  if (!QDir().mkpath(path)) return false;
  // Set explicitly because the mode of a new folder otherwise depends on the process's umask.
  return QFile::setPermissions(
      path, limits.PrivateToUser ? kPrivateFolderPermissions : kFolderPermissions);
}

// Goes down one level at a time so that each new folder gets its mode; one mkpath for the whole
// path would leave the folders in between with the default.
bool MakeFolders(const QString& folder, const QString& relative, const ExtractLimits& limits) {
  QString path = folder;
  for (const QString& part : relative.split(u'/', Qt::SkipEmptyParts)) {
    path += u'/' + part;
    if (!MakeFolder(path, limits)) return false;
  }
  return true;
}

// Into the private folder, which holds nothing but what this archive made.
bool ExtractEntry(zip_t* archive, const PlannedEntry& entry, const QString& folder,
                  const ExtractLimits& limits) {
  if (entry.path.isFolder) return MakeFolders(folder, entry.path.relative, limits);
  const qsizetype slash = entry.path.relative.lastIndexOf(u'/');
  // Archives need not list parent folders. "a/b/c.txt" has its last slash at 3, so "a/b" is made
  // first; a top-level name gives -1 and needs none.
  if (slash > 0 && !MakeFolders(folder, entry.path.relative.left(slash), limits)) return false;
  QFile out(folder + u'/' + entry.path.relative);
  if (out.exists() || !out.open(QIODevice::WriteOnly)) return false;  // a repeated name
  const bool copied = CopyEntry(archive, entry, out);
  // Closing flushes the buffered data, so a full disk may show only now; the error is therefore
  // read after it.
  out.close();
  return copied && out.error() == QFileDevice::NoError &&
         out.setPermissions(limits.PrivateToUser ? kPrivateFilePermissions : kFilePermissions);
}

}  // namespace

// Plans all entries first, then unpacks into a staged folder beside the target and moves that into
// place as the last step. Any early return leaves the cleanup to the destructors, which discard
// the archive handle and remove the staged folder.
QString ExtractArchive(const QString& ZipFile, const QString& ExtractPath,
                       const ExtractLimits& limits) {
  const QString invalid = QString::fromLatin1(kInvalidZipFile);
  const qint64 archiveSize = QFileInfo(ZipFile).size();
  // A missing file has size 0 and is refused here as well.
  if (archiveSize < kMinimumArchiveSize) return invalid;
  ArchiveHandle archive = OpenArchive(ZipFile, ZIP_RDONLY);
  if (!archive) return invalid;
  const auto plan = PlanEntries(archive.get(), archiveSize, limits);
  if (!plan) return invalid;
  StagedFolder staged(ExtractPath, limits.PrivateToUser);
  if (!staged.valid()) return invalid;
  for (const PlannedEntry& entry : *plan) {
    if (!ExtractEntry(archive.get(), entry, staged.path(), limits)) return invalid;
  }
  return staged.MoveIntoPlace() ? QString() : invalid;
}

}  // namespace zr::zip

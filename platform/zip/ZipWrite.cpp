// Writing a folder's contents into a deflated zip archive.
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include "platform/zip/ZipEngine.h"
#include "platform/zip/ZipHandle.h"

namespace zr::zip {

namespace {

// Folder contents in a stable order, without the archive itself (it may sit in
// the folder) and without symbolic links (they may point anywhere).
QStringList FolderContents(const QString& folder, const QString& archivePath) {
  QStringList paths;
  QDirIterator it(
      folder,
      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks,
      QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // The comparison is plain text on absolute paths, so archivePath has to be absolute already;
    // WriteFolderArchive sees to that.
    if (QFileInfo(path).absoluteFilePath() != archivePath) paths.append(path);
  }
  // The iterator promises no order. Sorting also puts a folder before its contents, since its path
  // is a prefix of theirs.
  paths.sort();
  return paths;
}

// libzip reads the file only when the archive is closed, so it must stay in place until then. The
// name has to be UTF-8, as the flag tells libzip.
bool AddFile(zip_t* archive, const QString& path, const QByteArray& name) {
  zip_source_t* source = zip_source_file(archive, QFile::encodeName(path).constData(), 0, 0);
  if (source == nullptr) return false;
  const zip_int64_t index =
      zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    // zip_file_add takes over the source only when it succeeds; after a failure it still belongs
    // to this function.
    zip_source_free(source);
    return false;
  }
  return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) ==
         0;
}

bool AddEntries(zip_t* archive, const QString& folder, const QString& archivePath) {
  const QDir root(folder);
  for (const QString& path : FolderContents(folder, archivePath)) {
    // Entry names are relative to the folder, which is itself not stored: /data/in/a/b.txt under
    // /data/in becomes a/b.txt.
    const QByteArray name = root.relativeFilePath(path).toUtf8();
    const bool added = QFileInfo(path).isDir()
                           ? zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8) >= 0
                           : AddFile(archive, path, name);
    if (!added) return false;
  }
  return true;
}

// libzip writes no file for an archive without entries; an empty folder still
// gives a valid archive: the end-of-central-directory record alone.
bool WriteEmptyArchive(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // The 4-byte signature and 18 zero bytes make the 22 bytes of a record without a comment, with
  // every count, size and offset at zero.
  const QByteArray record = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
  return file.write(record) == record.size();
}

}  // namespace

// Returns an empty string on success and the kInvalidZipFile text on any failure.
QString WriteFolderArchive(const QString& ZipFile, const QString& ExtractPath) {
  const QFileInfo folder(ExtractPath);
  if (!folder.isDir() || !folder.isReadable()) return QString::fromLatin1(kInvalidZipFile);
  ArchiveHandle archive = OpenArchive(ZipFile, ZIP_CREATE | ZIP_TRUNCATE);
  if (!archive || !AddEntries(archive.get(), folder.absoluteFilePath(),
                              QFileInfo(ZipFile).absoluteFilePath())) {
    return QString::fromLatin1(kInvalidZipFile);
  }
  if (zip_get_num_entries(archive.get(), 0) == 0) {
    return WriteEmptyArchive(ZipFile) ? QString() : QString::fromLatin1(kInvalidZipFile);
  }
  // The files are read and deflated here, so one that vanished after it was added shows up as a
  // failed close.
  if (zip_close(archive.get()) != 0) return QString::fromLatin1(kInvalidZipFile);
  // Release only after a successful close: a failed zip_close leaves the archive allocated, and
  // the handle must still own it.
  archive.release();  // closed and freed by zip_close
  return {};
}

// Each name serves both as the path below BaseFolder and as the entry name. Entries keep the order
// of Names, and a repeated name replaces its earlier entry because AddFile overwrites.
QString WriteFilesArchive(const QString& ZipFile, const QString& BaseFolder,
                          const QStringList& Names) {
  ArchiveHandle archive = OpenArchive(ZipFile, ZIP_CREATE | ZIP_TRUNCATE);
  if (!archive) return QString::fromLatin1(kInvalidZipFile);
  const QDir base(BaseFolder);
  for (const QString& name : Names)
    if (!AddFile(archive.get(), base.filePath(name), name.toUtf8()))
      return QString::fromLatin1(kInvalidZipFile);
  if (zip_get_num_entries(archive.get(), 0) == 0)
    return WriteEmptyArchive(ZipFile) ? QString() : QString::fromLatin1(kInvalidZipFile);
  if (zip_close(archive.get()) != 0) return QString::fromLatin1(kInvalidZipFile);
  archive.release();  // closed and freed by zip_close
  return {};
}

}  // namespace zr::zip

// Files are private to the user: uploads may be anyone's pictures.
#include "tools/platform-sim/UploadStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "tools/platform-sim/FileBelow.h"

namespace zr::sim {
namespace {

// Marks a folder as a store of this simulator: only such a folder is emptied.
const QString kMark = QStringLiteral(".zr-upload-store");
const QString kReceived = QStringLiteral("received");
const QString kPublished = QStringLiteral("published");

constexpr auto kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto kPrivateFolder = kPrivateFile | QFileDevice::ExeOwner;

bool StartsWith(const QByteArray& data, const QByteArray& magic) {
  return data.startsWith(magic);
}

bool IsPicture(const QByteArray& d) {
  // Only the leading bytes are compared, and data shorter than a signature does not match it. RIFF
  // is a container that other formats share, so the type at bytes 8 to 11 has to match too; bytes
  // 4 to 7 hold a size.
  return StartsWith(d, "\xFF\xD8\xFF") || StartsWith(d, "\x89PNG\r\n\x1A\n") ||
         StartsWith(d, "GIF87a") || StartsWith(d, "GIF89a") || StartsWith(d, "BM") ||
         (StartsWith(d, "RIFF") && d.mid(8, 4) == "WEBP");
}

bool NamesPicture(const QString& fileName) {
  static const QStringList kPictures{"jpg", "jpeg", "png", "gif", "bmp", "webp"};
  // suffix() is what follows the last dot, so "a.b.PNG" gives "png", and a name without a dot
  // gives an empty text that matches nothing.
  return kPictures.contains(QFileInfo(fileName).suffix().toLower());
}

// Each folder from `root` down to `folder` that is missing is made private.
bool MakePrivatePath(const QString& root, const QString& folder) {
  // For root ".../published" and folder ".../published/Accounts/7" the parts are "Accounts" and
  // "7", made in that order. `root` itself must exist already, since mkdir makes one level at a
  // time.
  const QString relative = QDir(root).relativeFilePath(folder);
  QString path = root;
  for (const QString& part : relative.split(u'/', Qt::SkipEmptyParts)) {
    path = QDir(path).filePath(part);
    // A folder that is already there keeps the permissions it has.
    if (QFileInfo(path).isDir()) continue;
    if (!QDir().mkdir(path) || !QFile::setPermissions(path, kPrivateFolder)) return false;
  }
  return true;
}

bool WritePrivate(const QString& path, const QByteArray& data) {
  // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write leaves
  // an earlier file at `path` whole. A write error also makes commit() fail, which is why
  // write()'s result is not looked at.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.setPermissions(kPrivateFile);
  file.write(data);
  return file.commit() && QFile::setPermissions(path, kPrivateFile);
}

}  // namespace

QString UploadRefusal(const QString& fileName, const QByteArray& data) {
  // The name is checked before the data, and the first reason found is the one given.
  if (fileName.isEmpty()) return QStringLiteral("A file part needs a file name.");
  if (fileName.contains(u'/') || fileName.contains(u'\\') || fileName == u"." ||
      fileName == u".." || fileName.contains(QChar(0)))
    return QStringLiteral("A file name may not hold a path: %1").arg(fileName);
  // The limit itself is allowed: 20971520 bytes pass, 20971521 are refused as over 20 MB.
  if (data.size() > kMaxUploadBytes)
    return QStringLiteral("%1 is over the limit of %2 MB.")
        .arg(fileName)
        .arg(kMaxUploadBytes / (1024 * 1024));
  if (NamesPicture(fileName) && !IsPicture(data))
    return QStringLiteral("%1 is not a picture.").arg(fileName);
  return {};
}

std::shared_ptr<UploadStore> UploadStore::Open(const QString& folder, QString* error) {
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return std::shared_ptr<UploadStore>();
  };
  QDir dir(folder);
  // This must come before the folder is used, as QDir takes an empty path for the current
  // directory.
  if (folder.isEmpty()) return fail(QStringLiteral("no folder for the uploads"));
  // An empty folder may be taken over; one with content needs the mark. Hidden entries are
  // counted, so a folder holding only hidden files is not mistaken for an empty one.
  if (dir.exists() && !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) &&
      !QFileInfo::exists(dir.filePath(kMark)))
    return fail(QStringLiteral("%1 holds other files than uploads").arg(folder));
  if (!dir.exists() && (!QDir().mkpath(folder) || !QFile::setPermissions(folder, kPrivateFolder)))
    return fail(QStringLiteral("cannot make %1").arg(folder));
  // Only the two subfolders are removed; anything else beside the mark stays.
  for (const QString& part : {kReceived, kPublished})
    if (QDir(dir.filePath(part)).exists() && !QDir(dir.filePath(part)).removeRecursively())
      return fail(QStringLiteral("cannot empty %1").arg(dir.filePath(part)));
  // The mark is written before the subfolders are made. A run that stops in between then leaves a
  // folder the next Open accepts, where subfolders without a mark would be refused.
  if (!WritePrivate(dir.filePath(kMark), {}) ||
      !MakePrivatePath(dir.absolutePath(), dir.absoluteFilePath(kReceived)) ||
      !MakePrivatePath(dir.absolutePath(), dir.absoluteFilePath(kPublished)))
    return fail(QStringLiteral("cannot write in %1").arg(folder));
  // The absolute path keeps the store in place if the working directory changes. The constructor
  // is private, so make_shared could not call it.
  return std::shared_ptr<UploadStore>(new UploadStore(dir.absolutePath()));
}

QString UploadStore::ReceivedFolder() const {
  return QDir(folder_).filePath(kReceived);
}

QString UploadStore::PublishedFolder() const {
  return QDir(folder_).filePath(kPublished);
}

bool UploadStore::Keep(const QString& fileName, const QByteArray& data, QString* error) {
  if (QString why = UploadRefusal(fileName, data); !why.isEmpty()) {
    if (error) *error = why;
    return false;
  }
  // The refusal check needs no shared state and runs unlocked; the lock covers the number, the
  // write and the table together.
  QMutexLocker lock(&mutex_);
  // Files are named "part-1", "part-2" and so on, so the client's name never becomes a path here.
  // A failed write uses up its number.
  const QString kept = QDir(ReceivedFolder()).filePath(QStringLiteral("part-%1").arg(++next_));
  if (!WritePrivate(kept, data)) {
    if (error) *error = QStringLiteral("The upload could not be kept.");
    return false;
  }
  // The earlier part goes only once the new one is written, so a failed write leaves it received
  // and publishable.
  if (const QString earlier = received_.value(fileName); !earlier.isEmpty()) QFile::remove(earlier);
  received_.insert(fileName, kept);
  return true;
}

bool UploadStore::Received(const QString& fileName) const {
  QMutexLocker lock(&mutex_);
  return received_.contains(fileName);
}

bool UploadStore::Publish(const QString& fileName, const QString& path) {
  // An empty result means the path is not allowed below the published folder; it is tested
  // together with the part's lookup.
  const QString target = FileBelow(PublishedFolder(), path);
  QMutexLocker lock(&mutex_);
  const QString kept = received_.value(fileName);
  if (kept.isEmpty() || target.isEmpty()) return false;
  // The lock is still held while reading, so a Keep of the same name cannot remove this file
  // midway.
  QFile source(kept);
  if (!source.open(QIODevice::ReadOnly) ||
      !MakePrivatePath(PublishedFolder(), QFileInfo(target).absolutePath()))
    return false;
  // The part is copied, not moved, so it stays received and can be published again at another
  // path.
  return WritePrivate(target, source.readAll());
}

QString UploadStore::Published(const QString& path) const {
  // No lock is needed: folder_ is set only at construction, and the table of received parts is not
  // read. A path that names a folder gives an empty text.
  const QString file = FileBelow(PublishedFolder(), path);
  return !file.isEmpty() && QFileInfo(file).isFile() ? file : QString();
}

}  // namespace zr::sim

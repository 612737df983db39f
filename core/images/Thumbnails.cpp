// The picture is read once and scaled three times from the original.
#include "core/images/Thumbnails.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <array>

#include "core/images/PrivateSave.h"
#include "core/images/ThumbGeometry.h"
#include "core/login/Login.h"

namespace zr::core {
namespace {

// Reads a picture once and writes three JPEG copies, each named by a root and a fixed suffix.
// ZRCreateThumbImages makes a new root in Temps from the login identifier and the upload counter,
// while ZRCreateThumbImagesUpdate takes the caller's root. Both go through WriteThumbs, which
// stops at the first copy that fails.
struct TThumb {
  const char* suffix;
  int bound;
};

// One name table for every writer: the names the image host receives.
std::array<TThumb, 3> Thumbs(bool HDType) {
  return {{{"_Thumb4.JPG", HDType ? 1024 : 650}, {"_Thumb2.JPG", 175}, {"_Thumb1.JPG", 60}}};
}

bool WriteJpeg(const QImage& picture, int bound, const QString& path) {
  const auto [w, h] = ThumbSize(picture.width(), picture.height(), bound);
  // ThumbSize has already kept the proportions, so the exact size is used here.
  const QImage scaled = picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  return scaled.save(&buffer, "JPG") && SavePrivateFile(path, data);
}

bool WriteThumbs(const QString& source, const QString& root, const std::array<TThumb, 3>& thumbs) {
  QImageReader reader(source);
  // Turns the picture as its metadata says; width and height are then those of the turned picture.
  reader.setAutoTransform(true);
  const QImage picture = reader.read();
  if (picture.isNull()) return false;
  // Copies written before a failure stay on disk.
  for (const TThumb& thumb : thumbs)
    if (!WriteJpeg(picture, thumb.bound, root + QLatin1String(thumb.suffix))) return false;
  return true;
}

}  // namespace

QString SafeNamePart(const QString& text) {
  QString safe;
  for (const QChar c : text)
    if ((c.isLetterOrNumber() && c.unicode() < 128) || c == u'-') safe.append(c);
  return safe;
}

QString ZRCreateThumbImages(TLogin& session, const QString& FileName) {
  if (FileName.isEmpty()) return {};
  const QString folder = session.LocalDataPath() + QStringLiteral("Temps/");
  // The number is used up even when writing fails.
  const int number = ++session.NBImagesUploads;
  QString uuid;
  session.Identity.Edit([&uuid](TSessionIdentity& identity) {
    // This strips the asterisks from the session's stored identifier as well, not only from the
    // copy used in the name.
    identity.UserLoginUUID.remove(QLatin1Char('*'));
    uuid = SafeNamePart(identity.UserLoginUUID);
  });
  const QString root = folder + QStringLiteral("ZRPhoto_") + uuid + QString::number(number);
  const bool written = WriteThumbs(FileName, root, Thumbs(false));
  return written ? root + QStringLiteral(".jpg") : QString();
}

QString ThumbFileName(const QString& BaseName, int Thumb) {
  const qsizetype dot = BaseName.lastIndexOf(u'.');
  const qsizetype slash = BaseName.lastIndexOf(u'/');
  // A dot before the last slash belongs to a folder: "x.y/photo" keeps its whole name, while
  // "x/photo.jpg" loses ".jpg" before the suffix is added.
  const QString root = dot > slash ? BaseName.left(dot) : BaseName;
  return root + QStringLiteral("_Thumb%1.JPG").arg(Thumb);
}

QString ZRCreateThumbImagesUpdate(const QString& FileNameNative, const QString& FileNameRoot,
                                  bool HDType) {
  if (FileNameNative.isEmpty() || FileNameRoot.isEmpty()) return FileNameRoot;
  WriteThumbs(FileNameNative, FileNameRoot, Thumbs(HDType));
  return FileNameRoot;
}

}  // namespace zr::core

// Published paths are built from numbers and checked names only.
#include "tools/platform-sim/model/UploadNames.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "tools/platform-sim/UploadStore.h"

namespace zr::sim {
namespace {

// An unknown kind gets an empty prefix, which PicturePath takes as the sign to build no path.
QString KindPrefix(int kind) {
  switch (kind) {
    case 1:
      return QStringLiteral("Accounts/Account_");
    case 2:
      return QStringLiteral("Users/User_");
    case 3:
      return QStringLiteral("Products/Product_");
    default:
      return {};
  }
}

// Cuts at the last dot only, so "a.b.jpg" gives "a.b"; a name whose only dot comes first, such as
// ".jpg", stays whole.
QString WithoutExtension(const QString& name) {
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot > 0 ? name.left(dot) : name;
}

}  // namespace

// Owner {2, 15}, thumb 4, picture 77 gives "Users/User_15_Thumb4_77.JPG"; an unknown kind, or an
// id of zero or less, gives an empty path.
QString PicturePath(const PictureOwner& owner, int thumb, qint64 picture, const QString& suffix) {
  const QString prefix = KindPrefix(owner.first);
  if (prefix.isEmpty() || owner.second <= 0 || picture <= 0) return {};
  return prefix + QStringLiteral("%1_Thumb%2_%3").arg(owner.second).arg(thumb).arg(picture) +
         suffix;
}

QString AppletFilePath(qint64 application, const QString& name) {
  return QStringLiteral("ZRApplets/Applet_%1/External/%2").arg(application).arg(name);
}

bool PublishPicture(UploadStore& store, const QString& baseName, const QList<PictureOwner>& owners,
                    qint64 picture) {
  bool all = true;
  for (const int thumb : {1, 2, 4}) {
    const QString part = WithoutExtension(baseName) + QStringLiteral("_Thumb%1.JPG").arg(thumb);
    // Publish stands left of &&, so one failure does not keep the remaining thumbnails and owners
    // from being tried. With no owners the result is true.
    for (const PictureOwner& owner : owners)
      all = store.Publish(part, PicturePath(owner, thumb, picture)) && all;
  }
  return all;
}

bool PublishMedia(UploadStore& store, const QString& fileName, const QList<PictureOwner>& owners,
                  qint64 picture) {
  static const QRegularExpression kPlain(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
  const QString extension = QFileInfo(fileName).suffix();
  // A name without an extension fails the match here, before anything is published.
  if (!kPlain.match(extension).hasMatch()) return false;
  bool all = true;
  for (const PictureOwner& owner : owners)
    all = store.Publish(fileName, PicturePath(owner, 4, picture, u'.' + extension)) && all;
  return all;
}

}  // namespace zr::sim

// The download runs in the pool; the picture and the cache file are only
// touched on the main thread.
#include "core/images/InternetPhoto.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QUrl>

#include "core/images/PrivateSave.h"
#include "core/images/Thumbnails.h"
#include "core/login/Login.h"
#include "platform/http/HttpGet.h"
#include "platform/threads/PoolTask.h"

namespace zr::core {
namespace {

// Shows a picture from its cache file when there is one, then fetches the address once in a pool
// thread and queues the body back to the main thread. There Apply checks that the body decodes,
// replaces the cache file and reloads the control from it. The cache name comes from the address
// as given, the fetch from its encoded form.
constexpr int kHashDigits = 16;
constexpr int kMaxNamePart = 64;

QString SafeFilePart(const QString& text) {
  QString safe;
  for (const QChar c : text)
    if ((c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' || c == u'.')
      safe.append(c);
  // Cut from the front, so the extension at the end of a long name survives.
  return safe.right(kMaxNamePart);
}

}  // namespace

QString InternetPhotoUrl(const QString& address) {
  return QString::fromLatin1(QUrl(address, QUrl::TolerantMode).toEncoded())
      .replace(u' ', QStringLiteral("%20"));
}

// The hash covers the whole address, so equal last elements in different folders get different
// files. An address ending in "/cat 1.png" gives 16 hex digits, then "_cat1.png".
QString InternetPhotoCacheName(const QString& address) {
  const QString last = address.section(u'/', -1);
  const QByteArray hash =
      QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex();
  return QString::fromLatin1(hash.left(kHashDigits)) + u'_' + SafeFilePart(last);
}

TInternetPhoto::TInternetPhoto(TLogin& session, IPictureControl* Bitmap, const QString& Url,
                               QObject* parent)
    : QObject(parent),
      bitmap_(Bitmap),
      bitmapObject_(Bitmap ? Bitmap->Object() : nullptr),
      url_(InternetPhotoUrl(Url)) {
  const QString folder = session.LocalDataPath() + QStringLiteral("Zandorel/System/Cache/Files/");
  cacheFile_ = folder + InternetPhotoCacheName(Url);
  if (bitmapObject_ && QFile::exists(cacheFile_)) bitmap_->LoadPicture(cacheFile_);
  const QByteArray url = url_.toUtf8();
  const int connectTimeOut = session.GlobalSocketTimeOutConnect;
  // The job carries only copies and this guarded pointer, so it needs neither the photo nor the
  // session while it waits on the network.
  QPointer<TInternetPhoto> self(this);
  threads::StartInGlobalPool([self, url, connectTimeOut] {
    http::HttpGetRequest request;
    request.Url = url;
    request.ConnectTimeOutMs = connectTimeOut;
    const http::HttpGetResult got = http::HttpGet(request);
    // The photo may be deleted meanwhile: only the main thread looks at the pointer.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, body = got.Body, ok = got.Ok] {
          if (self) self->Apply(body, ok);
        },
        Qt::QueuedConnection);
  });
}

void TInternetPhoto::Apply(const QByteArray& body, bool ok) {
  // The checks run in this order so that a failed fetch, or a body that is no picture, leaves the
  // older cache file untouched.
  const bool refreshed =
      ok && !QImage::fromData(body).isNull() && SavePrivateFile(cacheFile_, body);
  // With the control gone, the new file still serves the next photo of this address.
  if (refreshed && bitmapObject_) bitmap_->LoadPicture(cacheFile_);
  emit Finished(refreshed);
}

}  // namespace zr::core

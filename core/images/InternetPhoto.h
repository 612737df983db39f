// A picture shown from the local file cache at once and refreshed once from
// the network.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "core/images/PictureControl.h"

namespace zr::core {

class TLogin;

// The address with its blanks encoded, as it is fetched.
QString InternetPhotoUrl(const QString& address);
// The cache file's name: a hash of the address and the safe characters of
// its last element; it never names a folder.
QString InternetPhotoCacheName(const QString& address);

class TInternetPhoto final : public QObject {
  Q_OBJECT

 public:
  // Shows the cached copy (when there is one) and starts the refresh.
  TInternetPhoto(TLogin& session, IPictureControl* Bitmap, const QString& Url,
                 QObject* parent = nullptr);

  QString Url() const { return url_; }
  QString CacheFile() const { return cacheFile_; }

 signals:
  // On the main thread once the refresh ended; `refreshed` when it brought a picture.
  void Finished(bool refreshed);

 private:
  void Apply(const QByteArray& body, bool ok);

  IPictureControl* bitmap_;
  QPointer<QObject> bitmapObject_;
  QString url_;
  QString cacheFile_;
};

}  // namespace zr::core

// The names under which the image host serves what a save publishes: the
// three thumbnails of a picture, a media file, an application's file.
#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace zr::sim {

class UploadStore;

// Who shows a picture: 1 an account, 2 a user, 3 a product; and its id.
using PictureOwner = std::pair<int, qint64>;

// "Accounts/Account_1001_Thumb2_77.JPG" (kind 2 "Users/User_", 3
// "Products/Product_"); `suffix` replaces ".JPG" (a video's ".mp4").
QString PicturePath(const PictureOwner& owner, int thumb, qint64 picture,
                    const QString& suffix = QStringLiteral(".JPG"));
// "ZRApplets/Applet_901/External/NAME".
QString AppletFilePath(qint64 application, const QString& name);

// The uploads a picture's save names by its base name ("ZRPhoto_x1.jpg"):
// the base without its extension and "_Thumb1.JPG", "_Thumb2.JPG",
// "_Thumb4.JPG", each published as that thumbnail of `picture` for every
// owner. False when a thumbnail never arrived.
bool PublishPicture(UploadStore& store, const QString& baseName, const QList<PictureOwner>& owners,
                    qint64 picture);
// One uploaded file (a video or a voice note) as thumbnail 4 of `picture`
// for every owner, keeping the file's own extension (letters and digits
// only). False when it never arrived.
bool PublishMedia(UploadStore& store, const QString& fileName, const QList<PictureOwner>& owners,
                  qint64 picture);

}  // namespace zr::sim

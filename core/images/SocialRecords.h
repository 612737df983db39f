// The social counters and references of one item (publication, product,
// comment, photo), and the parameters of one photo upload.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace zr::core {

class TLogin;

struct TSocialRecords {
  // User and account of the session at creation.
  explicit TSocialRecords(const TLogin& session);
  TSocialRecords();

  qint64 ID = 0;
  qint32 AlertID = 0;
  qint32 AlertIDRapid = 0;
  QPointer<QObject> AlertForm;  // not owned
  bool RefLoaded = false;
  qint64 ItemReference = 0;
  qint64 UserID = 0;
  QString UserLogin;
  QString UserAccount;
  qint64 UserAccountID = 0;
  qint64 GroupID = 0;
  qint64 CommentID = 0;
  qint64 ActivityID = 0;
  qint64 ActivityIDAlert = 0;
  quint16 Visibility = 0;
  qint64 ItemProdPubID = 0;
  qint64 AlbumID = 0;
  qint64 ItemID = 0;
  QString ItemName;
  qint64 ItemImageID = 0;
  qint64 ItemAccountID = 0;
  QString ItemAccount;
  qint64 FansCount = 0;
  qint64 CommentsCount = 0;
  qint64 SharesCount = 0;
  qint64 SponsorsCount = 0;
  bool ProdImageSpecific = false;
  qint64 ZRImageID = 0;
  qint32 NBImages = 1;
  qint32 ImageType = 3;
  qint64 YouAreFan = 0;
  qint64 YourComments = 0;
  qint64 YourShares = 0;
  qint64 YourSponsors = 0;
  qint32 SocialType = 5;
  qint32 SocialAction = 0;
  qint32 SharesType = 1;
  qint32 SponsorsType = 1;
  QString ListReference;
  QPointer<QObject> ZRComponent;  // not owned
};

// Created by the multi-file uploaders.
struct TPhotoUploadParam {
  qint64 ItemID = 0;
  QString FileName;
  QString FileNameNative;
  QString FileNameOutput;
  qint32 ItemType = 1;
  bool Gallery = false;
  QString Description;
  qint64 ImageID = 0;
  qint64 AlbumID = 0;
  QString GroupActionReference;
  qint32 UpLoadIndex = 0;
  qint32 MediaType = 0;
};

}  // namespace zr::core

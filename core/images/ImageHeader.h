// The descriptor of pictures or media to upload that windows hand to the
// uploaders and players.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

namespace zr::core {

class TLogin;

struct TZRImageHeader {
  // Account and user of the session at creation.
  explicit TZRImageHeader(const TLogin& session);
  TZRImageHeader();

  // Every field of `other` but UploadSuccess; the file list only when
  // `other` has one.
  void Assign(const TZRImageHeader& other);

  std::unique_ptr<QStringList> FilesList = std::make_unique<QStringList>();
  qint64 ItemID = 0;
  qint64 ItemType = 0;
  qint64 AlbumID = 0;
  qint64 ImageID = 0;
  QString ImagesIDs;
  qint64 ImageNEng = 0;
  qint64 GroupID = 0;
  qint64 AppID = 0;
  qint64 ChatGroupID = 0;
  QString GalleryDescription;
  bool SetAsProfile = false;
  bool SetAsComment = false;
  bool SetAsMessenger = false;
  bool CreateAlbum = false;
  bool SocialPublish = false;
  qint64 SuggestionUserID = 0;
  QString AutoTagUsersIDs;
  bool RestrickToAutoTag = true;
  QPointer<QObject> NonBlockingParent;  // not owned
  QPointer<QObject> ActionExecute;      // not owned
  QString ManualTagUsersIDs;
  qint32 MediaType = 0;
  QString MediaFileName;
  QString MediaFileNameLocal;
  bool MediaAutoSave = false;
  bool MediaAutoPlay = false;
  bool MediaShowSave = false;
  qint32 MediaWithAudio = 0;
  QPointer<QObject> UploaderForm;  // not owned
  qint64 AccountID = 0;
  qint64 USerID = 0;
  qint64 UserIDActivity = 0;
  bool UploadSuccess = false;
};

}  // namespace zr::core

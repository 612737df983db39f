// Copying a descriptor keeps the copy's own file list.
#include "core/images/ImageHeader.h"

#include "core/login/Login.h"

namespace zr::core {

// Fills a new upload descriptor with the identity of a session and copies descriptors field by
// field. The identity is fetched once, so account and user come from the same snapshot. Assign
// later replaces both with those of its source, so a copy belongs to the source's session.
TZRImageHeader::TZRImageHeader(const TLogin& session) {
  const TSessionIdentity identity = session.Identity.Get();
  AccountID = identity.AccountID;
  USerID = identity.UserID;
}

TZRImageHeader::TZRImageHeader() : TZRImageHeader(Login()) {}

void TZRImageHeader::Assign(const TZRImageHeader& other) {
  // Without this, clearing the list below would also empty the source.
  if (&other == this) return;
  // Strings are copied into the existing list, so the two descriptors never share one; a source
  // without a list leaves the present files alone.
  if (other.FilesList) {
    FilesList->clear();
    for (const QString& file : *other.FilesList) FilesList->append(file);
  }
  const bool uploadSuccess = UploadSuccess;
  ItemID = other.ItemID;
  ItemType = other.ItemType;
  AlbumID = other.AlbumID;
  ImageID = other.ImageID;
  ImagesIDs = other.ImagesIDs;
  ImageNEng = other.ImageNEng;
  GroupID = other.GroupID;
  AppID = other.AppID;
  ChatGroupID = other.ChatGroupID;
  GalleryDescription = other.GalleryDescription;
  SetAsProfile = other.SetAsProfile;
  SetAsComment = other.SetAsComment;
  SetAsMessenger = other.SetAsMessenger;
  CreateAlbum = other.CreateAlbum;
  SocialPublish = other.SocialPublish;
  SuggestionUserID = other.SuggestionUserID;
  AutoTagUsersIDs = other.AutoTagUsersIDs;
  RestrickToAutoTag = other.RestrickToAutoTag;
  NonBlockingParent = other.NonBlockingParent;
  ActionExecute = other.ActionExecute;
  ManualTagUsersIDs = other.ManualTagUsersIDs;
  MediaType = other.MediaType;
  MediaFileName = other.MediaFileName;
  MediaFileNameLocal = other.MediaFileNameLocal;
  MediaAutoSave = other.MediaAutoSave;
  MediaAutoPlay = other.MediaAutoPlay;
  MediaShowSave = other.MediaShowSave;
  MediaWithAudio = other.MediaWithAudio;
  UploaderForm = other.UploaderForm;
  AccountID = other.AccountID;
  USerID = other.USerID;
  UserIDActivity = other.UserIDActivity;
  // UploadSuccess describes this descriptor's own upload, so the source's value is not taken over.
  UploadSuccess = uploadSuccess;
}

}  // namespace zr::core

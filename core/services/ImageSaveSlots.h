// What a picture's and a media file's save both send of the descriptor and
// the session, in the same slots of their commands.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zr::core {
struct TZRImageHeader;
struct TZRUserHeader;
struct TSessionIdentity;
}  // namespace zr::core

namespace zr::core::services {

// Read on the main thread when a save starts.
struct TImageSaveFields {
  qint64 ItemID = 0;
  qint64 ItemType = 0;
  qint64 AccountID = 0;  // the header's
  qint64 ImageID = 0;
  qint64 AlbumID = 0;
  qint64 USerID = 0;    // the header's
  QString Description;  // a comment's or message's loses its relation tags
  qint64 GroupID = 0;
  qint64 SuggestionUserID = 0;
  QString AutoTagUsersIDs;
  qint64 SessionAccountID = 0;
  qint64 SessionUserID = 0;
  qint64 UserIDActivity = 0;
  qint64 ChatGroupID = 0;
  qint64 UserIDRoot = 0;
};

TImageSaveFields ImageSaveFields(const TZRImageHeader& header, const TSessionIdentity& session,
                                 const std::vector<TZRUserHeader>& relations);
// Fills slots 2–4, 6–8, 10, 11, 16, 18, 20, 22 and 24–28; `slotList` holds
// at least 29.
void PutImageSaveFields(const TImageSaveFields& fields, QStringList& slotList);

}  // namespace zr::core::services

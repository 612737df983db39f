// Recording an uploaded voice note or video on the platform: its slots, the
// typed request, the reply reader and the move into the media cache.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
struct TZRImageHeader;
struct TZRUserHeader;
struct TSessionIdentity;
}  // namespace zr::core

namespace zr::social::feed {

// Read on the main thread when the save starts.
struct TMediaSaveArgs {
  qint64 ItemID = 0;
  qint64 ItemType = 0;
  qint64 AccountID = 0;  // the header's
  qint64 ImageID = 0;
  qint64 AlbumID = 0;
  qint64 USerID = 0;  // the header's
  QString Description;
  qint64 GroupID = 0;
  qint64 SuggestionUserID = 0;
  QString AutoTagUsersIDs;
  QString FileName;  // without its folder: the name the image host received
  qint64 SessionAccountID = 0;
  qint64 SessionUserID = 0;
  qint64 UserIDActivity = 0;
  qint64 ChatGroupID = 0;
  qint64 UserIDRoot = 0;
  qint64 LinkNEng = 0;
  int LinkType = 0;
};

// A comment's or message's description loses its relation tags.
TMediaSaveArgs MediaSaveArgs(const core::TZRImageHeader& header,
                             const core::TSessionIdentity& session,
                             const std::vector<core::TZRUserHeader>& relations, qint64 LinkNEng,
                             int LinkType);
QStringList MediaSaveSlots(const TMediaSaveArgs& args);

struct TMediaSaved {
  bool Ok = false;
  qint64 MediaID = 0;  // with Ok
  QString Status;      // slot 0
};
// None when an "OK" reply's identifier is not a number.
std::optional<TMediaSaved> ReadMediaSaved(const core::Reply& reply);
// Pool thread: none when the exchange failed or the reply is unreadable.
std::optional<TMediaSaved> SaveMedia(core::TServerObject& server, const TMediaSaveArgs& args);

// Copies `file` to cacheFolder/ItemID_MediaID.ext (replacing one there),
// then deletes it; the new path, or empty when the copy failed (the source
// then stays).
QString MoveToMediaCache(const QString& file, const QString& cacheFolder, qint64 ItemID,
                         qint64 MediaID);

}  // namespace zr::social::feed

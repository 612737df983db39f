// Recording an uploaded voice note or video on the platform: its slots, the
// typed request, the reply reader and the move into the media cache.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"
#include "core/services/ImageSaveSlots.h"

namespace zr::core {
class TServerObject;
struct TZRImageHeader;
struct TZRUserHeader;
struct TSessionIdentity;
}  // namespace zr::core

namespace zr::social::feed {

// Read on the main thread when the save starts.
struct TMediaSaveArgs : core::services::TImageSaveFields {
  QString FileName;  // without its folder: the name the image host received
  qint64 LinkNEng = 0;
  int LinkType = 0;
};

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

// Saving the uploaded pictures' metadata: the rows' lists, the slots of
// SAVE_PHOTO_ZR, its reply and where the new identifiers go.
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

namespace zr::social::relations::upload {

// One row as the save reads it; the description already saved-clean.
struct TSavedRow {
  bool Visible = false;
  bool Uploaded = false;
  QString Description;
  QString FileName;  // photo: the thumbnails' base name; video: the converted file
  int T1Width = 0, T1Height = 0, T2Width = 0, T2Height = 0, T4Width = 0, T4Height = 0;
  std::vector<qint64> TagUserIDs;
};

// The lists of the visible uploaded rows, each entry ended by a backquote.
struct TGatheredRows {
  int Count = 0;
  QString Descriptions;
  QString PlainSum;  // each description followed by a blank
  QString FileNames;
  QString Dimensions;
  QString TagList;
  QString ManualTagUsersIDs;  // the last visible row's tags
};
TGatheredRows GatherRows(const std::vector<TSavedRow>& rows);

// The window's state the save sends, read on the main thread.
struct TPhotoSaveArgs : core::services::TImageSaveFields {
  QString Reference;
  TGatheredRows Rows;
  bool SetAsProfile = false;
  bool SetAsComment = false;
  bool CreateAlbum = false;
  std::optional<QString> AlbumName;       // when its panel shows
  std::optional<QString> PublishComment;  // when its panel shows
  std::optional<qint64> ChosenGroupID;
  int Visibility = 0;
  int MediaType = 0;
  int MediaWithAudio = 0;
  qint64 AppID = 0;
};

// The descriptor's part of the arguments; a one-row publication without a
// comment takes the row's description and a blank.
TPhotoSaveArgs PhotoSaveArgs(const core::TZRImageHeader& header,
                             const core::TSessionIdentity& session,
                             const std::vector<core::TZRUserHeader>& relations, TGatheredRows rows);
QStringList SavePhotoSlots(const TPhotoSaveArgs& args);

struct TPhotoSaved {
  bool Ok = false;
  QString Status;  // slot 0
  qint64 ImageID = 0;
  qint64 ImageNEng = 0;
  QString ImagesIDs;
  qint64 PublicationID = 0;  // the voice note's link
};
// None when an "OK" reply holds a number slot that is not a number.
std::optional<TPhotoSaved> ReadPhotoSaved(const core::Reply& reply);
// Pool thread. The lists keep their separators: sent unfiltered.
std::optional<TPhotoSaved> SavePhoto(core::TServerObject& server, const TPhotoSaveArgs& args);

// A saved run's identifiers into the descriptor, or into the session for
// the signed-in account's or user's own profile picture.
void ApplyPhotoSaved(const TPhotoSaved& saved, const TGatheredRows& rows,
                     core::TZRImageHeader& header, core::TSessionIdentity& session);

}  // namespace zr::social::relations::upload

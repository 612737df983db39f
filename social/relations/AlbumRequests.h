// An account's photo albums: the album list, one album's first pictures and
// the title dialog's load and save; readers by named columns, identifiers
// 64-bit.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::relations {

inline constexpr auto kAlbumsListCommand = "ACCOUNT_IMAGE_ALBUMS_LIST";
inline constexpr auto kAlbumDetailsCommand = "ACCOUNT_IMAGE_ALBUMS_DETAILS";
inline constexpr auto kAlbumLoadCommand = "ACCOUNT_IMAGE_ALBUMS_LOAD";
inline constexpr auto kAlbumSaveCommand = "ACCOUNT_IMAGE_ALBUMS_SAVE";

// Pictures a tile shows: the cover and four thumbs.
inline constexpr int kTilePictures = 5;

struct TAlbumsAsk {
  qint64 AccountID = 0;
  qint64 UserID = 0;
  qint64 UserIDRoot = 0;
  int Block = -1;
};
// 11 slots: 0 account, 4 user, 5 root user, 10 block.
QStringList AlbumsListSlots(const TAlbumsAsk& ask);

struct TAlbumRecord {
  qint64 NEng = 0;  // the album
  qint64 ImageID = 0;
  QString Description;
  int System = 0;  // not 0: no pencil
  int NBImages = 0;
};
struct TAlbumsPage {
  int Pages = 0;
  std::vector<TAlbumRecord> Rows;
};
// None when a count or a row's number is no number.
std::optional<TAlbumsPage> ReadAlbumsPage(const core::Reply& reply);

// 11 slots: 0 album, 1 "0", 4 user, 5 root user, 10 "-1".
QStringList AlbumDetailsSlots(qint64 AlbumID, qint64 UserID, qint64 UserIDRoot);

struct TAlbumPicture {
  qint64 ImageID = 0;
  qint64 ItemID = 0;
  int ItemType = 0;
};
// The first pictures of an album, at most kTilePictures; none when a count
// or an identifier is no number.
std::optional<std::vector<TAlbumPicture>> ReadAlbumPictures(const core::Reply& reply);

struct TAlbumTitle {
  qint64 AccountID = 0;
  qint64 GroupID = 0;  // the album; 0 for a new one
  int ImageType = 0;
  QString Title;
};
// 5 slots: 0 account, 1 album, 2 image type, 3 title, 4 empty.
QStringList AlbumTitleSlots(const TAlbumTitle& album);

// The reply's second slot when the first is "OK": the title loaded, or the
// saved album's identifier.
std::optional<QString> ReadAlbumOk(const core::Reply& reply);
// A saved album's identifier, none unless "OK" and a number.
std::optional<qint64> ReadSavedAlbum(const core::Reply& reply);

// Failures are logged and read as none.
std::optional<TAlbumsPage> LoadAlbumsPage(core::TServerObject& server, const TAlbumsAsk& ask);
std::optional<std::vector<TAlbumPicture>> LoadAlbumPictures(core::TServerObject& server,
                                                            qint64 AlbumID, qint64 UserID,
                                                            qint64 UserIDRoot);
std::optional<QString> LoadAlbumTitle(core::TServerObject& server, const TAlbumTitle& album);
std::optional<qint64> SaveAlbumTitle(core::TServerObject& server, const TAlbumTitle& album);

}  // namespace zr::social::relations

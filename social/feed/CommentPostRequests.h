// Storing a comment or reply and asking a sponsored comment's approval: the
// slots, the typed requests and their readers.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::feed {

// Read on the main thread when the task starts: the comment, its item and the viewer.
struct TCommentPostArgs {
  QString Comment;
  // The activity item.
  qint64 ItemProdID = 0;
  qint64 ImageID = 0;
  qint64 AlbumID = 0;
  qint64 ReferenceID = 0;
  qint64 ItemProdPubID = 0;
  qint64 ItemAccountID = 0;
  int ImageType = 0;
  int NBImages = 0;
  qint64 GroupID = 0;
  int Visibility = 0;
  QString UsersIDs;
  // The block.
  qint64 ParentNEng = 0;  // 0 for a thread comment
  qint64 CommentImageNEng = 0;
  QString TagsUsersIds;
  qint64 SponsorID = 0;
  int MediaType = 0;
  // The viewer.
  qint64 UserIDRoot = 0;
  qint64 AccountID = 0;
  QString UserLogin;
  qint64 UserID = 0;
};

// The comment without its line breaks, as it is sent and kept.
QString CommentForPosting(const QString& comment);
QStringList CommentPostSlots(const TCommentPostArgs& args);
// The stored comment's identifier; none unless "OK" with a number.
std::optional<qint64> ReadCommentPosted(const core::Reply& reply);
// Pool thread: none when the exchange failed or the comment was not stored.
std::optional<qint64> InsertComment(core::TServerObject& server, const TCommentPostArgs& args);

QStringList CommentStatusSlots(qint64 NEng);
// "0" approved, "2" refused, else pending; none unless "OK".
std::optional<QString> ReadCommentStatus(const core::Reply& reply);
std::optional<QString> GetCommentStatus(core::TServerObject& server, qint64 NEng);

}  // namespace zr::social::feed

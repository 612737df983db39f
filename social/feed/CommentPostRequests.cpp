// ZR_INSERT_COMMENT and ZR_COMMENT_STATUS.
#include "social/feed/CommentPostRequests.h"

#include "core/request/LoggedRequest.h"

namespace zr::social::feed {
namespace {

constexpr int kPostSlots = 32;
constexpr int kStatusSlots = 7;

QString Num(qint64 value) {
  return QString::number(value);
}

}  // namespace

// Puts no blank in place of a break, so "one\r\ntwo" becomes "onetwo".
QString CommentForPosting(const QString& comment) {
  QString cleaned = comment;
  cleaned.remove(u'\n');
  cleaned.remove(u'\r');
  return cleaned;
}

QStringList CommentPostSlots(const TCommentPostArgs& a) {
  QStringList s(kPostSlots);
  const bool onePicture = a.NBImages == 1;
  // Unlike the list request, this does not require a single picture: type 3 with two pictures
  // still sends ItemProdID in slot 1, but ReferenceID in slot 3.
  const bool product = a.ImageType == 3;
  s[0] = CommentForPosting(a.Comment);
  s[1] = product ? Num(a.ItemProdID) : QStringLiteral("0");
  s[2] = onePicture ? Num(a.ImageID) : QStringLiteral("0");
  s[3] = Num(onePicture ? (product ? a.ItemProdPubID : a.AlbumID) : a.ReferenceID);
  s[4] = Num(a.UserIDRoot);
  s[5] = Num(a.AccountID);
  s[6] = a.UserLogin;
  s[9] = Num(a.ItemAccountID);
  s[11] = onePicture ? Num(a.ImageType) : QStringLiteral("4");
  // Slots not assigned here stay empty and are still sent, because the list is created at its full
  // size.
  if (!onePicture) s[12] = Num(a.ReferenceID);
  s[14] = Num(a.GroupID);
  s[15] = Num(a.ParentNEng);
  s[16] = Num(a.CommentImageNEng);
  s[17] = a.TagsUsersIds;
  s[18] = Num(a.Visibility);
  s[19] = a.UsersIDs;
  s[20] = Num(a.SponsorID);
  s[21] = Num(a.UserID);
  s[22] = Num(a.MediaType);
  s[23] = QStringLiteral("1");
  return s;
}

std::optional<qint64> ReadCommentPosted(const core::Reply& reply) {
  if (reply.Text(0) != u"OK") return std::nullopt;
  return reply.Int64(1);
}

// None covers both a failed exchange and a refused comment, so the caller cannot tell them apart.
std::optional<qint64> InsertComment(core::TServerObject& server, const TCommentPostArgs& args) {
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("social"), QStringLiteral("ZR_INSERT_COMMENT"),
                       CommentPostSlots(args));
  if (!result) return std::nullopt;
  return ReadCommentPosted(*result);
}

QStringList CommentStatusSlots(qint64 NEng) {
  QStringList s(kStatusSlots);
  s[0] = Num(NEng);
  s[1] = QStringLiteral("0");
  return s;
}

std::optional<QString> ReadCommentStatus(const core::Reply& reply) {
  if (reply.Text(0) != u"OK") return std::nullopt;
  return reply.Text(1);
}

std::optional<QString> GetCommentStatus(core::TServerObject& server, qint64 NEng) {
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("social"), QStringLiteral("ZR_COMMENT_STATUS"),
                       CommentStatusSlots(NEng));
  if (!result) return std::nullopt;
  return ReadCommentStatus(*result);
}

}  // namespace zr::social::feed

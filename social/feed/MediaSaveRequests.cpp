// SAVE_MEDIA_ZR and the media cache move.
#include "social/feed/MediaSaveRequests.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/images/ImageHeader.h"
#include "core/login/SessionState.h"
#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"

namespace zr::social::feed {
namespace {

constexpr int kSaveSlots = 32;

QString Num(qint64 value) {
  return QString::number(value);
}

}  // namespace

TMediaSaveArgs MediaSaveArgs(const core::TZRImageHeader& h, const core::TSessionIdentity& session,
                             const std::vector<core::TZRUserHeader>& relations, qint64 LinkNEng,
                             int LinkType) {
  TMediaSaveArgs a;
  a.ItemID = h.ItemID;
  a.ItemType = h.ItemType;
  a.AccountID = h.AccountID;
  a.ImageID = h.ImageID;
  a.AlbumID = h.AlbumID;
  a.USerID = h.USerID;
  a.Description =
      h.SetAsComment || h.SetAsMessenger
          ? core::services::ExtractTagsFromComment(h.GalleryDescription, relations).Comment
          : h.GalleryDescription;
  a.GroupID = h.GroupID;
  a.SuggestionUserID = h.SuggestionUserID;
  a.AutoTagUsersIDs = h.AutoTagUsersIDs;
  a.FileName = QFileInfo(h.MediaFileName).fileName();
  a.SessionAccountID = session.AccountID;
  a.SessionUserID = session.UserID;
  a.UserIDActivity = h.UserIDActivity;
  a.ChatGroupID = h.ChatGroupID;
  a.UserIDRoot = session.UserIDRoot;
  a.LinkNEng = LinkNEng;
  a.LinkType = LinkType;
  return a;
}

QStringList MediaSaveSlots(const TMediaSaveArgs& a) {
  QStringList s(kSaveSlots);
  s[1] = QStringLiteral("1");
  s[2] = Num(a.ItemID);
  s[3] = Num(a.ItemType);
  s[4] = QStringLiteral("1");
  s[6] = Num(a.AccountID);
  s[7] = Num(a.ImageID);
  s[8] = Num(a.AlbumID);
  s[10] = Num(a.USerID);
  s[11] = QStringLiteral("1");
  s[16] = a.Description;
  s[18] = Num(a.GroupID);
  s[20] = Num(a.SuggestionUserID);
  s[22] = a.AutoTagUsersIDs;
  s[23] = a.FileName;
  s[24] = Num(a.SessionAccountID);
  s[25] = Num(a.SessionUserID);
  s[26] = a.UserIDActivity != a.USerID ? Num(a.UserIDActivity) : QStringLiteral("0");
  s[27] = Num(a.ChatGroupID);
  s[28] = Num(a.UserIDRoot);
  s[29] = Num(a.LinkNEng);
  s[30] = Num(a.LinkType);
  return s;
}

std::optional<TMediaSaved> ReadMediaSaved(const core::Reply& reply) {
  TMediaSaved saved;
  saved.Status = reply.Text(0);
  if (saved.Status != u"OK") return saved;
  const std::optional<qint64> id = reply.Int64(1);
  if (!id) return std::nullopt;
  saved.Ok = true;
  saved.MediaID = *id;
  return saved;
}

std::optional<TMediaSaved> SaveMedia(core::TServerObject& server, const TMediaSaveArgs& args) {
  const core::RequestResult result = core::SendLogged(
      server, QStringLiteral("social"), QStringLiteral("SAVE_MEDIA_ZR"), MediaSaveSlots(args));
  if (!result) return std::nullopt;
  return ReadMediaSaved(*result);
}

QString MoveToMediaCache(const QString& file, const QString& cacheFolder, qint64 ItemID,
                         qint64 MediaID) {
  if (!QDir().mkpath(cacheFolder)) return {};
  const QString suffix = QFileInfo(file).suffix();
  const QString target = QDir(cacheFolder)
                             .filePath(Num(ItemID) + u'_' + Num(MediaID) +
                                       (suffix.isEmpty() ? QString() : u'.' + suffix));
  QFile::remove(target);
  if (!QFile::copy(file, target)) return {};
  QFile::remove(file);
  return target;
}

}  // namespace zr::social::feed

// SAVE_MEDIA_ZR and the media cache move.
#include "social/feed/MediaSaveRequests.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/images/ImageHeader.h"
#include "core/request/LoggedRequest.h"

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
  static_cast<core::services::TImageSaveFields&>(a) =
      core::services::ImageSaveFields(h, session, relations);
  a.FileName = QFileInfo(h.MediaFileName).fileName();
  a.LinkNEng = LinkNEng;
  a.LinkType = LinkType;
  return a;
}

QStringList MediaSaveSlots(const TMediaSaveArgs& a) {
  QStringList s(kSaveSlots);
  core::services::PutImageSaveFields(a, s);
  s[1] = QStringLiteral("1");
  s[23] = a.FileName;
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

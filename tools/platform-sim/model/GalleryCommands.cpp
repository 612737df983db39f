// Media an account keeps: files saved before they are posted, and pictures
// others proposed for its profile.
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"
#include "tools/platform-sim/model/SocialRows.h"

namespace zr::sim {
namespace {

using social::IdOf;

// Request: 2 the account, 10 its user, 23 the file's name. Reply: "OK" and
// the saved media's id.
ModelAnswer SaveMedia(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{2, 10, 23};
  const qint64 account = IdOf(s.value(2));
  const qint64 user = IdOf(s.value(10));
  const QString name = s.value(23).trimmed();
  if (name.isEmpty()) return {Refused(QStringLiteral("No file to save.")), keys};
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE id = ? AND account = ?"),
                  {user, account}) == 0)
    return {Refused(QStringLiteral("Unknown account.")), keys};
  model.Exec(
      QStringLiteral("INSERT INTO media_saves (account, user, name, at) VALUES (?, ?, ?, ?)"),
      {account, user, name, social::Stamp(model)});
  return {{QStringLiteral("OK"), QString::number(model.LastId())}, keys};
}

// Request: 0 the feed item proposing a picture. Accepting makes its picture
// the profile picture of the proposed page's user. Reply: "OK" and the picture.
ModelAnswer AcceptPhotoProposal(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0};
  const ModelRows proposal = model.Rows(
      QStringLiteral("SELECT a.pictures, (SELECT MIN(u.id) FROM users u WHERE u.account = "
                     "a.target_account) FROM activities a WHERE a.id = ? AND a.type = 42"),
      {IdOf(s.value(0))});
  const qint64 picture =
      proposal.isEmpty() ? 0 : IdOf(proposal[0][0].toString().section(QLatin1Char(','), 0, 0));
  if (picture == 0 || proposal[0][1].isNull())
    return {Refused(QStringLiteral("Unknown proposal.")), keys};
  model.Exec(QStringLiteral("UPDATE users SET picture = ? WHERE id = ?"),
             {QString::number(picture), proposal[0][1]});
  return {{QStringLiteral("OK"), QString::number(picture)}, keys};
}

// Request: 1 the pictures' count, 2 and 3 the item they show and its type,
// 5 their captions and 23 their files ("a`b`"), 6 the account, 8 its album,
// 10 its user, 29 the media type (1 a video). Each picture is kept in the
// album with a feed item that shows them. Reply: "OK", the first and the last
// picture, all of them ("a,b") and the feed item.
ModelAnswer SavePhotos(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{1, 2, 3, 5, 6, 8, 10, 23, 29};
  const qint64 account = IdOf(s.value(6));
  const qint64 user = IdOf(s.value(10));
  const qint64 count = IdOf(s.value(1));
  const QStringList files = s.value(23).split(QLatin1Char('`'), Qt::SkipEmptyParts);
  const QStringList captions = s.value(5).split(QLatin1Char('`'));
  if (count <= 0 || files.size() != count)
    return {Refused(QStringLiteral("No picture to save.")), keys};
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM users WHERE id = ? AND account = ?"),
                  {user, account}) == 0)
    return {Refused(QStringLiteral("Unknown account.")), keys};
  const qint64 asked = IdOf(s.value(8));
  const QVariant album =
      model.Count(QStringLiteral("SELECT COUNT(*) FROM albums WHERE id = ? AND account = ?"),
                  {asked, account}) > 0
          ? QVariant(asked)
          : QVariant();
  const int type = std::clamp(int(IdOf(s.value(3))), 1, 3);
  const QString media = IdOf(s.value(29)) == 1 ? QStringLiteral("video") : QStringLiteral("photo");
  const QString now = social::Stamp(model);
  QStringList ids;
  for (qint64 i = 0; i < count; ++i) {
    model.Exec(QStringLiteral("INSERT INTO pictures (account, album, position, caption, type, "
                              "item, media, added) VALUES (?, ?, (SELECT COALESCE(MAX(position), "
                              "0) + 1 FROM pictures WHERE album = ?), ?, ?, ?, ?, ?)"),
               {account, album, album, captions.value(int(i)), type, IdOf(s.value(2)), media, now});
    ids << QString::number(model.LastId());
  }
  model.Exec(QStringLiteral("INSERT INTO activities (account, user, verb, type, pictures, album, "
                            "at) VALUES (?, ?, 'added photos', 1, ?, ?, ?)"),
             {account, user, ids.join(QLatin1Char(',')), album.isValid() ? asked : 0, now});
  return {{QStringLiteral("OK"), ids.first(), ids.last(), ids.join(QLatin1Char(',')),
           QString::number(model.LastId())},
          keys};
}

}  // namespace

void RegisterGalleryCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("SAVE_MEDIA_ZR"), {SaveMedia, {2, 10, 23}});
  commands.insert(QStringLiteral("SAVE_PHOTO_ZR"), {SavePhotos, {1, 2, 3, 5, 6, 8, 10, 23, 29}});
  commands.insert(QStringLiteral("ZR_ACCEPT_PHOTO_SUGGESTION"), {AcceptPhotoProposal, {0}});
}

}  // namespace zr::sim

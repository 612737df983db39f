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

}  // namespace

void RegisterGalleryCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("SAVE_MEDIA_ZR"), {SaveMedia, {2, 10, 23}});
  commands.insert(QStringLiteral("ZR_ACCEPT_PHOTO_SUGGESTION"), {AcceptPhotoProposal, {0}});
}

}  // namespace zr::sim

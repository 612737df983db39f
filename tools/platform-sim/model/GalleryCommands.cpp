// Media an account keeps: files saved before they are posted.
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
  model.Exec(QStringLiteral("INSERT INTO media_saves (account, user, name, at) VALUES (?, ?, ?, ?)"),
             {account, user, name, social::Stamp(model)});
  return {{QStringLiteral("OK"), QString::number(model.LastId())}, keys};
}

}  // namespace

void RegisterGalleryCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("SAVE_MEDIA_ZR"), {SaveMedia, {2, 10, 23}});
}

}  // namespace zr::sim

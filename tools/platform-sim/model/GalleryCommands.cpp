// An account's gallery: its list, removing from it, and pictures others
// proposed for its profile.
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"
#include "tools/platform-sim/model/SocialRows.h"

namespace zr::sim {
namespace {

using social::IdOf;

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

constexpr int kGallerySlots = 32, kGalleryPageSize = 12;

// Who asks a gallery: the signed-in account when the request names it (6);
// the gallery editor names none, but it asks an account's own album (1), the
// account's products album (3) or the account itself (1, 4).
qint64 GalleryAsker(DemoModel& model, const QStringList& s, int type) {
  if (const qint64 account = IdOf(s.value(6))) return account;
  if (type == 1 || type == 4) return IdOf(s.value(0));
  const QVariant owner = model.Value(
      QStringLiteral("SELECT account FROM albums WHERE id = ? UNION ALL SELECT id FROM accounts "
                     "WHERE products_album = ? OR profiles_album = ?"),
      {IdOf(s.value(2)), IdOf(s.value(2)), IdOf(s.value(2))});
  return owner.isValid() ? owner.toLongLong() : 0;
}

// Request: 0 the item, 1 its kind (1 an account's album 2, or its page's
// photos for album 0; 2 a user; 3 a product; 4 the application 4 of the
// account 0), 4 the picture to begin at, 6 the signed-in account, 9 the
// pictures a page holds, 10 the page (-1 the first). Reply: 0 rows, 1 pages,
// columns 2 the entry (0 to all but the owner, and for a picture awaiting
// review: only the owner edits),
// 3 picture, 4 caption, 6 added, 7 kind, 8 item, 9 group, 11 to 14 the owner
// (user, pictures, name), 20 visibility, 21 account, 22 album (a product's:
// the publication asked), 23 tagged users, 25 application.
ModelAnswer GalleryList(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 4, 6, 9, 10};
  const int type = int(IdOf(s.value(1)));
  const qint64 item = IdOf(s.value(0)), album = IdOf(s.value(2));
  QString where;
  QVariantList values;
  QString order = QStringLiteral(" ORDER BY p.position, p.id");
  if (type == 1 && album > 0) {
    where = QStringLiteral("p.album = ? AND p.account = ?");
    values = {album, item};
  } else if (type == 1) {
    // The page's photos, as its photos panel lists them: newest first.
    where = QLatin1String(social::kPagePictures) + QStringLiteral(" AND p.media = 'photo'");
    values = {item};
    order = QStringLiteral(" ORDER BY p.id DESC");
  } else if (type == 2 || type == 3) {
    where = QStringLiteral("p.type = ? AND p.item = ?");
    values = {type, item};
  } else if (type == 4) {
    where = QStringLiteral("p.application = ? AND p.account = ?");
    values = {IdOf(s.value(4)), item};
  } else {
    where = QStringLiteral("0");
  }
  const qint64 asker = GalleryAsker(model, s, type);
  ModelRows all = model.Rows(
      QStringLiteral("SELECT CASE WHEN p.account = ? AND p.review <> 1 THEN p.id ELSE 0 END, p.id, "
                     "p.caption, '', "
                     "p.added, p.type, p.item, 0, '', u.id, u.picture, a.picture, a.name, 1, "
                     "p.account, COALESCE(p.album, 0), '0', 0, p.application "
                     "FROM pictures p JOIN accounts a ON a.id = p.account "
                     "LEFT JOIN users u ON u.id = (SELECT MIN(id) FROM users WHERE account = "
                     "p.account) WHERE ") +
          where + order,
      QVariantList{asker} + values);
  // A product's pictures are shown in the publication (or album) asked.
  if (type == 3)
    for (ModelRow& row : all) row[15] = s.value(2);
  // The picture asked first leads; those before it follow.
  const QString first = s.value(4).trimmed();
  for (qsizetype i = 1; i < all.size(); ++i)
    if (all[i][1].toString() == first) {
      all = all.mid(i) + all.first(i);
      break;
    }
  const int size = IdOf(s.value(9)) > 0 ? int(IdOf(s.value(9))) : kGalleryPageSize;
  const ModelRows page = PageOf(all, std::max(1, int(IdOf(s.value(10)))), size);
  QStringList reply{QString::number(page.size()), QString::number(PageCount(all.size(), size))};
  const QStringList columns = ListColumns(page, 19);
  reply += columns.mid(0, 13);  // 2 to 14
  for (int blank = 15; blank <= 19; ++blank) reply << QString(page.size(), u'`');
  reply += columns.mid(13);  // 20 to 25
  while (reply.size() < kGallerySlots) reply << QString(page.size(), u'`');
  return {reply, keys};
}

// Request: 0 the gallery entry a list gave (a picture, or an application's
// file). Reply: "OK", or a refusal for an entry that names nothing (the list
// gives 0 to all but the owner) and for a picture under review.
ModelAnswer GalleryRemove(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0};
  const qint64 entry = IdOf(s.value(0));
  const QVariant review =
      model.Value(QStringLiteral("SELECT review FROM pictures WHERE id = ?"), {entry});
  if (review.isValid() && review.toInt() != 0)
    return {Refused(QStringLiteral("This picture is under review.")), keys};
  if (review.isValid()) {
    model.Exec(QStringLiteral("DELETE FROM pictures WHERE id = ?"), {entry});
    // A removed main picture gives way to the product's next one; a page
    // or a person is left without.
    model.Exec(QStringLiteral("UPDATE products SET picture = COALESCE((SELECT MIN(p.id) FROM "
                              "pictures p WHERE p.type = 3 AND p.item = products.id), '0') "
                              "WHERE picture = ?"),
               {QString::number(entry)});
    for (const char* table : {"accounts", "users"})
      model.Exec(
          QStringLiteral("UPDATE %1 SET picture = '0' WHERE picture = ?").arg(QLatin1String(table)),
          {QString::number(entry)});
    return {{QStringLiteral("OK"), QStringLiteral("Removed.")}, keys};
  }
  if (entry > 0 &&
      model.Count(QStringLiteral("SELECT COUNT(*) FROM applet_files WHERE id = ?"), {entry}) > 0) {
    model.Exec(QStringLiteral("DELETE FROM applet_files WHERE id = ?"), {entry});
    return {{QStringLiteral("OK"), QStringLiteral("Removed.")}, keys};
  }
  return {Refused(QStringLiteral("Not removed.")), keys};
}

}  // namespace

void RegisterGalleryCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ZR_ACCEPT_PHOTO_SUGGESTION"), {AcceptPhotoProposal, {0}});
  commands.insert(QStringLiteral("ACCOUNT_PROD_GALLERY_LIST"),
                  {GalleryList, {0, 1, 2, 4, 6, 9, 10}});
  commands.insert(QStringLiteral("ACCOUNT_GALLERY_REMOVE_ITEM"), {GalleryRemove, {0}});
}

}  // namespace zr::sim

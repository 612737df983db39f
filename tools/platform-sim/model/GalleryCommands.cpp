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
    // The page's photos, as its photos panel lists them.
    where = QStringLiteral("p.album IS NOT NULL AND p.media = 'photo' AND p.account = ?");
    values = {item};
    order = QStringLiteral(" ORDER BY p.album, p.position, p.id");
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
  commands.insert(QStringLiteral("SAVE_MEDIA_ZR"), {SaveMedia, {2, 10, 23}});
  commands.insert(QStringLiteral("SAVE_PHOTO_ZR"), {SavePhotos, {1, 2, 3, 5, 6, 8, 10, 23, 29}});
  commands.insert(QStringLiteral("ZR_ACCEPT_PHOTO_SUGGESTION"), {AcceptPhotoProposal, {0}});
  commands.insert(QStringLiteral("ACCOUNT_PROD_GALLERY_LIST"),
                  {GalleryList, {0, 1, 2, 4, 6, 9, 10}});
  commands.insert(QStringLiteral("ACCOUNT_GALLERY_REMOVE_ITEM"), {GalleryRemove, {0}});
}

}  // namespace zr::sim

// The photo commands: albums, their pictures, a page's photos and videos,
// captions, profile pictures and saved media.
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"
#include "tools/platform-sim/model/SocialRows.h"

namespace zr::sim {
namespace {

constexpr int kAlbumPageSize = 12;

int AlbumBlockPage(const QString& block) {
  return std::max(block.toInt(), 1);
}

// Request: 0 account, 10 the page (-1 the first). Reply: 0 rows, 1 pages,
// columns id, cover, title, system, pictures, spare.
ModelAnswer AlbumsList(DemoModel& model, const QStringList& s) {
  const ModelRows all = model.Rows(
      QStringLiteral("SELECT a.id, COALESCE((SELECT p.id FROM pictures p WHERE p.album = a.id "
                     "ORDER BY p.position, p.id LIMIT 1), 0), "
                     "a.name, a.system, (SELECT COUNT(*) FROM pictures p WHERE p.album = a.id), '' "
                     "FROM albums a WHERE a.account = ? AND a.kind = 'photo' ORDER BY a.id"),
      {s.value(0).toLongLong()});
  const ModelRows page = PageOf(all, AlbumBlockPage(s.value(10)), kAlbumPageSize);
  return {QStringList{QString::number(page.size()),
                      QString::number(PageCount(all.size(), kAlbumPageSize))} +
              ListColumns(page, 6),
          {0, 10}};
}

// Request: 0 account. Reply: 0 rows, then columns name, id, type, description.
ModelAnswer AlbumsNoBlocks(DemoModel& model, const QStringList& s) {
  const ModelRows all = model.Rows(
      QStringLiteral(
          "SELECT name, id, 1, description FROM albums WHERE account = ? AND kind = 'photo' "
          "ORDER BY id"),
      {s.value(0).toLongLong()});
  QStringList reply{QString::number(all.size())};
  reply += ListColumns(all, 4);
  while (reply.size() < 11) reply << QString();
  return {reply, {0}};
}

// A page's photos or videos (request slot 0 "0", 2 the page's account),
// newest first: columns row, picture, caption, account, album, -, -, group,
// -; 11 the total.
ModelAnswer PagePictures(DemoModel& model, const QStringList& s, const QString& media) {
  const ModelRows all = model.Rows(
      QStringLiteral("SELECT p.id, p.caption, p.account, COALESCE(p.album, 0) FROM pictures p "
                     "WHERE %1 AND p.media = ? ORDER BY p.id DESC")
          .arg(QLatin1String(social::kPagePictures)),
      {s.value(2).toLongLong(), media});
  const ModelRows page = PageOf(all, 1, kAlbumPageSize);
  ModelRows rows;
  for (qsizetype i = 0; i < page.size(); ++i)
    rows.append({i + 1, page[i][0], page[i][1], page[i][2], page[i][3], QString(), QString(), 0,
                 QString()});
  QStringList reply{QString::number(rows.size()), QString()};
  reply += ListColumns(rows, 9);
  reply << QString::number(all.size());
  return {reply, {0, 2}};
}

// Request: 0 the album (0: the page's photos, 2 its account), 10 the block.
// Reply: 0 rows, 1 pages, columns row, picture, caption, item, album, type, and
// the publication item of a product picture.
ModelAnswer AlbumDetails(DemoModel& model, const QStringList& s) {
  if (s.value(0).toLongLong() == 0) return PagePictures(model, s, QStringLiteral("photo"));
  const ModelRows all = model.Rows(
      QStringLiteral("SELECT p.id, p.caption, p.item, p.album, p.type, p.pub_item FROM pictures p "
                     "WHERE p.album = ? ORDER BY p.position, p.id"),
      {s.value(0).toLongLong()});
  const int pageNo = AlbumBlockPage(s.value(10));
  const ModelRows page = PageOf(all, pageNo, kAlbumPageSize);
  ModelRows rows;
  for (qsizetype i = 0; i < page.size(); ++i) {
    const ModelRow& p = page[i];
    const bool product = p[4].toInt() == 3;
    rows.append({(pageNo - 1) * kAlbumPageSize + i + 1, p[0], p[1], p[2], p[3], p[4],
                 product ? p[5] : QVariant(QString()), QString(), QString()});
  }
  QStringList reply{QString::number(rows.size()),
                    QString::number(PageCount(all.size(), kAlbumPageSize))};
  reply += ListColumns(rows, 9);
  return {reply, {0, 2, 10}};
}

ModelAnswer VideoDetails(DemoModel& model, const QStringList& s) {
  return PagePictures(model, s, QStringLiteral("video"));
}

// Request: 1 the album. Reply: "OK" and its title.
ModelAnswer AlbumLoad(DemoModel& model, const QStringList& s) {
  const QVariant name = model.Value(QStringLiteral("SELECT name FROM albums WHERE id = ?"),
                                    {s.value(1).toLongLong()});
  if (!name.isValid()) return {Refused(QStringLiteral("Unknown album.")), {1}};
  return {{QStringLiteral("OK"), name.toString()}, {1}};
}

// Request: 0 account, 1 album (0 a new one), 3 title. Reply: "OK" and the album.
ModelAnswer AlbumSave(DemoModel& model, const QStringList& s) {
  const QString title = s.value(3).trimmed();
  if (title.isEmpty()) return {Refused(QStringLiteral("Enter the album's title.")), {0, 1, 3}};
  const qint64 album = s.value(1).toLongLong();
  if (album == 0) {
    model.Exec(QStringLiteral("INSERT INTO albums (id, account, name) VALUES "
                              "((SELECT MAX(id) + 1 FROM albums), ?, ?)"),
               {s.value(0).toLongLong(), title});
    return {{QStringLiteral("OK"), QString::number(model.LastId())}, {0, 1, 3}};
  }
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM albums WHERE id = ? AND account = ?"),
                  {album, s.value(0).toLongLong()}) == 0)
    return {Refused(QStringLiteral("Unknown album.")), {0, 1, 3}};
  model.Exec(QStringLiteral("UPDATE albums SET name = ? WHERE id = ?"), {title, album});
  return {{QStringLiteral("OK"), QString::number(album)}, {0, 1, 3}};
}

// Request: 0 the account, user or product, 2 its kind (1 an account, 2 a
// user, 3 a product). Reply: "OK", the picture ("0": none), "1" for a user's.
ModelAnswer ProfilePicture(DemoModel& model, const QStringList& s) {
  const qint64 id = s.value(0).toLongLong();
  const QString kind = s.value(2);
  QVariant picture;
  if (kind == u"1")
    picture = model.Value(QStringLiteral("SELECT picture FROM accounts WHERE id = ?"), {id});
  else if (kind == u"2")
    picture = model.Value(QStringLiteral("SELECT picture FROM users WHERE id = ?"), {id});
  else if (kind == u"3")
    // The product's own picture when it names one of its pictures, else its first.
    picture = model.Value(
        QStringLiteral("SELECT COALESCE((SELECT CAST(p.picture AS INTEGER) FROM products p JOIN "
                       "pictures q ON q.id = CAST(p.picture AS INTEGER) AND q.type = 3 AND "
                       "q.item = p.id WHERE p.id = ?), MIN(id)) FROM pictures WHERE type = 3 "
                       "AND item = ? HAVING COUNT(*) > 0"),
        {id, id});
  QStringList reply{QStringLiteral("OK"), picture.isValid() && !picture.toString().isEmpty()
                                              ? picture.toString()
                                              : QStringLiteral("0")};
  if (kind == u"2") reply << QStringLiteral("1");
  return {reply, {0, 2}};
}

// Request: 0 the album, 1 the picture, 2 the caption. Reply: "OK".
ModelAnswer UpdateCaption(DemoModel& model, const QStringList& s) {
  const qint64 picture = s.value(1).toLongLong();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM pictures WHERE id = ?"), {picture}) == 0)
    return {Refused(QStringLiteral("Unknown picture.")), {1, 2}};
  const QString caption = s.value(2).trimmed();
  model.Exec(QStringLiteral("UPDATE pictures SET caption = ? WHERE id = ?"),
             {caption.isNull() ? QStringLiteral("") : caption, picture});
  return {{QStringLiteral("OK")}, {1, 2}};
}

}  // namespace

void RegisterPhotoCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ZR_UPDATE_PHOTO_DESCRIPTION"), {UpdateCaption, {1, 2}});
  commands.insert(QStringLiteral("ACCOUNT_IMAGE_ALBUMS_LIST"), {AlbumsList, {0, 10}});
  commands.insert(QStringLiteral("ACCOUNT_IMAGE_ALBUMS_LIST_NOBLOCKS"), {AlbumsNoBlocks, {0}});
  commands.insert(QStringLiteral("ACCOUNT_IMAGE_ALBUMS_DETAILS"), {AlbumDetails, {0, 2, 10}});
  commands.insert(QStringLiteral("ACCOUNT_VIDEOS_ALBUMS_DETAILS"), {VideoDetails, {0, 2}});
  commands.insert(QStringLiteral("ACCOUNT_IMAGE_ALBUMS_LOAD"), {AlbumLoad, {1}});
  commands.insert(QStringLiteral("ACCOUNT_IMAGE_ALBUMS_SAVE"), {AlbumSave, {0, 1, 3}});
  commands.insert(QStringLiteral("GET_ZRIMAGE_PROFILE_ID"), {ProfilePicture, {0, 2}});
}

}  // namespace zr::sim

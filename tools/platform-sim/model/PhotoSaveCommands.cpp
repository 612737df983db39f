// Saving uploaded pictures and media: the rows a save records and the files
// it publishes under the names the client asks for.
#include <algorithm>
#include <optional>

#include "tools/platform-sim/UploadStore.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"
#include "tools/platform-sim/model/SocialRows.h"
#include "tools/platform-sim/model/UploadNames.h"

namespace zr::sim {
namespace {

using social::IdOf;

enum class Purpose { Publication, Profile, Comment };

constexpr qint64 kNoGroup = 1;

// The picture save's request as the model reads it.
struct PhotoSave {
  qint64 account = 0, user = 0, item = 0, replaced = 0, suggestion = 0, group = 0;
  qint64 application = 0, chat = 0, sessionAccount = 0, sessionUser = 0;
  int type = 1, visibility = 0;
  Purpose purpose = Purpose::Publication;
  QStringList files, captions;
  QString media, text;
  QVariant album;  // none: the pictures stay out of albums
};

bool Exists(DemoModel& model, const char* sql, const QVariantList& values) {
  return model.Count(QString::fromLatin1(sql), values) > 0;
}

// Request: 1 the pictures' count, 2 and 3 the item they show and its kind
// (1 an account, 2 a user, 3 a product), 5 their captions and 23 their files
// ("a`b`"), 6 the account, 7 a picture they replace, 10 its user, 12 "1" a
// profile picture or "2" a comment's, 15 and 19 the publication's text, 18
// its group (1: none), 20 who suggests the picture, 21 its visibility (0 to 3), 24 and
// 25 the signed-in account and user, 27 a chat, 29 "1" a video, 33 an
// application.
PhotoSave ReadPhotoSave(const QStringList& s) {
  PhotoSave save;
  save.account = IdOf(s.value(6));
  save.user = IdOf(s.value(10));
  save.files = s.value(23).split(u'`', Qt::SkipEmptyParts);
  save.captions = s.value(5).split(u'`');
  save.item = IdOf(s.value(2));
  save.type = std::clamp(int(IdOf(s.value(3))), 1, 3);
  save.replaced = IdOf(s.value(7));
  save.purpose = s.value(12) == u"1"   ? Purpose::Profile
                 : s.value(12) == u"2" ? Purpose::Comment
                                       : Purpose::Publication;
  save.text = s.value(19).isEmpty() ? s.value(15) : s.value(19);
  // The gallery sends group 1 for "no group"; a chosen group sends its own id.
  save.group = IdOf(s.value(18)) == kNoGroup ? 0 : IdOf(s.value(18));
  save.suggestion = IdOf(s.value(20));
  save.visibility = int(IdOf(s.value(21)));
  save.chat = IdOf(s.value(27));
  save.application = IdOf(s.value(33));
  save.sessionAccount = IdOf(s.value(24));
  save.sessionUser = IdOf(s.value(25));
  save.media = IdOf(s.value(29)) == 1 ? QStringLiteral("video") : QStringLiteral("photo");
  return save;
}

// Why the save is refused, if it is: nothing is written then.
std::optional<QString> Refusal(DemoModel& model, const QStringList& s, const PhotoSave& save) {
  if (IdOf(s.value(1)) <= 0 || save.files.size() != IdOf(s.value(1)))
    return QStringLiteral("No picture to save.");
  if (!Exists(model, "SELECT COUNT(*) FROM users WHERE id = ? AND account = ?",
              {save.user, save.account}))
    return QStringLiteral("Unknown account.");
  if (save.visibility < 0 || save.visibility > 3) return QStringLiteral("Unknown visibility.");
  if (save.group > 0 &&
      !Exists(model, "SELECT COUNT(*) FROM social_groups WHERE id = ?", {save.group}))
    return QStringLiteral("Unknown group.");
  if (save.application > 0 &&
      !Exists(model, "SELECT COUNT(*) FROM applications WHERE id = ? AND account = ?",
              {save.application, save.account}))
    return QStringLiteral("Application not found.");
  if (save.suggestion > 0 &&
      !Exists(model, "SELECT COUNT(*) FROM users WHERE id = ?", {save.suggestion}))
    return QStringLiteral("Unknown user.");
  if (s.value(13) == u"1" && s.value(14).trimmed().isEmpty())
    return QStringLiteral("Album name required.");
  if (s.value(13) != u"1" && IdOf(s.value(8)) > 0 &&
      !Exists(model, "SELECT COUNT(*) FROM albums WHERE id = ? AND account = ?",
              {IdOf(s.value(8)), save.account}))
    return QStringLiteral("Unknown album.");
  // A profile picture is the account's own, one of its users' or products'.
  static const char* const kOwned[] = {
      "SELECT COUNT(*) FROM accounts WHERE id = ? AND id = ?",
      "SELECT COUNT(*) FROM users WHERE id = ? AND account = ?",
      "SELECT COUNT(*) FROM products WHERE id = ? AND account = ?"};
  if (save.purpose == Purpose::Profile &&
      !Exists(model, kOwned[save.type - 1], {save.item, save.account}))
    return QStringLiteral("Unknown item.");
  return std::nullopt;
}

// Request: 8 the album used (0 none; one the account lacks is refused), 13
// "1" and 14 the name of one to create.
void PickAlbum(DemoModel& model, const QStringList& s, PhotoSave& save) {
  if (s.value(13) == u"1") {
    model.Exec(QStringLiteral("INSERT INTO albums (id, account, name) VALUES "
                              "((SELECT COALESCE(MAX(id), 0) + 1 FROM albums), ?, ?)"),
               {save.account, s.value(14).trimmed()});
    save.album = model.LastId();
    return;
  }
  if (const qint64 asked = IdOf(s.value(8)); asked > 0) save.album = asked;
}

// The picture replaced when the save names one of the account's; else a new
// picture per file, at the end of its album.
QStringList KeepPictures(DemoModel& model, const PhotoSave& save) {
  if (save.replaced > 0 && save.files.size() == 1 &&
      Exists(model, "SELECT COUNT(*) FROM pictures WHERE id = ? AND account = ?",
             {save.replaced, save.account})) {
    model.Exec(QStringLiteral("UPDATE pictures SET caption = ? WHERE id = ?"),
               {save.captions.value(0), save.replaced});
    return {QString::number(save.replaced)};
  }
  const QString now = social::Stamp(model);
  QStringList ids;
  for (qsizetype i = 0; i < save.files.size(); ++i) {
    model.Exec(QStringLiteral("INSERT INTO pictures (account, album, position, caption, type, "
                              "item, media, added, application) VALUES (?, ?, (SELECT "
                              "COALESCE(MAX(position), 0) + 1 FROM pictures WHERE album = ?), "
                              "?, ?, ?, ?, ?, ?)"),
               {save.account, save.album, save.album, save.captions.value(int(i)), save.type,
                save.item, save.media, now, save.application});
    ids << QString::number(model.LastId());
  }
  return ids;
}

// The user a feed item of the save is about, whose picture it shows: the
// user a user's picture shows, else the page's own user.
qint64 ItemUserOf(DemoModel& model, const PhotoSave& save) {
  if (save.type == 2) return save.item;
  return model.Value(QStringLiteral("SELECT MIN(id) FROM users WHERE account = ?"), {save.account})
      .toLongLong();
}

qint64 AddActivity(DemoModel& model, const PhotoSave& save, const QString& verb, int type,
                   qint64 target, const QString& pictures) {
  const bool suggested = save.suggestion > 0;
  model.Exec(
      QStringLiteral("INSERT INTO activities (account, user, verb, type, target_account, "
                     "text, pictures, album, grp, visibility, item_user, product, at) VALUES "
                     "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {suggested ? save.sessionAccount : save.account, suggested ? save.sessionUser : save.user,
       verb, type, target, save.text, pictures, save.album.isValid() ? save.album.toLongLong() : 0,
       save.group, save.visibility, ItemUserOf(model, save),
       suggested && save.type == 3 ? save.item : 0, social::Stamp(model)});
  return model.LastId();
}

// A profile picture becomes the item's, or is proposed to it. The feed item
// it made, 0 for none.
qint64 SetProfile(DemoModel& model, const PhotoSave& save, const QString& picture) {
  if (save.suggestion > 0)
    return AddActivity(model, save, QStringLiteral("proposed a photo to"), 40 + save.type,
                       save.account, picture);
  static const char* const kTables[] = {"accounts", "users", "products"};
  model.Exec(QStringLiteral("UPDATE %1 SET picture = ? WHERE id = ?")
                 .arg(QLatin1String(kTables[save.type - 1])),
             {picture, save.item});
  if (save.type != 1) return 0;
  return AddActivity(model, save, QStringLiteral("changed the page photo of"), 5, save.account,
                     picture);
}

// Every file as its picture, for the account and the item it shows.
void PublishPictures(DemoModel& model, const PhotoSave& save, const QStringList& ids) {
  UploadStore* store = model.Uploads();
  if (!store) return;
  QList<PictureOwner> owners{{1, save.account}};
  if (save.item > 0 && PictureOwner{save.type, save.item} != owners.first())
    owners.append({save.type, save.item});
  for (qsizetype i = 0; i < ids.size() && i < save.files.size(); ++i) {
    if (save.media == u"video")
      PublishMedia(*store, save.files[i], owners, ids[i].toLongLong());
    else
      PublishPicture(*store, save.files[i], owners, ids[i].toLongLong());
  }
}

// Reply: "OK", the first and the last picture, all of them ("a,b") and the
// feed item made ("0" for none).
ModelAnswer SavePhotos(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{1,  2,  3,  5,  6,  7,  8,  10, 12, 13, 14,
                          15, 18, 19, 20, 21, 23, 24, 25, 27, 29, 33};
  PhotoSave save = ReadPhotoSave(s);
  if (const auto refused = Refusal(model, s, save)) return {Refused(*refused), keys};
  PickAlbum(model, s, save);
  const QStringList ids = KeepPictures(model, save);
  qint64 activity = 0;
  if (save.purpose == Purpose::Profile) {
    activity = SetProfile(model, save, ids.first());
  } else if (save.purpose == Purpose::Publication && save.chat == 0 &&
             ids.first().toLongLong() != save.replaced) {
    activity =
        AddActivity(model, save, QStringLiteral("added photos"), 1, save.account, ids.join(u','));
  }
  PublishPictures(model, save, ids);
  return {
      {QStringLiteral("OK"), ids.first(), ids.last(), ids.join(u','), QString::number(activity)},
      keys};
}

// Request: 2 the item, 3 its kind, 6 the account, 10 its user, 23 the file's
// name. The file is served as thumbnail 4 of the media's id, with its own
// extension. Reply: "OK" and the saved media's id.
ModelAnswer SaveMedia(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{2, 3, 6, 10, 23};
  const qint64 account = IdOf(s.value(6));
  const qint64 user = IdOf(s.value(10));
  const QString name = s.value(23).trimmed();
  if (name.isEmpty()) return {Refused(QStringLiteral("No file to save.")), keys};
  if (!Exists(model, "SELECT COUNT(*) FROM users WHERE id = ? AND account = ?", {user, account}))
    return {Refused(QStringLiteral("Unknown account.")), keys};
  model.Exec(
      QStringLiteral("INSERT INTO media_saves (account, user, name, at) VALUES (?, ?, ?, ?)"),
      {account, user, name, social::Stamp(model)});
  const qint64 media = model.LastId();
  if (UploadStore* store = model.Uploads()) {
    QList<PictureOwner> owners{{1, account}};
    const PictureOwner item{std::clamp(int(IdOf(s.value(3))), 1, 3), IdOf(s.value(2))};
    if (item.second > 0 && item != owners.first()) owners.append(item);
    PublishMedia(*store, name, owners, media);
  }
  return {{QStringLiteral("OK"), QString::number(media)}, keys};
}

}  // namespace

void RegisterPhotoSaveCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("SAVE_MEDIA_ZR"), {SaveMedia, {2, 3, 6, 10, 23}});
  commands.insert(QStringLiteral("SAVE_PHOTO_ZR"),
                  {SavePhotos, {1,  2,  3,  5,  6,  7,  8,  10, 12, 13, 14,
                                15, 18, 19, 20, 21, 23, 24, 25, 27, 29, 33}});
}

}  // namespace zr::sim

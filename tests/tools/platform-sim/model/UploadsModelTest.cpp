// What the picture, media and file saves write, slot by slot, and what they
// publish of the uploads the store keeps; a refused save writes nothing; a
// new logo is the next sign-in's.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "tests/tools/platform-sim/model/ModelChecks.h"
#include "tools/platform-sim/QrScriptRoute.h"
#include "tools/platform-sim/UploadStore.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::test::model::uploads {
namespace {

// Encodes an 8 by 8 red square in memory. The format has to be named because a buffer has no file
// extension to take it from. The publishing test compares a second call's bytes with what the
// store was given by an earlier one, so the image must stay the same on each call.
QByteArray Jpeg() {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  // The buffer writes through this pointer into the array, so the array is declared first and
  // outlives it.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return bytes;
}

// A one-picture save of Demo Shop (account 1001, user 2001) with the slots of `set` changed.
QStringList PhotoSave(const std::map<int, QString>& set) {
  // Slots 0 to 35, empty unless set below. List slots such as the caption and the file name end
  // each cell with a backtick, which is not part of the value: "new words`" is stored as "new
  // words".
  QStringList s(36);
  s[1] = QStringLiteral("1");
  s[2] = QStringLiteral("1001");
  s[3] = QStringLiteral("1");
  s[5] = QStringLiteral("a caption`");
  s[6] = QStringLiteral("1001");
  s[10] = QStringLiteral("2001");
  s[23] = QStringLiteral("ZRPhoto_u1.jpg`");
  s[24] = QStringLiteral("1001");
  s[25] = QStringLiteral("2001");
  // Applied last, so a case can replace a default as well as fill an empty slot. The keys index
  // the list directly and must stay below 36.
  for (const auto& [slot, value] : set) s[slot] = value;
  return s;
}

// The run's store, the model's, holding the thumbnails of "ZRPhoto_u1" as
// the upload page keeps them; none when it cannot be opened.
std::shared_ptr<sim::UploadStore> StoreWithPhoto(const QTemporaryDir& dir, DemoPlatform& demo) {
  // The folder belongs to the caller's temporary directory, which must outlive the store. The same
  // store is handed to the model and returned, so a test can look up what a save published through
  // it.
  auto store = sim::UploadStore::Open(dir.filePath("store"));
  if (!store) return nullptr;
  demo.Model().SetUploads(store);
  // The kept names are the file name of slot 23 without its extension plus a suffix, as in
  // "ZRPhoto_u1_Thumb1.JPG". There is no third thumbnail, so the publishing test also asks for 1,
  // 2 and 4.
  for (const char* thumb : {"_Thumb1.JPG", "_Thumb2.JPG", "_Thumb4.JPG"})
    if (!store->Keep(QStringLiteral("ZRPhoto_u1") + thumb, Jpeg())) return nullptr;
  return store;
}

// What a case's check receives: the reply, and the model to read the stored rows from. Slot 1 is
// the picture's id and slot 4 the feed item's; a missing or non-numeric slot reads as 0. The model
// is held by reference, so this is valid only while the case's platform lives.
struct Saved {
  sim::DemoModel& model;
  QStringList reply;
  qint64 Picture() const { return reply.value(1).toLongLong(); }
  qint64 Activity() const { return reply.value(4).toLongLong(); }
  // Reads one stored value straight from the database. The statement must have a single
  // placeholder, which takes the id.
  QVariant Of(const QString& sql, qint64 id) const { return model.Value(sql, {id}); }
};

// One changed request and the check of what it stored. The check runs once the save has answered
// "OK".
struct SaveCase {
  const char* what;
  std::map<int, QString> set;
  std::function<void(const Saved&)> check;
};

// Asks for an item's current profile picture as a client would, with the kind sent in two slots.
// Slot 1 of the reply is the picture's id.
QString ProfilePicture(DemoPlatform& demo, const QString& item, const QString& kind) {
  return demo.Ask(QStringLiteral("GET_ZRIMAGE_PROFILE_ID"), {item, kind, kind, {}}).reply.value(1);
}

TEST(UploadsModel, EachSlotOfThePictureSaveIsWritten) {
  const std::vector<SaveCase> cases{
      {"an album created by its name holds the picture, and the feed item names the account",
       {{13, "1"}, {14, "Kribi beach"}},
       [](const Saved& s) {
         // The album did not exist before the save, so its id is taken from the picture's row and
         // then followed to the album and the feed item.
         const qint64 album =
             s.Of("SELECT album FROM pictures WHERE id = ?", s.Picture()).toLongLong();
         EXPECT_EQ(s.Of("SELECT name FROM albums WHERE id = ?", album).toString(), "Kribi beach");
         EXPECT_EQ(s.Of("SELECT account FROM albums WHERE id = ?", album).toLongLong(), 1001);
         EXPECT_EQ(s.Of("SELECT album FROM activities WHERE id = ?", s.Activity()).toLongLong(),
                   album);
         EXPECT_EQ(
             s.Of("SELECT target_account FROM activities WHERE id = ?", s.Activity()).toLongLong(),
             1001);
         EXPECT_EQ(s.Of("SELECT verb FROM activities WHERE id = ?", s.Activity()).toString(),
                   "added photos");
       }},
      {"the album used; group 1, the gallery's, is no group",
       {{8, "72"}, {18, "1"}},
       [](const Saved& s) {
         // Slot 8 names an existing album, so none is created. Slot 18 is sent as "1" yet stored
         // as 0, while the next case's 82 is stored unchanged.
         EXPECT_EQ(s.Of("SELECT album FROM pictures WHERE id = ?", s.Picture()).toLongLong(), 72);
         EXPECT_EQ(s.Of("SELECT grp FROM activities WHERE id = ?", s.Activity()).toLongLong(), 0);
       }},
      {"the text, group and visibility of the publication",
       {{15, "Line one\r\nline two"}, {19, "Line oneline two"}, {18, "82"}, {21, "2"}},
       [](const Saved& s) {
         // Slots 15 and 19 carry the same text, with and without the line break. The stored text
         // is slot 19's, which is why the two words run together.
         EXPECT_EQ(s.Of("SELECT text FROM activities WHERE id = ?", s.Activity()).toString(),
                   "Line oneline two");
         EXPECT_EQ(s.Of("SELECT grp FROM activities WHERE id = ?", s.Activity()).toLongLong(), 82);
         EXPECT_EQ(
             s.Of("SELECT visibility FROM activities WHERE id = ?", s.Activity()).toLongLong(), 2);
       }},
      {"the application",
       {{33, "901"}},
       [](const Saved& s) {
         EXPECT_EQ(s.Of("SELECT application FROM pictures WHERE id = ?", s.Picture()).toLongLong(),
                   901);
       }},
      {"a comment's picture makes no feed item",
       {{12, "2"}},
       [](const Saved& s) {
         // With slot 12 at "2" the picture is still stored and gets an id, but the feed item's
         // slot answers 0.
         EXPECT_EQ(s.Activity(), 0);
         EXPECT_GT(s.Picture(), 0);
       }},
      {"the picture replaced keeps its id and takes the caption",
       {{7, "9111"}, {5, "new words`"}},
       [](const Saved& s) {
         // Slot 7 names the picture to replace. The reply gives that same id back, and no feed
         // item announces the change.
         EXPECT_EQ(s.Picture(), 9111);
         EXPECT_EQ(s.Of("SELECT caption FROM pictures WHERE id = ?", 9111).toString(), "new words");
         EXPECT_EQ(s.Activity(), 0);
       }},
  };
  // Each case gets a fresh platform, so the rows one save writes cannot satisfy another's check. A
  // failed assertion on the reply leaves the whole test, because the checks would then read rows
  // that were not written.
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    DemoPlatform demo;
    const QStringList reply = demo.Ask(QStringLiteral("SAVE_PHOTO_ZR"), PhotoSave(c.set)).reply;
    ASSERT_EQ(reply.value(0), "OK") << qPrintable(reply.join(u'|'));
    c.check({demo.Model(), reply});
  }
}

// A profile picture is the item's from then on, as the client asks it; one
// suggested by another person is only proposed.
TEST(UploadsModel, AProfilePictureIsTheItemsOrProposed) {
  struct Case {
    const char* what;
    QString item, kind;
    std::map<int, QString> more;
    // Whether the saved picture replaces the item's current one; when false, the earlier picture
    // must still be answered.
    bool becomes;
  };
  const std::vector<Case> cases{
      {"the account's logo", "1001", "1", {}, true},
      {"a user's picture", "2001", "2", {}, true},
      {"a product's picture", "601", "3", {}, true},
      {"a suggested logo", "1001", "1", {{20, "6006"}, {24, "5005"}, {25, "6006"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DemoPlatform demo;
    // Must be read before the save: for the suggested logo it is the value expected afterwards
    // too.
    const QString before = ProfilePicture(demo, c.item, c.kind);
    std::map<int, QString> set{{12, "1"}, {2, c.item}, {3, c.kind}};
    // Inserting into a map keeps the keys already there, so a case's extra slots can add to 12, 2
    // and 3 but not change them.
    set.insert(c.more.begin(), c.more.end());
    const QStringList reply = demo.Ask(QStringLiteral("SAVE_PHOTO_ZR"), PhotoSave(set)).reply;
    ASSERT_EQ(reply.value(0), "OK") << qPrintable(reply.join(u'|'));
    EXPECT_EQ(ProfilePicture(demo, c.item, c.kind), c.becomes ? reply.value(1) : before);
    if (!c.becomes) {
      // A suggestion still makes a feed item, found through slot 4 of the reply, and its stored
      // type tells it from the others.
      EXPECT_EQ(demo.Model()
                    .Value(QStringLiteral("SELECT type FROM activities WHERE id = ?"),
                           {reply.value(4).toLongLong()})
                    .toInt(),
                41);
    }
  }
}

// The feed row (slots 2 to 60) of one activity, as Demo Shop's page shows it alone.
QStringList FeedRow(DemoPlatform& demo, const QString& activity) {
  // Slot 6 narrows the list to one activity, so the first cell of each reply slot is that
  // activity's value.
  QStringList s(15);
  s[0] = s[9] = QStringLiteral("1001");
  s[2] = QStringLiteral("2001");
  s[3] = QStringLiteral("0");
  s[6] = activity;
  const QStringList reply = demo.Ask(QStringLiteral("ZR_SOCIAL_ACTIVITIES_LIST"), s).reply;
  // A non-fatal check, since the fatal ones cannot be used in a function that returns a value.
  EXPECT_EQ(reply.value(0), "1") << qPrintable(activity);
  QStringList row;
  // The row starts at slot 2, so slot n sits at index n - 2: slot 10 is at 8 and slot 27 at 25. A
  // slot with no cells gives an empty string, which keeps the positions aligned.
  for (int slot = 2; slot <= 60; ++slot) row << Cells(reply.value(slot)).value(0);
  return row;
}
// The slots of a row that hold something: neither empty nor 0. Slot 30,
// whether the viewer follows the page, is the viewer's, not the item's.
QList<int> FilledSlots(const QStringList& row) {
  // Collects slot numbers rather than indexes, so a failed comparison prints the slots that
  // differ.
  QList<int> filled;
  for (int slot = 2; slot <= 60; ++slot)
    if (slot != 30 && !row.value(slot - 2).isEmpty() && row.value(slot - 2) != u"0") filled << slot;
  return filled;
}

// Every feed item a picture save writes fills the slots a seeded item of its
// kind fills: photos added, a new logo (the page's photo, drawn from the
// page's user), a picture proposed to a user.
TEST(UploadsModel, AFeedItemASaveWritesIsShapedAsTheSeededOnesOfItsKind) {
  const struct {
    const char* what;
    std::map<int, QString> set;
    // The id of the seeded activity whose filled slots the saved one must match.
    const char* seeded;
  } cases[] = {
      {"photos added", {{8, "71"}, {19, "At the beach"}}, "8010"},
      {"a new logo", {{8, "71"}, {12, "1"}}, "8008"},
      {"a picture proposed to a user",
       {{8, "71"}, {12, "1"}, {2, "2001"}, {3, "2"}, {20, "6006"}, {24, "5005"}, {25, "6006"}},
       "8009"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DemoPlatform demo;
    const QStringList reply = demo.Ask(QStringLiteral("SAVE_PHOTO_ZR"), PhotoSave(c.set)).reply;
    ASSERT_EQ(reply.value(0), "OK") << qPrintable(reply.join(u'|'));
    const QString activity = reply.value(4);
    // A reply of 0 means no feed item was made, and there would be no row to compare.
    ASSERT_NE(activity, "0");
    const QStringList row = FeedRow(demo, activity);
    // Compares which slots are filled, not their values, since the ids and texts of the two items
    // differ.
    EXPECT_EQ(FilledSlots(row), FilledSlots(FeedRow(demo, QString::fromLatin1(c.seeded))));
    // The user it is about, Demo Shop's, and that user's picture.
    EXPECT_EQ(row.value(10 - 2), "2001");
    EXPECT_EQ(
        row.value(27 - 2),
        demo.Model().Value(QStringLiteral("SELECT picture FROM users WHERE id = 2001")).toString());
  }
}

TEST(UploadsModel, ARefusedPictureSaveWritesNothing) {
  // Each case spoils one thing in a request that is otherwise accepted. The blank album name shows
  // that spaces do not count as a name.
  const std::vector<std::pair<const char*, std::map<int, QString>>> cases{
      {"a new album without a name", {{13, "1"}, {14, " "}}},
      {"an unknown group", {{18, "999999"}}},
      {"a visibility out of range", {{21, "7"}}},
      {"another account's application", {{33, "999999"}}},
      {"another account's product as profile", {{12, "1"}, {2, "999999"}, {3, "3"}}},
      {"a user of another account", {{10, "6006"}}},
      {"another account's album", {{8, "801"}}},
      {"an album that is none", {{8, "999999"}}},
  };
  for (const auto& [what, set] : cases) {
    SCOPED_TRACE(what);
    DemoPlatform demo;
    // Gives the row counts of the three tables a picture save can add to, read anew at each call.
    // They are joined into one string so that a single comparison covers them all.
    const auto counts = [&] {
      return QStringList{"pictures", "albums", "activities"}.join(u',') + u':' +
             QString::number(demo.Model().Count("SELECT COUNT(*) FROM pictures")) + u',' +
             QString::number(demo.Model().Count("SELECT COUNT(*) FROM albums")) + u',' +
             QString::number(demo.Model().Count("SELECT COUNT(*) FROM activities"));
    };
    const QString before = counts();
    const QStringList reply = demo.Ask(QStringLiteral("SAVE_PHOTO_ZR"), PhotoSave(set)).reply;
    EXPECT_TRUE(sim::IsRefusal(QStringLiteral("SAVE_PHOTO_ZR"), reply));
    EXPECT_EQ(counts(), before);
  }
}

// The saves publish what arrived under the names the client asks: a
// picture's three thumbnails for the account and the item, a voice note
// beside them, an application's file in its folder.
TEST(UploadsModel, SavesPublishTheUploadsUnderTheClientsNames) {
  // Declared first so that it is destroyed last, after the platform and the store that use its
  // folder.
  QTemporaryDir dir;
  DemoPlatform demo;
  const auto store = StoreWithPhoto(dir, demo);
  ASSERT_TRUE(store);
  const QByteArray jpeg = Jpeg();
  // Kept under the very names that the media and file requests below carry.
  ASSERT_TRUE(store->Keep("ZRAudio_g3.mp3", "ID3 voice"));
  ASSERT_TRUE(store->Keep("notes.txt", "plain words"));

  const QStringList photo =
      demo.Ask("SAVE_PHOTO_ZR", PhotoSave({{12, "1"}, {2, "2001"}, {3, "2"}})).reply;
  ASSERT_EQ(photo.value(0), "OK");
  for (const char* name :
       {"Accounts/Account_1001_Thumb%1_%2.JPG", "Users/User_2001_Thumb%1_%2.JPG"})
    for (const int thumb : {1, 2, 4}) {
      // The lower-numbered marker is filled first, so the thumbnail number takes %1 and the
      // picture's id %2, as in "Accounts/Account_1001_Thumb4_" followed by the id and ".JPG".
      const QString path = QString::fromLatin1(name).arg(thumb).arg(photo.value(1));
      const QString published = store->Published(path);
      ASSERT_FALSE(published.isEmpty()) << qPrintable(path);
      QFile file(published);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll(), jpeg);
      // The mask covers the read, write and execute bits of the group and of others; all six must
      // be off.
      EXPECT_EQ(file.permissions() & 0x0077, 0) << "private to the user";
    }

  QStringList media(32);
  media[2] = media[6] = QStringLiteral("1001");
  media[3] = QStringLiteral("1");
  media[10] = QStringLiteral("2001");
  // No closing backtick here, unlike the picture's file name. The recording is published with the
  // "Thumb4" part in its name although it is no image.
  media[23] = QStringLiteral("ZRAudio_g3.mp3");
  const QStringList voice = demo.Ask("SAVE_MEDIA_ZR", media).reply;
  ASSERT_EQ(voice.value(0), "OK");
  EXPECT_FALSE(
      store->Published(QStringLiteral("Accounts/Account_1001_Thumb4_%1.mp3").arg(voice.value(1)))
          .isEmpty());

  QStringList files(11);
  files[0] = QStringLiteral("901");
  files[1] = QStringLiteral("1");
  // The name and the next slot are lists of one cell. The 11 there equals the length of "plain
  // words", the content kept above.
  files[2] = QStringLiteral("notes.txt`");
  files[3] = QStringLiteral("11`");
  files[4] = QStringLiteral("1001");
  ASSERT_EQ(demo.Ask("SAVE_APPLET_FILES_ZR", files).reply.value(0), "OK");
  EXPECT_FALSE(store->Published("ZRApplets/Applet_901/External/notes.txt").isEmpty());
  // The request just accepted, with nothing but the name changed, so the step to the parent folder
  // is what gets it refused.
  files[2] = QStringLiteral("../notes.txt`");
  EXPECT_TRUE(
      sim::IsRefusal("SAVE_APPLET_FILES_ZR", demo.Ask("SAVE_APPLET_FILES_ZR", files).reply));
}

// A logo saved into the album the sign-in names is the next sign-in's
// picture, and the page's photos panel lists it with what it already listed,
// every tile a picture the image host serves for the account.
TEST(UploadsModel, ALogoSavedIsTheNextSignInsAndAPhotoOfThePage) {
  QTemporaryDir dir;
  DemoPlatform demo;
  const auto store = StoreWithPhoto(dir, demo);
  ASSERT_TRUE(store);
  sim::QrScenario scenario;
  scenario.scanAfterPolls = 1;
  scenario.signIn = {{"UserID", "2001"}};
  // Each completed scan signs the user in through the model itself, with the user's id in slot 9.
  // A later sign-in therefore sees whatever has been saved in between.
  sim::QrScript qr(scenario, [&demo](const QString& user) -> std::optional<QStringList> {
    QStringList ask(10);
    ask[9] = user;
    return demo.Ask(QStringLiteral("USER_LOGIN"), ask).reply;
  });
  // The first call, with no code, obtains a new one; the second polls with it. One poll is enough
  // because the scenario reports the scan after one.
  const auto signIn = [&qr] {
    const QString code = qr.Answer({}).value(u"QRCode").toString();
    return qr.Answer({{"QRCode", code}});
  };
  const auto panel = [&demo] {
    const QStringList reply =
        demo.Ask(QStringLiteral("ACCOUNT_IMAGE_ALBUMS_DETAILS"), {"0", {}, "1001"}).reply;
    // The ids end in a backtick each, so the empty part after the last one is dropped.
    return reply.value(3).split(u'`', Qt::SkipEmptyParts);
  };
  const QJsonObject before = signIn();
  const QStringList listed = panel();
  ASSERT_FALSE(listed.isEmpty());
  for (const QString& picture : listed)
    EXPECT_TRUE(QFile::exists(DemoPlatform::PictureFile(
        QStringLiteral("Accounts/Account_1001_Thumb2_%1.JPG").arg(picture))))
        << qPrintable(picture);

  // The album comes from the sign-in's own reply, so the picture goes where that reply sends a
  // client.
  const QString album = before.value(u"ProfilesAlbumID").toString();
  const QStringList saved =
      demo.Ask("SAVE_PHOTO_ZR", PhotoSave({{12, "1"}, {8, album}, {18, "1"}})).reply;
  ASSERT_EQ(saved.value(0), "OK") << qPrintable(saved.join(u'|'));
  const QString logo = saved.value(1);
  EXPECT_EQ(
      demo.Model()
          .Value(QStringLiteral("SELECT album FROM pictures WHERE id = ?"), {logo.toLongLong()})
          .toString(),
      album);

  const QJsonObject after = signIn();
  // Shows that the first sign-in named another picture, so the match on the next line comes from
  // the save.
  EXPECT_NE(before.value(u"AccountProfileImageID").toString(), logo);
  EXPECT_EQ(after.value(u"AccountProfileImageID").toString(), logo);
  EXPECT_EQ(after.value(u"AccountName").toString(), "Demo Shop");
  // Newest first, a page at a time.
  EXPECT_EQ(panel(), (QStringList{logo} + listed).mid(0, listed.size()));
  EXPECT_FALSE(
      store->Published(QStringLiteral("Accounts/Account_1001_Thumb2_%1.JPG").arg(logo)).isEmpty());
}

}  // namespace
}  // namespace zr::test::model::uploads

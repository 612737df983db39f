// The item gallery, the albums window, the album title dialog and the
// product picture offscreen against the simulator's demo albums.
#include <QDial>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "apps/neighbours/IPhotoWindows.h"
#include "core/images/ImageHeader.h"
#include "core/windows/FormButtons.h"
#include "social/relations/TileGrid.h"
#include "social/relations/windows/AccountPhotoGallerie.h"
#include "social/relations/windows/AccountPhotos.h"
#include "social/relations/windows/GalleryWindows.h"
#include "social/relations/windows/ProductImage.h"
#include "social/relations/windows/RelationsWindows.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "ui_AccountPhotoGallerie.h"
#include "ui_AccountPhotos.h"
#include "ui_AlbumTile.h"
#include "ui_GalleryRow.h"
#include "ui_ImageGroupTittle.h"
#include "ui_ProductImage.h"

namespace zr::social::relations {
namespace {

// Turns what the photo windows ask of their surroundings into strings and compares those, together
// with the slot lists of the recorded requests. Picture asks land in `pictures`, the albums
// window's hooks in `opened`, and saves in the RecordingPhotoWindows that SetUp installs for the
// whole application. OpenGallery and OpenAlbums build a window, prepare it and wait for its loads,
// after which a test acts on rows or tiles. Windows that block are driven by timers queued before
// the call. Header flattens an image header, files joined by commas.
QString Header(const core::TZRImageHeader& h) {
  return QStringLiteral("Item=%1 Type=%2 Album=%3 App=%4 Group=%5 Image=%6 Files=%7 Text=%8")
      .arg(h.ItemID)
      .arg(h.ItemType)
      .arg(h.AlbumID)
      .arg(h.AppID)
      .arg(h.GroupID)
      .arg(h.ImageID)
      .arg(h.FilesList->join(','))
      .arg(h.GalleryDescription);
}

// Notes each call in one list, in call order, so a test can check the sequence across saving and
// describing. With saveAnswer left false, a save counts as not done and the gallery is expected
// not to reload.
class RecordingPhotoWindows final : public apps::neighbours::IPhotoWindows {
 public:
  bool SavePhotos(core::TZRImageHeader& header) override {
    // Flattened at call time, since the header is the caller's and may change afterwards.
    saved << Header(header);
    return saveAnswer;
  }
  void ShowGallery(qint64, qint64, qint64, qint64) override { saved << "next ShowGallery"; }
  apps::neighbours::TZRImageDescription UpdatePhotDescription(
      const apps::neighbours::TZRImageDescription& d) override {
    saved << QStringLiteral("Describe Album=%1 Image=%2 Text=%3")
                 .arg(d.AlbumID)
                 .arg(d.ImageID)
                 .arg(d.Description);
    // The answer differs from the question in both the flag and the text, so a row showing "New
    // words" can only have taken it from here.
    auto answer = d;
    answer.Saved = true;
    answer.Description = "New words";
    return answer;
  }
  QStringList saved;
  bool saveAnswer = false;
};

class PhotoWindowsTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    SignInDemo(1);
    apps::neighbours::SetPhotoWindows(photos);
  }
  void TearDown() override {
    // Background work ends first and its results are delivered while the windows still exist; only
    // then are the windows destroyed and the application-wide photo windows cleared.
    QThreadPool::globalInstance()->waitForDone();
    Settle();
    gallery.reset();
    albums.reset();
    apps::neighbours::SetPhotoWindows({});
    HomeWindowsTest::TearDown();
  }
  // Records each ask instead of loading a picture, for example "ImageProtoPr 1001/4/1/9701" for a
  // label named ImageProtoProdtype: twelve characters of the name, then item, type, thumb number
  // and image. The returned function holds the fixture's pointer, so windows using it must go
  // before the fixture does.
  core::home::TPictureLoader Loader() {
    return [this](QLabel* label, const core::home::TPictureAsk& ask) {
      pictures << QStringLiteral("%1 %2/%3/%4/%5")
                      .arg(label->objectName().left(12))
                      .arg(ask.ItemID)
                      .arg(ask.ItemType)
                      .arg(ask.ThumbNumber)
                      .arg(ask.ImageID);
    };
  }
  // The request count is read before Prepare, because Prepare starts the load. A test that opens
  // several galleries then waits for its own request: the fourth opening starts from 3 and needs a
  // fourth.
  void OpenGallery(qint64 item, qint64 type, qint64 album, qint64 app) {
    const size_t before = Lists();
    gallery = std::make_unique<TAccountPhotoGallerie>(Loader());
    gallery->show();
    gallery->Prepare(item, type, album, app);
    GalleryLoaded(before);
  }
  size_t Lists() { return RequestsOf("ACCOUNT_PROD_GALLERY_LIST").size(); }
  // The list asked for after `before` was answered: a quick answer may end
  // the load before a poll could see it running.
  void GalleryLoaded(size_t before) {
    ASSERT_TRUE(WaitFor([&] { return Lists() > before && !gallery->Loading(); }));
    Settle();
  }
  // Both hooks write to `opened`; the "gallery " prefix tells an edit from an opened album. The
  // edit hook answers false.
  void OpenAlbums(qint64 account, qint64 user) {
    TAccountPhotosHooks hooks;
    hooks.Pictures = Loader();
    hooks.OpenAlbum = [this](qint64 a, qint64 u, qint64 g) {
      opened << QStringLiteral("%1/%2/%3").arg(a).arg(u).arg(g);
    };
    hooks.EditAlbum = [this](qint64 i, qint64 t, qint64 a, qint64 p) {
      opened << QStringLiteral("gallery %1/%2/%3/%4").arg(i).arg(t).arg(a).arg(p);
      return false;
    };
    albums = std::make_unique<TAccountPhotos>(hooks);
    albums->show();
    ASSERT_TRUE(albums->Prepare(account, user));
    AlbumsLoaded();
  }
  // Waits in two stages, since the tiles come from the list and each then has a request of its
  // own. An idle window with a pending tile is not finished yet.
  void AlbumsLoaded() {
    ASSERT_TRUE(WaitFor([this] {
      if (albums->Loading()) return false;
      for (auto* tile : albums->IconGroup())
        if (tile->Pending()) return false;
      return true;
    }));
    Settle();
  }

  std::shared_ptr<RecordingPhotoWindows> photos = std::make_shared<RecordingPhotoWindows>();
  std::unique_ptr<TAccountPhotoGallerie> gallery;
  std::unique_ptr<TAccountPhotos> albums;
  QStringList opened;
};

TEST_F(PhotoWindowsTest, GalleryListsAnApplicationsPictures) {
  OpenGallery(1001, 4, 702, 901);
  const auto sent = RequestsOf("ACCOUNT_PROD_GALLERY_LIST");
  ASSERT_EQ(sent.size(), 1u);
  // The 22 slots start as null strings, which compare equal to empty ones, so every slot not set
  // below must be empty. Slot 10 carries the page: "-1" on a first load, "2" when the second page
  // is chosen in the pager test.
  QStringList expected(22);
  expected[0] = "1001";
  expected[1] = "4";
  expected[2] = "702";
  expected[3] = "0";
  expected[4] = "901";
  expected[10] = "-1";
  EXPECT_EQ(sent[0].slotList, expected);
  ASSERT_EQ(gallery->Rows().size(), 3u);
  EXPECT_EQ(gallery->Rows()[0]->Form().LabelTexttProto->text(), "Shop front");
  EXPECT_TRUE(pictures.contains(
      QStringLiteral("%1 1001/4/1/9701")
          .arg(gallery->Rows()[0]->Form().ImageProtoProdtype->objectName().left(12))));
  EXPECT_FALSE(gallery->Form().ListBoxBlocks->isVisible());
}

// The gallery's pager reads "page / pages" once a page is shown, the
// " Pages. Loading..." only while a chosen page loads.
TEST_F(PhotoWindowsTest, GalleryPagerShowsTheBarePageCount) {
  // Each slot is a column whose values end in a backtick, so "`" is one empty value. The 3 in slot
  // 1 is the page total the pager shows after the slash; the slots from 2 on describe a single
  // picture.
  QStringList reply(32, QStringLiteral("`"));
  reply[0] = "1";
  reply[1] = "3";
  reply[2] = "5501`";
  reply[3] = "9701`";
  reply[7] = "4`";
  reply[8] = "1001`";
  Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", reply);
  OpenGallery(1001, 4, 702, 901);
  core::windows::TFormButtons* pager = gallery->Form().ListBoxBlocks;
  EXPECT_TRUE(pager->isVisible());
  EXPECT_EQ(pager->DisplayText(), "1 / 3");
  pager->SetPageIndex(2);
  // Read after the index is set and before the click, so only the request made by the click can
  // satisfy GalleryLoaded.
  const size_t before = Lists();
  emit pager->clicked();
  // Checked before the event loop runs again, while the answer cannot have been delivered.
  EXPECT_EQ(pager->DisplayText(), "2 / 3 Pages. Loading...");
  GalleryLoaded(before);
  EXPECT_EQ(RequestsOf("ACCOUNT_PROD_GALLERY_LIST").back().slotList[10], "2");
  EXPECT_EQ(pager->DisplayText(), "2 / 3");
}

// A row is never wider than the list: a description wraps, at a space when
// it has one, anywhere when a word is longer than the line, and shows whole.
TEST_F(PhotoWindowsTest, ALongDescriptionWrapsInsideTheList) {
  const std::pair<const char*, QString> cases[] = {
      {"short", QStringLiteral("Shelves")},
      {"long with spaces", QStringLiteral("Fresh mangoes ").repeated(12)},
      {"long unbroken", QString(40, u'W')},
      {"very long unbroken", QString(400, u'W')},
  };
  for (const auto& [name, text] : cases) {
    QStringList reply(32, QStringLiteral("`"));
    reply[0] = "1";
    reply[1] = "1";
    reply[2] = "5501`";
    reply[3] = "9701`";
    // Slot 4 is the description. The second case is 14 characters repeated 12 times, 168 in all
    // with a trailing space, and the label must keep that space too.
    reply[4] = text + '`';
    reply[7] = "4`";
    reply[8] = "1001`";
    Sim().SetReply("ACCOUNT_PROD_GALLERY_LIST", reply);
    OpenGallery(1001, 4, 702, 901);
    ASSERT_EQ(gallery->Rows().size(), 1u) << name;
    QWidget* list = gallery->Form().ScrollBoxDetail->viewport();
    const auto& row = gallery->Rows()[0]->Form();
    // A host wider than the viewport would push the right end of each row out of sight.
    EXPECT_LE(gallery->Form().RowsHost->width(), list->width()) << name;
    // The button sits inside nested widgets, so its rectangle is mapped to the viewport before the
    // two can be compared.
    const QRect edit(row.BEditProto->mapTo(list, QPoint(0, 0)), row.BEditProto->size());
    EXPECT_TRUE(list->rect().contains(edit)) << name;
    QLabel* label = row.LabelTexttProto;
    EXPECT_EQ(label->text(), text) << name;
    // heightForWidth gives the height the wrapped text needs at the label's actual width; anything
    // less would cut off lines.
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
    gallery.reset();
  }
}

TEST_F(PhotoWindowsTest, DeleteHidesTheRowUnlessThePlatformRefuses) {
  OpenGallery(1001, 4, 702, 901);
  ASSERT_EQ(gallery->Rows().size(), 3u);
  // The row pointers stay usable after a delete, because a deleted row is hidden and not
  // destroyed.
  auto* removed = gallery->Rows()[0];
  auto* refused = gallery->Rows()[1];
  // The answer is queued before the click, since the confirmation is asked during it.
  Dialogs().QueueSelectAction(true);
  removed->Form().BRemoveProto->click();
  const auto asked = Dialogs().CallsOf("SelectAction");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Texts,
            QStringList({"Do you confirm the remove of this gallery image?", "Confirmation"}));
  Dialogs().QueueSelectAction(true);
  refused->Form().BRemoveProto->click();
  QThreadPool::globalInstance()->waitForDone();
  Settle();
  const auto sent = RequestsOf("ACCOUNT_GALLERY_REMOVE_ITEM");
  ASSERT_EQ(sent.size(), 2u);
  // The two removals may reach the simulator in either order, so they are sorted before comparing.
  // "9701|" is the image number followed by one empty slot.
  QStringList removes{sent[0].slotList.join('|'), sent[1].slotList.join('|')};
  removes.sort();
  EXPECT_EQ(removes, QStringList({"9701|", "9702|"}));
  EXPECT_TRUE(removed->isHidden());
  EXPECT_FALSE(refused->isHidden());
  // A refusal must leave the row as it was, remove button included, so the user can try again.
  EXPECT_FALSE(refused->Form().BRemoveProto->isHidden());
  // No entry: nothing asked, nothing sent.
  gallery->Rows()[2]->Form().BRemoveProto->click();
  gallery->Rows()[2]->Form().BEditProto->click();
  // Still the two confirmations from above, so the third row asked for none.
  EXPECT_EQ(Dialogs().CallsOf("SelectAction").size(), 2u);
  EXPECT_TRUE(photos->saved.isEmpty());
}

TEST_F(PhotoWindowsTest, AddReplaceAndDescribeGoToThePhotoWindows) {
  OpenGallery(1001, 4, 702, 901);
  Dialogs().QueueOpenFileNames({"/tmp/a.jpg", "/tmp/b.jpg"});
  gallery->Form().BLoadImage->click();
  Dialogs().QueueOpenFileName("/tmp/c.jpg");
  // The picture is a label without a click method, so a real mouse event is sent to it.
  QTest::mouseClick(gallery->Rows()[0]->Form().ImageProtoProdtype, Qt::LeftButton);
  gallery->Rows()[1]->Form().BEditProto->click();
  ASSERT_EQ(photos->saved.size(), 3);
  // An added picture has image 0 and no text, and several files travel in one header; the
  // replacement below keeps its image number and its description.
  EXPECT_EQ(photos->saved[0],
            "Item=1001 Type=4 Album=702 App=901 Group=1 Image=0 Files=/tmp/a.jpg,/tmp/b.jpg Text=");
  EXPECT_EQ(photos->saved[1],
            "Item=1001 Type=4 Album=702 App=901 Group=1 Image=9701 Files=/tmp/c.jpg "
            "Text=Shop front");
  EXPECT_EQ(photos->saved[2], "Describe Album=702 Image=9702 Text=Counter at noon");
  EXPECT_EQ(gallery->Rows()[1]->Form().LabelTexttProto->text(), "New words");
  // Cancelling the picker sends nothing.
  gallery->Form().BLoadImage->click();
  EXPECT_EQ(photos->saved.size(), 3);
  // Only the opening load: neither the unsaved pictures nor the new description fetched the list
  // again.
  EXPECT_EQ(RequestsOf("ACCOUNT_PROD_GALLERY_LIST").size(), 1u);
}

// The window is kept for the next item: an unsaved description is gone when
// it opens again, whichever road closed it.
TEST_F(PhotoWindowsTest, AGalleryClosedWithoutSavingOpensAgainEmpty) {
  TAccountPhotoGallerie window(Loader());
  const std::pair<const char*, std::function<void()>> roads[] = {
      {"Close", [&] { window.Form().BCancel->click(); }},
      {"X", [&] { window.Form().CornerButton3->click(); }},
      {"Escape", [&] { QTest::keyClick(&window, Qt::Key_Escape); }},
  };
  for (const auto& [road, close] : roads) {
    // Starts as a text the memo never holds, so a second opening whose timer did not run fails the
    // test instead of passing as empty.
    QString shown = QStringLiteral("not shown");
    // ShowGallery blocks until the window closes, so the typing and closing are queued first.
    // Capturing locals by reference works because the timer fires inside that call.
    QTimer::singleShot(0, [&] {
      window.Form().MemoDescription->setPlainText(QStringLiteral("abc"));
      close();
    });
    window.ShowGallery(1001, 4, 702, 901);
    QTimer::singleShot(0, [&] {
      shown = window.Form().MemoDescription->toPlainText();
      window.reject();
    });
    window.ShowGallery(1001, 4, 702, 901);
    EXPECT_EQ(shown, QString()) << road;
  }
  // The window is a local, so the loads started by its six openings must end before it goes out of
  // scope.
  QThreadPool::globalInstance()->waitForDone();
  Settle();
}

// Both calls must return at once: no timer is queued here to close the window, so an opened one
// would block the test.
TEST_F(PhotoWindowsTest, EntryRefusesItemTypesZeroAndMinusOne) {
  TAccountPhotoGallerie window(Loader());
  window.ShowGallery(1001, 0, 702, 991);
  window.ShowGallery(1001, -1, 702, 991);
  Settle();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(RequestsOf("ACCOUNT_PROD_GALLERY_LIST").empty());
}

TEST_F(PhotoWindowsTest, AlbumsShowAsTilesWithCoversAndThumbs) {
  OpenAlbums(1001, 2001);
  const auto sent = RequestsOf("ACCOUNT_IMAGE_ALBUMS_LIST");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slotList,
            QStringList({"1001", "", "", "", "2001", "2001", "", "", "", "", "-1"}));
  ASSERT_EQ(albums->IconGroup().size(), 3u);
  const auto details = RequestsOf("ACCOUNT_IMAGE_ALBUMS_DETAILS");
  ASSERT_EQ(details.size(), 3u);
  // One details request goes out per album and their order is not fixed, so the album numbers are
  // sorted. For the same reason the check of the remaining slots skips the first one.
  QStringList albumsAsked;
  for (const auto& d : details) albumsAsked << d.slotList[0];
  albumsAsked.sort();
  EXPECT_EQ(albumsAsked, QStringList({"71", "72", "73"}));
  EXPECT_EQ(details[0].slotList.mid(1),
            QStringList({"0", "", "", "2001", "2001", "", "", "", "", "-1"}));

  TIconGroup& shop = *albums->IconGroup()[1];
  EXPECT_EQ(shop.Form().LabelGroupProto->text(), "Shop front");
  EXPECT_EQ(shop.Form().LabelPhotoCountProto->text(), "3 Photo(s)");
  // With thumbs below it the cover gives up their height and a gap of 5: a thumb 40 high would
  // leave 141 of the 186. The market tile further down has no thumbs and keeps the full 186.
  EXPECT_EQ(shop.Form().ImageGroupProto->height(), 186 - shop.Form().Image1Proto->height() - 5);
  EXPECT_FALSE(shop.Form().Image1Proto->isHidden());
  EXPECT_FALSE(shop.Form().Image2Proto->isHidden());
  EXPECT_TRUE(shop.Form().Image3Proto->isHidden());
  TIconGroup& market = *albums->IconGroup()[2];
  EXPECT_EQ(market.Form().ImageGroupProto->height(), 186);
  EXPECT_TRUE(market.Form().Image1Proto->isHidden());
  // Own albums: "New" and a pencil, but not on the flagged album.
  EXPECT_FALSE(albums->Form().BAdd->isHidden());
  EXPECT_FALSE(shop.Form().ImageModifProto->isHidden());
  EXPECT_TRUE(market.Form().ImageModifProto->isHidden());

  QTest::mouseClick(shop.Form().ImageGroupProto, Qt::LeftButton);
  shop.Form().ImageModifProto->click();
  // The cover opens the album by account, user and group. The pencil goes to the gallery instead,
  // with the account as item, 1 as type, album 72 and application 0.
  EXPECT_EQ(opened, QStringList({"1001/2001/72", "gallery 1001/1/72/0"}));
}

TEST_F(PhotoWindowsTest, AnotherAccountsAlbumsHaveNoNewNorPencil) {
  OpenAlbums(5005, 6006);
  ASSERT_EQ(albums->IconGroup().size(), 1u);
  EXPECT_TRUE(albums->Form().BAdd->isHidden());
  for (auto* tile : albums->IconGroup()) EXPECT_TRUE(tile->Form().ImageModifProto->isHidden());
  TAccountPhotos none;
  // An account of 0 is refused through the return value, with no list to wait for.
  EXPECT_FALSE(none.Prepare(0, 2001));
}

TEST_F(PhotoWindowsTest, ThirteenAlbumsLieInRowsOfSix) {
  QStringList reply(8);
  reply[0] = "13";
  reply[1] = "1";
  QStringList ids, zeros;
  for (int i = 0; i < 13; ++i) {
    ids << QString::number(100 + i);
    zeros << "0";
  }
  // Joining puts backticks between the values and the extra one ends the last, giving thirteen
  // complete values; slot 4 is thirteen empty ones.
  reply[2] = ids.join('`') + '`';
  reply[3] = reply[5] = reply[6] = zeros.join('`') + '`';
  reply[4] = QString(13, '`');
  Sim().SetReply("ACCOUNT_IMAGE_ALBUMS_LIST", reply);
  OpenAlbums(1001, 2001);
  ASSERT_EQ(albums->IconGroup().size(), 13u);
  const QRect proto = albums->IconGroup()[0]->geometry();
  EXPECT_EQ(proto.topLeft(), QPoint(0, proto.y()));
  // Index 6 is row 1, column 0, and index 12 is row 2, column 0. With a tile 200 high these rows
  // start at 1 * 208 + 12 = 220 and 2 * 208 + 12 = 428. Index 5 is the last tile of the first row,
  // five tile widths and gaps from the left.
  EXPECT_EQ(albums->IconGroup()[6]->pos(), QPoint(0, 1 * (8 + proto.height()) + 12));
  EXPECT_EQ(albums->IconGroup()[12]->pos().y(), 2 * (8 + proto.height()) + 12);
  EXPECT_EQ(albums->IconGroup()[5]->pos().x(), 5 * (8 + proto.width()));
}

TEST_F(PhotoWindowsTest, NewAlbumChecksItsTitleThenSavesAndReloads) {
  OpenAlbums(1001, 2001);
  TImageGroupTittle& dialog = albums->TitleDialog();
  // Album 0 stands for a new one, as the save's second slot shows later. The memo is still empty,
  // so Save stops at the alert and sends nothing.
  dialog.Prepare(1001, 0, 1);
  dialog.Save();
  const auto alerts = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].Texts, QStringList({"Invalid description...", "Alert"}));
  EXPECT_TRUE(RequestsOf("ACCOUNT_IMAGE_ALBUMS_SAVE").empty());

  // AddAlbum runs the dialog and returns when it closes, so the title and the press are queued
  // ahead of it.
  QTimer::singleShot(0, [&] {
    dialog.Form().MemoDescription->setPlainText("Trip");
    dialog.Form().BSave->click();
  });
  albums->AddAlbum();
  const auto saved = RequestsOf("ACCOUNT_IMAGE_ALBUMS_SAVE");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].slotList, QStringList({"1001", "0", "1", "Trip", ""}));
  EXPECT_TRUE(dialog.Validated);
  EXPECT_EQ(dialog.GroupID(), 912);  // the demo model's next album
  AlbumsLoaded();
  // One list from opening the window and one from the reload after the save.
  EXPECT_EQ(RequestsOf("ACCOUNT_IMAGE_ALBUMS_LIST").size(), 2u);
}

TEST_F(PhotoWindowsTest, TitleDialogLoadsAnAlbumAndKeepsTicking) {
  TImageGroupTittle dialog;
  dialog.show();
  dialog.Prepare(1001, 72, 1);
  ASSERT_TRUE(WaitFor([&] { return !dialog.Busy(); }));
  EXPECT_EQ(dialog.Form().MemoDescription->toPlainText(), "Shop front");
  EXPECT_EQ(RequestsOf("ACCOUNT_IMAGE_ALBUMS_LOAD")[0].slotList,
            QStringList({"1001", "72", "1", "", ""}));

  // A save the platform holds: the main thread goes on.
  Sim().SetFault(sim::Fault::NoAnswer);
  // The ticks come from a timer on the main thread. Five of them while the save is unanswered show
  // that the event loop keeps running; a save that waited on this thread would allow none.
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(10);
  dialog.Form().MemoDescription->setPlainText("Trip");
  dialog.Save();
  // Checked straight after Save, before any event is processed: the dialog is busy and its button
  // disabled at once, so a second press cannot start another save.
  EXPECT_TRUE(dialog.Busy());
  EXPECT_FALSE(dialog.Form().BSave->isEnabled());
  ASSERT_TRUE(WaitFor([&] { return ticks >= 5; }));
  EXPECT_FALSE(dialog.Validated);
  // The fault is lifted and the held request let go before the test ends, because TearDown waits
  // for background work to finish.
  Sim().SetFault(sim::Fault::None);
  Sim().ReleaseHung();
}

TEST_F(PhotoWindowsTest, RelationsWindowsOpenTheAlbumsAndTheGalleryEntry) {
  auto windows = std::make_shared<TRelationsWindows>(nullptr);
  // The gallery is reached through a function, so the entry uses the window that TRelationsWindows
  // owns instead of one of its own.
  TGalleryWindows entry(photos, [&]() -> TAccountPhotoGallerie& { return windows->Gallery(); });
  // The recorder's false answer comes back unchanged through the entry.
  EXPECT_EQ(entry.SavePhotos(*std::make_unique<core::TZRImageHeader>()), false);
  // Both windows block their caller, so a delayed reject is queued for each; the delay leaves the
  // window open for a while before it closes.
  QTimer::singleShot(200, [&] { windows->AccountPhotos().reject(); });
  windows->AccountPhotosLoadForm(1001, 2001);
  EXPECT_TRUE(WaitFor([&] { return RequestsOf("ACCOUNT_IMAGE_ALBUMS_LIST").size() == 1u; }));
  QTimer::singleShot(300, [&] { windows->Gallery().reject(); });
  entry.ShowGallery(1001, 4, 702, 901);
  EXPECT_TRUE(WaitFor([&] { return RequestsOf("ACCOUNT_PROD_GALLERY_LIST").size() == 1u; }));
  // `windows` is local, so loads begun by the two closed windows are finished before it is
  // destroyed.
  QThreadPool::globalInstance()->waitForDone();
  Settle();
}

// Needs neither sign-in nor simulator. The dial values 0, 30, 90 and 200 give 90, 60, 0 and -110:
// past 90 the result turns negative and is not wrapped to a positive angle.
TEST(ProductImage, RotationIsNinetyLessTheDial) {
  TProductImage window;
  for (int dial : {0, 30, 90, 200}) {
    window.Form().ArcDialRotate->setValue(dial);
    EXPECT_DOUBLE_EQ(window.Rotation(), 90 - dial) << dial;
  }
}

}  // namespace
}  // namespace zr::social::relations

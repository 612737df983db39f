// The picture uploader against the simulator's upload page: pacing, the
// three thumbnails of each row, the counter, the save and its refusals.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include "core/images/ImageHeader.h"
#include "core/images/Thumbnails.h"
#include "core/login/Login.h"
#include "core/windows/logic/DialogProvider.h"
#include "core/windows/pickers/AccountItemImageSelect.h"
#include "social/relations/upload/windows/AccountPhotoGalleryMultiUpload.h"
#include "social/relations/upload/windows/UploadRow.h"
#include "social/relations/windows/PhotoWindows.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/apps/RecordingPhotoWindows.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/UploadsRoute.h"
#include "tools/platform-sim/model/DemoModel.h"
#include "ui_AccountPhotoGalleryMultiUpload.h"
#include "ui_UploadRow.h"

namespace zr::social::relations::upload {
namespace {

// Drives the picture uploader's real window against the simulator's upload page and demo model. A
// test fills a header with generated pictures, opens the window through Start or SavePhotos, waits
// on the counter's text, and then reads the rows, the requests the simulator received or the
// messages shown. Message boxes go to a scripted provider, so nothing waits for a user. The
// login's identity and relations are shared by the whole process, so TearDown puts back what the
// tests change there.
class PhotoUploaderTest : public test::SimTest {
 protected:
  void SetUp() override {
    core::Login().Initialise();  // thumbnails in this test's own data folder
    SimTest::SetUp();
    auto table = sim::LoadCommandTable(ZR_SIM_DEMO_DATA);
    ASSERT_TRUE(table);
    // The model answers commands from the demo data. A test that needs a fixed answer overrides a
    // single command with SetReply.
    Sim().SetCommands(*table);
    model = sim::OpenDemoModel(QStringLiteral(ZR_SIM_DEMO_DATA), {});
    ASSERT_TRUE(model);
    Sim().SetModel(model);
    test::SetDemoIdentity();
    uploads = sim::RegisterUploads(Sim(), ZR_SIM_DEMO_DATA);
    ASSERT_TRUE(uploads);
  }
  void TearDown() override {
    // The window goes first so that no row starts new work. Then the pool is drained and the
    // events it queued are delivered, before the simulator behind them is torn down.
    window.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    core::Login().Identity.Edit([](core::TSessionIdentity& id) { id.UserProfileImageID = 0; });
    core::Login().ReferenceLists.SetRelations({});
    SimTest::TearDown();
  }

  // The default size is 4:3 and larger than the thumbnails, so the expected sizes follow from the
  // width alone. The file is written as JPG whatever the name says.
  QString Picture(const QString& name, int w = 4000, int h = 3000) {
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString path = QDir(pictures.path()).filePath(name);
    EXPECT_TRUE(picture.save(path, "JPG"));
    return path;
  }
  TUploaderOptions Options() {
    TUploaderOptions options;
    options.UploadUrl = "http://" + Sim().HostPort() + sim::kPhotoUploadsRoutePath;
    // Both pauses are zero, so a test waits for the posting itself and not for the window's
    // pacing.
    options.StartDelayMs = 0;
    options.AddPauseMs = 0;
    return options;
  }
  void Start(core::TZRImageHeader& header) {
    // Assigning a new window destroys the one before, which lets a test call Start once per case.
    window = std::make_unique<TAccountPhotoGalleryMultiUpload>(Options());
    window->show();
    window->Prepare(header);
  }
  bool WaitCounter(const QString& text) {
    return test::WaitUntil([&] { return window->CounterText() == text; }, 120000);
  }
  // Picks relations in the row's tag fields as the picker does; an unkept
  // pick is emptied again.
  void TagRow(TDataRepeater& row, const std::vector<std::pair<qint64, bool>>& picks) {
    // Every pick adds a relation, kept or not, because a field stores its index in this list. For
    // picks 7, 8 and 9 with 8 unkept, 9 still has index 2.
    core::TRelations relations;
    for (const auto& [user, kept] : picks) {
      core::TZRUserHeader header;
      header.UserID = user;
      relations.ZRRelations.push_back(header);
      row.AutoAddTag();
      // The field just offered is the last one. AutoAddTag adds none while a field still waits for
      // its pick, so a waiting field is filled first.
      QLineEdit* edit = row.EditIdentification().back();
      edit->setProperty(core::windows::kPickedIndexProperty, int(relations.ZRRelations.size() - 1));
      edit->setText(QString::number(user));
      if (kept) continue;
      edit->clear();
      // Qt does not emit textEdited for a clear made in code, so the row's tracking is called
      // directly.
      row.ClearingEditChangeTracking(edit);
    }
    // This replaces the session's whole list. After a second call, the indexes stored by the first
    // would point into the new list.
    core::Login().ReferenceLists.SetRelations(relations);
  }
  // Each message becomes "text | title", in the order shown, and the list grows through the whole
  // test.
  QStringList Messages() {
    QStringList texts;
    for (const auto& call : dialogs->CallsOf("ShowMessage")) texts << call.Texts.join(" | ");
    return texts;
  }

  // Members are destroyed in reverse order, so the data folder outlasts the model, the dialogs and
  // the window. The scoped provider must stay below the dialogs it is built from.
  test::TempDataDir dataDir;
  std::shared_ptr<sim::DemoModel> model;
  QTemporaryDir pictures;
  std::shared_ptr<sim::UploadsSettings> uploads;
  std::shared_ptr<core::windows::TScriptedDialogProvider> dialogs =
      std::make_shared<core::windows::TScriptedDialogProvider>();
  core::windows::TScopedDialogProvider scoped{dialogs};
  std::unique_ptr<TAccountPhotoGalleryMultiUpload> window;
};

TEST_F(PhotoUploaderTest, FivePhotosThreeAtATimeEachPostingItsThreeThumbnails) {
  // Long enough that three rows overlap while thumbnails are still being made.
  uploads->delayMs = 800;
  core::TZRImageHeader header(core::Login());
  // One picture is encoded and then copied, which gives five files with different names and the
  // same size.
  const QString first = Picture("p0.jpg");
  *header.FilesList << first;
  for (int i = 1; i < 5; ++i) {
    *header.FilesList << QDir(pictures.path()).filePath(QStringLiteral("p%1.jpg").arg(i));
    ASSERT_TRUE(QFile::copy(first, header.FilesList->last()));
  }
  Start(header);
  ASSERT_TRUE(test::WaitUntil([&] { return window->NBImages() == 5; }));
  // Read as soon as the rows exist. The delay on each post keeps the first row from finishing
  // before this line.
  EXPECT_EQ(window->CounterText(), "0 / 5");
  ASSERT_TRUE(WaitCounter("5 / 5"));
  // The simulator's highest number of posts at once. Less than 3 would mean the rows wait for each
  // other, more would break the limit.
  EXPECT_EQ(uploads->peak.load(), 3);
  const auto posts = RequestsOf("UPLOAD");
  // Five rows with three thumbnails each make 15 posts.
  ASSERT_EQ(posts.size(), 15u);
  QMap<QString, QStringList> byRow;  // each row's names in posting order
  for (const auto& post : posts) {
    ASSERT_EQ(post.slotList.size(), 1);
    // The name is the second field between semicolons, less its first nine characters. Its last
    // part after "_" is the thumbnail, and what stands before identifies the row.
    const QString name = post.slotList[0].section(u';', 1, 1).mid(9);
    byRow[name.section(u'_', 0, -2)] << name.section(u'_', -1);
  }
  ASSERT_EQ(byRow.size(), 5);
  for (const QStringList& names : byRow)
    EXPECT_EQ(names, (QStringList{"Thumb1.JPG", "Thumb2.JPG", "Thumb4.JPG"}));
  for (int i = 0; i < 5; ++i) {
    const TDataRepeater* row = window->Row(i);
    // The sizes come from 4000x3000 scaled to widths 60, 175 and 650. The heights are 45, 131.25
    // and 487.5, rounded to 45, 131 and 488.
    EXPECT_EQ(QList<int>({row->T1Width, row->T1Height, row->T2Width, row->T2Height, row->T4Width,
                          row->T4Height}),
              QList<int>({60, 45, 175, 131, 650, 488}));
  }
  // The large thumbnail's local file is gone once its row has posted.
  EXPECT_FALSE(QFile::exists(core::ThumbFileName(window->Row(0)->PhotoUploadParam.FileName, 4)));
  EXPECT_TRUE(window->AlertRunning());
}

// The rows' box takes the room the window grows by, and shows the last row added whole.
TEST_F(PhotoUploaderTest, TheRowsBoxTakesTheRoomAndShowsTheLastRow) {
  core::TZRImageHeader header(core::Login());
  header.SocialPublish = true;
  const QString first = Picture("p0.jpg", 400, 300);
  *header.FilesList << first;
  for (int i = 1; i < 3; ++i) {
    *header.FilesList << QDir(pictures.path()).filePath(QStringLiteral("p%1.jpg").arg(i));
    ASSERT_TRUE(QFile::copy(first, header.FilesList->last()));
  }
  Start(header);
  ASSERT_TRUE(WaitCounter("3 / 3"));
  auto* comment = window->findChild<QWidget*>("PanelPublishName");
  auto* box = window->findChild<QScrollArea*>("ScrollBoxLayer");
  ASSERT_TRUE(comment && box);
  const QWidget* last = window->Row(2);
  // The row's rectangle in the viewport's coordinates, worked out again at each call because
  // scrolling moves it.
  const auto shown = [&] {
    return QRect(last->mapTo(box->viewport(), QPoint(0, 0)), last->size());
  };
  // The layout settles and scrolls in later passes of the event loop.
  test::WaitUntil([&] {
    return comment->height() == comment->sizeHint().height() &&
           box->viewport()->rect().contains(shown());
  });
  // The wait above drops its result, and these checks repeat its two conditions. A timeout thus
  // fails here, with the row's position and the box's height in the message.
  EXPECT_EQ(comment->height(), comment->sizeHint().height());
  EXPECT_TRUE(box->viewport()->rect().contains(shown()))
      << shown().y() << "+" << shown().height() << " in " << box->viewport()->height();
}

// A row alone shows whole in the window's first size, its description too.
TEST_F(PhotoUploaderTest, ASingleRowShowsWholeWithItsDescription) {
  core::TZRImageHeader header(core::Login());
  header.SocialPublish = true;
  *header.FilesList << Picture("one.jpg", 400, 300);
  Start(header);
  ASSERT_TRUE(WaitCounter("1 / 1"));
  QCoreApplication::processEvents();
  auto* box = window->findChild<QScrollArea*>("ScrollBoxLayer");
  ASSERT_TRUE(box);
  const QWidget* row = window->Row(0);
  // The caption and the memo are checked one by one, and the whole rectangle must fit: a part cut
  // by the box's lower edge fails.
  for (const char* name : {"TextCaptionDescription", "MemoDescription"}) {
    const auto* part = row->findChild<QWidget*>(name);
    ASSERT_TRUE(part) << name;
    const QRect shown(part->mapTo(box->viewport(), QPoint(0, 0)), part->size());
    EXPECT_TRUE(box->viewport()->rect().contains(shown))
        << name << " at " << shown.y() << "+" << shown.height() << " in "
        << box->viewport()->height();
  }
}

// The rows come after the window shows: the first row's description takes
// the keyboard the window opened with, not one the user moved.
TEST_F(PhotoUploaderTest, TheFirstRowsDescriptionTakesTheKeyboardUnlessTheUserMovedIt) {
  test::TKeyboardDriver keyboard;
  for (const bool moved : {false, true}) {
    core::TZRImageHeader header(core::Login());
    header.AlbumID = 7;
    window = std::make_unique<TAccountPhotoGalleryMultiUpload>(Options());
    // Prepared without files, so the window opens with no row and the keyboard goes to one of its
    // own fields first.
    window->Prepare(header);
    ASSERT_TRUE(test::TKeyboardDriver::Open(*window));
    const QWidget* opened = QApplication::focusWidget();
    ASSERT_TRUE(opened);
    if (moved) test::TKeyboardDriver::Press(Qt::Key_Tab);
    // Read after the Tab, so in the second pass it is the field the user moved to, and the new row
    // must leave it alone.
    const QWidget* before = QApplication::focusWidget();
    window->AddImages({Picture("one.jpg", 400, 300)});
    ASSERT_EQ(window->NBImages(), 1);
    const QWidget* description = window->Row(0)->Form().MemoDescription;
    ASSERT_TRUE(test::WaitUntil([&] { return description->isVisible(); }));
    // The keyboard may follow in an event queued after the memo becomes visible, so the queue is
    // emptied before looking.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), moved ? before : description) << "moved " << moved;
    ASSERT_TRUE(WaitCounter("1 / 1"));
    window.reset();
  }
}

TEST_F(PhotoUploaderTest, HdAfterTheUploadPostsTheLargeThumbnailAgain) {
  core::TZRImageHeader header(core::Login());
  *header.FilesList << Picture("hd.jpg");
  Start(header);
  ASSERT_TRUE(WaitCounter("1 / 1"));
  window->Row(0)->Form().CheckBoxHD->setChecked(true);
  // The first upload made three posts. The tick brings three more, and the counter then has to
  // come back to "1 / 1".
  ASSERT_TRUE(test::WaitUntil([&] { return RequestsOf("UPLOAD").size() == 6u; }));
  ASSERT_TRUE(WaitCounter("1 / 1"));
  // With HD on, the same 4000x3000 picture is scaled to 1024 wide, and 1024 * 3 / 4 gives 768 in
  // place of 650x488.
  EXPECT_EQ(window->Row(0)->T4Width, 1024);
  EXPECT_EQ(window->Row(0)->T4Height, 768);
}

TEST_F(PhotoUploaderTest, PublicationSaveSendsTheRowsListsAndCloses) {
  core::TZRImageHeader header(core::Login());
  header.ItemID = 1001;
  header.ItemType = 1;
  header.SocialPublish = true;
  *header.FilesList << Picture("a.jpg", 400, 300) << Picture("b.jpg", 400, 300);
  Start(header);
  ASSERT_TRUE(WaitCounter("2 / 2"));
  window->Row(0)->Form().MemoDescription->setPlainText("a`b");
  // The second pick is emptied again, so only 2101 may reach the tag list. The other row has no
  // tags and adds an empty item.
  TagRow(*window->Row(0), {{2101, true}, {2102, false}});
  window->Row(1)->Form().MemoDescription->setPlainText("c\r\nd");
  window->Complete();
  // The save's answer arrives through the event loop, so the requests are read only after the
  // window is validated.
  ASSERT_TRUE(test::WaitUntil([&] { return window->Validated(); }));
  const auto saves = RequestsOf("SAVE_PHOTO_ZR");
  ASSERT_EQ(saves.size(), 1u);
  const QStringList& s = saves[0].slotList;
  ASSERT_EQ(s.size(), 36);
  EXPECT_EQ(s[0], window->Reference());
  EXPECT_EQ(s[1], "2");
  EXPECT_EQ(s[5], "ab`cd`");
  EXPECT_EQ(s[17], "2101``");
  EXPECT_EQ(s[23], QFileInfo(window->Row(0)->PhotoUploadParam.FileName).fileName() + "`" +
                       QFileInfo(window->Row(1)->PhotoUploadParam.FileName).fileName() + "`");
  // A picture narrower than 650 is not enlarged: the large thumbnail keeps 400x300. The small ones
  // are scaled as usual, 175 * 3 / 4 = 131.25 giving 131.
  EXPECT_EQ(s[30], "60,45,175,131,400,300`60,45,175,131,400,300`");
  EXPECT_EQ(window->Header().ImagesIDs.split(',').size(), 2);  // two new pictures of the model
  EXPECT_FALSE(window->isVisible());
}

TEST_F(PhotoUploaderTest, TagFieldsWaitForTheirPickAndDropWhenEmptied) {
  core::TZRImageHeader header(core::Login());
  *header.FilesList << Picture("t.jpg", 40, 30);
  Start(header);
  ASSERT_TRUE(test::WaitUntil([&] { return window->NBImages() == 1; }));
  TDataRepeater& row = *window->Row(0);
  EXPECT_FALSE(row.Form().ScrollBoxIdentification->isHidden());
  row.AutoAddTag();
  row.AutoAddTag();  // the first field still waits: no second one
  ASSERT_EQ(row.EditIdentification().size(), 1u);
  EXPECT_EQ(row.EditIdentification()[0]->text(), "Select");
  // An index of -1 marks a field with no relation picked yet.
  EXPECT_EQ(row.EditIdentification()[0]->property(core::windows::kPickedIndexProperty), -1);
  // The first pick fills the field that was already waiting. The emptied pick of 8 leaves no tag,
  // and 9 is found at index 2 of the three relations.
  TagRow(row, {{7, true}, {8, false}, {9, true}});
  EXPECT_EQ(row.TagUserIDs(core::Login().ReferenceLists.Relations().ZRRelations),
            (std::vector<qint64>{7, 9}));
  // Typing over a pick makes the field a search again.
  QLineEdit* first = row.EditIdentification()[0];
  first->setText("Ann");
  row.ClearingEditChangeTracking(first);
  // Relation 7 is still in the session's list. It is the field that has lost its link to it, so
  // only 9 remains.
  EXPECT_EQ(row.TagUserIDs(core::Login().ReferenceLists.Relations().ZRRelations),
            (std::vector<qint64>{9}));
  // A relation index the session no longer holds is not sent.
  core::Login().ReferenceLists.SetRelations({});
  EXPECT_TRUE(row.TagUserIDs(core::Login().ReferenceLists.Relations().ZRRelations).empty());
}

TEST_F(PhotoUploaderTest, AutoTagsRestrictedHideTheRowsTagging) {
  core::TZRImageHeader header(core::Login());
  // The tags are fixed for the whole run here, so the row's own tag box is hidden. The test
  // before, with no such tags, finds it shown.
  header.AutoTagUsersIDs = "7,8";
  *header.FilesList << Picture("r.jpg", 40, 30);
  Start(header);
  ASSERT_TRUE(test::WaitUntil([&] { return window->NBImages() == 1; }));
  EXPECT_TRUE(window->Row(0)->Form().ScrollBoxIdentification->isHidden());
}

// The "Only With" strip: a picture per user (a repeated one leaves its slot
// hidden), at most five, each loading its user's profile picture; past five
// the more label counts the others.
TEST_F(PhotoUploaderTest, OnlyWithShowsTheTaggedUsersPictures) {
  const struct {
    const char* Ids;
    std::vector<qint64> Shown;  // per picture slot, 0 hidden
    bool More;
    const char* MoreText;
  } cases[] = {
      {"7,7,8", {7, 0, 8, 0, 0}, false, "List"},
      {"11,12,13,14,15", {11, 12, 13, 14, 15}, false, "List"},
      {"11,12,13,14,15,16", {11, 12, 13, 14, 15}, true, "+1"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop and captured by reference, so the window that holds the callback is
    // released at the end of each pass, before this list goes.
    std::vector<core::home::TPictureAsk> asked;
    TUploaderOptions options = Options();
    options.StartDelayMs = 60000;
    // Records what each picture slot asks for and loads nothing.
    options.Pictures = [&asked](QLabel*, const core::home::TPictureAsk& ask) {
      asked.push_back(ask);
    };
    core::TZRImageHeader header(core::Login());
    header.AutoTagUsersIDs = QString::fromLatin1(c.Ids);
    window = std::make_unique<TAccountPhotoGalleryMultiUpload>(options);
    window->show();
    window->Prepare(header);
    Ui::TAccountPhotoGalleryMultiUpload& u = window->Form();
    // isVisible is true only when the parents are visible too, which is why the window is shown
    // before these checks.
    EXPECT_TRUE(u.PanelZRTags->isVisible()) << c.Ids;
    EXPECT_EQ(u.TextAutoTagTitle->text(), "Only With");
    EXPECT_EQ(u.TextAutoTagTitle->property("tagString").toString(), c.Ids);
    // The more label keeps its text "List" while its panel is hidden. With six users and five
    // slots it reads "+1".
    EXPECT_EQ(u.PanelZRTagsMore->isVisible(), c.More) << c.Ids;
    EXPECT_EQ(u.TextZRTagsMore->text(), c.MoreText) << c.Ids;
    ASSERT_EQ(window->TagImages().size(), 5u);
    std::vector<qint64> shown;
    for (QLabel* image : window->TagImages())
      shown.push_back(image->isVisible() ? image->property("tag").toLongLong() : 0);
    EXPECT_EQ(shown, c.Shown) << c.Ids;
    // Counts the asks separately from the slots, since a hidden slot asks for nothing. For "7,7,8"
    // the five slots yield two asks, for 7 and then 8.
    std::size_t k = 0;
    for (qint64 user : c.Shown) {
      if (user == 0) continue;
      ASSERT_LT(k, asked.size()) << c.Ids;
      EXPECT_EQ(asked[k].ItemID, user);
      EXPECT_EQ(asked[k].ItemType, 2);
      EXPECT_EQ(asked[k].ThumbNumber, 1);
      EXPECT_TRUE(asked[k].DisplayLoading);
      ++k;
    }
    // No ask may be left over, such as one for the repeated user or the sixth.
    EXPECT_EQ(asked.size(), k) << c.Ids;
    window.reset();
  }
}

TEST_F(PhotoUploaderTest, MinimiseEndsTheRunWhileTheRowsGoOnAndTheCounterShowsItAgain) {
  QWidget caller;
  // The panel sits in a hidden holder, so the test can tell whether minimising brings the holder
  // back.
  auto* holder = new QWidget(&caller);
  auto* panel = new QWidget(holder);
  // The counter is put into this layout, so the caller's panel needs one.
  new QVBoxLayout(panel);
  holder->hide();
  QAction action;
  int executed = 0;
  QObject::connect(&action, &QAction::triggered, [&] { ++executed; });
  core::TZRImageHeader header(core::Login());
  header.NonBlockingParent = panel;
  header.ActionExecute = &action;
  *header.FilesList << Picture("m.jpg", 40, 30);
  // Keeps the row posting while the window is minimised, so that the counter has something left to
  // report.
  uploads->delayMs = 300;
  Start(header);
  ASSERT_FALSE(window->Form().PanelHide->isHidden());
  QTest::mouseClick(window->Form().Text5, Qt::LeftButton);
  EXPECT_TRUE(window->Minimized());
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(dialogs->CallsOf("SelectAction").empty());  // no "cancel the images?"
  EXPECT_EQ(executed, 1);
  // isHidden looks at the widget's own state. isVisible would be false here in any case, since the
  // caller is never shown.
  EXPECT_FALSE(holder->isHidden());
  // The counter is a button found by its object name, and its text follows the row while the
  // window is hidden.
  auto* counter = panel->findChild<QPushButton*>("TextFinishedCount");
  ASSERT_TRUE(counter);
  ASSERT_TRUE(test::WaitUntil([&] { return counter->text() == "1 / 1"; }, 60000));

  bool shownModal = false;
  // Queued before the click, because the click shows the window modally and returns only when that
  // ends. The timer fires inside the modal loop and minimises the window, which lets the click
  // return.
  QTimer::singleShot(0, [&] {
    shownModal = window->isVisible() && window->isModal();
    window->Minimise();
  });
  counter->click();
  EXPECT_TRUE(shownModal);
  // The clicked counter is deleted later, through the event queue. Without this call it would
  // still be a child of the panel and two buttons would be found.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Minimised again: a new counter, the clicked one gone.
  EXPECT_EQ(panel->findChildren<QPushButton*>("TextFinishedCount").size(), 1);
  // Minimising twice has not dropped the row.
  EXPECT_EQ(window->NBImages(), 1);
}

TEST_F(PhotoUploaderTest, MinimiseWithoutACallersPanelIsNotOffered) {
  core::TZRImageHeader header(core::Login());
  Start(header);
  // Without NonBlockingParent or a chat there is nowhere to put the counter, so the button's panel
  // stays hidden.
  EXPECT_TRUE(window->Form().PanelHide->isHidden());
}

TEST_F(PhotoUploaderTest, AMinimisedChatPictureCountsAtTheEndOfTheChat) {
  QWidget chat;
  // The chat's message list: a scroll area with a laid-out content widget, to which the counter is
  // added.
  auto* list = new QScrollArea(&chat);
  list->setObjectName("ScrollBoxMessenger");
  list->setWidget(new QWidget);
  new QVBoxLayout(list->widget());
  core::TZRImageHeader header(core::Login());
  header.SetAsMessenger = true;
  header.UploaderForm = &chat;
  Start(header);
  window->Minimise();
  ASSERT_TRUE(window->MinimisedCounter());
  // The counter belongs to the list's content and not to the chat window, so it scrolls with the
  // messages.
  EXPECT_EQ(window->MinimisedCounter()->parentWidget(), list->widget());
  EXPECT_TRUE(window->MinimisedCounter()->findChild<QLabel*>());
  EXPECT_EQ(window->MinimisedCounter()->findChild<QLabel*>()->text(), "Sending photo(s)...");
}

TEST_F(PhotoUploaderTest, AMinimisedEntryWindowIsReleasedAfterItsLastShowing) {
  QWidget panel;
  new QVBoxLayout(&panel);
  core::TZRImageHeader header(core::Login());
  header.NonBlockingParent = &panel;
  *header.FilesList << Picture("e.jpg", 40, 30);
  // Becomes null by itself when the window is destroyed, which is what the end of the test looks
  // for.
  QPointer<TAccountPhotoGalleryMultiUpload> run;
  // SavePhotos blocks in a modal loop, so the window can be reached only from a timer queued
  // beforehand.
  QTimer::singleShot(0, [&] {
    run = qobject_cast<TAccountPhotoGalleryMultiUpload*>(QApplication::activeModalWidget());
    if (run) run->Minimise();
  });
  // A minimised run returns false at once: nothing has been saved yet, and the window lives on
  // behind its counter.
  EXPECT_FALSE(TAccountPhotoGalleryMultiUpload::SavePhotos(header, Options()));
  ASSERT_TRUE(run);
  ASSERT_TRUE(test::WaitUntil([&] { return run->CounterText() == "1 / 1"; }, 60000));
  // The same order as before: queue first, then click. Complete then runs while the window is
  // shown again, and its save closes the window.
  QTimer::singleShot(0, [&] { run->Complete(); });
  panel.findChild<QPushButton*>("TextFinishedCount")->click();
  // No message means that Complete was not refused, so the window went away through a save.
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
  // The window is released with a deferred delete, which has to be delivered before the pointer
  // can read null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(run.isNull());
}

TEST_F(PhotoUploaderTest, CompleteRefusesWhileARowPostsAndKeepsTheWindowOnARefusal) {
  // Long enough for Complete to be called while the post is still running. The wait for one
  // running post makes sure it has begun.
  uploads->delayMs = 1500;
  core::TZRImageHeader header(core::Login());
  header.SetAsProfile = true;
  header.ItemType = 2;
  *header.FilesList << Picture("me.jpg", 200, 200);
  Start(header);
  ASSERT_TRUE(test::WaitUntil([&] { return uploads->running.load() == 1; }));
  window->Complete();
  EXPECT_EQ(Messages(), QStringList{"Photo Upload not completed. | Alert"});
  uploads->delayMs = 0;
  ASSERT_TRUE(WaitCounter("1 / 1"));
  // An answer that does not begin with "OK" is a refusal, and its reason becomes the message's
  // text.
  Sim().SetReply("SAVE_PHOTO_ZR", {"Unknown user.", "Unknown user."});
  window->Complete();
  ASSERT_TRUE(test::WaitUntil([&] { return Messages().size() == 2; }));
  EXPECT_EQ(Messages().last(), "Unknown user. | Alert");
  // The window and its row survive the refusal, so the next Complete can save the same picture
  // without posting it again.
  EXPECT_TRUE(window->isVisible());
  Sim().SetReply("SAVE_PHOTO_ZR", {"OK", "4401", "4402", "4401,4402"});
  window->Complete();
  ASSERT_TRUE(test::WaitUntil([&] { return window->Validated(); }));
  // A profile picture of item type 2 lands in the shared session, so TearDown sets it back to 0.
  EXPECT_EQ(core::Login().Identity.Get().UserProfileImageID, 4401);
}

// Pictures the gallery adds to an album of the account, posted over the
// upload page, are kept in that album: with the gallery's group 1 in no
// group, with a chosen group filed there. An album the account lacks is
// refused with the platform's reason, and the window stays open.
TEST_F(PhotoUploaderTest, TheGallerysUploadIntoAnAlbumIsKeptOrRefusedWithItsReason) {
  // The group asked for and the group filed differ in the first case: 1 in the header is stored as
  // 0, while 82 stays 82.
  struct Case {
    const char* what;
    qint64 album, group;
    QString message;  // empty: kept
    qint64 filed;     // the feed item's group
  };
  const Case cases[] = {
      {"the gallery's no group", 72, 1, {}, 0},
      {"a chosen group", 72, 82, {}, 82},
      {"another account's album", 801, 1, "Unknown album. | Alert", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Counted anew for each case, because the kept pictures of earlier cases stay in the model.
    const qint64 before = model->Count(QStringLiteral("SELECT COUNT(*) FROM pictures"));
    core::TZRImageHeader header(core::Login());
    header.ItemID = 1001;
    header.ItemType = 1;
    header.AlbumID = c.album;
    header.GroupID = c.group;
    *header.FilesList << Picture(QStringLiteral("%1.jpg").arg(c.album + c.group), 300, 200);
    Start(header);
    ASSERT_TRUE(WaitCounter("1 / 1"));
    // Messages add up over the cases, so a new one is recognised by the count rising above this
    // number.
    const qsizetype shown = Messages().size();
    window->Complete();
    if (!c.message.isEmpty()) {
      ASSERT_TRUE(test::WaitUntil([&] { return Messages().size() > shown; }));
      EXPECT_EQ(Messages().last(), c.message);
      EXPECT_TRUE(window->isVisible());
      // A refused save must leave no picture behind, although its thumbnails were already posted.
      EXPECT_EQ(model->Count(QStringLiteral("SELECT COUNT(*) FROM pictures")), before);
      continue;
    }
    ASSERT_TRUE(test::WaitUntil([&] { return window->Validated(); }));
    // The newest picture with its feed item. The join leaves out a picture that has no feed item,
    // so both must have been stored for the album and group to match.
    const sim::ModelRows kept = model->Rows(QStringLiteral(
        "SELECT p.album, a.grp FROM pictures p JOIN activities a ON a.pictures = p.id "
        "ORDER BY p.id DESC LIMIT 1"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0][0].toLongLong(), c.album);
    EXPECT_EQ(kept[0][1].toLongLong(), c.filed);
    EXPECT_EQ(model->Count(QStringLiteral("SELECT COUNT(*) FROM pictures")), before + 1);
  }
}

TEST_F(PhotoUploaderTest, RefusedEntriesShowNoWindow) {
  core::TZRImageHeader profile(core::Login());
  profile.SetAsProfile = true;
  *profile.FilesList << Picture("x.jpg", 10, 10) << Picture("y.jpg", 10, 10);
  EXPECT_FALSE(TAccountPhotoGalleryMultiUpload::SavePhotos(profile, Options()));
  core::TZRImageHeader album(core::Login());
  album.CreateAlbum = true;
  album.AlbumID = 2;
  *album.FilesList << Picture("z.jpg", 10, 10);
  EXPECT_FALSE(TAccountPhotoGalleryMultiUpload::SavePhotos(album, Options()));
  core::TZRImageHeader text(core::Login());
  *text.FilesList << "a.txt";
  EXPECT_FALSE(TAccountPhotoGalleryMultiUpload::SavePhotos(text, Options()));
  // Three entries were refused but two messages came: a list without pictures is refused silently.
  EXPECT_EQ(Messages(), (QStringList{"Cannot set many images as profile image. | Alert",
                                     "Cannot create an album in an album. | Alert"}));
  // Looks for a window left over from the refusals, and a hidden one counts as well.
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_EQ(qobject_cast<TAccountPhotoGalleryMultiUpload*>(top), nullptr);
}

TEST_F(PhotoUploaderTest, RegisteredPhotoWindowsUploadHereAndPassTheOthersOn) {
  // Stands behind the photo windows and notes each call it receives, with its arguments.
  auto others = std::make_shared<apps::neighbours::TRecordingPhotoWindows>();
  TPhotoWindows photos(others);
  core::TZRImageHeader comment(core::Login());
  comment.SetAsComment = true;
  *comment.FilesList << Picture("c1.jpg", 10, 10) << Picture("c2.jpg", 10, 10);
  EXPECT_FALSE(photos.SavePhotos(comment));
  EXPECT_EQ(Messages(), QStringList{"Cannot set many images as comment image. | Alert"});
  photos.ShowGallery(1001, 4, 55, 991);
  // The description's update goes through to the other windows, and their result comes back with
  // the picture's identifier.
  EXPECT_EQ(photos.UpdatePhotDescription({0, 7002, 0, false, "Logo", {}}).ImageID, 7002);
  // SavePhotos is missing from the recorded calls: the upload was refused here and not passed on.
  EXPECT_EQ(others->calls,
            (QStringList{"ShowGallery 1001 4 55 991", "UpdatePhotDescription 7002 Logo"}));
}

}  // namespace
}  // namespace zr::social::relations::upload

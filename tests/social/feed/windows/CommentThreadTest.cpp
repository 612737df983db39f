// An activity item's comment thread, options and dispatcher codes on the
// social page, signed in against the in-process simulator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "apps/neighbours/IPhotoWindows.h"
#include "core/windows/pickers/AccountItemImageSelect.h"
#include "core/windows/pickers/PickerWindows.h"
#include "social/feed/windows/ActivityItemServices.h"
#include "social/feed/windows/CommentBlockStandIn.h"
#include "social/feed/windows/CommentOptions.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/page/neighbours/windows/EmotionBoardStandIn.h"
#include "social/page/neighbours/windows/FeedRowStandIns.h"
#include "tests/social/page/windows/SocialPageFixture.h"
#include "ui_AccountSocialForm.h"
#include "ui_ActivityItem.h"
#include "ui_CommentBlock.h"

namespace zr::social::feed {
namespace {

// A comment page reply: rows of {NEng, text, commenter account, sponsor, amount, hidden}.
struct TRow {
  qint64 NEng;
  QString Text;
  // The default commenter differs from the signed-in account, 1001. A row that needs the viewer's
  // own comment must say so.
  qint64 Account = 1050;
  qint64 Sponsor = 0;
  // With 1 the sponsor amount is withheld from viewers who have no right to see it.
  int Hidden = 0;
};

QStringList PageReply(const std::vector<TRow>& rows, int total) {
  // The reply is stored by column. Slot 0 is the number of rows, slot 1 the total on the server,
  // and each later slot holds one value per row, ended by a backtick. Rows 31 and 28 give "31`28`"
  // in slot 9.
  QStringList reply(36);
  reply[0] = QString::number(rows.size());
  reply[1] = QString::number(total);
  for (const TRow& r : rows) {
    // Each column gets a "0`" for this row first, so columns that are not set below still have as
    // many entries as there are rows.
    for (int k = 2; k < 36; ++k) reply[k] += QStringLiteral("0`");
    // Replaces the "0`" just added: chopping two characters and adding "1050`" leaves the earlier
    // rows alone. It may be called once per column and row, since a second call would cut into the
    // value written by the first.
    const auto set = [&](int k, const QString& v) {
      reply[k].chop(2);
      reply[k] += v + u'`';
    };
    set(7, QString::number(r.Account));
    set(8, QStringLiteral("15/3/2024 9:05:00"));
    set(9, QString::number(r.NEng));
    set(10, r.Text);
    set(16, QStringLiteral("Awa Ndiaye"));
    set(25, QString::number(r.Sponsor));
    set(26, QStringLiteral("2500"));
    set(27, QStringLiteral("XAF"));
    set(28, QString::number(r.Hidden));
    set(31, QStringLiteral("1"));
  }
  return reply;
}

// The uploader validates with a saved picture, the description edited.
class TSavingPhotos final : public apps::neighbours::IPhotoWindows {
 public:
  bool SavePhotos(core::TZRImageHeader& Header) override {
    // Keeps the request as one string of files, item, album and comment flag, so that a test can
    // compare it in a single check.
    asked = Header.FilesList->join(u',') + u' ' + QString::number(Header.ItemID) + u' ' +
            QString::number(Header.AlbumID) + u' ' + QString::number(Header.SetAsComment);
    // The result goes back through the header. The numbers differ from each other so that a mix-up
    // of ImageID and ImageNEng shows in the test.
    Header.ImageID = 77;
    Header.ImageNEng = 88;
    Header.ManualTagUsersIDs = QStringLiteral("2101");
    Header.GalleryDescription = description;
    return true;
  }
  void ShowGallery(qint64, qint64, qint64, qint64) override {}
  apps::neighbours::TZRImageDescription UpdatePhotDescription(
      const apps::neighbours::TZRImageDescription& d) override {
    return d;
  }
  // While this is empty the picture waits on the item; once it has text the picture is posted with
  // it.
  QString description;
  QString asked;
};

// Records one voice note.
class TRecordingVoice final : public page::IRelationsServices {
 public:
  bool LoadGroupInfos(qint64) override { return false; }
  bool LoadGroupMembers(qint64) override { return false; }
  void PresetGroupMemberFilters(const page::TGroupMemberFilters&) override {}
  int LoadRequest(qint64, qint64, qint64, qint64, const QString&, bool) override { return -1; }
  bool SelectZRUsersNonCommon(qint64, qint64, QStringList&, int) override { return false; }
  // Returns the path a test has put in recording. Left empty, it means that nothing was recorded.
  QString GetRecordedAudio() override { return recording; }
  QString recording;
};

// Fixture for items built by hand on the signed-in social page. Picture requests and counter
// reloads are recorded instead of carried out, so a test decides when an answer arrives by sending
// its code with Send().
class CommentThreadTest : public page::SocialPageTest {
 protected:
  void SetUp() override {
    SocialPageTest::SetUp();
    // Starts from the neighbours already in force and replaces two of them, so the rest of the
    // page keeps the services of the base fixture.
    page::TPageNeighbours withBoard = page::PageNeighbours();
    withBoard.Emotions = board;
    withBoard.Relations = voice;
    scopedBoard = std::make_unique<page::TScopedPageNeighbours>(withBoard);
    // Makes the threads build the block type that Block() casts to. It has to be set before an
    // item adds a comment.
    SetCommentBlocks(CommentBlockStandIns(board));
    core::TRelations relations;
    // The position in this list is what the pickers use as an index: 0 is Awa Ndiaye and 1 is Kofi
    // Mensah Trading.
    relations.ZRRelations.resize(2);
    relations.ZRRelations[0].AccountHolderName = QStringLiteral("Awa Ndiaye");
    relations.ZRRelations[0].UserID = 2101;
    relations.ZRRelations[1].AccountHolderName = QStringLiteral("Kofi Mensah Trading");
    relations.ZRRelations[1].UserID = 2102;
    relations.NBRelations = 2;
    core::Login().ReferenceLists.SetRelations(relations);
    container.resize(440, 3000);
  }
  void TearDown() override {
    // The order matters. Workers end first and their queued answers are delivered while the items
    // still exist; then the items go, and after them the block factory and the neighbours they
    // were built with. The base fixture comes last because it owns the page.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    items.clear();
    Form().Session().DataRepeaterActivities.clear();
    SetCommentBlocks({});
    scopedBoard.reset();
    SocialPageTest::TearDown();
  }

  TActivityItemServices Services() {
    TActivityItemServices s;
    // Notes the label's name, the item and the image instead of loading a picture. The tests
    // filter this list by label name.
    s.Pictures = [this](QLabel* label, const core::home::TPictureAsk& ask) {
      asked << label->objectName() + u' ' + QString::number(ask.ItemID) + u' ' +
                   QString::number(ask.ImageID);
    };
    // Keeps the shared record and sends nothing. A test can fill in the counters itself and then
    // send the code that draws them.
    s.LoadSocialRecords = [this](std::shared_ptr<core::TSocialRecords> r) { records.push_back(r); };
    s.Rows = page::FeedRowStandIns();
    auto comments = std::make_shared<TCommentServices>(SessionCommentServices());
    // The session's own viewer function is copied before it is replaced. Calling comments->Viewer
    // from inside the new one would call itself without end.
    const auto viewer = comments->Viewer;
    comments->Viewer = [viewer] {
      TCommentViewer v = viewer();
      // A fixed time and format make the date line predictable: a comment posted now reads
      // "15/03/2024 10:00:00  PC App".
      v.Now = QDateTime(QDate(2024, 3, 15), QTime(10, 0));
      v.Format = settings::FormatSettings::Invariant();
      return v;
    };
    // Read once, while the services are put together, so a test has to set failingLoads before it
    // calls MakeItem().
    if (failingLoads) {
      comments->GetCommentList = [this](QObject*, const TCommentListArgs&,
                                        std::function<void(std::optional<TCommentPage>)> done) {
        ++loadsTried;
        // The failure is delivered from the event loop, after the call has returned, as an answer
        // from a server would be.
        QTimer::singleShot(0, [done] { done(std::nullopt); });
      };
    }
    s.Comments = comments;
    return s;
  }

  // Built, not filled: the thread loads only when asked.
  TDataRepeaterSocialActitity& MakeItem(qint64 reference = 7001, qint64 group = 0) {
    auto item = std::make_unique<TDataRepeaterSocialActitity>(&Form(), &container, true, false,
                                                              false, Services());
    // Both numbers are the same here, so a request that carries 7001 does not tell which of the
    // two it was taken from.
    item->Record.ReferenceID = item->Record.NEng = reference;
    // The item belongs to the signed-in account unless a test changes it. The sponsor tests do,
    // because ownership matters there.
    item->Record.ItemAccountID = 1001;
    item->Record.NBImages = 3;
    item->Record.ImageType = 4;
    item->Record.GroupID = group;
    item->BuildActivity();
    item->Layer()->show();
    // The vector holds pointers, so the reference returned stays valid when later items make it
    // grow.
    items.push_back(std::move(item));
    return *items.back();
  }

  // Kept in the session, where the page's codes look for items.
  TDataRepeaterSocialActitity& MakeSessionItem(qint64 reference, qint64 group, int type) {
    auto item = std::make_unique<TDataRepeaterSocialActitity>(&Form(), &container, true, false,
                                                              false, Services());
    item->Record.ReferenceID = item->Record.NEng = reference;
    item->Record.GroupID = group;
    item->Record.ActivityType = type;
    // The index is the place the item is about to take in the session's list, so it must be read
    // before the push.
    item->Record.DisplayIndex = int(Form().Session().DataRepeaterActivities.size());
    item->BuildActivity();
    item->Layer()->show();
    auto* raw = item.get();
    Form().Session().DataRepeaterActivities.push_back(std::move(item));
    return *raw;
  }

  // Returns the slots of each request with this command, in the order sent. Requests made before
  // the test's own action count too, unless they were cleared.
  std::vector<QStringList> Sent(const char* command) {
    std::vector<QStringList> sent;
    for (const auto& r : Sim().Requests())
      if (r.command == QLatin1String(command)) sent.push_back(r.slotList);
    return sent;
  }

  // The cast holds because SetUp() installed this block type. A wrong index throws from at()
  // instead of reading past the end.
  static TCommentBlockStandIn& Block(TDataRepeaterSocialActitity& item, std::size_t k) {
    return static_cast<TCommentBlockStandIn&>(*item.CommentThread()->DataRepeaterComment.at(k));
  }

  // Sends a code as the page would receive it. The component is the item or block concerned, and
  // the strings carry the answer. Note that int2 comes last here but goes before the strings in
  // ActionMessage.
  void Send(int code, const QString& str1, const QString& str2, QObject* component, int int2 = 0) {
    Form().ActionMessage(&Form(), code, int2, str1, str2, component);
  }

  // One board shared by the page's neighbours and the comment blocks.
  std::shared_ptr<page::IEmotionBoard> board = page::EmotionBoardStandIn();
  std::shared_ptr<TRecordingVoice> voice = std::make_shared<TRecordingVoice>();
  std::unique_ptr<page::TScopedPageNeighbours> scopedBoard;
  QWidget container;
  std::vector<std::unique_ptr<TDataRepeaterSocialActitity>> items;
  QStringList asked;
  std::vector<std::shared_ptr<core::TSocialRecords>> records;
  bool failingLoads = false;
  // Counts the first attempt as well as the retries.
  int loadsTried = 0;
};

TEST_F(CommentThreadTest, PagesArePlacedByNumberAndTheNextAsksPastThem) {
  Sim().SetReply(QStringLiteral("PROD_COMMENT_LIST"),
                 PageReply({{31, "first"}, {28, "second"}}, 5));
  TDataRepeaterSocialActitity& item = MakeItem();
  item.LoadComments();
  item.LoadComments();  // the indicator keeps a second load out
  ASSERT_TRUE(WaitFor([&] { return item.CommentThread()->DataRepeaterComment.size() == 2; }));
  auto sent = Sent("PROD_COMMENT_LIST");
  ASSERT_EQ(sent.size(), 1u);
  // Slot 1 is the number of comments already shown and slot 6 the numbers of those comments, so
  // both are bare on the first load. Slot 3 is the item. The rest of the 22 slots are empty.
  QStringList first = {"1", "0",    "-1", "7001", "1001", "4",   "",
                       "3", "2001", "0",  "0",    "2001", "1001"};
  while (first.size() < 22) first.append(QString());
  EXPECT_EQ(sent[0], first);
  TCommentBlockStandIn& b31 = Block(item, 0);
  TCommentBlockStandIn& b28 = Block(item, 1);
  EXPECT_EQ(b31.Values().NEng, 31);
  // The reply lists 31 before 28, and the list keeps that order, but on screen the smaller number
  // stands higher. Index and height therefore run in opposite directions.
  EXPECT_LT(b28.Controls().TextCommentUser->parentWidget()->y(),
            b31.Controls().TextCommentUser->parentWidget()->y());
  EXPECT_EQ(item.Record.NBComments, 2);
  EXPECT_EQ(item.Controls().TextCommentDisplayCount->text(), QStringLiteral("2/5"));
  item.LoadComments();
  ASSERT_TRUE(WaitFor([&] { return Sent("PROD_COMMENT_LIST").size() == 2; }));
  sent = Sent("PROD_COMMENT_LIST");
  // The second load tells the server that two comments are held and names them, so that it can
  // answer with others.
  EXPECT_EQ(sent[1][1], QStringLiteral("2"));
  EXPECT_EQ(sent[1][6], QStringLiteral("31`28`"));
}

// The count beside "Show more comments" is the page's own, never the window
// design's sample; with nothing more to load neither shows.
TEST_F(CommentThreadTest, TheShowMoreCountIsShownOfTotal) {
  struct TCase {
    std::vector<TRow> rows;
    int total;
    QString count;
  };
  // Nothing at all, everything already shown, and two shown out of five. The last case alone
  // leaves something to load, so it is the one where the count and the link appear.
  const TCase cases[] = {
      {{}, 0, QString()},
      {{{31, "first"}}, 1, QString()},
      {{{31, "first"}, {28, "second"}}, 5, QStringLiteral("2/5")},
  };
  for (const TCase& c : cases) {
    Sim().SetReply(QStringLiteral("PROD_COMMENT_LIST"), PageReply(c.rows, c.total));
    TDataRepeaterSocialActitity& item = MakeItem();
    Ui::ActivityItem& u = item.Controls();
    EXPECT_EQ(u.TextCommentDisplayCount->text(), QString()) << c.total;
    item.LoadComments();
    // Waits for the indicator and not for blocks, since the empty page adds none.
    ASSERT_TRUE(WaitFor([&] { return u.AniIndicatorLoadComment->isHidden(); })) << c.total;
    EXPECT_EQ(u.TextCommentDisplayCount->text(), c.count) << c.total;
    EXPECT_EQ(u.TextShowMoreCommen->isHidden(), c.count.isEmpty()) << c.total;
  }
}

TEST_F(CommentThreadTest, AFailingLoadIsRetriedThreeTimesThenOffersShowMore) {
  failingLoads = true;
  TDataRepeaterSocialActitity& item = MakeItem();
  // The item claims four comments while its panel is hidden, so a visible panel at the end comes
  // from the failed load.
  item.Controls().TextCommentCount->setText(QStringLiteral("4"));
  item.Controls().PanelShowMoreComment->hide();
  item.LoadComments();
  // Four attempts are the first one plus three retries.
  ASSERT_TRUE(WaitFor(
      [&] { return loadsTried == 4 && item.Controls().AniIndicatorLoadComment->isHidden(); }));
  // Gives a fifth attempt the chance to happen before the count is checked again.
  Settle();
  EXPECT_EQ(loadsTried, 4);
  EXPECT_FALSE(item.Controls().PanelShowMoreComment->isHidden());
}

// "Sponsor" on an item opens the sponsor dialog; its sponsoring comes back
// as the item's sponsor comment.
TEST_F(CommentThreadTest, SponsoringFromTheItemPostsTheSponsorComment) {
  // The transfer right is granted to both the account and the user before the dialog is opened.
  core::Login().Privileges.Edit([](core::TSessionPrivileges& p) {
    p.Account.CanTransfer = 1;
    p.User.CanTransfer = 1;
  });
  TActivityItemServices services = Services();
  // Takes the session's real sponsor link so that the dialog opens and sends. The item is built by
  // hand because MakeItem() would use the plain services.
  services.SponsorLink = SessionActivityServices(core::Login()).SponsorLink;
  auto owned = std::make_unique<TDataRepeaterSocialActitity>(&Form(), &container, true, false,
                                                             false, services);
  TDataRepeaterSocialActitity& item = *owned;
  item.Record.ReferenceID = item.Record.NEng = 7001;
  // Another account's item, not one of the viewer's own.
  item.Record.ItemAccountID = 5005;
  item.Record.AlbumID = 701;
  item.Record.Visibility = 1;
  item.Record.NBImages = 3;
  item.BuildActivity();
  item.Layer()->show();
  items.push_back(std::move(owned));
  // Drops what building the item sent, so the requests checked below come from the sponsoring.
  Sim().ClearRequests();
  // Queued before the click, because the click does not return until the modal dialog closes. The
  // dialog's own event loop runs this step, which fills in the form and presses the button.
  QTimer::singleShot(0, [] {
    QWidget* dialog = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      dialog = QApplication::activeModalWidget();
      // The form is ready once the credit types have arrived and the pending picture is gone.
      // Filling it in earlier would race with that load.
      return dialog && dialog->findChild<QComboBox*>("PopupBoxCreditType")->count() > 0 &&
             dialog->findChild<QWidget*>("ImagePendingProto")->isHidden();
    }));
    dialog->findChild<QLineEdit*>("EditAmount")->setText("2500");
    dialog->findChild<QPlainTextEdit*>("MemoComment")->setPlainText("Go team");
    dialog->findChild<QLineEdit*>("EditCode")->setText("95273");
    dialog->findChild<QPushButton*>("BSponsor")->click();
  });
  QTest::mouseClick(item.Controls().TextSponsor, Qt::LeftButton);
  const auto sent = RequestsOf("ACCOUNT_TRANSFER_SPONSORING_FINAL");
  ASSERT_EQ(sent.size(), 1u);
  // Slot 15 ties the sponsoring to the item, 7001.
  EXPECT_EQ(sent[0].slotList[15], QStringLiteral("7001"));
  EXPECT_EQ(sent[0].slotList[17], QStringLiteral("4"));
  const auto& comments = item.CommentThread()->DataRepeaterComment;
  ASSERT_EQ(comments.size(), 1u);
  EXPECT_EQ(comments[0]->Values().SponsorID, 9009);  // the demo model's next sponsoring
  EXPECT_EQ(comments[0]->Values().Comment, QStringLiteral("Go team"));
  ASSERT_FALSE(records.empty());
  // Adding the comment also asks for the item's counters again, under the code 1111.
  EXPECT_EQ(records.back()->AlertID, 1111);
}

TEST_F(CommentThreadTest, HiddenSponsorAmountsAndTheirViewers) {
  Sim().SetReply(QStringLiteral("PROD_COMMENT_LIST"),
                 PageReply({{40, "a", 1050, 9, 1}, {41, "b", 1001, 9, 1}}, 2));
  TDataRepeaterSocialActitity& item = MakeItem();
  // The viewer must not be the owner of the item, or that alone could reveal the amounts. What
  // remains is the commenter: 1050 is a stranger, so the amount reads "Undisclosed", while 1001 is
  // the viewer's own account and sees "2,500.0 XAF".
  item.Record.ItemAccountID = 1099;
  item.LoadComments();
  ASSERT_TRUE(WaitFor([&] { return item.CommentThread()->DataRepeaterComment.size() == 2; }));
  EXPECT_EQ(Block(item, 0).Controls().TextZRSponsorAmountComment->text(),
            QStringLiteral("Undisclosed"));
  EXPECT_EQ(Block(item, 1).Controls().TextZRSponsorAmountComment->text(),
            QStringLiteral("2,500.0 XAF"));
  EXPECT_FALSE(Block(item, 1).Controls().PanelZRSponsorComment->isHidden());
}

TEST_F(CommentThreadTest, TheFillShowsEmotionTokensAsPictures) {
  const struct {
    const char* Text;
    const char* Shown;
    int Pictures;
    bool Drawn;
  } cases[] = {{"Kiss -<:8 -<:8", "Kiss  ", 2, true},
               {"-<:12 Nice", " Nice", 1, true},
               {"-<: 1", "", 1, true},
               {"ab -<:1a", "ab ", 1, false},
               {"plain", "plain", 0, false}};
  for (const auto& c : cases) {
    auto item = std::make_unique<TDataRepeaterSocialActitity>(&Form(), &container, true, false,
                                                              false, Services());
    item->Record.ActivityType = 4;
    item->Record.ItemText = QString::fromUtf8(c.Text);
    item->Record.DisplayIndex = -1;
    item->FillActivity();
    // The plan exists once the fill has finished, and the text and the row of pictures can be read
    // from then on.
    ASSERT_TRUE(WaitFor([&] { return item->Plan() != nullptr; }));
    EXPECT_EQ(item->Record.ItemText, QString::fromUtf8(c.Shown)) << c.Text;
    QFrame* row = item->Controls().FlowLayoutEmotionActivity;
    const auto pictures = row->findChildren<QLabel*>();
    ASSERT_EQ(pictures.size(), c.Pictures) << c.Text;
    // The row takes space just when there is a picture to show.
    EXPECT_EQ(row->isHidden(), c.Pictures == 0) << c.Text;
    if (c.Pictures > 0) {
      EXPECT_EQ(row->height(), 40);
      EXPECT_EQ(pictures[0]->size(), QSize(40, 40));
      EXPECT_EQ(!pictures[0]->pixmap().isNull(), c.Drawn) << c.Text;
    }
  }
}

TEST_F(CommentThreadTest, ThePickersWriteEmotionsAndTags) {
  TDataRepeaterSocialActitity& item = MakeItem();
  TCommentOptions& options = *item.CommentOptions();
  QPlainTextEdit* input = item.Controls().EditSocialComment;
  options.OptionAddEmotions();
  ASSERT_EQ(options.EmotionPictures().size(), 48u);
  // The token's number is the index plus one: picture 7 writes "-<:8".
  options.EmotionOnClick(options.EmotionPictures()[7]);
  EXPECT_EQ(input->toPlainText(), QStringLiteral("Kiss -<:8"));
  // The input already has text, so the second click adds the token without the name.
  options.EmotionOnClick(options.EmotionPictures()[7]);
  EXPECT_EQ(input->toPlainText(), QStringLiteral("Kiss -<:8 -<:8"));
  EXPECT_TRUE(item.Controls().PanelAddEmotion->isHidden());

  input->clear();
  options.OptionAddRelation();
  EXPECT_FALSE(input->isEnabled());
  QLineEdit* tag = item.Controls().EditTagRelation;
  // Does what choosing a row in the picker does: the name goes into the box, its index into "Tag",
  // and the action inserts it.
  const auto pick = [&](int index, const char* name) {
    tag->setText(QString::fromUtf8(name));
    tag->setProperty("Tag", index);
    options.ActionAutoInsert()->trigger();
  };
  pick(0, "Awa Ndiaye");
  EXPECT_EQ(input->toPlainText(), QStringLiteral("<Awa Ndiaye>"));
  EXPECT_TRUE(tag->text().isEmpty());
  input->setPlainText(QStringLiteral("hi <awa ndiaye>"));
  pick(1, "Kofi Mensah Trading");
  // Here a tag is joined to earlier text with a comma and a blank, unlike in the reply editor,
  // where a blank is enough. The tag typed by hand keeps its lower case.
  EXPECT_EQ(input->toPlainText(), QStringLiteral("hi <awa ndiaye>, <Kofi Mensah Trading>"));
  options.OptionAddRelationCancel();
  EXPECT_TRUE(input->isEnabled());
  EXPECT_TRUE(item.Controls().PanelTagRelation->isHidden());
}

TEST_F(CommentThreadTest, EnterPostsTheTextAndNothingForBlanks) {
  TDataRepeaterSocialActitity& item = MakeItem();
  QPlainTextEdit* input = item.Controls().EditSocialComment;
  // A line break alone counts as blank, so Enter adds no block.
  input->setPlainText(QStringLiteral("\r\n"));
  QTest::keyClick(input, Qt::Key_Return);
  EXPECT_TRUE(item.CommentThread()->DataRepeaterComment.empty());
  input->setPlainText(QStringLiteral("Nice"));
  QTest::keyClick(input, Qt::Key_Return);
  // The block is there as soon as Enter is handled, before any answer about storing it.
  ASSERT_EQ(item.CommentThread()->DataRepeaterComment.size(), 1u);
  TCommentBlockStandIn& block = Block(item, 0);
  EXPECT_EQ(block.Controls().TextCommentUser->text(), QStringLiteral("Nice"));
  EXPECT_EQ(block.Controls().TextCommentUserLogin->text(), QStringLiteral("Demo Shop"));
  EXPECT_EQ(block.Controls().TextDateTime->text(), QStringLiteral("15/03/2024 10:00:00  PC App"));
  EXPECT_EQ(block.Posted, 1);
  EXPECT_TRUE(input->toPlainText().isEmpty());
  // The text comes from a user, so it is shown as plain text; otherwise the label could read
  // markup in it.
  EXPECT_EQ(block.Controls().TextCommentUser->textFormat(), Qt::PlainText);
}

TEST_F(CommentThreadTest, CountersAndTheStatusOfASponsoredComment) {
  TDataRepeaterSocialActitity& item = MakeItem();
  item.SocialRecords().YouAreFan = 1;
  item.SocialRecords().FansCount = 12;
  // The code 1111 draws the counters held by the item. They have to be written into its records
  // before it is sent.
  Send(1111, QString(), QString(), &item);
  EXPECT_EQ(item.Controls().TextFanText->text(), QStringLiteral("Exit Fans"));
  EXPECT_EQ(item.Controls().TextFansCount->text(), QStringLiteral("12"));

  // The sponsoring waits on the item and is taken over by the next comment added.
  item.Record.SponsorID = 9;
  item.Record.SponsorAmount = 2500;
  item.Record.SponsorCurrency = QStringLiteral("XAF");
  item.Controls().EditSocialComment->setPlainText(QStringLiteral("Sponsored"));
  item.CommentThread()->AddCommentTypes();
  TCommentBlockStandIn& block = Block(item, 0);
  // An answer of "0" is not a stored comment: the block gets no number and no status timer starts.
  Send(1311, QString(), QStringLiteral("0"), &block);
  EXPECT_EQ(block.Values().NEng, 0);
  EXPECT_FALSE(block.Values().SponsorTimer);
  // A real number stores the comment, shows the amount and starts a timer that asks for the status
  // every 5000 milliseconds.
  Send(1311, QString(), QStringLiteral("9101"), &block);
  EXPECT_EQ(block.Values().NEng, 9101);
  EXPECT_EQ(block.Controls().TextZRSponsorAmountComment->text(), QStringLiteral("2,500.0 XAF"));
  EXPECT_EQ(block.Part(TCommentPart::Layer)->property("StyleLookup").toString(),
            QStringLiteral("ZRPanelStyle9"));
  ASSERT_TRUE(block.Values().SponsorTimer);
  EXPECT_EQ(block.Values().SponsorTimer->interval(), 5000);
  Send(1611, QString(), QStringLiteral("1"), &block);
  EXPECT_TRUE(block.Values().SponsorTimer);  // still waiting
  // The timer's tag decides how a waiting status is taken. Status "1" changed nothing above, but
  // with the tag at 120000 the same status hides the block and ends the timer.
  block.Values().SponsorTimer->setProperty("tag", 120000);
  Send(1611, QString(), QStringLiteral("1"), &block);
  EXPECT_TRUE(block.Controls().TextCommentUser->parentWidget()->isHidden());
  EXPECT_FALSE(block.Values().SponsorTimer);

  item.Record.SponsorID = 10;
  item.Controls().EditSocialComment->setPlainText(QStringLiteral("Refused"));
  item.CommentThread()->AddCommentTypes();
  TCommentBlockStandIn& second = Block(item, 1);
  Send(1311, QString(), QStringLiteral("9102"), &second);
  ASSERT_TRUE(second.Values().SponsorTimer);
  // Status "2" ends it at once, without any waiting: the block is hidden and the timer dropped.
  Send(1611, QString(), QStringLiteral("2"), &second);
  EXPECT_TRUE(second.Controls().TextCommentUser->parentWidget()->isHidden());
  EXPECT_FALSE(second.Values().SponsorTimer);

  item.Controls().EditSocialComment->setPlainText(QStringLiteral("Again"));
  item.CommentThread()->AddCommentTypes();
  TCommentBlockStandIn& refused = Block(item, 2);
  EXPECT_EQ(refused.Values().SponsorID, 0);  // the sponsoring went with the first
  // Code 100011 reports that a request failed and names that request's code in the first string.
  // For 1311, storing the comment, the block then offers to send again.
  Send(100011, QStringLiteral("1311"), QString(), &refused, 100010);
  EXPECT_FALSE(refused.Controls().ImageCommentResend->isHidden());
}

TEST_F(CommentThreadTest, AcceptingAProposedPicture) {
  // The second slot becomes the user's new profile picture number, checked below in the identity.
  Sim().SetReply(QStringLiteral("ZR_ACCEPT_PHOTO_SUGGESTION"), {"OK", "9911"});
  TDataRepeaterSocialActitity& item = MakeSessionItem(7010, 0, 42);
  item.Controls().BGeneralPurpose->show();
  item.Controls().BGeneralPurpose->click();
  // The caption changes right at the click, while the request is still under way.
  EXPECT_EQ(item.Controls().BGeneralPurpose->text(), QStringLiteral("Accepting..."));
  ASSERT_TRUE(WaitFor([&] { return item.Record.ImageType == 2; }));
  auto sent = Sent("ZR_ACCEPT_PHOTO_SUGGESTION");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (QStringList{"7010", "", "", "", "", "", ""}));
  EXPECT_EQ(core::Login().Identity.Get().UserProfileImageID, 9911);
  EXPECT_TRUE(item.Controls().BGeneralPurpose->isHidden());
  // The user's and the account's pictures are each asked for once after accepting. The blank after
  // the label name keeps labels with a longer name out of the match.
  EXPECT_TRUE(asked.filter(QStringLiteral("ImageUser ")).size() == 1 &&
              asked.filter(QStringLiteral("ImageAccount ")).size() == 1)
      << asked.join(u'|').toStdString();
}

TEST_F(CommentThreadTest, JoiningAGroupFromAnItem) {
  // Palm oil traders, closed, which the account is not in: joining asks to.
  TDataRepeaterSocialActitity& a = MakeSessionItem(7020, 86, 4);
  TDataRepeaterSocialActitity& b = MakeSessionItem(7021, 86, 4);
  TDataRepeaterSocialActitity& hidden = MakeSessionItem(7022, 86, 4);
  TDataRepeaterSocialActitity& other = MakeSessionItem(7023, 82, 4);
  // The button is shown by hand on each item, so one found hidden later was hidden by the join.
  for (auto* item : {&a, &b, &hidden, &other}) item->Controls().BGeneralPurpose->show();
  hidden.Layer()->hide();
  a.Controls().BGeneralPurpose->click();
  // Waits on the second item, not the one clicked, because the join has to reach the group's other
  // items too.
  ASSERT_TRUE(WaitFor([&] { return b.Controls().BGeneralPurpose->isHidden(); }));
  // The group, the user and the account, then two zeros, padded with empty slots to eleven.
  QStringList join = {"86", "2001", "1001", "0", "0"};
  while (join.size() < 11) join.append(QString());
  EXPECT_EQ(Sent("ACCOUNT_GROUP_MEMBER_ADD").at(0), join);
  EXPECT_TRUE(a.Controls().BGeneralPurpose->isHidden());
  // An item whose layer is hidden is passed over even though it is in the same group, and the item
  // of group 82 is left alone.
  EXPECT_FALSE(hidden.Controls().BGeneralPurpose->isHidden());
  EXPECT_FALSE(other.Controls().BGeneralPurpose->isHidden());

  // The same button now leads elsewhere: with this type and subtype and no group, the click opens
  // the subscriptions window for the listed users.
  other.Record.ActivityType = 4;
  other.Record.ActivityTypeSub = 3;
  other.Record.UsersIDs = QStringLiteral("2101,2102");
  other.Record.GroupID = 0;
  other.Controls().BGeneralPurpose->click();
  EXPECT_TRUE(recorder->Calls.contains(
      QStringLiteral("TZRSubscriptions LoadMembers AccountID=1001 UserID=2001 OpenType=0 "
                     "users=2101,2102")))
      << recorder->Calls.join(u'|').toStdString();
  other.Record.GroupID = 82;
  // A "NO" answer to code 28 shows the server's text as an alert.
  Send(28, QStringLiteral("NO"), QStringLiteral("Closed"), &other);
  const auto shown = Dialogs().CallsOf(QStringLiteral("ShowMessage"));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().Texts, (QStringList{"Closed", "Alert"}));
  // A failure of code 14 gives the button a caption again, so the user can try once more.
  Send(100011, QStringLiteral("14"), QString(), &other, 100010);
  EXPECT_EQ(other.Controls().BGeneralPurpose->text(), QStringLiteral("Subscribe Also"));
}

TEST_F(CommentThreadTest, TheRelationPickerLeavesTaggedRelationsOut) {
  // Has to exist before the typing below, since the rows are read from its picker.
  core::windows::TPickerWindows pickers;
  container.show();
  TDataRepeaterSocialActitity& item = MakeItem();
  // The tag is in lower case and the relation's name is not, so the match must ignore case.
  item.Controls().EditSocialComment->setPlainText(QStringLiteral("hi <awa ndiaye>"));
  item.CommentOptions()->OptionAddRelation();
  QLineEdit* tag = item.Controls().EditTagRelation;
  tag->clear();
  QTest::keyClicks(tag, QStringLiteral("a"));
  Settle();
  const auto& rows = pickers.AccountItemImageSelect().Rows();
  // Without this check an empty list would pass the loop below and prove nothing.
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) EXPECT_NE(row.SelectionIndex, 0);
}

TEST_F(CommentThreadTest, ACommentPictureGoesWithItsDescriptionOrWaits) {
  auto photos = std::make_shared<TSavingPhotos>();
  apps::neighbours::SetPhotoWindows(photos);
  TDataRepeaterSocialActitity& item = MakeItem();
  Dialogs().QueueOpenFileName(QStringLiteral("/tmp/stall.jpg"));
  item.CommentOptions()->UploadCommentImage();
  EXPECT_TRUE(item.CommentThread()->DataRepeaterComment.empty());  // no description: it waits
  // The waiting picture is kept on the item, under the number the uploader gave it.
  EXPECT_EQ(item.Record.CommentImageID, 77);
  photos->description = QStringLiteral("The stall");
  Dialogs().QueueOpenFileName(QStringLiteral("/tmp/stall.jpg"));
  item.CommentOptions()->UploadCommentImage();
  // Undone before the next ASSERT, which could leave the test early and keep this uploader
  // installed for later tests.
  apps::neighbours::SetPhotoWindows({});
  EXPECT_EQ(photos->asked, QStringLiteral("/tmp/stall.jpg 1001 0 1"));
  ASSERT_EQ(item.CommentThread()->DataRepeaterComment.size(), 1u);
  TCommentBlockStandIn& block = Block(item, 0);
  EXPECT_EQ(block.Values().CommentImageID, 77);
  EXPECT_EQ(block.Values().CommentImageNEng, 88);
  EXPECT_EQ(block.Values().TagsUsersIds, QStringLiteral("2101"));
  // The picture moved to the comment, so the item lets go of it and the next comment does not
  // carry it again.
  EXPECT_EQ(item.Record.CommentImageID, 0);
  // The picture's panel and the row of tagged users are checked once the comment has been stored
  // under 501.
  Send(1311, QString(), QStringLiteral("501"), &block);
  EXPECT_FALSE(block.Controls().PanelImageCommentUploaded->isHidden());
  EXPECT_EQ(block.TagRows, 1);
}

TEST_F(CommentThreadTest, AVoiceCommentPostsWaveAndUploadsOnceStored) {
  TDataRepeaterSocialActitity& item = MakeItem();
  item.CommentOptions()->AddCommentWave();
  EXPECT_TRUE(item.CommentThread()->DataRepeaterComment.empty());  // nothing recorded
  voice->recording = QStringLiteral("/tmp/note.wav");
  item.CommentOptions()->AddCommentWave();
  ASSERT_EQ(item.CommentThread()->DataRepeaterComment.size(), 1u);
  TCommentBlockStandIn& block = Block(item, 0);
  EXPECT_EQ(block.Controls().TextCommentUser->text(), QStringLiteral("Wave"));
  EXPECT_EQ(block.Values().MediaType, 2);
  // The file waits in the item's image header until the comment has a number to be linked to.
  EXPECT_EQ(item.ZRImageHeader->MediaFileName, QStringLiteral("/tmp/note.wav"));
  // The answer 502 starts the upload, and the link carries that number with type 4, as for a
  // reply.
  Send(1311, QString(), QStringLiteral("502"), &block);
  EXPECT_EQ(block.UploadLinkType, 4);
  EXPECT_EQ(block.UploadLinkNEng, 502);
}

TEST_F(CommentThreadTest, FanActionsReloadTheirCountersUnderTheirCodes) {
  TDataRepeaterSocialActitity& item = MakeItem();
  item.Controls().EditSocialComment->setPlainText(QStringLiteral("Nice"));
  item.CommentThread()->AddCommentTypes();
  TCommentBlockStandIn& block = Block(item, 0);
  // The same code goes to an item and to a block. The component decides which counters are
  // reloaded: 1111 for the item and 1511 for the block.
  Send(1211, QString(), QString(), &item);
  Send(1211, QString(), QString(), &block);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->AlertID, 1111);
  EXPECT_EQ(records[1]->AlertID, 1511);
  EXPECT_EQ(records[1]->SocialAction, 0);
  // The record is shared with the block, so what is written here is what code 1511 draws.
  records[1]->CommentsCount = 3;
  records[1]->YouAreFan = 1;
  Send(1511, QString(), QString(), &block);
  EXPECT_EQ(block.Controls().TextCommentReplyCount->text(), QStringLiteral("3"));
  // A reply's caption is the short "Exit", where the item shows "Exit Fans" for the same state.
  EXPECT_EQ(block.Controls().TextFanReplyText->text(), QStringLiteral("Exit"));
}

}  // namespace
}  // namespace zr::social::feed

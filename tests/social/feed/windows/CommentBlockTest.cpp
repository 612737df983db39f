// Comment blocks on the social page: posting, reply pages and a sponsored
// comment's status, signed in against the in-process simulator.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include "core/images/PictureControl.h"
#include "core/images/windows/LabelPicture.h"
#include "core/login/Login.h"
#include "core/notices/SessionNotices.h"
#include "social/feed/windows/ActivityItemServices.h"
#include "social/feed/windows/CommentBlockParts.h"
#include "social/feed/windows/CommentReplyEditor.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/DataRepeaterComment.h"
#include "social/feed/windows/DataRepeaterMediaDonwload.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/DataRepeaterVideoPlayer.h"
#include "social/page/neighbours/windows/EmotionBoardStandIn.h"
#include "social/page/neighbours/windows/FeedRowStandIns.h"
#include "tests/social/feed/windows/CommentBlockFixture.h"
#include "tests/social/page/windows/SocialPageFixture.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "ui_CommentBlock.h"

namespace zr::social::feed {
namespace {

// Runs real comment blocks against the simulator: a test scripts replies or a fault, triggers a
// post, a page load, a click or a status ask, and compares the slots sent with what the block
// shows. Answers arrive through the event loop, so results are awaited with WaitFor, and replies
// are set before the action that needs them. MakeItem and Comment from the fixture supply an item
// and a comment numbered 6001, under which replies are nested as blocks of the same type. The last
// two tests use the media download and video rows directly, without a comment.
TEST_F(CommentBlockTest, AReplyIsStoredAndTheParentsPendingPictureCleared) {
  Sim().SetReply(QStringLiteral("ZR_INSERT_COMMENT"), {"OK", "9001"});
  TDataRepeaterComment& parent = Comment(MakeItem());
  // A picture and mentions waiting on the parent. The reply is posted with them, and the parent
  // must let go of them afterwards so that the next reply does not carry them again.
  parent.Values().CommentImageNEng = 44;
  parent.Values().CommentImageID = 45;
  parent.Values().TagsUsersIds = QStringLiteral("2101");
  const int k = parent.AddCommentDIV(QStringLiteral("thanks\r\n!"), true);
  ICommentBlock& reply = *parent.DataRepeaterCommentSub.at(std::size_t(k));
  reply.PostComment();
  ASSERT_TRUE(WaitFor([&] { return reply.Values().NEng == 9001; }));
  const auto sent = Sent("ZR_INSERT_COMMENT");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 32);
  // The line break is taken out of the text before sending, so "thanks\r\n!" arrives as "thanks!".
  EXPECT_EQ(sent[0][0], QStringLiteral("thanks!"));
  // The slots follow the item and the parent: 8001 is the item's ReferenceID and also its NEng,
  // 1101 its ItemAccountID, and slot 15 holds 6001, the comment being replied to.
  EXPECT_EQ(sent[0][3], QStringLiteral("8001"));
  EXPECT_EQ(sent[0][9], QStringLiteral("1101"));
  EXPECT_EQ(sent[0][12], QStringLiteral("8001"));
  EXPECT_EQ(sent[0][15], QStringLiteral("6001"));
  EXPECT_EQ(sent[0][19], QStringLiteral("2101"));
  EXPECT_EQ(parent.Values().CommentImageNEng, 0);
  EXPECT_EQ(parent.Values().CommentImageID, 0);
  EXPECT_TRUE(parent.Values().TagsUsersIds.isEmpty());
}

TEST_F(CommentBlockTest, ARefusedPostShowsTheResendPictureWhoseClickSendsAgain) {
  Sim().SetReply(QStringLiteral("ZR_INSERT_COMMENT"), {"NO"});
  TDataRepeaterComment& block = Comment(MakeItem());
  // Comment() numbers the block 6001. Zero marks it as not stored, which is the state the refusal
  // has to leave it in.
  block.Values().NEng = 0;
  block.PostComment();
  QLabel* resend = block.Controls().ImageCommentResend;
  ASSERT_TRUE(WaitFor([&] { return !resend->isHidden(); }));
  EXPECT_EQ(block.Values().NEng, 0);
  QTest::mouseClick(resend, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return Sent("ZR_INSERT_COMMENT").size() == 2; }));
  const auto sent = Sent("ZR_INSERT_COMMENT");
  // The second request repeats the first slot for slot, so nothing of the comment may be used up
  // by the failed attempt.
  EXPECT_EQ(sent[0], sent[1]);
}

TEST_F(CommentBlockTest, ClicksOpenTheCommentsListsTheChatTheAuthorAndThePicture) {
  // Captured by reference, so setting it later changes what the services answer without making a
  // new item.
  bool signedIn = false;
  std::vector<TActorsAsk> actors;
  std::vector<qint64> pages;
  std::vector<std::pair<qint64, QString>> chats;
  std::vector<TViewerAsk> pictures;
  Customise = [&](TActivityItemServices& s) {
    s.UserAuthentification = [&] { return signedIn; };
    s.SocialActorsList = [&](const TActorsAsk& ask) { actors.push_back(ask); };
    s.OpenPage = [&](qint64 account) { pages.push_back(account); };
    s.SendMessage = [&](qint64 user, const QString& name) { chats.emplace_back(user, name); };
    s.CommentZRProduct = [&](const TViewerAsk& ask) {
      pictures.push_back(ask);
      return false;
    };
  };
  TDataRepeaterSocialActitity& item = MakeItem();
  // The group is kept on the item's record and not on the comment. It reaches the viewer's request
  // at the end all the same.
  item.Record.GroupID = 55;
  TDataRepeaterComment& block = Comment(item);
  TCommentBlockValues& v = block.Values();
  v.UserID = 2050;
  v.UserAccountID = 1050;
  v.AccountHolderName = QStringLiteral("Awa Ndiaye");
  v.CommentImageID = 66;
  v.ActivitiesAlbumID = 705;
  Ui::CommentBlock& u = block.Controls();
  QTest::mouseClick(u.TextFansReplyCount, Qt::LeftButton);
  EXPECT_TRUE(actors.empty());  // the lists want a signed-in user
  signedIn = true;
  QTest::mouseClick(u.TextFansReplyCount, Qt::LeftButton);
  QTest::mouseClick(u.ImageActivityCommentReply, Qt::LeftButton);
  ASSERT_EQ(actors.size(), 2u);
  // The fan count and the reply picture open different lists through the same service. The list of
  // repliers names the comment, 6001, and uses -1 as its item type.
  EXPECT_EQ(actors[0].ActorsType, TActorsType::Fans);
  EXPECT_EQ(actors[1].ActorsType, TActorsType::Commenters);
  EXPECT_EQ(actors[1].CommentID, 6001);
  EXPECT_EQ(actors[1].ItemType, -1);
  QTest::mouseClick(u.TextMessage, Qt::LeftButton);
  ASSERT_EQ(chats.size(), 1u);
  // The chat is opened with the user's number, 2050, while the name and the picture below open a
  // page by the account's number, 1050.
  EXPECT_EQ(chats[0], std::make_pair(qint64(2050), QStringLiteral("Awa Ndiaye")));
  QTest::mouseClick(u.TextCommentUserLogin, Qt::LeftButton);
  QTest::mouseClick(u.ImageCommentUser, Qt::LeftButton);
  EXPECT_EQ(pages, (std::vector<qint64>{1050, 1050}));
  QTest::mouseClick(u.ImageCommentUploaded, Qt::LeftButton);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].ImageID, 66);
  // The album number 705 of the comment goes out as ItemPubID, next to the picture's own number,
  // 66.
  EXPECT_EQ(pictures[0].ItemPubID, 705);
  EXPECT_EQ(pictures[0].GroupID, 55);

  // A reply has no reply link and no reply counters.
  const int k = block.AddCommentDIV(QStringLiteral("reply"), true);
  auto& reply =
      static_cast<TDataRepeaterComment&>(*block.DataRepeaterCommentSub.at(std::size_t(k)));
  EXPECT_TRUE(reply.Controls().TextDoInstantCommentsReply->isHidden());
  EXPECT_TRUE(reply.Controls().ImageActivityCommentReply->isHidden());
  EXPECT_TRUE(reply.Controls().TextCommentReplyCount->isHidden());
  EXPECT_FALSE(reply.Controls().TextMessage->isHidden());
}

// A comment just posted is replied to by the keyboard: from its "Approve"
// the arrows walk each action and counter of the comment, "Reply" among
// them, and Enter on "Reply" gives the keyboard to the reply box.
TEST_F(CommentBlockTest, AJustPostedCommentIsRepliedToByTheKeyboard) {
  Sim().SetReply(QStringLiteral("ZR_INSERT_COMMENT"), {"OK", "9001"});
  // Opening the reply box loads a page of replies, so an empty page is ready for it.
  Sim().SetReply(QStringLiteral("PROD_COMMENT_LIST"), ReplyPage({}, 0));
  test::TKeyboardDriver keyboard;
  TDataRepeaterSocialActitity& item = MakeItem();
  // Keyboard focus needs a shown window, so the container is opened before any key is pressed.
  ASSERT_TRUE(test::TKeyboardDriver::Open(container));
  QPlainTextEdit* input = item.Controls().EditSocialComment;
  QTest::keyClicks(input, QStringLiteral("Nice"));
  QTest::keyClick(input, Qt::Key_Return);
  TCommentThread& thread = *item.CommentThread();
  // The block exists as soon as Return is pressed. Its number follows when the server has
  // answered, which is what the wait below is for.
  ASSERT_EQ(thread.DataRepeaterComment.size(), 1u);
  auto& block = static_cast<TDataRepeaterComment&>(*thread.DataRepeaterComment.front());
  ASSERT_TRUE(WaitFor([&] { return block.Values().NEng == 9001; }));
  Ui::CommentBlock& u = block.Controls();
  u.TextFanReplyText->setFocus(Qt::BacktabFocusReason);

  const QList<QWidget*> actions = {u.TextFanReplyText, u.ImageActivityFanReply,
                                   u.TextDoInstantCommentsReply, u.ImageActivityCommentReply,
                                   u.TextMessage};
  // Returns the widget that starts with the focus and the one reached by each of four presses,
  // five in all, matching the length of actions.
  const auto walk = [](int key) {
    QList<QWidget*> stepped = {QApplication::focusWidget()};
    for (int press = 0; press < 4; ++press) {
      test::TKeyboardDriver::Press(key);
      stepped << QApplication::focusWidget();
    }
    return stepped;
  };
  EXPECT_EQ(walk(Qt::Key_Right), actions);
  // The walk to the right ended on the last action, so the walk to the left starts there and has
  // to give the same list backwards.
  EXPECT_EQ(walk(Qt::Key_Left), QList<QWidget*>(actions.rbegin(), actions.rend()));
  // The focus is back on "Approve". Two steps to the right land on the third entry, the reply
  // link.
  test::TKeyboardDriver::Press(Qt::Key_Right);
  test::TKeyboardDriver::Press(Qt::Key_Right);
  ASSERT_EQ(QApplication::focusWidget(), u.TextDoInstantCommentsReply);
  test::TKeyboardDriver::Press(Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return block.ReplyEditor() != nullptr; }));
  // The focus may move some turns after the editor is made, so it is awaited and not read once.
  EXPECT_TRUE(WaitFor([&] {
    const QWidget* footer = block.ReplyEditor()->PanelSocialFooter();
    return QApplication::focusWidget() ==
           footer->findChild<QPlainTextEdit*>(QStringLiteral("EditSocialComment"));
  }));
}

// A destroyed block hands a picture still bound to a download to the image
// service (detached, tag -1) and frees an unbound one; neither calls back.
TEST_F(CommentBlockTest, ADestroyedBlockReleasesItsAttachedPicture) {
  std::vector<TViewerAsk> opened;
  Customise = [&](TActivityItemServices& s) {
    s.CommentZRProduct = [&](const TViewerAsk& ask) {
      opened.push_back(ask);
      return false;
    };
  };
  TDataRepeaterSocialActitity& item = MakeItem();
  TCommentThread& thread = *item.CommentThread();
  // Both runs use the same item and thread, and each destroys the comment it added.
  for (const bool bound : {true, false}) {
    SCOPED_TRACE(bound ? "bound" : "unbound");
    TDataRepeaterComment& block = Comment(item);
    // Taken before the block goes. The QPointers tell afterwards which widgets were destroyed with
    // it.
    QPointer<QLabel> picture = block.Controls().ImageCommentUploaded;
    QPointer<QWidget> layer = qobject_cast<QWidget*>(block.Part(TCommentPart::Layer));
    // Attaching a TLabelPicture is what makes the label count as bound to a download.
    if (bound) new core::windows::TLabelPicture(picture);
    // The thread owns its blocks, so erasing the entry destroys the block. The reference named
    // block is dangling from here on, and just the QPointers may be used.
    std::erase_if(thread.DataRepeaterComment, [&](const auto& b) { return b.get() == &block; });
    EXPECT_TRUE(layer.isNull());
    if (!bound) {
      EXPECT_TRUE(picture.isNull());
      continue;
    }
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture->isHidden());
    // The picture has been taken out of the container's window, so it no longer depends on the
    // widgets around it.
    EXPECT_NE(picture->window(), &container);
    EXPECT_EQ(picture->property("TagFloat").toDouble(), core::kTagReleased);
    // The label outlives the block that handled its clicks. A click now must not reach the viewer
    // service through the destroyed block.
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_TRUE(opened.empty());
    // Detached from its former parent and with no download running here, the label is freed by the
    // test.
    delete picture.data();
  }
}

// The fan link sends the comment's fan request, then the page's reports
// bring the comment's counters back in place of "..".
TEST_F(CommentBlockTest, TheFanLinkJoinsAndTheReportsShowTheNewCounters) {
  Sim().SetReply(QStringLiteral("JOIN_FANS"), {"OK"});
  // The first slot, 8, comes back as the fan count and the third, 3, as the reply count.
  Sim().SetReply(QStringLiteral("GET_PROD_SOCIAL_QUICK_INFOS"),
                 {"8", "1", "3", "0", "0", "0", "0", "0"});
  // Takes the real session's functions for the counters and the fan request and leaves the other
  // services as the fixture made them. The functions are copied, so the local session object may
  // go.
  Customise = [](TActivityItemServices& s) {
    const TActivityItemServices session = SessionActivityServices(core::Login());
    s.LoadSocialRecords = session.LoadSocialRecords;
    s.FanUser = session.FanUser;
    s.UserAuthentification = [] { return true; };
  };
  TDataRepeaterComment& block = Comment(MakeItem());
  Ui::CommentBlock& u = block.Controls();
  // While the posting indicator shows, the comment has no settled number and the link ignores
  // clicks. The single request counted at the end shows that this first click sent nothing.
  u.AniIndicatorPosting->show();
  QTest::mouseClick(u.TextFanReplyText, Qt::LeftButton);
  EXPECT_EQ(u.TextFanReplyText->text(), QStringLiteral("Approve"));  // still posting
  u.AniIndicatorPosting->hide();
  QTest::mouseClick(u.TextFanReplyText, Qt::LeftButton);
  // The dots are set within the click itself, before any answer can arrive.
  EXPECT_EQ(u.TextFansReplyCount->text(), QStringLiteral(".."));
  ASSERT_TRUE(WaitFor([&] { return u.TextFansReplyCount->text() == u"8"; }));
  EXPECT_EQ(u.TextFanReplyText->text(), QStringLiteral("Exit"));
  EXPECT_EQ(u.TextCommentReplyCount->text(), QStringLiteral("3"));
  const auto joins = Sent("JOIN_FANS");
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_TRUE(joins[0].contains(QStringLiteral("6001")));
  EXPECT_TRUE(block.Values().SocialRecords->RefLoaded);
}

TEST_F(CommentBlockTest, MentionsShowAsARowAndAVoiceNoteStartsOnceNumbered) {
  TDataRepeaterComment& block = Comment(MakeItem());
  block.Values().TagsUsersIds = QStringLiteral("2101,2102");
  QWidget* layer = block.Controls().TextCommentUser->parentWidget();
  // Measured before the row is added, so the difference below is the row's own height plus a gap
  // of 2.
  const int before = layer->height();
  block.ShowTaggedUsers();
  // The row does not change the block's height by itself; the refit does.
  Refit(block);
  ASSERT_TRUE(block.ImagesTaggsUsers);
  auto* row = qobject_cast<QWidget*>(block.ImagesTaggsUsers->PanelZRTags());
  ASSERT_TRUE(row);
  // The same kind of row as on an item, made with 5 where an item passes 7 and with the header
  // "Mentioning" in place of "These".
  EXPECT_EQ(row->property("Arguments").toStringList(),
            (QStringList{"2", "0", "2101,2102", "5", "1", "", "-1"}));
  EXPECT_EQ(row->property("Header").toString(), QStringLiteral("Mentioning"));
  EXPECT_EQ(layer->height() - before, row->height() + 2);

  EXPECT_FALSE(block.HasMediaUpload());
  // Attaching does not start the upload. The link it needs contains the comment's number, which
  // exists only after posting.
  block.AttachMediaUpload(core::TZRImageHeader());
  ASSERT_TRUE(block.HasMediaUpload());
  auto* upload = dynamic_cast<QObject*>(block.DataRepeaterMediaUpload.get());
  ASSERT_TRUE(upload);
  EXPECT_FALSE(upload->property("Started").toBool());
  // Media type 2 maps to link type 4, and together with the comment's number the upload is told
  // "4,9001".
  block.StartMediaUpload(CommentMediaLinkType(2), 9001);
  EXPECT_EQ(upload->property("Link").toString(), QStringLiteral("4,9001"));
  EXPECT_TRUE(upload->property("Started").toBool());
}

// An attachment adds its medium's room, whatever its panel measures: 250
// for a picture, 45 for a voice note, nothing for a video; for a reply too.
TEST_F(CommentBlockTest, AnAttachmentGrowsTheBlockByItsMedium) {
  const struct {
    int MediaType;
    // The expected increase of the layer's height in pixels.
    int Growth;
  } cases[] = {{0, 250}, {2, 45}, {1, 0}};
  for (const auto& c : cases) {
    TDataRepeaterComment& parent = Comment(MakeItem());
    const int k = parent.AddCommentDIV(QStringLiteral("a reply"), true);
    auto& reply = static_cast<TDataRepeaterComment&>(*parent.DataRepeaterCommentSub.at(size_t(k)));
    for (TDataRepeaterComment* block : {&parent, &reply}) {
      QWidget* layer = PartOf(*block, TCommentPart::Layer);
      // Brings the layer up to date before measuring, so that leftovers from adding the reply are
      // not counted as growth.
      Refit(*block);
      const int before = layer->height();
      block->Values().MediaType = c.MediaType;
      auto* panel = PartOf(*block, TCommentPart::PanelImageCommentUploaded);
      // For a video the panel is made 45 high and shown, yet the growth expected is 0. A rule that
      // used the panel's measured height would give 45.
      panel->resize(panel->width(), c.MediaType == 0 ? 250 : 45);
      panel->show();
      Refit(*block);
      EXPECT_EQ(layer->height() - before, c.Growth) << c.MediaType;
    }
  }
}

// A new reply shows as its comment's reply footer does at that moment.
TEST_F(CommentBlockTest, ANewReplyTakesTheVisibilityOfItsCommentsReplyFooter) {
  Sim().SetReply(QStringLiteral("PROD_COMMENT_LIST"), ReplyPage({}, 0));
  TDataRepeaterComment& block = Comment(MakeItem());
  // Added while the reply footer is still closed, so it starts hidden.
  const int hidden = block.AddCommentDIV(QStringLiteral("before"), true);
  EXPECT_TRUE(
      PartOf(*block.DataRepeaterCommentSub.at(size_t(hidden)), TCommentPart::Layer)->isHidden());
  // Opens the footer, which the next reply copies its visibility from. Opening also loads a page,
  // answered by the empty one set above.
  block.DoCommentReply();
  const int shown = block.AddCommentDIV(QStringLiteral("after"), false);
  EXPECT_FALSE(
      PartOf(*block.DataRepeaterCommentSub.at(size_t(shown)), TCommentPart::Layer)->isHidden());
  // Nothing shows the earlier one again.
  EXPECT_TRUE(
      PartOf(*block.DataRepeaterCommentSub.at(size_t(hidden)), TCommentPart::Layer)->isHidden());
}

TEST_F(CommentBlockTest, RepliesArePagedPastTheShownOnes) {
  // Four rows out of a total of twelve. The third text is an emotion code and not words, which is
  // checked further down.
  Sim().SetReply(QStringLiteral("PROD_COMMENT_LIST"),
                 ReplyPage({{7006, "six"}, {7007, "seven"}, {7008, "-<:7"}, {7009, "nine"}}, 12));
  TDataRepeaterComment& block = Comment(MakeItem());
  // Five replies that are already there, numbered 7001 to 7005. Their numbers tell the server
  // which rows to leave out.
  for (qint64 n = 7001; n <= 7005; ++n) {
    const int k = block.AddCommentDIV(QString::number(n), true);
    block.DataRepeaterCommentSub.at(std::size_t(k))->Values().NEng = n;
  }
  block.NBCommentsSub = 5;
  block.DoCommentReply();  // the reply editor opens and loads the next page
  block.LoadComments();    // one page at a time
  ASSERT_TRUE(WaitFor([&] { return block.DataRepeaterCommentSub.size() == 9; }));
  const auto sent = Sent("PROD_COMMENT_LIST");
  ASSERT_EQ(sent.size(), 1u);
  QStringList want(22);
  // Slot 1 is the number of replies already shown and slot 6 their numbers, with a backtick after
  // each, the last included. Slot 9 is the comment whose replies are asked, 6001, and slot 10 the
  // item's FocusCommentID, 7007. The slots not filled in here have to be empty.
  want[0] = "1";
  want[1] = "5";
  want[2] = "-1";
  want[6] = "7001`7002`7003`7004`7005`";
  want[7] = "3";
  want[8] = "2001";
  want[9] = "6001";
  want[10] = "7007";
  want[11] = "1001";
  EXPECT_EQ(sent[0], want);
  Ui::CommentBlock& u = block.Controls();
  // Five present plus four loaded make nine. With twelve in total the label reads "9/12" and the
  // link for more stays.
  EXPECT_EQ(block.NBCommentsSub, 9);
  EXPECT_EQ(u.TextCommentDisplayCount->text(), QStringLiteral("9/12"));
  EXPECT_FALSE(u.TextShowMoreCommen->isHidden());
  // Index 6 is the second loaded row, after the five that were present: 7007, the focused comment.
  // It is marked by a panel style of its own.
  auto& focus = static_cast<TDataRepeaterComment&>(*block.DataRepeaterCommentSub.at(6));
  EXPECT_EQ(focus.Values().NEng, 7007);
  EXPECT_EQ(focus.Part(TCommentPart::Layer)->property("StyleLookup").toString(),
            QStringLiteral("ZRPanelStyle11"));
  EXPECT_TRUE(focus.Controls().TextDateTime->text().endsWith(QStringLiteral("  PC App")));
  EXPECT_TRUE(focus.Controls().TextDoInstantCommentsReply->isHidden());
  // Every reply shown fits inside its comment, whose layer grew with them;
  // those added before the reply editor opened stay hidden.
  auto& emotion = static_cast<TDataRepeaterComment&>(*block.DataRepeaterCommentSub.at(7));
  // The emotion code of row 7008 is drawn in the emotion layout, and the text label is left empty.
  EXPECT_TRUE(emotion.Controls().TextCommentUser->text().isEmpty());
  EXPECT_FALSE(emotion.Controls().FlowLayoutEmotion->isHidden());
  auto* layer = PartOf(block, TCommentPart::Layer);
  for (std::size_t i = 0; i < block.DataRepeaterCommentSub.size(); ++i) {
    auto* r = PartOf(*block.DataRepeaterCommentSub[i], TCommentPart::Layer);
    // The first five were added with the footer closed and the other four after it opened, so the
    // border lies at index 5.
    EXPECT_EQ(r->isHidden(), i < 5) << i;
    if (!r->isHidden()) {
      EXPECT_LE(r->y() + r->height(), layer->height()) << i;
    }
  }
}

TEST_F(CommentBlockTest, FailedPagesAreRetriedThreeTimesThenByHand) {
  Sim().SetFault(sim::Fault::Http500);
  TDataRepeaterComment& block = Comment(MakeItem());
  block.Controls().TextCommentReplyCount->setText(QStringLiteral("12"));
  block.LoadComments();
  ASSERT_TRUE(WaitFor([&] {
    // One first request and three retries make four. The last request is recorded before its
    // failure has been handled, so the indicator has to be hidden as well before the state is
    // read.
    return Sent("PROD_COMMENT_LIST").size() == 4 &&
           block.Controls().AniIndicatorLoadComment->isHidden();
  }));
  // Gives a fifth request time to show up, as its absence cannot be awaited.
  QTest::qWait(100);
  EXPECT_EQ(Sent("PROD_COMMENT_LIST").size(), 4u);
  EXPECT_FALSE(block.Controls().PanelShowMoreComment->isHidden());
  // The server has to answer again before the click, or the load by hand would fail like the
  // others.
  Sim().SetFault(sim::Fault::None);
  Sim().SetReply(QStringLiteral("PROD_COMMENT_LIST"), ReplyPage({{7001, "one"}}, 1));
  QTest::mouseClick(block.Controls().TextShowMoreCommen, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return block.DataRepeaterCommentSub.size() == 1; }));
  // One reply shown out of a total of one leaves nothing more to load.
  EXPECT_TRUE(block.Controls().TextShowMoreCommen->isHidden());
}

TEST_F(CommentBlockTest, SponsoredStatusIsPolledAndAFailedAskRetriedNextTick) {
  TDataRepeaterComment& block = Comment(MakeItem());
  TCommentBlockValues& v = block.Values();
  v.NEng = 9001;
  // The timer is not started here. The test calls the status function itself, each call playing
  // one tick.
  v.SponsorTimer = std::make_unique<QTimer>();
  v.SponsorTimer->setInterval(5000);
  v.SponsorTimer->setProperty("tag", 0);
  block.Controls().AniIndicatorPosting->show();
  Sim().SetFault(sim::Fault::Http500);
  block.GetCommentStatusThreaded();
  block.GetCommentStatusThreaded();  // still waiting: no second ask
  // The waiting flag has to be cleared after a failure too. If it stayed set, the following ticks
  // would be turned away as the second call above was.
  ASSERT_TRUE(WaitFor([&] { return !v.WaitingCommentStatus; }));
  EXPECT_EQ(Sent("ZR_COMMENT_STATUS").size(), 1u);
  Sim().SetFault(sim::Fault::None);
  // With status 2 the comment is taken from view and its timer is freed, which ends the polling.
  Sim().SetReply(QStringLiteral("ZR_COMMENT_STATUS"), {"OK", "2"});
  block.GetCommentStatusThreaded();
  ASSERT_TRUE(WaitFor([&] { return PartOf(block, TCommentPart::Layer)->isHidden(); }));
  const auto sent = Sent("ZR_COMMENT_STATUS");
  ASSERT_EQ(sent.size(), 2u);
  QStringList want(7);
  want[0] = "9001";
  want[1] = "0";
  EXPECT_EQ(sent[1], want);
  EXPECT_FALSE(v.SponsorTimer);
}

// A record in the media cache is fetched at once and offered for listening;
// a missing one is tried three times and offered again. The row sits in a
// comment's 250-wide picture slot and its button shows whole there.
TEST_F(CommentBlockTest, MediaDownloadTriesThreeTimesThenRetryOrPlaysACachedWave) {
  // Creates the session's notices unless they exist already. It is declared first, so when it is
  // created here it outlives the rows made below.
  std::optional<core::TSessionNotices> notices;
  if (!core::SessionNoticesObject()) notices.emplace(core::Login(), core::TSessionNoticeTargets{});
  QTemporaryDir cache;
  core::TZRImageHeader header;
  header.ItemID = 7;
  header.ImageID = 31;
  // Set for both cases, but a click is counted just for the cached wave: a download that failed
  // has nothing to play.
  header.MediaAutoPlay = true;
  // The expected outcome per case: the number of tries, then the button's text, its tag and the
  // clicks it has received.
  const struct {
    bool cached;
    int tries;
    const char* button;
    int tag;
    int clicks;
  } cases[] = {{false, 3, "Retry", -1, 0}, {true, 1, "Play", 1, 1}};
  for (const auto& c : cases) {
    if (c.cached) {
      // The cache names a record by item and image number, 7 and 31. An empty file is enough here,
      // because it is found by its name.
      QFile wave(cache.filePath(QStringLiteral("7_31.wav")));
      ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    }
    QFrame picture(&container);
    picture.resize(250, 250);
    container.show();
    TDataRepeaterMediaDonwload item(header, &picture, false, cache.path());
    item.DoDownload();
    auto* button = picture.findChild<QPushButton*>(QStringLiteral("BCancelDownloadMedia"));
    auto* track = picture.findChild<QSlider*>(QStringLiteral("TrackBarDownloadMedia"));
    ASSERT_TRUE(button && track);
    // The button reads "Loading" until the tries are over, so any other text marks the end of the
    // work.
    ASSERT_TRUE(WaitFor([&] { return button->text() != QStringLiteral("Loading"); }));
    QWidget* row = button->parentWidget();
    // The new text can make the button wider. The layout settles in a later turn, so its geometry
    // is read after that.
    ASSERT_TRUE(WaitFor([&] { return button->width() >= button->sizeHint().width(); }));
    EXPECT_TRUE(row->rect().contains(button->geometry())) << c.button;
    EXPECT_LE(row->width(), picture.width());
    EXPECT_EQ(item.DownloadTries, c.tries);
    EXPECT_EQ(button->text(), QString::fromLatin1(c.button));
    EXPECT_EQ(button->property("tag").toInt(), c.tag);
    EXPECT_EQ(item.CancelClicks, c.clicks);
    // The slider appears together with something to play and stays hidden beside "Retry".
    EXPECT_EQ(track->isHidden(), !c.cached);
  }
}

TEST_F(CommentBlockTest, VideoPlayerNamesItsVideoAndStopRewinds) {
  core::TZRImageHeader header;
  header.ItemType = 2;
  header.ItemID = 7;
  header.ImageID = 31;
  QTemporaryDir cache;
  TDataRepeaterVideoPlayer player(header, &container, QStringLiteral("http://img"), cache.path());
  // For item type 2 the name is built from the item and image numbers, 7 and 31. The local copy in
  // the cache drops the "User_" prefix.
  EXPECT_EQ(player.ZRImageHeader().MediaFileName,
            QStringLiteral("http://img/zandorel/Pictures/Users/User_7_Thumb4_31.mp4"));
  EXPECT_EQ(player.ZRImageHeader().MediaFileNameLocal, cache.filePath("7_Thumb4_31.mp4"));
  auto* track = container.findChild<QSlider*>(QStringLiteral("TrackBarVideoPlayer"));
  auto* repeat = container.findChild<QCheckBox*>(QStringLiteral("SwitchRepeatVideo"));
  auto* initial = container.findChild<QLabel*>(QStringLiteral("ImageVideoInitialPlay"));
  ASSERT_TRUE(track && repeat && initial);
  // The right button comes first, while the drag flag is still false. A left press sets it, and
  // the order keeps the two results apart.
  QTest::mousePress(track, Qt::RightButton);
  EXPECT_FALSE(player.FUserDrag);
  QTest::mousePress(track, Qt::LeftButton);
  EXPECT_TRUE(player.FUserDrag);
  // Moves the three things StopClick resets away from their resting state, so that each check
  // below shows a change.
  track->setValue(40);
  repeat->setChecked(true);
  initial->hide();
  player.StopClick();
  EXPECT_EQ(track->value(), 0);
  EXPECT_FALSE(repeat->isChecked());
  EXPECT_FALSE(initial->isHidden());
  // Another video keeps the first one's local path.
  header.ItemType = 4;
  // Here the header brings its own file name, and the address is made from that name and not from
  // the numbers.
  header.MediaFileName = QStringLiteral("clip.mp4");
  // Hidden again, so that finding it shown afterwards proves Init brought it back.
  initial->hide();
  player.Init(header);
  EXPECT_EQ(player.ZRImageHeader().MediaFileName,
            QStringLiteral("http://img/zandorel/Pictures/clip.mp4"));
  EXPECT_EQ(player.ZRImageHeader().MediaFileNameLocal, cache.filePath("7_Thumb4_31.mp4"));
  EXPECT_FALSE(initial->isHidden());
}

}  // namespace
}  // namespace zr::social::feed

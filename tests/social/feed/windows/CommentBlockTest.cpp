// Comment blocks on the social page: posting, reply pages and a sponsored
// comment's status, signed in against the in-process simulator.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include "core/login/Login.h"
#include "core/notices/SessionNotices.h"
#include "social/feed/windows/CommentBlockParts.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/DataRepeaterComment.h"
#include "social/feed/windows/DataRepeaterMediaDonwload.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/DataRepeaterVideoPlayer.h"
#include "social/page/neighbours/windows/EmotionBoardStandIn.h"
#include "social/page/neighbours/windows/FeedRowStandIns.h"
#include "tests/social/feed/windows/CommentBlockFixture.h"
#include "tests/social/page/windows/SocialPageFixture.h"
#include "ui_CommentBlock.h"

namespace zr::social::feed {
namespace {

TEST_F(CommentBlockTest, AReplyIsStoredAndTheParentsPendingPictureCleared) {
  Sim().SetReply(QStringLiteral("ZR_INSERT_COMMENT"), {"OK", "9001"});
  TDataRepeaterComment& parent = Comment(MakeItem());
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
  EXPECT_EQ(sent[0][0], QStringLiteral("thanks!"));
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
  block.Values().NEng = 0;
  block.PostComment();
  QLabel* resend = block.Controls().ImageCommentResend;
  ASSERT_TRUE(WaitFor([&] { return !resend->isHidden(); }));
  EXPECT_EQ(block.Values().NEng, 0);
  QTest::mouseClick(resend, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return Sent("ZR_INSERT_COMMENT").size() == 2; }));
  const auto sent = Sent("ZR_INSERT_COMMENT");
  EXPECT_EQ(sent[0], sent[1]);
}

TEST_F(CommentBlockTest, RepliesArePagedPastTheShownOnes) {
  Sim().SetReply(QStringLiteral("PROD_COMMENT_LIST"),
                 ReplyPage({{7006, "six"}, {7007, "seven"}, {7008, "-<:7"}, {7009, "nine"}}, 12));
  TDataRepeaterComment& block = Comment(MakeItem());
  for (qint64 n = 7001; n <= 7005; ++n) {
    const int k = block.AddCommentDIV(QString::number(n), true);
    block.DataRepeaterCommentSub.at(std::size_t(k))->Values().NEng = n;
  }
  block.NBCommentsSub = 5;
  block.LoadComments();
  block.LoadComments();  // one page at a time
  ASSERT_TRUE(WaitFor([&] { return block.DataRepeaterCommentSub.size() == 9; }));
  const auto sent = Sent("PROD_COMMENT_LIST");
  ASSERT_EQ(sent.size(), 1u);
  QStringList want(22);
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
  EXPECT_EQ(block.NBCommentsSub, 9);
  EXPECT_EQ(u.TextCommentDisplayCount->text(), QStringLiteral("9/12"));
  EXPECT_FALSE(u.TextShowMoreCommen->isHidden());
  auto& focus = static_cast<TDataRepeaterComment&>(*block.DataRepeaterCommentSub.at(6));
  EXPECT_EQ(focus.Values().NEng, 7007);
  EXPECT_EQ(focus.Part(TCommentPart::Layer)->property("StyleLookup").toString(),
            QStringLiteral("ZRPanelStyle11"));
  EXPECT_TRUE(focus.Controls().TextDateTime->text().endsWith(QStringLiteral("  PC App")));
  EXPECT_TRUE(focus.Controls().TextDoInstantCommentsReply->isHidden());
  // Every reply fits inside its comment, whose layer grew with them.
  auto& emotion = static_cast<TDataRepeaterComment&>(*block.DataRepeaterCommentSub.at(7));
  EXPECT_TRUE(emotion.Controls().TextCommentUser->text().isEmpty());
  EXPECT_FALSE(emotion.Controls().FlowLayoutEmotion->isHidden());
  auto* layer = PartOf(block, TCommentPart::Layer);
  for (const auto& reply : block.DataRepeaterCommentSub) {
    auto* r = PartOf(*reply, TCommentPart::Layer);
    EXPECT_LE(r->y() + r->height(), layer->height());
  }
}

TEST_F(CommentBlockTest, FailedPagesAreRetriedThreeTimesThenByHand) {
  Sim().SetFault(sim::Fault::Http500);
  TDataRepeaterComment& block = Comment(MakeItem());
  block.Controls().TextCommentReplyCount->setText(QStringLiteral("12"));
  block.LoadComments();
  ASSERT_TRUE(WaitFor([&] {
    return Sent("PROD_COMMENT_LIST").size() == 4 &&
           block.Controls().AniIndicatorLoadComment->isHidden();
  }));
  QTest::qWait(100);
  EXPECT_EQ(Sent("PROD_COMMENT_LIST").size(), 4u);
  EXPECT_FALSE(block.Controls().PanelShowMoreComment->isHidden());
  Sim().SetFault(sim::Fault::None);
  Sim().SetReply(QStringLiteral("PROD_COMMENT_LIST"), ReplyPage({{7001, "one"}}, 1));
  QTest::mouseClick(block.Controls().TextShowMoreCommen, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return block.DataRepeaterCommentSub.size() == 1; }));
  EXPECT_TRUE(block.Controls().TextShowMoreCommen->isHidden());
}

TEST_F(CommentBlockTest, SponsoredStatusIsPolledAndAFailedAskRetriedNextTick) {
  TDataRepeaterComment& block = Comment(MakeItem());
  TCommentBlockValues& v = block.Values();
  v.NEng = 9001;
  v.SponsorTimer = std::make_unique<QTimer>();
  v.SponsorTimer->setInterval(5000);
  v.SponsorTimer->setProperty("tag", 0);
  block.Controls().AniIndicatorPosting->show();
  Sim().SetFault(sim::Fault::Http500);
  block.GetCommentStatusThreaded();
  block.GetCommentStatusThreaded();  // still waiting: no second ask
  ASSERT_TRUE(WaitFor([&] { return !v.WaitingCommentStatus; }));
  EXPECT_EQ(Sent("ZR_COMMENT_STATUS").size(), 1u);
  Sim().SetFault(sim::Fault::None);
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
// a missing one is tried three times and offered again.
TEST_F(CommentBlockTest, MediaDownloadTriesThreeTimesThenRetryOrPlaysACachedWave) {
  std::optional<core::TSessionNotices> notices;
  if (!core::SessionNoticesObject()) notices.emplace(core::Login(), core::TSessionNoticeTargets{});
  QTemporaryDir cache;
  core::TZRImageHeader header;
  header.ItemID = 7;
  header.ImageID = 31;
  header.MediaAutoPlay = true;
  const struct {
    bool cached;
    int tries;
    const char* button;
    int tag;
    int clicks;
  } cases[] = {{false, 3, "Retry", -1, 0}, {true, 1, "Play", 1, 1}};
  for (const auto& c : cases) {
    if (c.cached) {
      QFile wave(cache.filePath(QStringLiteral("7_31.wav")));
      ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    }
    TDataRepeaterMediaDonwload item(header, &container, false, cache.path());
    item.DoDownload();
    auto* button = container.findChild<QPushButton*>(QStringLiteral("BCancelDownloadMedia"));
    auto* track = container.findChild<QSlider*>(QStringLiteral("TrackBarDownloadMedia"));
    ASSERT_TRUE(button && track);
    ASSERT_TRUE(WaitFor([&] { return button->text() != QStringLiteral("Loading"); }));
    EXPECT_EQ(item.DownloadTries, c.tries);
    EXPECT_EQ(button->text(), QString::fromLatin1(c.button));
    EXPECT_EQ(button->property("tag").toInt(), c.tag);
    EXPECT_EQ(item.CancelClicks, c.clicks);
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
  EXPECT_EQ(player.ZRImageHeader().MediaFileName,
            QStringLiteral("http://img/zandorel/Pictures/Users/User_7_Thumb4_31.mp4"));
  EXPECT_EQ(player.ZRImageHeader().MediaFileNameLocal, cache.filePath("7_Thumb4_31.mp4"));
  auto* track = container.findChild<QSlider*>(QStringLiteral("TrackBarVideoPlayer"));
  auto* repeat = container.findChild<QCheckBox*>(QStringLiteral("SwitchRepeatVideo"));
  auto* initial = container.findChild<QLabel*>(QStringLiteral("ImageVideoInitialPlay"));
  ASSERT_TRUE(track && repeat && initial);
  QTest::mousePress(track, Qt::RightButton);
  EXPECT_FALSE(player.FUserDrag);
  QTest::mousePress(track, Qt::LeftButton);
  EXPECT_TRUE(player.FUserDrag);
  track->setValue(40);
  repeat->setChecked(true);
  initial->hide();
  player.StopClick();
  EXPECT_EQ(track->value(), 0);
  EXPECT_FALSE(repeat->isChecked());
  EXPECT_FALSE(initial->isHidden());
  // Another video keeps the first one's local path.
  header.ItemType = 4;
  header.MediaFileName = QStringLiteral("clip.mp4");
  initial->hide();
  player.Init(header);
  EXPECT_EQ(player.ZRImageHeader().MediaFileName,
            QStringLiteral("http://img/zandorel/Pictures/clip.mp4"));
  EXPECT_EQ(player.ZRImageHeader().MediaFileNameLocal, cache.filePath("7_Thumb4_31.mp4"));
  EXPECT_FALSE(initial->isHidden());
}

}  // namespace
}  // namespace zr::social::feed

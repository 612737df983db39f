// The actors window against the in-process simulator: the list request, the
// pager, loads refused while one runs, sponsors' amounts and the rows'
// relationship look-ups.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/images/PictureControl.h"
#include "core/images/windows/LabelPicture.h"
#include "core/session/MessagesQueue.h"
#include "core/windows/FormButtons.h"
#include "social/feed/actors/ActorsNotices.h"
#include "social/feed/actors/windows/ActorsDataRepeater.h"
#include "social/feed/actors/windows/SocialActors.h"
#include "social/feed/actors/windows/SocialActorsEntry.h"
#include "social/page/neighbours/MessengerServices.h"
#include "social/page/neighbours/windows/FeedRowStandIns.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/TypingThroughReplies.h"
#include "tests/support/core/PinnedRegional.h"

namespace zr::social::actors {
namespace {

using zr::test::WaitUntil;

class SocialActorsTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    // Drops whatever the base set-up sent, so the counts below cover the window's own requests.
    Sim().ClearRequests();
  }
  // The base query for the window tests: the fans list, type 1. Tests for other lists change
  // ActorsType on their copy.
  static TActorsQuery FansOf7001() {
    TActorsQuery q;
    q.GroupID = 7001;
    q.ImageID = 13;
    q.ItemType = 4;
    q.ActorsType = 1;
    q.ProdImageSpecific = true;
    return q;
  }
  // Waits for the loading picture to go. isVisible is also false while the window itself is
  // hidden, so call this only after a load that has shown the window; before that it returns true
  // at once.
  bool Loaded(TSocialActors& w) {
    return WaitUntil([&] { return !w.findChild<QWidget*>("ImageLoading")->isVisible(); });
  }
  // Built together with the fixture, before SetUp runs. Tests that need their own services make a
  // separate window and leave this one unused.
  TSocialActors window;
};

TEST_F(SocialActorsTest, FirstPageThenAnotherAndKeysDuringALoad) {
  window.SocialActorsList(FansOf7001());
  // Typed while the first page loads: no search of its own. The later page
  // narrows to it: 11 of the 12 fans have an "a".
  QTest::keyClicks(window.findChild<QLineEdit*>("EditSearch"), "a");
  ASSERT_TRUE(Loaded(window));
  const auto first = RequestsOf("ZR_SOCIAL_ACTORS_LIST");
  ASSERT_EQ(first.size(), 1u);
  // Slot 6, the search, is empty: the "a" typed during the load did not alter the request already
  // under way.
  EXPECT_EQ(first[0].slotList,
            (QStringList{"7001", "13", "4", "0", "0", "1", "", "1", "0", "", "-1"}));
  // Ten rows fill a page, so the twelve fans take two.
  EXPECT_EQ(window.RowCount(), 10);
  auto* pager = window.findChild<core::windows::TFormButtons*>("ListBoxBlocks");
  EXPECT_TRUE(pager->isVisibleTo(&window));
  EXPECT_EQ(pager->NBPages(), 2);
  EXPECT_EQ(pager->PageIndex(), 1);

  // Without this the first page's request would be counted again below.
  Sim().ClearRequests();
  // The index is set first because the click makes the window load the page the pager then stands
  // on; emitting the signal takes the place of a mouse press.
  pager->SetPageIndex(2);
  emit pager->clicked();
  ASSERT_TRUE(Loaded(window));
  const auto second = RequestsOf("ZR_SOCIAL_ACTORS_LIST");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].slotList[10], QStringLiteral("2"));
  // The typed "a" now narrows the list to 11 fans; the first ten belong to page 1, which leaves
  // one here.
  EXPECT_EQ(window.RowCount(), 1);
}

// The close switch sits at the footer's right, with the pager hidden (one
// page) and shown.
TEST_F(SocialActorsTest, TheCloseSwitchSitsAtTheFootersRight) {
  auto* pager = window.findChild<core::windows::TFormButtons*>("ListBoxBlocks");
  auto* close = window.findChild<QCheckBox*>("SwitchClose");
  // Measures from the end of the drawn text to the window's edge. The layout is activated first
  // because showing the pager leaves positions pending, and the old ones would be measured.
  const auto rightGap = [&] {
    window.layout()->activate();
    // The box and its text are drawn from its left edge, whatever its width.
    return window.width() - close->mapTo(&window, QPoint(close->sizeHint().width(), 0)).x();
  };
  window.show();
  ASSERT_FALSE(pager->isVisibleTo(&window));
  // The gap with the pager hidden is the reference: after the load shows the pager, the switch
  // must stand at exactly the same distance.
  const int alone = rightGap();
  EXPECT_LT(alone, 30);
  window.SocialActorsList(FansOf7001());
  ASSERT_TRUE(Loaded(window));
  ASSERT_TRUE(pager->isVisibleTo(&window));
  EXPECT_EQ(rightGap(), alone);
  // The pager's right edge must end before the switch's left edge, so the two never overlap.
  EXPECT_LT(pager->mapTo(&window, QPoint(pager->width(), 0)).x(),
            close->mapTo(&window, QPoint(0, 0)).x());
}

// Each key searches; each reply sets the pager while the user types on.
TEST_F(SocialActorsTest, TypingThroughSearchRepliesKeepsTheWordAndTheKeyboard) {
  window.SocialActorsList(FansOf7001());
  ASSERT_TRUE(Loaded(window));
  // The two callables tell the helper how many list requests have gone out and when the window is
  // idle, which lets it type "Awa" across replies instead of waiting for each.
  EXPECT_TRUE(test::TypesThroughReplies(
      {&window, window.findChild<QLineEdit*>("EditSearch"), Qt::Key_unknown,
       [&] { return RequestsOf("ZR_SOCIAL_ACTORS_LIST").size(); },
       [&] { return !window.findChild<QWidget*>("ImageLoading")->isVisible(); }},
      "Awa"));
  EXPECT_TRUE(window.isVisible());
}

TEST_F(SocialActorsTest, ItemOfNoKindShowsNothing) {
  TActorsQuery q = FansOf7001();
  q.ItemType = 0;
  // The refusal is checked twice, through the entry that other screens call and on the window
  // itself, since either can be the way in.
  EXPECT_FALSE(SocialActorsEntry()->SocialActorsList(
      market::neighbours::TActorsAsk{0, 0, 7001, 0, 13, 0, 1, true, {}}));
  EXPECT_FALSE(window.SocialActorsList(q));
  EXPECT_FALSE(window.isVisible());
  // Lets queued events run before counting, so that a request merely posted for later would not go
  // unnoticed.
  QCoreApplication::processEvents();
  EXPECT_TRUE(RequestsOf("ZR_SOCIAL_ACTORS_LIST").empty());
}

TEST_F(SocialActorsTest, HiddenSponsorAmountAndTotalForTheOwner) {
  QStringList reply(32);
  reply[0] = "1";
  reply[1] = "1";
  reply[2] = "6006`";
  reply[3] = "Awa Ndiaye`";
  // A numeric cell that does not read stops the display at its row, so these columns need a "0"
  // even where the test has no interest in them.
  for (int k : {4, 5, 9, 13, 15, 17, 18, 20, 22, 23, 24}) reply[k] = "0`";
  reply[6] = "2500`";
  reply[7] = "5006`";
  reply[11] = "XAF`";
  reply[12] = "1`";
  reply[14] = "4`";
  const struct {
    QString owner;
    bool shown;
  } cases[] = {{"5005`", false}, {"1001`", true}};
  for (const auto& c : cases) {
    reply[16] = c.owner;
    Sim().SetReply("ZR_SOCIAL_ACTORS_LIST", reply);
    TActorsQuery q = FansOf7001();
    q.ActorsType = 3;
    window.SocialActorsList(q);
    ASSERT_TRUE(Loaded(window));
    ASSERT_EQ(window.RowCount(), 1);
    auto* amount = window.Row(0)->findChild<QLabel*>("TextSponsoredAmount");
    EXPECT_EQ(amount->text(), QStringLiteral("2500 XAF"));
    // Asks for visibility relative to the row, so the result does not depend on the window being
    // on screen. The text is filled in either case; only the label is hidden.
    EXPECT_EQ(amount->isVisibleTo(window.Row(0)), c.shown) << c.owner.toStdString();
    EXPECT_EQ(window.findChild<QPushButton*>("BGetTotalSupports")->isVisibleTo(&window), c.shown);
    EXPECT_TRUE(window.findChild<QRadioButton*>("RadioButtonSponsors")->isChecked());
  }
}

TEST_F(SocialActorsTest, RelationShipOfOthersOnlyAndItsStrip) {
  QStringList reply(32);
  reply[0] = "2";
  reply[1] = "1";
  // The second row is the viewer, user 2001 of account 1001. It must cause no look-up and show no
  // button.
  reply[2] = "6006`2001`";
  reply[3] = "Awa Ndiaye`Demo`";
  for (int k : {4, 5, 9, 13, 15, 17, 18, 20, 22, 23, 24}) reply[k] = "0`0`";
  reply[7] = "5005`1001`";
  reply[14] = "4`4`";
  Sim().SetReply("ZR_SOCIAL_ACTORS_LIST", reply);
  QStringList relation(13);
  relation[0] = "0";
  relation[1] = "6";
  relation[2] = "6";
  relation[3] = "1`2`3`4`5`6`";
  relation[11] = "1";
  Sim().SetReply("GET_RELATIONS_SHIP", relation);
  window.SocialActorsList(FansOf7001());
  ASSERT_TRUE(Loaded(window));
  ASSERT_TRUE(WaitUntil([&] { return !RequestsOf("GET_RELATIONS_SHIP").empty(); }));
  auto* invite = window.Row(0)->findChild<QPushButton*>("BInvite");
  // The button appears only once the relationship reply has been applied, so the requests are
  // counted after that and not straight after the list has loaded.
  ASSERT_TRUE(WaitUntil([&] { return invite->isVisibleTo(window.Row(0)); }));
  const auto asked = RequestsOf("GET_RELATIONS_SHIP");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].slotList, (QStringList{"2001", "6006", "0", "4", "0", "5005", ""}));
  // The viewer is of account type 0 and slot 11 says the person is of type 1, which makes the
  // button "Subscribe" and not "Invite".
  EXPECT_EQ(invite->text(), QStringLiteral("Subscribe"));
  EXPECT_FALSE(window.Row(1)->findChild<QPushButton*>("BInvite")->isVisibleTo(window.Row(1)));
}

TEST_F(SocialActorsTest, RepliesAfterTheWindowWentTouchNothing) {
  auto* gone = new TSocialActors();
  gone->SocialActorsList(FansOf7001());
  // Deletes the window while its request may still be running. The two calls after it matter in
  // this order: the worker finishes first, then whatever it posted back is delivered, with no
  // window left to receive it.
  delete gone;
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(RequestsOf("ZR_SOCIAL_ACTORS_LIST").size(), 1u);
}

// A one-row reply of `type` for person 6006 of account 5005; `set` changes
// columns.
QStringList OneActor(const std::function<void(QStringList&)>& set = {}) {
  QStringList reply(32);
  reply[0] = "1";
  reply[1] = "1";
  reply[2] = "6006`";
  reply[3] = "Awa Ndiaye`";
  for (int k : {4, 5, 9, 13, 15, 17, 18, 20, 22, 23, 24}) reply[k] = "0`";
  reply[7] = "5005`";
  reply[14] = "4`";
  // Runs last, so a test can replace any default above, including the zeros.
  if (set) set(reply);
  return reply;
}

// Six relations in common, 2101 to 2106 of accounts 1101 to 1106; slot 11
// the person's account type.
QStringList SixInCommon(const QString& accountType) {
  QStringList relation(13);
  relation[0] = "0";
  relation[1] = "6";
  relation[2] = "6";
  relation[3] = "2101`2102`2103`2104`2105`2106`";
  relation[4] = "31`32`33`34`35`36`";
  relation[5] = "1101`1102`1103`1104`1105`1106`";
  relation[6] = "0`0`0`0`0`0`";
  // "0" leads to the text on common relations with "Invite", "1" to the text on subscribers with
  // "Subscribe", as the viewer is of type 0.
  relation[11] = accountType;
  return relation;
}

// Stands in for the emotion pictures. The pixmap has a size but no drawn content, because the
// tests count labels and measure heights and never look at pixels.
class EmptyBoard final : public page::IEmotionBoard {
 public:
  QPixmap Emotion(int) const override { return QPixmap(40, 40); }
  QString StyleName(int number) const override { return QStringLiteral("Emotion %1").arg(number); }
};

// The window with its outside reached through recorders.
class ActorRowsTest : public SocialActorsTest {
 protected:
  // The recorders capture the fixture, so a window using them must not outlive it. The tests keep
  // their windows as locals, which are destroyed before the fixture.
  TActorsServices Recording() {
    TActorsServices s;
    // Notes the request and sets no picture, so a label stays without a pixmap and pictures keeps
    // the order of asking.
    s.Rows.Pictures = [this](QLabel* label, const core::home::TPictureAsk& ask) {
      pictures.emplace_back(label->objectName(), ask);
    };
    s.Rows.Emotions = std::make_shared<EmptyBoard>();
    s.Rows.Rows = page::FeedRowStandIns();
    s.OpenPage = [this](qint64 account) { opened << QStringLiteral("page %1").arg(account); };
    s.CloseOthers = [this] { opened << QStringLiteral("close others"); };
    s.OpenViewer = [this](const page::TViewerOpening& o) {
      opened << QStringLiteral("viewer %1 %2 %3 %4 %5")
                    .arg(o.ItemID)
                    .arg(o.AlbumID)
                    .arg(o.ImageID)
                    .arg(o.GroupID)
                    .arg(o.ItemType);
    };
    s.Invite = [this](qint64 user, qint64 account) {
      opened << QStringLiteral("invite %1 %2").arg(user).arg(account);
      // Read at the time of the click, so a test can change the answer after building the
      // services.
      return inviteAnswer;
    };
    // Unlike the recorders, this one is taken from the session's services.
    s.LoadSocialRecords = SessionActorsServices().LoadSocialRecords;
    return s;
  }
  // Sets both replies before asking, since the look-up follows the list on its own. Gives null if
  // the load times out or the list is not one row long. The row belongs to the window and goes
  // with the next load or close, so fetch it again each time. The relation strip may still be
  // missing on return; wait for it before using it.
  row::TDataRepeater* LoadOne(TSocialActors& w, const QStringList& reply,
                              const QStringList& relation) {
    Sim().SetReply("ZR_SOCIAL_ACTORS_LIST", reply);
    Sim().SetReply("GET_RELATIONS_SHIP", relation);
    w.SocialActorsList(FansOf7001());
    if (!Loaded(w) || w.RowCount() != 1) return nullptr;
    return w.Row(0);
  }
  std::vector<std::pair<QString, core::home::TPictureAsk>> pictures;
  // One list for all the openings, so their order can be compared as well as their values.
  QStringList opened;
  int inviteAnswer = 1;
};

TEST_F(ActorRowsTest, ClicksTakeTheRowsValuesThenCloseAndOpen) {
  TSocialActors w(nullptr, Recording());
  row::TDataRepeater* r = LoadOne(w, OneActor([](QStringList& c) {
                                    c[22] = "77`";
                                    c[23] = "702`";
                                    c[24] = "81`";
                                  }),
                                  SixInCommon("0"));
  ASSERT_TRUE(r);
  auto* third = r->findChild<QLabel*>("ImageCommon2");
  // The common pictures come with the second reply, and a click sent before it would miss the
  // label.
  ASSERT_TRUE(WaitUntil([&] { return third->isVisibleTo(r); }));
  EXPECT_FALSE(r->findChild<QLabel*>("ImageCommon3")->isHidden());
  QTest::mouseClick(third, Qt::LeftButton);
  // The click closes the window and empties the list. From here the old row pointer is no longer
  // valid, which is why each further click begins with a new load.
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.RowCount(), 0);

  r = LoadOne(w, OneActor([](QStringList& c) {
                c[22] = "77`";
                c[23] = "702`";
                c[24] = "81`";
              }),
              SixInCommon("0"));
  ASSERT_TRUE(r);
  QTest::mouseClick(r->findChild<QLabel*>("ImageCommentUploaded"), Qt::LeftButton);
  r = LoadOne(w, OneActor(), SixInCommon("0"));
  ASSERT_TRUE(r);
  QTest::mouseClick(r->findChild<QLabel*>("UserImageLeft"), Qt::LeftButton);
  // The third common picture leads to the third account, 1103. The viewer gets account 5005, album
  // 702 from slot 23, picture 77 from slot 22 and group 81 from slot 24. Only the person's own
  // picture closes the other windows first, and it does so before opening the page.
  EXPECT_EQ(opened,
            (QStringList{"page 1103", "viewer 5005 702 77 81 1", "close others", "page 5005"}));
}

TEST_F(ActorRowsTest, PicturesOfThePersonTheItemTheCommentAndFourInCommon) {
  TSocialActors w(nullptr, Recording());
  row::TDataRepeater* r = LoadOne(w, OneActor([](QStringList& c) {
                                    c[4] = "44`";
                                    c[13] = "9001`";
                                    c[14] = "3`";
                                    c[15] = "55`";
                                    c[17] = "2`";
                                    c[22] = "77`";
                                  }),
                                  SixInCommon("0"));
  ASSERT_TRUE(r);
  // Three pictures of the row and four of the six relations make seven. The last four are asked
  // for only after the relationship reply.
  ASSERT_TRUE(WaitUntil([&] { return pictures.size() == 7u; }));
  QStringList asked;
  for (const auto& [name, a] : pictures)
    asked << QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(name)
                 .arg(a.ItemID)
                 .arg(a.ItemType)
                 .arg(a.ThumbNumber)
                 .arg(a.ImageID)
                 .arg(a.Placeholder);
  // The item's picture takes its owner, type and number from slots 13 to 15, so 9001, 3 and 55.
  // The comment's picture is asked for under the person's account, 5005, not under user 6006.
  EXPECT_EQ(asked, (QStringList{"UserImageLeft 6006 2 1 44 2", "UserImageRight 9001 3 1 55 -1",
                                "ImageCommentUploaded 5005 1 4 77 -1",
                                "ImageCommon0 2101 2 1 31 -1", "ImageCommon1 2102 2 1 32 -1",
                                "ImageCommon2 2103 2 1 33 -1", "ImageCommon3 2104 2 1 34 -1"}));
  EXPECT_EQ(r->findChild<QLabel*>("TextCommonUse")->text(),
            QStringLiteral("Relation(s) in Common: 6"));
}

TEST_F(ActorRowsTest, PicturesWithARequestOutliveTheirRowMarkedReleased) {
  TSocialActors w(nullptr, Recording());
  row::TDataRepeater* r = LoadOne(w, OneActor(), SixInCommon("0"));
  ASSERT_TRUE(r);
  ASSERT_TRUE(WaitUntil([&] { return pictures.size() >= 2u; }));
  // The person's picture has a request bound to it; the item's none.
  QPointer<QLabel> bound = r->findChild<QLabel*>("UserImageLeft");
  QPointer<QLabel> unbound = r->findChild<QLabel*>("UserImageRight");
  // Ties a picture request to the first label only; this is the one difference between the two
  // labels when the row goes.
  new core::windows::TLabelPicture(bound);
  QPointer<QWidget> row = r;
  w.close();
  // Rows are deleted with a deferred delete, which processEvents does not carry out here, so those
  // events are sent explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(row.isNull());
  EXPECT_TRUE(unbound.isNull());
  ASSERT_FALSE(bound.isNull());
  EXPECT_TRUE(bound->isHidden());
  // The label must live on because its request still refers to it. It is hidden and tagged as
  // released, so that the request can tell that its row has gone.
  EXPECT_EQ(bound->property("TagFloat").toDouble(), core::kTagReleased);
  // The label has left its row and nothing else in the test deletes it.
  delete bound.data();
}

TEST_F(ActorRowsTest, TheDateShowsInThePlatformsFormOnEveryLocale) {
  for (const QLocale& locale : test::RoundTripLocales()) {
    // Declared before the window, so the window is built, filled and destroyed under this locale,
    // and the pin is lifted after it on each pass.
    const test::TPinnedRegional pinned(locale);
    TSocialActors w(nullptr, Recording());
    row::TDataRepeater* r =
        LoadOne(w, OneActor([](QStringList& c) { c[8] = "5/3/2024 9:05:07`"; }), SixInCommon("0"));
    ASSERT_TRUE(r) << locale.name().toStdString();
    EXPECT_EQ(r->findChild<QLabel*>("ActionDateTime")->text(), "5/3/2024 9:05:07")
        << locale.name().toStdString();
    for (const char* command : {"ZR_SOCIAL_ACTORS_LIST", "GET_RELATIONS_SHIP"})
      for (const auto& request : RequestsOf(command))
        test::ExpectNoLocaleDateTexts(request.slotList);
  }
}

TEST_F(ActorRowsTest, CommentPictureEmotionsAndTags) {
  // Awa is Demo Shop's relation in the demo: the strip measured here is a
  // stranger's, with six relations in common.
  Sim().SetReply("GET_RELATIONS_SHIP", SixInCommon("0"));
  TSocialActors w(nullptr, Recording());
  const auto comment = [](const QString& picture) {
    return OneActor([picture](QStringList& c) {
      // On this list slot 12 carries the comment's text; on the sponsors list it is the hidden
      // flag. The mark -<:12 is cut out of the text and becomes one emotion label, which leaves
      // the spaces on both sides of it: "Lovely  day".
      c[12] = "Lovely -<:12 day`";
      c[21] = "2101,2102`";
      c[22] = picture + "`";
    });
  };
  TActorsQuery q = FansOf7001();
  q.ActorsType = 4;
  int heights[2] = {};
  // "0" means no picture, so the first pass gives the height without the panel and the second the
  // height with it.
  const QString pictureIDs[] = {"0", "77"};
  for (int k = 0; k < 2; ++k) {
    Sim().SetReply("ZR_SOCIAL_ACTORS_LIST", comment(pictureIDs[k]));
    w.SocialActorsList(q);
    ASSERT_TRUE(Loaded(w));
    ASSERT_EQ(w.RowCount(), 1);
    // The second load replaces the rows, so the pointer is fetched again on each pass.
    row::TDataRepeater* r = w.Row(0);
    EXPECT_EQ(r->findChild<QLabel*>("TextActionComment")->text(), QStringLiteral("Lovely  day"));
    auto* emotions = r->findChild<QWidget*>("FlowLayoutEmotion");
    EXPECT_TRUE(emotions->isVisibleTo(r));
    EXPECT_EQ(emotions->findChildren<QLabel*>().size(), 1);
    EXPECT_TRUE(r->findChild<QWidget*>("PanelTags")->isVisibleTo(r));
    EXPECT_EQ(r->findChild<QWidget*>("PanelImageCommentUploaded")->isVisibleTo(r), k == 1);
    // The relation strip comes with its own reply: both rows are measured with it.
    auto* relation = r->findChild<QWidget*>("LayerRelation");
    // The strip adds to the height when its reply arrives. Measuring one row before it and one
    // after would spoil the difference.
    ASSERT_TRUE(WaitUntil([&] { return relation->isVisibleTo(r); }));
    heights[k] = r->sizeHint().height();
  }
  // The comment's picture must make the row itself at least 250 taller; otherwise the panel would
  // be squeezed or cover its neighbours.
  EXPECT_GE(heights[1] - heights[0], 250);
}

TEST_F(ActorRowsTest, SubscribeSendsTheFanJoinAndItsReportEndsTheRow) {
  TSocialActors w(nullptr, Recording());
  row::TDataRepeater* r = LoadOne(w, OneActor(), SixInCommon("1"));
  ASSERT_TRUE(r);
  auto* invite = r->findChild<QPushButton*>("BInvite");
  ASSERT_TRUE(WaitUntil([&] { return invite->isVisibleTo(r); }));
  EXPECT_EQ(invite->text(), QStringLiteral("Subscribe"));
  EXPECT_TRUE(r->findChild<QLabel*>("TextCommonUse")->isVisibleTo(r));
  // Leaves only the requests caused by the click.
  Sim().ClearRequests();
  invite->click();
  // The button goes at the click itself, before any reply, so a second click cannot send a second
  // join.
  EXPECT_FALSE(invite->isVisibleTo(r));
  auto* indicator = r->findChild<QWidget*>("AniIndicatorSubscribing");
  EXPECT_TRUE(indicator->isVisibleTo(r));
  // The indicator stays until the report of the join arrives, so its end marks the moment when the
  // row can be checked.
  ASSERT_TRUE(WaitUntil([&] { return !indicator->isVisibleTo(r); }));
  const auto joins = RequestsOf("JOIN_FANS");
  ASSERT_EQ(joins.size(), 1u);
  // The fan join names the session's root user.
  const QString root = QString::number(core::Login().Identity.Get().UserIDRoot);
  // Slot 3 is the account to join, 5005, and slot 8 the viewer's, 1001. The 17 slots given here
  // are padded to the length sent, so any later slot must be empty.
  QStringList expected{"0", "0", root, "5005", "0", "",  "",   "", "1001",
                       "0", "5", "0",  "0",    "",  "0", root, "1"};
  while (expected.size() < joins[0].slotList.size()) expected << QString();
  EXPECT_EQ(joins[0].slotList, expected);
  // Once the join has succeeded the strip has nothing left to offer, so its pictures and text go
  // too, and the window counts as validated.
  for (const char* name : {"ImageCommon0", "ImageCommon3", "TextCommonUse"})
    EXPECT_FALSE(r->findChild<QWidget*>(name)->isVisibleTo(r)) << name;
  EXPECT_TRUE(w.Validated());
}

TEST_F(ActorRowsTest, InviteHidesTheButtonOnlyWhenSubmitted) {
  for (int answer : {1, 0}) {
    inviteAnswer = answer;
    // The record belongs to the fixture and would otherwise carry the first case's entry into the
    // second.
    opened.clear();
    TSocialActors w(nullptr, Recording());
    row::TDataRepeater* r = LoadOne(w, OneActor(), SixInCommon("0"));
    ASSERT_TRUE(r);
    auto* invite = r->findChild<QPushButton*>("BInvite");
    ASSERT_TRUE(WaitUntil([&] { return invite->isVisibleTo(r); }));
    EXPECT_EQ(invite->text(), QStringLiteral("Invite"));
    invite->click();
    EXPECT_EQ(opened, QStringList{"invite 6006 5005"});
    // Only an answer of 1 means the invitation was submitted. With 0 the button must stay so that
    // the user can try again.
    EXPECT_EQ(invite->isVisibleTo(r), answer != 1);
  }
}

TEST_F(ActorRowsTest, QueueNoticesReachTheirRows) {
  TSocialActors w(nullptr, Recording());
  row::TDataRepeater* r = LoadOne(w, OneActor(), SixInCommon("0"));
  ASSERT_TRUE(r);
  auto* invite = r->findChild<QPushButton*>("BInvite");
  ASSERT_TRUE(WaitUntil([&] { return invite->isVisibleTo(r); }));
  // The same strip for a page: "Subscribe".
  core::Login().Messages().ZRPostMessage(&w, kMsgActorRelationShip, 0, "1", "");
  ASSERT_TRUE(WaitUntil([&] { return invite->text() == QStringLiteral("Subscribe"); }));
  // A row outside the list changes nothing.
  core::Login().Messages().ZRPostMessage(&w, kMsgActorSubscribed, 5, "", "");
  core::Login().Messages().ZRPostMessage(&w, 1211, 0, "", "");
  ASSERT_TRUE(WaitUntil([&] { return w.Validated(); }));
  EXPECT_EQ(w.RowCount(), 1);
}

TEST_F(ActorRowsTest, ALongPageComesInTurnsAndStacks) {
  constexpr int kRows = 25;
  QStringList reply(32);
  reply[0] = QString::number(kRows);
  reply[1] = "1";
  for (int i = 0; i < kRows; ++i) {
    for (int k : {4, 5, 9, 13, 15, 17, 18, 20, 22, 23, 24}) reply[k] += "0`";
    reply[2] += "0`";  // the viewer's own rows: no look-ups
    reply[3] += QStringLiteral("Person %1`").arg(i);
    reply[7] += QStringLiteral("%1`").arg(5000 + i);
    reply[14] += "4`";
  }
  Sim().SetReply("ZR_SOCIAL_ACTORS_LIST", reply);
  TSocialActors w(nullptr, Recording());
  w.SocialActorsList(FansOf7001());
  // Rows are added in turns, so the test waits for the full count and also for the last row to be
  // shown; the count alone could be reached before that.
  ASSERT_TRUE(WaitUntil([&] { return w.RowCount() == kRows && w.Row(kRows - 1)->isVisible(); }));
  // Gives the layout a chance to place the last rows before their positions are read.
  QCoreApplication::processEvents();
  // Each row must start strictly lower than the one before it; equal positions would mean rows
  // lying on top of each other.
  for (int i = 1; i < kRows; ++i) EXPECT_GT(w.Row(i)->y(), w.Row(i - 1)->y()) << i;
}

// In the table -1 stands for no row. Messages 8 and 9 carry the row in the second value, so 8 with
// 3 names row 3 for the relation strip and 9 with 2 names row 2 as subscribed. For message 2
// success stops the loading and displays, while a failure changes nothing; for message 1 both stop
// the loading but only success validates. An offline load is told apart by its text: "2" stops,
// "3" does not.
TEST(ActorsNotices, Table) {
  const int ok = core::kMsgSucceeded;
  struct {
    int v1, v2;
    const char* s1;
    bool validate, stop, display;
    int relationRow, subscribedRow;
    bool endScan;
  } cases[] = {
      {1211, 0, "", true, false, false, -1, -1, false},
      {1, ok, "", true, true, false, -1, -1, false},
      {1, core::kMsgNotCarriedOut, "", false, true, false, -1, -1, false},
      {8, 3, "1", false, false, false, 3, -1, true},
      {9, 2, "", true, false, false, -1, 2, true},
      {2, ok, "", false, true, true, -1, -1, false},
      {2, core::kMsgNotCarriedOut, "", false, false, false, -1, -1, false},
      {core::kMsgOfflineLoad, core::kMsgOffline, "2", false, true, false, -1, -1, false},
      {core::kMsgOfflineLoad, core::kMsgOffline, "3", false, false, false, -1, -1, false},
  };
  for (const auto& c : cases) {
    const TActorsNotice n = ActorsNotice(c.v1, c.v2, c.s1);
    // The cases share the checks below, so a failure needs the message's values to show which one
    // it was.
    SCOPED_TRACE(testing::Message() << c.v1 << "/" << c.v2 << " " << c.s1);
    EXPECT_EQ(n.Validate, c.validate);
    EXPECT_EQ(n.StopLoading, c.stop);
    EXPECT_EQ(n.Display, c.display);
    EXPECT_EQ(n.RelationShipRow, c.relationRow);
    EXPECT_EQ(n.SubscribedRow, c.subscribedRow);
    EXPECT_EQ(n.EndScan, c.endScan);
  }
  // For message 8 the text is the person's account type, the value that the strip's wording
  // depends on.
  EXPECT_EQ(ActorsNotice(8, 0, "1").ActorAccountType, 1);
}

}  // namespace
}  // namespace zr::social::actors

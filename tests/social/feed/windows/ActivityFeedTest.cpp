// From the home window's "Social" entry to the own page's feed: its pages
// asked and appended by scrolling, a row that cannot be read, the check
// for newer activities and the terminal's single item.
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "core/windows/logic/DialogProvider.h"
#include "social/feed/windows/DataRepeaterComment.h"
#include "social/page/neighbours/windows/EmotionBoardStandIn.h"
#include "tests/social/feed/windows/ActivityFeedFixture.h"
#include "tests/support/core/PinnedRegional.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/support/core/windows/TabWalk.h"
#include "tests/support/social/page/RecordingChromeNeighbours.h"
#include "tools/platform-sim/model/ModelCommands.h"

namespace zr::social::feed {
namespace {

using fixtures::ActivityReplySlots;
using fixtures::TRowCells;

TRowCells Activity(qint64 NEng, const QString& date = QStringLiteral("10/03/2024 09:00:00"),
                   const QString& user = QStringLiteral("6006"),
                   const QString& page = QStringLiteral("6006")) {
  return {{2, QString::number(NEng)},
          {3, "5005"},
          {4, user},
          {6, "4"},
          {13, date},
          {19, user},
          {26, user},
          {45, page},
          {57, "1"},
          {11, "Hello"}};
}

QStringList Fifteen(QStringList head) {
  while (head.size() < 15) head << QString();
  return head;
}

TEST_F(ActivityFeedTest, TheOwnPageShowsItsFirstPageAndScrollingAsksOneMore) {
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return AllFilled(5); }));
  std::vector<qint64> ids;
  for (TDataRepeaterSocialActitity* item : Items()) ids.push_back(item->Record.NEng);
  EXPECT_EQ(ids, (std::vector<qint64>{8012, 8011, 8010, 8008, 8007}));
  EXPECT_EQ(Pages()[0].slotList,
            Fifteen({"1001", "2001", "2001", "0", "", "", "0", "", "0", "1001", "", "15/3/2024"}));
  // The suggestion's mention row: its users last first, and the items stacked in order.
  auto* tags = dynamic_cast<TDataRepeaterImagesTags*>(Items()[4]->ImagesTaggsUsers.get());
  ASSERT_NE(tags, nullptr);
  EXPECT_TRUE(tags->Row()->isVisibleTo(tags->Row()->parentWidget()));
  EXPECT_TRUE(tagPictures.contains("6006/2/1/-1/0"));
  EXPECT_TRUE(tagPictures.contains("2001/2/1/-1/0"));
  int lastBottom = 0;
  for (TDataRepeaterSocialActitity* item : Items()) {
    EXPECT_GT(item->Layer()->y(), lastBottom);
    lastBottom = item->Layer()->y() + item->Layer()->height();
  }
  EXPECT_GE(Ui().PanelActivityFeed->height(), lastBottom + 50);
  // Calls made while a pass runs are folded into one pass after it.
  Form().ResizePanelActivitiesAccess = false;
  Ui().PanelActivityFeed->setMinimumHeight(0);
  Ui().PanelActivityFeed->resize(Ui().PanelActivityFeed->width(), 0);
  feed->ResizePanelActivities();
  feed->ResizePanelActivities();
  EXPECT_EQ(Ui().PanelActivityFeed->height(), 0);
  Form().ResizePanelActivitiesAccess = true;
  Settle();
  EXPECT_GE(Ui().PanelActivityFeed->height(), lastBottom + 50);

  ScrollToEnd();
  ScrollToEnd();
  ASSERT_TRUE(WaitFor([&] { return AllFilled(10); }));
  ASSERT_EQ(Pages().size(), 2u);
  EXPECT_EQ(Pages()[1].slotList[3], "5");
  EXPECT_EQ(Pages()[1].slotList[4], "8012,8011,8010,8008,8007");
}

// A late reply grows an item: "More" is under the restacked feed before the
// loop turns again, never over its last rows.
TEST_F(ActivityFeedTest, MoreIsUnderTheFeedAsSoonAsItsItemsRestack) {
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return AllFilled(5); }));
  Settle();
  auto* more = Form().findChild<QLabel*>("TextMore");
  ASSERT_NE(more, nullptr);
  ASSERT_TRUE(more->isVisible());
  QWidget* last = Items().back()->Layer();
  last->resize(last->width(), last->height() + 400);
  feed->ResizePanelActivities();
  const QWidget* panel = Ui().PanelActivityFeed;
  EXPECT_GT(more->y(), panel->geometry().bottom());
  EXPECT_GE(panel->parentWidget()->height(), more->geometry().bottom());
}

TEST_F(ActivityFeedTest, PagingStopsAfterAnEmptyPageAndAfterAShortOne) {
  AnswerFirst(
      {{{{3, "0"}}, ActivityReplySlots({Activity(9), Activity(7), Activity(5), Activity(3)})},
       {{{3, "4"}}, QStringList{"0"}}});
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return AllFilled(4); }));
  ScrollToEnd();
  EXPECT_FALSE(Form().ScrollReload);
  ScrollToEnd();  // no second ask before the reply
  ASSERT_TRUE(WaitFor([&] { return Form().ScrollReloadEmpty == 1 && Form().ScrollReload; }));
  ASSERT_EQ(Pages().size(), 2u);
  EXPECT_EQ(Pages()[1].slotList[3], "4");
  EXPECT_EQ(Pages()[1].slotList[4], "9,7,5,3");
  ScrollToEnd();
  Settle();
  EXPECT_EQ(Pages().size(), 2u);

  AnswerFirst({{{{3, "0"}}, ActivityReplySlots({Activity(9), Activity(7), Activity(5)})}});
  Form().ActionLoadActivitiesList();
  ASSERT_TRUE(WaitFor([&] { return AllFilled(3); }));
  ScrollToEnd();
  Settle();
  EXPECT_EQ(Pages().size(), 3u);
}

TEST_F(ActivityFeedTest, APageOfFebruaryAsksItsLastDayAndAnUnreadableRowStaysUnfilled) {
  TRowCells actor = Activity(9, "10/02/2024 09:00:00");
  actor.insert({{34, "44"}, {35, "501"}, {36, "502"}, {37, "Ann"}, {38, "3003"}});
  TRowCells refused = Activity(7, "10/02/2024 09:00:00");
  refused[6] = "x";
  TRowCells partly = Activity(5, "10/02/2024 09:00:00");
  partly.insert({{41, "x"}, {16, "2101"}});
  // The later pages find nothing more, so each locale's request names the same rows.
  AnswerFirst({{{{3, "0"}}, ActivityReplySlots({actor, refused, partly})},
               {{{4, "9,7,5"}}, ActivityReplySlots({})}});
  page->ActionSocial();
  ASSERT_TRUE(
      WaitFor([&] { return Items().size() == 3 && Items()[2]->Plan() && Items()[0]->Plan(); }));
  const auto items = Items();
  EXPECT_EQ(items[0]->Record.UserIDLeft, 44);
  EXPECT_EQ(items[0]->Record.AccountID, 3003);
  EXPECT_EQ(items[0]->Record.UserProfileImageIDLeft, 501);
  EXPECT_EQ(items[0]->Record.UserProfileImageIDLeftAccount, 502);
  EXPECT_EQ(items[0]->Controls().TextActivityUserLogin->text().left(3), "Ann");
  EXPECT_EQ(items[1]->Plan(), nullptr);
  EXPECT_EQ(items[2]->Record.UserGenderLeft, 1);
  EXPECT_EQ(items[2]->Record.UserIDPage, 0);
  EXPECT_EQ(items[2]->Record.UsersIDs, "2101");
  // The unfilled item does not hold the scroll.
  EXPECT_EQ(Ui().ScrollBoxForm->property("tag").toInt(), 0);
  EXPECT_EQ(Ui().TextHistoryPos->text(), "2/2024");

  // The platform's date form whatever the machine's.
  std::size_t asked = 1;
  for (const QLocale& locale : test::RoundTripLocales()) {
    test::TPinnedRegional pinned(locale);
    feed->LoadActivitiesListMore();
    ASSERT_TRUE(WaitFor([&] { return Pages().size() == asked + 1; }));
    EXPECT_EQ(Pages()[asked++].slotList, Fifteen({"1001", "2001", "2001", "3", "9,7,5", "", "0", "",
                                                  "0", "1001", "", "29/2/2024"}))
        << locale.name().toStdString();
    Settle();
  }
}

TEST_F(ActivityFeedTest, NewActivitiesShowAtOnceWhenOwnElseTheAlert) {
  AnswerFirst({{{{3, "0"}, {5, ""}}, ActivityReplySlots({Activity(9), Activity(7), Activity(5)})},
               {{{5, "9"}}, ActivityReplySlots({Activity(11, "15/03/2024 09:59:00", "2001")})}});
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return AllFilled(3); }));
  EXPECT_EQ(Form().Session().LatestSelfActivity, 9);
  feed->LoadActivitiesListNew();
  feed->LoadActivitiesListNew();  // busy from its start
  ASSERT_TRUE(WaitFor([&] { return AllFilled(4); }));
  const auto probes = Pages();
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[1].slotList,
            Fifteen({"1001", "2001", "2001", "0", "", "9", "0", "", "0", "1001"}));
  const auto items = Items();
  EXPECT_EQ(items[3]->Record.NEng, 11);
  EXPECT_LT(items[3]->Layer()->y(), items[0]->Layer()->y());
  EXPECT_TRUE(Ui().PanelNewActivityAlert->isHidden());

  AnswerFirst({{{{5, "11"}}, ActivityReplySlots({Activity(12, "15/03/2024 09:59:00", "3005")})}});
  feed->LoadActivitiesListNew();
  ASSERT_TRUE(WaitFor([&] { return !Ui().PanelNewActivityAlert->isHidden(); }));
  EXPECT_EQ(Items().size(), 4u);

  // Another page: the viewer's activity posted on it shows at once.
  Form().AccountID = 1101;
  Form().UserID = 2101;
  AnswerFirst(
      {{{{5, "11"}}, ActivityReplySlots({Activity(13, "15/03/2024 09:59:00", "2001", "2101")})}});
  feed->LoadActivitiesListNew();
  ASSERT_TRUE(WaitFor([&] { return AllFilled(5); }));
}

// By the keyboard alone: Enter on "New Activities" shows them, and the link,
// hidden, hands the keyboard on to where Tab from it goes.
TEST_F(ActivityFeedTest, TheNewActivitiesLinkHandsTheKeyboardOnAlongTheHeader) {
  test::TKeyboardDriver keyboard;
  // The market lends the header its basket when the page shows: made last,
  // it is last in Qt's own order too.
  auto* basket = new QPushButton(QStringLiteral("Basket"));
  basket->setObjectName(QStringLiteral("BasketShown"));
  market.basket = basket;
  AnswerFirst({{{{3, "0"}, {5, ""}}, ActivityReplySlots({Activity(9), Activity(7), Activity(5)})},
               {{{5, "9"}}, ActivityReplySlots({Activity(12, "15/03/2024 09:59:00", "3005")})}});
  page->ActionSocial();
  ASSERT_EQ(basket->window(), &Form());
  ASSERT_TRUE(WaitFor([&] { return AllFilled(3); }));
  feed->LoadActivitiesListNew();
  ASSERT_TRUE(WaitFor([&] { return !Ui().PanelNewActivityAlert->isHidden(); }));
  ASSERT_TRUE(test::TKeyboardDriver::Open(Form()));
  Settle();
  QWidget* link = Ui().TextNewActivities;
  link->setFocus(Qt::TabFocusReason);
  test::TKeyboardDriver::Press(Qt::Key_Tab);
  QWidget* next = QApplication::focusWidget();
  ASSERT_TRUE(next && next != link);
  ASSERT_TRUE(Ui().PanelHeaderMost->isAncestorOf(next));
  link->setFocus(Qt::TabFocusReason);
  test::TKeyboardDriver::Press(Qt::Key_Return);
  EXPECT_TRUE(Ui().PanelNewActivityAlert->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), next)
      << test::TKeyboardDriver::Focused().toStdString() << " instead of "
      << next->objectName().toStdString();
}

// By the keyboard alone a post reads in few stops: its author (picture and
// name) and its product (picture and price tag) are one stop each, and its
// row of actions and counters is one stop the arrows walk, where a counter
// (picture and number) is one step; each comment's actions the same.
TEST_F(ActivityFeedTest, APostReadsInFewStops) {
  test::TKeyboardDriver keyboard;
  SetCommentBlocks(DataRepeaterComments(page::EmotionBoardStandIn()));
  const std::shared_ptr<void> blocksBack(nullptr, [](void*) { SetCommentBlocks({}); });
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return AllFilled(5); }));
  QThreadPool::globalInstance()->waitForDone();
  ASSERT_TRUE(test::TKeyboardDriver::Open(Form()));
  Settle();
  const test::TTabWalk walk = test::WalkByTab(Form(), Ui().BReload);
  ASSERT_TRUE(walk.Back);
  const auto reachedIn = [&walk](const QWidget* box) {
    return std::count_if(walk.Reached.begin(), walk.Reached.end(),
                         [box](const QWidget* w) { return box->isAncestorOf(w); });
  };
  for (TDataRepeaterSocialActitity* item : Items()) {
    Ui::ActivityItem& u = item->Controls();
    EXPECT_EQ(reachedIn(u.PanelSocialHeader), 1) << item->Record.NEng;
    const std::pair<QWidget*, QWidget*> together[] = {
        {u.TextActivityUserLogin, u.ImageActivityLeft},
        {u.ImageProdIndicator, u.PanelActivityProdCost}};
    for (const auto& [stop, part] : together) {
      if (!part->isVisible()) continue;
      EXPECT_TRUE(walk.Reached.contains(stop)) << item->Record.NEng;
      EXPECT_FALSE(walk.Reached.contains(part)) << item->Record.NEng;
    }
  }
  const auto comments = Form().findChildren<QWidget*>(QStringLiteral("PanelCommentReplyHeader"));
  int shown = 0;
  for (const QWidget* actions : comments) {
    if (!actions->isVisible()) continue;
    ++shown;
    EXPECT_EQ(reachedIn(actions), 1);
  }
  EXPECT_GT(shown, 0);

  // Along a post's row the arrows step on each counter's picture, never on
  // its number.
  Ui::ActivityItem& u = Items().front()->Controls();
  u.TextFanText->setFocus(Qt::TabFocusReason);
  QSet<const QWidget*> stepped;
  for (int press = 0; press < 12; ++press) {
    stepped.insert(QApplication::focusWidget());
    test::TKeyboardDriver::Press(Qt::Key_Right);
  }
  for (const auto& [picture, number] :
       {std::pair<QWidget*, QWidget*>{u.ImageActivityFan, u.TextFansCount},
        {u.ImageActivityComment, u.TextCommentCount}}) {
    EXPECT_TRUE(stepped.contains(picture));
    EXPECT_FALSE(stepped.contains(number));
  }
}

// A previewed publication goes into the pane's box, which keeps one: the
// one previewed before it is hidden.
TEST_F(ActivityFeedTest, APreviewedActivityTakesThePanesBoxAndHidesTheOneBefore) {
  AnswerFirst({{{{6, "9"}}, ActivityReplySlots({Activity(9)})},
               {{{6, "7"}}, ActivityReplySlots({Activity(7)})}});
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return AllFilled(5); }));
  QScrollArea* box = Form().ScrollBoxActivityPreview();
  Form().PreviewOnly = true;
  for (const qint64 activity : {9, 7}) {
    Form().ActivityID = activity;
    Form().ActionLoadActivitiesList();
    ASSERT_TRUE(WaitFor([&] {
      const TDataRepeaterSocialActitity* last = Items().back();
      return last->Record.NEng == activity && last->Plan() && last->Layer();
    }));
  }
  const auto items = Items();
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(box->property("Tag").toInt(), 6);
  EXPECT_EQ(items[6]->Layer()->parentWidget(), box->widget());
  EXPECT_LE(items[6]->Layer()->y(), 1);  // at the top, not below the one hidden
  EXPECT_TRUE(items[5]->Layer()->isHidden());
  EXPECT_FALSE(items[0]->Layer()->isHidden());
  // The notification preview hides the box's item the same way.
  Form().HidePreviewedActivity();
  EXPECT_TRUE(items[6]->Layer()->isHidden());
}

// A search's preview goes into the relations search panel's box, from its
// top; the page's own pane and single-activity panel keep what they had.
TEST_F(ActivityFeedTest, ASearchsPreviewTakesTheSearchPanelsBox) {
  AnswerFirst({{{{6, "9"}}, ActivityReplySlots({Activity(9)})},
               {{{6, "7"}}, ActivityReplySlots({Activity(7)})}});
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return AllFilled(5); }));
  // Kept by the page, so that it outlives the page's items.
  auto* search = new QScrollArea(&Form());
  search->setWidget(new QWidget);
  search->resize(520, 400);
  search->show();
  search->setProperty("Tag", -1);
  auto relations = std::make_shared<page::TRecordingChromeNeighbours>();
  relations->searchPreviewBox = search;
  auto scoped = std::make_unique<page::TScopedPageNeighbours>(
      page::WithChrome(page::PageNeighbours(), relations));
  Form().PreviewOnlySearch = true;
  for (const qint64 activity : {9, 7}) {
    Form().ActivityID = activity;
    Form().ActionLoadActivitiesList();
    ASSERT_TRUE(WaitFor([&] {
      const TDataRepeaterSocialActitity* last = Items().back();
      return last->Record.NEng == activity && last->Plan() && last->Layer();
    }));
  }
  const auto items = Items();
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(search->property("Tag").toInt(), 6);
  EXPECT_EQ(items[6]->Layer()->parentWidget(), search->widget());
  EXPECT_LE(items[6]->Layer()->y(), 1);
  EXPECT_TRUE(items[5]->Layer()->isHidden());
  EXPECT_EQ(Form().ScrollBoxActivityPreview()->property("Tag").toInt(), -1);
  EXPECT_TRUE(Ui().PanelActivitySingle->isHidden());
  // Without the relations windows the page shows it in its single panel.
  relations->searchPreviewBox = nullptr;
  Form().ActivityID = 9;
  Form().ActionLoadActivitiesList();
  ASSERT_TRUE(WaitFor([&] { return Items().size() == 8u && Items().back()->Layer(); }));
  EXPECT_EQ(Items().back()->Layer()->parentWidget(), Ui().PanelActivitySingle);
}

// The single panel holds its item whole, "Back" right under it.
void ExpectWholeAboveTheLowerBack(const QWidget* layer) {
  const QWidget* panel = layer->parentWidget();
  auto* lower = panel->parentWidget()->findChild<QPushButton*>("BCloseActivity");
  ASSERT_NE(lower, nullptr);
  const int bottom = layer->mapTo(lower->parentWidget(), layer->rect().bottomLeft()).y();
  EXPECT_LT(layer->geometry().bottom(), panel->height());
  EXPECT_GT(lower->y(), bottom);
  EXPECT_LE(lower->y(), bottom + 12);
}

// A notification's activity opens in the single panel right under "Back",
// the first time and when another one takes its place.
TEST_F(ActivityFeedTest, ASingleActivityStandsRightUnderBack) {
  AnswerFirst({{{{6, "9"}}, ActivityReplySlots({Activity(9)})},
               {{{6, "7"}}, ActivityReplySlots({Activity(7)})}});
  Form().resize(1366, 768 - 42);
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return AllFilled(5); }));
  auto* back = Form().findChild<QPushButton*>("BBackToActivities");
  ASSERT_NE(back, nullptr);
  for (const qint64 activity : {9, 7}) {
    core::neighbours::TSocialPageTarget target;
    target.AccountID = Form().AccountID;
    target.ActivityID = activity;
    Form().LoadSocialPage(target);
    ASSERT_TRUE(WaitFor([&] {
      const TDataRepeaterSocialActitity* last = Items().back();
      return last->Record.NEng == activity && last->Plan() && last->Layer() &&
             last->Layer()->isVisible();
    }));
    Settle();
    QWidget* layer = Items().back()->Layer();
    EXPECT_EQ(layer->parentWidget(), Ui().PanelActivitySingle);
    ASSERT_TRUE(back->isVisible());
    const int top = layer->mapTo(Ui().PanelActivity, QPoint(0, 0)).y();
    EXPECT_GT(top, back->geometry().bottom()) << activity;
    EXPECT_LE(top, back->geometry().bottom() + 12) << activity;
    ExpectWholeAboveTheLowerBack(layer);
  }
  // Grown by its whole text, the item still shows whole.
  TDataRepeaterSocialActitity& item = *Items().back();
  const int before = item.Layer()->height();
  item.Record.ActivityText = QStringLiteral("Fresh fish at the stall. ").repeated(80);
  item.ShowAllActivityText();
  ASSERT_TRUE(WaitFor([&] {
    return item.Layer()->height() > before &&
           Ui().PanelActivitySingle->height() > item.Layer()->geometry().bottom();
  }));
  Settle();
  ExpectWholeAboveTheLowerBack(item.Layer());
}

TEST_F(ActivityFeedTest, TheTerminalsItemIsFilledFromRowZeroOrTellsWhyNot) {
  const auto model = sim::OpenDemoModel(ZR_SIM_DEMO_DATA, kFeedNow);
  ASSERT_TRUE(model);
  const QStringList reply =
      sim::AllModelCommands()[QStringLiteral("ZR_SOCIAL_ACTIVITIES_LIST")]
          .answer(*model, Fifteen({"1001", "2001", "2000", "0", "", "", "7001"}))
          .reply;
  const auto read = apps::neighbours::ReadActivityReply(core::Reply(reply));
  ASSERT_TRUE(read);
  // The terminal's container outlives its items, as in the terminal.
  QWidget& container = *terminal;
  container.resize(440, 600);
  auto item = feed->CreateItem(&container, true, false, false);
  item->NotForSocialActivity = true;
  item->ApplyPlacement();
  feed->DisPlayActivitiesSingle(*item, read->Columns);
  auto& built = static_cast<TActivityFeedItem&>(*item).Item();
  ASSERT_TRUE(WaitFor([&] { return built.Plan() != nullptr; }));
  EXPECT_EQ(built.Record.NEng, 7001);
  EXPECT_TRUE(built.Controls().TextActitityText->text().contains("Our new tea corner is open"));

  apps::neighbours::TActivityColumns bad = read->Columns;
  bad[3] = QStringList{"Demo Shop"};
  auto refused = feed->CreateItem(&container, true, false, false);
  feed->DisPlayActivitiesSingle(*refused, bad);
  const auto told = Dialogs().CallsOf("ShowPlainMessage");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].Texts[0], "'Demo Shop' is not a valid integer value");
}

}  // namespace
}  // namespace zr::social::feed

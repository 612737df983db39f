// The suggestion tabs against the simulator: first and later loads, the
// rows, "Add" and "Join", and a second load refused while one runs.
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "social/page/suggestions/windows/SuggestionStrip.h"
#include "tests/social/page/windows/SuggestionServicesFixture.h"

namespace zr::social::page {
namespace {

class SuggestionPanelsTest : public SuggestionServicesTest {
 protected:
  template <class F>
  void Load(F&& start) {
    start();
    QThreadPool::globalInstance()->waitForDone();
    Settle();
  }

  std::vector<QFrame*> Rows(const char* box) {
    auto* area = Form().findChild<QScrollArea*>(box);
    std::vector<QFrame*> rows;
    if (!area) return rows;
    for (auto* row : area->widget()->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
      if (row->objectName().startsWith("SuggestionRow")) rows.push_back(row);
    return rows;
  }
  static QString Text(QWidget* row, const char* name) {
    return row->findChild<QLabel*>(name)->text();
  }
};

TEST_F(SuggestionPanelsTest, PeopleLoadFiftyThenTwelveMoreWithoutThoseShown) {
  SignInDemo(0);
  Form();
  Sim().ClearRequests();
  Load([&] { panelsService->LoadContactsSuggestions(); });
  auto rows = Rows("VertScrollBoxRS");
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(Text(rows[0], "LabelInfos"), "In common: 1");
  auto first = RequestsOf("GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].slotList, (QStringList{"2001", "0", "0", "1", "", "50", ""}));

  // "Add" submitted for the first person: hidden, and no longer excluded.
  chrome->requestAnswer = 1;
  rows[0]->findChild<QPushButton*>("BAction")->click();
  EXPECT_TRUE(rows[0]->isHidden());
  ASSERT_FALSE(chrome->calls.isEmpty());
  EXPECT_EQ(chrome->calls.last(),
            "LoadRequest 0 2001 2106 1106 Please, accept my relationship request.\r\n"
            "Yours Sincerely. 0");

  Sim().ClearRequests();
  Load([&] { panelsService->LoadContactsSuggestions(); });
  const auto next = RequestsOf("GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION");
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].slotList[4], "2109,2301,2302,2303,2304,2305,2306,2110,2111,2209,2307");
  EXPECT_EQ(next[0].slotList[5], "12");
  EXPECT_EQ(Rows("VertScrollBoxRS").size(), 24u);  // twelve more, none of those shown
}

// The failure report stops the tab's indicator and frees its next load.
TEST_F(SuggestionPanelsTest, AFailedLoadStopsItsIndicatorAndTheNextLoadGoes) {
  Form();
  Sim().SetFault(sim::Fault::Http500);
  panelsService->LoadGroupsSugestions();
  auto* indicator = Form().findChild<QLabel*>("AniIndicatorLoadMoreGS");
  ASSERT_TRUE(indicator);
  EXPECT_FALSE(indicator->isHidden());
  Load([] {});
  Sim().SetFault(sim::Fault::None);
  EXPECT_TRUE(indicator->isHidden());
  EXPECT_TRUE(Rows("VertScrollBoxGS").empty());
  Sim().ClearRequests();
  Load([&] { panelsService->LoadGroupsSugestions(); });
  ASSERT_EQ(RequestsOf("GET_RELATIONS_GROUPS_SUGGESTION").size(), 1u);
  EXPECT_EQ(Rows("VertScrollBoxGS").size(), 5u);
}

TEST_F(SuggestionPanelsTest, ABusinessViewersAddDoesNothing) {
  Form();
  Load([&] { panelsService->LoadContactsSuggestions(); });
  const auto rows = Rows("VertScrollBoxRS");
  ASSERT_FALSE(rows.empty());
  const qsizetype calls = chrome->calls.size();
  rows[0]->findChild<QPushButton*>("BAction")->click();
  EXPECT_EQ(chrome->calls.size(), calls);
  EXPECT_FALSE(rows[0]->isHidden());
}

TEST_F(SuggestionPanelsTest, GroupsShowFiveAndAJoinHidesItsRowOrShowsTheRefusal) {
  Form();
  Sim().ClearRequests();
  Load([&] {
    panelsService->LoadGroupsSugestions();
    panelsService->LoadGroupsSugestions();  // refused while the first runs
  });
  ASSERT_EQ(RequestsOf("GET_RELATIONS_GROUPS_SUGGESTION").size(), 1u);
  const auto rows = Rows("VertScrollBoxGS");
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(Text(rows[0], "LabelCounts"), "12 member(s)\n0 action(s)");

  Sim().ClearRequests();
  Load([&] { rows[0]->findChild<QPushButton*>("BAction")->click(); });
  const auto join = RequestsOf("ACCOUNT_GROUP_MEMBER_ADD");
  ASSERT_EQ(join.size(), 1u);
  EXPECT_EQ(join[0].slotList,
            (QStringList{"84", "2001", "1001", "0", "0", "", "", "", "", "", ""}));
  EXPECT_TRUE(rows[0]->isHidden());
  EXPECT_TRUE(Dialogs().CallsOf("ShowMessage").empty());

  // A refusal the platform may give (a group that is full) shows its text.
  Sim().SetReply("ACCOUNT_GROUP_MEMBER_ADD", {"NO", "Full"});
  Load([&] { rows[1]->findChild<QPushButton*>("BAction")->click(); });
  const auto shown = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Texts, (QStringList{"Full", "Alert"}));
  EXPECT_TRUE(rows[1]->isHidden());

  Sim().ClearRequests();
  Load([&] { panelsService->LoadGroupsSugestions(); });
  const auto next = RequestsOf("GET_RELATIONS_GROUPS_SUGGESTION");
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].slotList, (QStringList{"2001", "1001", "87,89,90", "5", "", "", ""}));
}

TEST_F(SuggestionPanelsTest, PagesShowSubscriberCounts) {
  Form();
  Load([&] { panelsService->LoadPagesSugestions(); });
  const auto rows = Rows("VertScrollBoxPS");
  ASSERT_EQ(rows.size(), 5u);
  // Most followed first: Akwa Market, followed by Awa and Fresh Farm.
  EXPECT_EQ(Text(rows[0], "TextPSName"), "Akwa Market");
  EXPECT_EQ(Text(rows[0], "LabelCounts"), "2 subscriber(s)\n0 action(s)");
  EXPECT_EQ(rows[0]->findChild<QPushButton*>("BAction")->text(), "Subscribe");
  // Subscribing: the fan request goes out and its report hides the row.
  Sim().ClearRequests();
  rows[0]->findChild<QPushButton*>("BAction")->click();
  ASSERT_TRUE(WaitFor([&] { return rows[0]->isHidden(); }));
  const auto fans = RequestsOf("JOIN_FANS");
  ASSERT_EQ(fans.size(), 1u);
  EXPECT_EQ(fans[0].slotList.mid(0, 17),
            (QStringList{"0", "0", "2001", "1204", "0", core::Login().Identity.Get().UserLogin, "",
                         "", "1001", "0", "5", "0", "0", "", "0", "2001", "1"}));

  QTest::mouseClick(rows[0]->findChild<QLabel*>("TextPSName"), Qt::LeftButton);
  EXPECT_TRUE(WaitFor([&] { return Form().AccountID == 1204; }));
}

// The picture release reaches the page rows' own pictures, and no group's.
TEST_F(SuggestionPanelsTest, ThePageRowsAreHandedToThePictureRelease) {
  Form();
  Load([&] { panelsService->LoadGroupsSugestions(); });
  Load([&] { panelsService->LoadPagesSugestions(); });
  const auto rows = Rows("VertScrollBoxPS");
  const std::vector<TReleasable> released = panelsService->PageSuggestionRows();
  ASSERT_EQ(released.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(released[i].Layer, rows[i]) << i;
    EXPECT_EQ(released[i].Pictures,
              std::vector<QLabel*>{rows[i]->findChild<QLabel*>("ImagePSPhoto")})
        << i;
  }
}

constexpr const char* kPeopleStrip = "DataRepeaterHorizontalMultiPurpose3";

TEST_F(SuggestionPanelsTest, TheFirstReplyFeedsAStripByFoursUntilItsEnd) {
  SignInDemo(0);
  Form().show();
  Load([&] { panelsService->LoadContactsSuggestions(); });
  auto* strip = Form().findChild<suggestions::TSuggestionStrip*>(kPeopleStrip);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->findChild<QLabel*>("LayerHeaderText")->text(), "Peoples you may know");
  EXPECT_EQ(strip->CardsShown(), 4);
  EXPECT_EQ(strip->CardsTotal(), 45);
  auto* bar = strip->findChild<QScrollArea*>("HorzScrollBox")->horizontalScrollBar();
  // Each step comes on a short timer once its layout has grown the bar.
  EXPECT_TRUE(WaitFor([&] {
    Settle();
    bar->setValue(bar->maximum());
    return strip->CardsShown() == 40;
  }));
  EXPECT_EQ(strip->CardsShown(), 40);
  // A later load of the same session builds no second strip.
  Load([&] { panelsService->LoadContactsSuggestions(); });
  EXPECT_EQ(Form().findChildren<suggestions::TSuggestionStrip*>(kPeopleStrip).size(), 1);
  strip->findChild<QPushButton*>("BHeaderSuggestionMulti")->click();
  EXPECT_TRUE(strip->isHidden());
}

TEST_F(SuggestionPanelsTest, AOneRowReplyTitlesItsStripInTheSingular) {
  Form();
  Sim().SetRules("GET_RELATIONS_GROUPS_SUGGESTION",
                 {{{}, {"1", "Tea lovers`", "Tea`", "3`", "2101`", "88`", "1`"}}});
  Load([&] { panelsService->LoadGroupsSugestions(); });
  auto* strip =
      Form().findChild<suggestions::TSuggestionStrip*>("DataRepeaterHorizontalMultiPurpose2");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->findChild<QLabel*>("LayerHeaderText")->text(), "Group suggestion");
}

// Rows and cards ask their pictures: a person's by its gender's placeholder
// (the strip's cards larger), a page's own, the members' of groups and pages.
TEST_F(SuggestionPanelsTest, RowsAndCardsAskTheirPictures) {
  SignInDemo(0);
  Form();
  Load([&] { panelsService->LoadContactsSuggestions(); });
  Load([&] { panelsService->LoadGroupsSugestions(); });
  Load([&] { panelsService->LoadPagesSugestions(); });
  const char* const expected[] = {
      "2109 2 ImageLeft 1 9409 0 0 0 0 0 1",    // second row: gender 1
      "2106 2 ImageLeft 2 9406 0 0 0 0 0 2",    // first card: gender 2
      "2204 2 ImagePSPhoto 2 -1 0 1 0 0 0 -1",  // a page's picture
  };
  for (const char* ask : expected) EXPECT_TRUE(asks.contains(ask)) << ask;
  EXPECT_FALSE(asks.contains("2308 2 ImageLeft 1 92308 0 0 0 0 0 1"));  // the panel's 12 only
  // Five members of the first group, the group row's pictures 22 wide.
  EXPECT_GE(chrome->calls.count("ImagesTags 2 0 2101,2102,2103,2104,2105 5 2 1  22"), 1);
  const auto groups = Rows("VertScrollBoxGS");
  ASSERT_FALSE(groups.empty());
  EXPECT_TRUE(groups[0]->findChild<QLabel*>("ImageLeft")->isHidden());
}

// A group's row, its name or its description open the group's feed.
TEST_F(SuggestionPanelsTest, AGroupSuggestionOpensTheGroupsFeed) {
  OpenPage(core::Login().Identity.Get().AccountID);
  Load([&] { panelsService->LoadGroupsSugestions(); });
  const auto rows = Rows("VertScrollBoxGS");
  ASSERT_FALSE(rows.empty());
  QWidget* const clicked[] = {rows[0], rows[0]->findChild<QLabel*>("TextGSName"),
                              rows[0]->findChild<QLabel*>("LabelInfos")};
  for (QWidget* widget : clicked) {
    Form().INGroupID = 0;
    Form().ActivityID = 7;
    services->calls.clear();
    Sim().ClearRequests();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
    QThreadPool::globalInstance()->waitForDone();
    Settle();
    EXPECT_EQ(Form().INGroupID, 84) << widget->objectName().toStdString();
    EXPECT_EQ(Form().ActivityID, 0);
    EXPECT_FALSE(Ui().PanelGroupHeader->isHidden());
    EXPECT_EQ(RequestsOf("ACCOUNT_GROUP_MEMBERS_LIST_HEADER").size(), 1u);
    EXPECT_EQ(services->calls.filter("LoadActivitiesList ").size(), 1);
    auto* group = Form().findChild<QLabel*>("TextCurrentPublishGroup");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(), "Bulk buyers club");
    EXPECT_EQ(group->property("Tag").toLongLong(), 84);
  }
}

// "X" hides the strip for good and the feed closes up where it was.
TEST_F(SuggestionPanelsTest, ClosingAStripLeavesNoHole) {
  SignInDemo(0);
  Form().show();
  Load([&] { panelsService->LoadContactsSuggestions(); });
  auto* strip = Form().findChild<suggestions::TSuggestionStrip*>(kPeopleStrip);
  ASSERT_NE(strip, nullptr);
  Finish();  // the other strips come with the page's own loads
  // The feed's items start right under the lowest shown block above them.
  const auto gap = [&] {
    Settle();
    QWidget* feed = Ui().PanelActivityFeed;
    int above = 0;
    for (QWidget* w : Ui().PanelActivity->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w != feed && w->isVisible() && w->y() < feed->y())
        above = std::max(above, w->y() + w->height());
    return feed->y() - above;
  };
  ASSERT_TRUE(strip->isVisible());
  const int spacing = gap();
  services->calls.clear();
  strip->findChild<QPushButton*>("BHeaderSuggestionMulti")->click();
  EXPECT_TRUE(strip->isHidden());
  EXPECT_EQ(strip->property("tag").toInt(), -1);
  EXPECT_EQ(services->Count("ResizePanelActivities"), 1);
  EXPECT_EQ(gap(), spacing);
}

}  // namespace
}  // namespace zr::social::page

// The suggested-users strip offscreen against the simulator's demo cards:
// batches of cards, the relation button by viewer and page, and the card's
// buttons through the recorded neighbours.
#include <QPushButton>
#include <QScrollBar>
#include <QThreadPool>
#include <algorithm>

#include "core/notices/SessionNotices.h"
#include "social/feed/windows/UserSuggestions.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "tests/support/social/page/RecordingChromeNeighbours.h"
#include "ui_UserSuggestionCard.h"

namespace zr::social::feed {
namespace {

class UserSuggestionsTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    page::TPageNeighbours n = page::WithChrome(page::PageNeighbours(), chrome);
    scoped = std::make_unique<page::TScopedPageNeighbours>(n);
    host.resize(430, 250);
    host.show();
  }
  void TearDown() override {
    QThreadPool::globalInstance()->waitForDone();
    Settle();
    strip.reset();
    scoped.reset();
    HomeWindowsTest::TearDown();
  }
  void Build(const QString& ids) {
    strip = std::make_unique<TUserSuggestions>(
        &host, 2, 0, ids, page::TDivAlign::Top,
        [this](QLabel*, const core::home::TPictureAsk& ask) {
          pictures << QStringLiteral("%1/%2/%3").arg(ask.ItemID).arg(ask.ItemType).arg(ask.ImageID);
        });
    strip->BuildSuggestion();
    Loaded();
  }
  void Loaded() {
    ASSERT_TRUE(WaitFor([this] { return !strip->Building(); }));
    QThreadPool::globalInstance()->waitForDone();
    Settle();
  }
  TDataRepeaterUserSuggestion& Card(int i) { return *strip->SuggestionsDivs()[std::size_t(i)]; }
  QPushButton* Relation(int i) { return Card(i).Form().BRelation; }

  std::shared_ptr<page::TRecordingChromeNeighbours> chrome =
      std::make_shared<page::TRecordingChromeNeighbours>();
  std::unique_ptr<page::TScopedPageNeighbours> scoped;
  QWidget host;
  std::unique_ptr<TUserSuggestions> strip;
};

constexpr auto kSeven = "2101,2102,2103,2104,2105,2106,2107";

TEST_F(UserSuggestionsTest, ThreeCardsThenFourOnAClickEachAskingItsPage) {
  SignInDemo(1);
  Build(kSeven);
  ASSERT_EQ(strip->SuggestionsDivs().size(), 3u);
  const auto sent = RequestsOf("GET_SOCIAL_PAGE_INFOS");
  ASSERT_EQ(sent.size(), 3u);
  QStringList first(12);
  first[0] = "0";
  first[1] = "2101";
  first[2] = "1";
  first[3] = "1001";
  first[4] = "2001";
  // The three cards ask at once: the order their requests leave in is not fixed.
  const auto firstCard = std::find_if(sent.begin(), sent.end(),
                                      [](const auto& r) { return r.slotList.value(1) == "2101"; });
  ASSERT_NE(firstCard, sent.end());
  EXPECT_EQ(firstCard->slotList, first);
  EXPECT_EQ(Card(0).Form().TextHeader->text(), "Ama Owusu");
  EXPECT_EQ(Card(1).x(), Card(0).width());

  QTest::mouseClick(strip->HorzScrollBox()->viewport(), Qt::LeftButton);
  Loaded();
  EXPECT_EQ(strip->SuggestionsDivs().size(), 7u);
  EXPECT_EQ(strip->DisplayIndex(), 7);
  strip->BuildSuggestion();
  Loaded();
  EXPECT_EQ(strip->SuggestionsDivs().size(), 7u);
  EXPECT_EQ(RequestsOf("GET_SOCIAL_PAGE_INFOS").size(), 7u);
}

// The activity row builds the strip in its picture panel at the prototype's
// height and gives the panel its height afterwards: the cards then show whole.
TEST_F(UserSuggestionsTest, StripFollowsItsHostsLaterHeight) {
  SignInDemo(1);
  host.resize(426, 120);
  Build("2101,2102,2103");
  host.resize(426, 250);
  Settle();
  EXPECT_EQ(strip->HorzScrollBox()->geometry(), QRect(0, 0, 426, 250));
  // The third card starts past the strip's right edge.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Card(i).Form().TextHeader->text().isEmpty());
    QPushButton* photos = Card(i).Form().BPhotos;
    EXPECT_EQ(photos->visibleRegion().boundingRect(), photos->rect()) << i;
  }
}

// Demo Shop's user is related to Ngozi (2103) and not to Aisha (2106).
TEST_F(UserSuggestionsTest, RelationButtonForAPageViewer) {
  SignInDemo(1);
  Build("2106,2102,2103");
  EXPECT_EQ(Relation(0)->text(), "View");
  EXPECT_EQ(Relation(1)->text(), "Subscribe");
  EXPECT_TRUE(Relation(2)->isHidden());
  EXPECT_FALSE(Card(0).Form().BProducts->isVisible());
  EXPECT_TRUE(Card(1).Form().BProducts->isVisible());
  // "View" does nothing for a page viewer.
  Relation(0)->click();
  EXPECT_TRUE(chrome->calls.filter("LoadRequest").isEmpty());
  // Each card asks its picture when its own page infos arrive, in any order.
  pictures.sort();
  EXPECT_EQ(pictures, QStringList({"2102/2/9402", "2103/2/9403", "2106/2/9406"}));
}

TEST_F(UserSuggestionsTest, PersonViewerInvitesAndOpensPhotosProductsChats) {
  SignInDemo(0);
  core::Login().Identity.Edit([](core::TSessionIdentity& id) {
    id.AccountID = 1104;
    id.UserID = 2104;  // Fatou: related to Ngozi (2103), not to Ama (2101)
  });
  Build("2101,2102,2103");
  ASSERT_EQ(Relation(0)->text(), "Invite");
  chrome->requestAnswer = 1;
  Relation(0)->click();
  EXPECT_EQ(chrome->calls.filter("LoadRequest"),
            QStringList({"LoadRequest 0 2104 2101 1101 Please, accept my zandorel relation "
                         "request.\r\nYours Sincerely. 0"}));
  EXPECT_EQ(Relation(0)->text(), "Sent");
  EXPECT_TRUE(Relation(2)->isHidden());

  recorder->Calls.clear();
  Card(0).Form().BPhotos->click();
  Card(0).Form().BMessage->click();
  Card(0).Form().BCall->click();
  Card(1).Form().BProducts->click();
  ASSERT_EQ(recorder->Calls.size(), 4);
  EXPECT_EQ(recorder->Calls[0], "TAccountPhotos LoadForm AccountID=1101 UserID=2101");
  EXPECT_EQ(recorder->Calls[1],
            "TZRMessage ZRSendMessageDirect ContactUserID=2101 ContactName= CreateOnly=0 "
            "OpenMode=0");
  EXPECT_TRUE(recorder->Calls[2].endsWith("OpenMode=3"));
  EXPECT_EQ(recorder->Calls[3], "TMarket modal EditSearch=Kofi Mensah Trading");
}

TEST_F(UserSuggestionsTest, SubscribeShowsDotsThenUnsubscribeThroughTheSessionObject) {
  SignInDemo(0);
  core::TSessionNotices notices(core::Login(), {});
  Build("2102");
  ASSERT_EQ(Relation(0)->text(), "Subscribe");
  Relation(0)->click();
  EXPECT_EQ(Relation(0)->text(), "...");
  ASSERT_TRUE(WaitFor([&] {
    notices.ActionMessagesExecute();
    return Relation(0)->text() == "Unsubscribe";
  }));
  EXPECT_EQ(RequestsOf("JOIN_FANS").size(), 1u);
}

TEST_F(UserSuggestionsTest, NoCardsForZeroAndABadIdentifierStopsTheCall) {
  SignInDemo(1);
  Build("0");
  EXPECT_TRUE(strip->SuggestionsDivs().empty());
  Build("2101,x,2103");
  EXPECT_EQ(strip->SuggestionsDivs().size(), 1u);
  strip->BuildSuggestion();
  Loaded();
  EXPECT_EQ(strip->SuggestionsDivs().size(), 1u);
  // Two identifiers: side margins of 2.
  Build("2101,2102");
  EXPECT_EQ(strip->HorzScrollBox()->x(), 2);
}

TEST_F(UserSuggestionsTest, OfflineCardKeepsItsFirstState) {
  SignInDemo(1);
  Sim().SetFault(sim::Fault::Http500);
  Build("2101");
  ASSERT_EQ(strip->SuggestionsDivs().size(), 1u);
  EXPECT_TRUE(Card(0).Form().TextHeader->text().isEmpty());
  EXPECT_TRUE(Relation(0)->isHidden());
}

}  // namespace
}  // namespace zr::social::feed

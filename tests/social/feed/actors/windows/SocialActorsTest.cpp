// The actors window against the in-process simulator: the list request, the
// pager, loads refused while one runs, sponsors' amounts and the rows'
// relationship look-ups.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/windows/FormButtons.h"
#include "social/feed/actors/windows/DataRepeater.h"
#include "social/feed/actors/windows/SocialActors.h"
#include "social/feed/actors/windows/SocialActorsEntry.h"
#include "tests/apps/AppsSimFixture.h"

namespace zr::social::actors {
namespace {

using zr::test::WaitUntil;

class SocialActorsTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    Sim().ClearRequests();
  }
  static TActorsQuery FansOf7001() {
    TActorsQuery q;
    q.GroupID = 7001;
    q.ImageID = 13;
    q.ItemType = 4;
    q.ActorsType = 1;
    q.ProdImageSpecific = true;
    return q;
  }
  bool Loaded(TSocialActors& w) {
    return WaitUntil([&] { return !w.findChild<QWidget*>("ImageLoading")->isVisible(); });
  }
  TSocialActors window;
};

TEST_F(SocialActorsTest, FirstPageThenAnotherAndKeysDuringALoad) {
  window.SocialActorsList(FansOf7001());
  // Typed while the first page loads: no search of its own.
  QTest::keyClicks(window.findChild<QLineEdit*>("EditSearch"), "Aw");
  ASSERT_TRUE(Loaded(window));
  const auto first = RequestsOf("ZR_SOCIAL_ACTORS_LIST");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].slotList,
            (QStringList{"7001", "13", "4", "0", "0", "1", "", "1", "0", "", "-1"}));
  EXPECT_EQ(window.RowCount(), 3);
  auto* pager = window.findChild<core::windows::TFormButtons*>("ListBoxBlocks");
  EXPECT_TRUE(pager->isVisibleTo(&window));
  EXPECT_EQ(pager->NBPages(), 3);
  EXPECT_EQ(pager->PageIndex(), 1);

  Sim().ClearRequests();
  pager->SetPageIndex(2);
  emit pager->clicked();
  ASSERT_TRUE(Loaded(window));
  const auto second = RequestsOf("ZR_SOCIAL_ACTORS_LIST");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].slotList[10], QStringLiteral("2"));
  EXPECT_EQ(window.RowCount(), 2);
}

TEST_F(SocialActorsTest, ItemOfNoKindShowsNothing) {
  TActorsQuery q = FansOf7001();
  q.ItemType = 0;
  EXPECT_FALSE(SocialActorsEntry()->SocialActorsList(
      market::neighbours::TActorsAsk{0, 0, 7001, 0, 13, 0, 1, true, {}}));
  EXPECT_FALSE(window.SocialActorsList(q));
  EXPECT_FALSE(window.isVisible());
  QCoreApplication::processEvents();
  EXPECT_TRUE(RequestsOf("ZR_SOCIAL_ACTORS_LIST").empty());
}

TEST_F(SocialActorsTest, HiddenSponsorAmountAndTotalForTheOwner) {
  QStringList reply(32);
  reply[0] = "1";
  reply[1] = "1";
  reply[2] = "6006`";
  reply[3] = "Awa Ndiaye`";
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
    EXPECT_EQ(amount->isVisibleTo(window.Row(0)), c.shown) << c.owner.toStdString();
    EXPECT_EQ(window.findChild<QPushButton*>("BGetTotalSupports")->isVisibleTo(&window), c.shown);
    EXPECT_TRUE(window.findChild<QRadioButton*>("RadioButtonSponsors")->isChecked());
  }
}

TEST_F(SocialActorsTest, RelationShipOfOthersOnlyAndItsStrip) {
  QStringList reply(32);
  reply[0] = "2";
  reply[1] = "1";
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
  ASSERT_TRUE(WaitUntil([&] { return invite->isVisibleTo(window.Row(0)); }));
  const auto asked = RequestsOf("GET_RELATIONS_SHIP");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].slotList, (QStringList{"2001", "6006", "0", "4", "0", "5005", ""}));
  EXPECT_EQ(invite->text(), QStringLiteral("Subscribe"));
  EXPECT_FALSE(window.Row(1)->findChild<QPushButton*>("BInvite")->isVisibleTo(window.Row(1)));
}

TEST_F(SocialActorsTest, RepliesAfterTheWindowWentTouchNothing) {
  auto* gone = new TSocialActors();
  gone->SocialActorsList(FansOf7001());
  delete gone;
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_EQ(RequestsOf("ZR_SOCIAL_ACTORS_LIST").size(), 1u);
}

}  // namespace
}  // namespace zr::social::actors

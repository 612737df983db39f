// The subscriptions list offscreen against the simulator's demo pages.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/windows/FormButtons.h"
#include "social/relations/windows/ZRSubscriptions.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "ui_ZRSubscriptions.h"
#include "ui_ZRSubscriptionsRow.h"

namespace zr::social::relations {
namespace {

constexpr const char* kUsers = "2106,2201,2110,2111,2202,2203,2301,2302,2303,2001";

class SubscriptionsTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    SignInDemo(0);
  }
  void TearDown() override {
    Settle();
    window.reset();
    HomeWindowsTest::TearDown();
  }
  void Open() {
    TSubscriptionsOpeners openers;
    openers.Invite = [this](qint64 user, qint64 account) {
      invites << QStringLiteral("%1/%2").arg(user).arg(account);
      return 1;
    };
    openers.SocialPage = [this](qint64 account) { pages << account; };
    openers.Pictures = [this](QLabel* label, const core::home::TPictureAsk& ask) {
      pictures.push_back({label, ask});
    };
    window = std::make_unique<TZRSubscriptions>(openers);
    window->show();
    // People and pages around Demo Shop, itself last: a page of eight, then two.
    window->Prepare(1001, 2001, kUsersDirect, kUsers);
    Loaded();
  }
  void Loaded() {
    ASSERT_TRUE(WaitFor([this] { return !window->Busy(); }));
    Settle();
  }

  std::unique_ptr<TZRSubscriptions> window;
  QStringList invites;
  QList<qint64> pages;
  std::vector<std::pair<QLabel*, core::home::TPictureAsk>> pictures;
};

TEST_F(SubscriptionsTest, DirectUsersListLoadsItsFirstPage) {
  Open();
  EXPECT_EQ(window->Form().TextZrText->text(), "10 Users");
  EXPECT_EQ(window->size(), QSize(606, 725));
  const auto sent = RequestsOf("ACCOUNT_SUBSCRIPTIONS_LIST");
  ASSERT_EQ(sent.size(), 1u);
  const QStringList& s = sent[0].slotList;
  EXPECT_EQ(s.mid(0, 8), QStringList({"2001", "1001", "2001", "1001", "0", "", "0", kUsers}));
  EXPECT_EQ(s[10], "-1");
  ASSERT_EQ(window->Rows().size(), 8u);
  EXPECT_EQ(window->Rows()[0]->Form().BAction->text(), "Invite");
  EXPECT_EQ(window->Rows()[1]->Form().BAction->text(), "Unsubscribe");
  EXPECT_EQ(window->Rows()[0]->Form().TextTitle->text(), "Abuja -> Nigeria");
  EXPECT_TRUE(window->Form().ListBoxBlocks->isVisible());
}

// Each row asks its user's profile thumbnail into its picture, with the
// gender's placeholder; the picture carries the row's account.
TEST_F(SubscriptionsTest, EachRowAsksItsUsersPicture) {
  Open();
  ASSERT_EQ(window->Rows().size(), 8u);
  ASSERT_EQ(pictures.size(), 8u);
  const struct {
    qint64 user, image, account;
    int gender;
  } expected[] = {{2106, 9406, 1106, 2}, {2201, 9701, 1201, 1}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto& [label, ask] = pictures[i];
    EXPECT_EQ(label, window->Rows()[i]->Form().ImageLeft);
    EXPECT_EQ(ask.ItemID, expected[i].user);
    EXPECT_EQ(ask.ItemType, 2);
    EXPECT_EQ(ask.ThumbNumber, 1);
    EXPECT_EQ(ask.ImageID, expected[i].image);
    EXPECT_EQ(ask.Placeholder, expected[i].gender);
    EXPECT_FALSE(ask.DisplayLoading || ask.FitInParent || ask.PostToParentForm || ask.DownLoadOnly);
    EXPECT_EQ(ask.PreviewID, 0);
    EXPECT_EQ(label->property("tag").toLongLong(), expected[i].account);
  }
}

// A click on the picture closes the list and opens that account's page.
TEST_F(SubscriptionsTest, ThePictureOpensTheAccountsPage) {
  Open();
  ASSERT_EQ(window->Rows().size(), 8u);
  QTest::mouseClick(window->Rows()[1]->Form().ImageLeft, Qt::LeftButton);
  EXPECT_EQ(pages, QList<qint64>({1201}));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(SubscriptionsTest, SwitchingTheCloseSwitchOffClosesTheWindow) {
  Open();
  window->Form().SwitchClose->setChecked(false);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(SubscriptionsTest, InviteHidesTheButtonAndPageTwoLoads) {
  Open();
  window->Rows()[0]->Form().BAction->click();
  EXPECT_EQ(invites, QStringList({"2106/1106"}));
  EXPECT_FALSE(window->Rows()[0]->Form().BAction->isVisible());
  window->ActionLoadMembers(2);
  Loaded();
  ASSERT_EQ(window->Rows().size(), 2u);
  EXPECT_EQ(RequestsOf("ACCOUNT_SUBSCRIPTIONS_LIST").back().slotList[10], "2");
  // The signed-in account's own row: no button, no message.
  EXPECT_FALSE(window->Rows()[1]->Form().BMessage->isVisible());
  EXPECT_FALSE(window->Rows()[1]->Form().BAction->isVisible());
}

// A page row's button sends the toggle for the signed-in user; the row's
// indicator runs until the reply comes.
TEST_F(SubscriptionsTest, APageRowsButtonSendsTheToggleAndItsIndicatorStopsOnTheReply) {
  Open();
  TZRSubscriptionsRow& pageRow = *window->Rows()[1];
  ASSERT_EQ(pageRow.Form().BAction->text(), "Unsubscribe");
  pageRow.Form().BAction->click();
  EXPECT_TRUE(pageRow.Form().SavingImage->isVisible());
  EXPECT_TRUE(invites.isEmpty());
  ASSERT_TRUE(WaitFor([&] { return !RequestsOf("JOIN_FANS").empty(); }));
  const QStringList s = RequestsOf("JOIN_FANS")[0].slotList;
  EXPECT_EQ(s[2], "2001");  // the signed-in root user
  EXPECT_EQ(s[3], "1201");  // the page's account
  EXPECT_EQ(s[10], "5");    // an account's subscription
  EXPECT_EQ(s[16], "1");
  ASSERT_TRUE(WaitFor([&] { return pageRow.Form().SavingImage->isHidden(); }));
}

}  // namespace
}  // namespace zr::social::relations

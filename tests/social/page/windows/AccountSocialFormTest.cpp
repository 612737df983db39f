// The social page opened from the home window against the simulator: the
// header from the page infos, the relationship strip, the history, the
// loaders' reports and guards, the navigator, sign-out and Escape.
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "core/windows/LentPanel.h"
#include "social/page/windows/HistoryYearRow.h"
#include "social/page/windows/PageTimers.h"
#include "tests/social/page/windows/SocialPageFixture.h"
#include "tests/support/LateReply.h"

namespace zr::social::page {
namespace {

QStringList Padded(QStringList values, int count) {
  while (values.size() < count) values << QString();
  return values;
}

int VisibleCommonPictures(Ui::AccountSocialForm& ui) {
  int shown = 0;
  for (QWidget* picture :
       {ui.ImageCommon0, ui.ImageCommon1, ui.ImageCommon2, ui.ImageCommon3, ui.ImageCommon4})
    shown += picture->isVisibleTo(picture->window()) ? 1 : 0;
  return shown;
}

TEST_F(SocialPageTest, HomesSocialEntryOpensTheOwnPage) {
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return Form().isVisible() && Form().UserID == 2001; }));
  Settle();
  const auto infos = RequestsOf("GET_SOCIAL_PAGE_INFOS");
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].slotList, Padded({"1001", "2001", "1", "1001", "2001"}, 12));
  EXPECT_EQ(Ui().TextAccountName->text(), "Demo Shop (UserID=2001)");
  EXPECT_EQ(Ui().TextZRAccountID->text(), "1001");
  EXPECT_EQ(Ui().TextUserID->text(), "2001");
  EXPECT_EQ(Ui().BMessage->text(), "Edit");
  // The own page asks no relationship and shows the composer.
  QThreadPool::globalInstance()->waitForDone();
  Settle();
  EXPECT_TRUE(RequestsOf("GET_RELATIONS_SHIP").empty());
  EXPECT_TRUE(Ui().PanelActivityExpression->isVisible());
}

// The market's basket is only lent to the shown page: a page freed while
// holding it leaves it to the market, which takes it back when shown.
TEST_F(SocialPageTest, AFreedPageLeavesTheMarketItsBasket) {
  QWidget shop;
  const QPointer<QWidget> basket = new QWidget(&shop);
  market.basket = basket;
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return Form().isVisible(); }));
  EXPECT_TRUE(Form().isAncestorOf(basket));
  Form().close();
  Settle();
  scopedWindows.reset();
  social.reset();
  EXPECT_FALSE(basket.isNull());
  delete basket;
}

// Closed by its X with the market open over it, the page sends the
// notification bar into the home's header, not to the market; the market
// closing after it leaves the bar there.
TEST_F(SocialPageTest, ThePageClosedUnderTheMarketSendsTheBarHome) {
  core::home::TFakeNotificationBar bar;
  notificationBar = &bar;
  services->notificationPanel = bar.Panel;
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return Form().isVisible(); }));
  EXPECT_TRUE(Ui().PanelNotification->isAncestorOf(bar.Panel));
  // The market borrows the bar when it shows, and gives it back when it closes.
  QWidget shop;
  auto* header = new QFrame(&shop);
  (new QHBoxLayout(&shop))->addWidget(header);
  new QHBoxLayout(header);
  shop.show();
  core::windows::LendPanel(bar.Panel, header);

  Form().close();
  Settle();
  auto* slot = home->findChild<QWidget*>(QStringLiteral("PanelNotification"));
  ASSERT_TRUE(slot);
  EXPECT_TRUE(home->isVisible());
  EXPECT_EQ(bar.Panel->parentWidget(), slot);
  EXPECT_TRUE(bar.Panel->isVisible());

  core::windows::ReturnPanel(bar.Panel, &shop);
  shop.close();
  Settle();
  EXPECT_EQ(bar.Panel->parentWidget(), slot);
  EXPECT_TRUE(bar.Panel->isVisible());
}

// "_" does what the home's does: with no window manager a minimised state
// would leave the page in place.
TEST_F(SocialPageTest, MinimiseHandsThePageToTheFloatingIcon) {
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return Form().isVisible(); }));
  recorder->Calls.clear();
  Child<QPushButton>(&Form(), "BMinimize")->click();
  EXPECT_EQ(recorder->Calls, QStringList{"TZRIcon ApplyZRWindowStates 0"});
  EXPECT_FALSE(Form().isMinimized());
}

TEST_F(SocialPageTest, APersonsPageShowsItsHeaderAndAsksItsRelationshipOnce) {
  OpenPage(5005);
  const auto infos = RequestsOf("GET_SOCIAL_PAGE_INFOS");
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].slotList, Padded({"5005", "0", "1", "1001", "2001"}, 12));
  EXPECT_EQ(Ui().TextAccountName->text(), "Awa Ndiaye (UserID=6006)");
  // The about box names the page holder, not the signed-in account.
  EXPECT_EQ(Ui().TextZRAccountID->text(), "5005");
  EXPECT_EQ(Ui().TextUserID->text(), "6006");
  EXPECT_EQ(Ui().TextAboutBirth1->text(), "Birth");
  EXPECT_EQ(Ui().TextAboutBirth2->text(), "02/11");
  EXPECT_FALSE(Ui().TextAboutBusinessSector2->isVisibleTo(&Form()));
  EXPECT_EQ(Ui().BMessage->text(), "Message");

  const auto relationship = RequestsOf("GET_RELATIONS_SHIP");
  ASSERT_EQ(relationship.size(), 1u);
  EXPECT_EQ(relationship[0].slotList, Padded({"2001", "6006", "0", "5", "1", "5005"}, 12));
  const auto relations = RequestsOf("GET_RELATIONS_CONTACTS_LIST");
  ASSERT_EQ(relations.size(), 1u);
  EXPECT_EQ(relations[0].slotList, Padded({"6006", "1", "0", "0"}, 15));

  // Awa and Demo Shop are related: no invitation, the composer shows.
  EXPECT_FALSE(Ui().PanelInvitation->isVisibleTo(&Form()));
  EXPECT_TRUE(Ui().PanelActivityExpression->isVisibleTo(&Form()));
  EXPECT_EQ(VisibleCommonPictures(Ui()), 0);
  EXPECT_TRUE(asks.contains("6006 2 ImageUser 4 96006 1 1 0 0 0 2"))
      << asks.join('\n').toStdString();

  // Opened again: the history entry, no second request.
  OpenPage(5010);
  Sim().ClearRequests();
  OpenPage(5005);
  EXPECT_TRUE(RequestsOf("GET_SOCIAL_PAGE_INFOS").empty());
  EXPECT_EQ(Ui().TextAccountName->text(), "Awa Ndiaye (UserID=6006)");
}

// The own pictures open in the viewer: the account's with the account as
// its item and its album as the publication, the user's with the user.
TEST_F(SocialPageTest, TheOwnPicturesOpenInTheViewerOnTheirItem) {
  OpenPage(1001);
  const core::TSessionIdentity id = core::Login().Identity.Get();
  QTest::mouseClick(Ui().ImageAccount, Qt::LeftButton);
  QTest::mouseClick(Ui().ImageUser, Qt::LeftButton);
  ASSERT_EQ(services->openings.size(), 2u);
  EXPECT_EQ(services->openings[0], (TViewerOpening{1001, id.ProfilesAlbumID, 1001, 77,
                                                   id.ProfilesAlbumID, 0, 1, "", "", 0}));
  EXPECT_EQ(services->openings[1],
            (TViewerOpening{2001, 0, 1001, 88, id.ProfilesAlbumIDUsers, 0, 2, "", "", 0}));
}

TEST_F(SocialPageTest, ABusinessPageOffersSubscriptionAndShowsItsCreationDate) {
  OpenPage(5010);
  EXPECT_EQ(Ui().TextInvitationHeader->text(), "Have you heard of Fresh Farm?");
  EXPECT_EQ(Ui().TextCommonRelations->text(), "Your relations who subscribed : ");
  EXPECT_EQ(Ui().BInvite->text(), "Subscribe");
  EXPECT_EQ(Ui().BInvite->property("tag").toInt(), 1);
  EXPECT_EQ(Ui().TextAboutBirth1->text(), "Created");
  EXPECT_EQ(Ui().TextAboutBirth2->text(), "05/06/2015");
  EXPECT_EQ(Ui().TextAboutBusinessSector2->text(), "Retail");
  EXPECT_EQ(RequestsOf("ACCOUNT_PUBLISHED_PRODUCTS_SIMPLE").size(), 1u);
  EXPECT_EQ(RequestsOf("ACCOUNT_SUBSCRIPTIONS_LIST").size(), 1u);
  EXPECT_TRUE(RequestsOf("GET_RELATIONS_CONTACTS_LIST").empty());
  EXPECT_EQ(Form().Session().ProductsCount, 8);
}

TEST_F(SocialPageTest, PageInfosAreAskedAgainThreeTimesAfterFailures) {
  Sim().SetReply("GET_SOCIAL_PAGE_INFOS", {"Nobody"});
  core::neighbours::TSocialPageTarget target;
  target.AccountID = 5099;
  social->LoadSocialPage(target);
  ASSERT_TRUE(WaitFor([&] { return RequestsOf("GET_SOCIAL_PAGE_INFOS").size() == 4; }));
  QThreadPool::globalInstance()->waitForDone();
  Settle();
  QTest::qWait(100);
  Settle();
  EXPECT_EQ(RequestsOf("GET_SOCIAL_PAGE_INFOS").size(), 4u);
  EXPECT_EQ(Form().SocialPageIndexReload, 3);
  EXPECT_EQ(Ui().TextAccountName->text(), "");
}

TEST_F(SocialPageTest, OfflineEveryLoaderReportsItsFailure) {
  OpenPage(5005);
  QStringList failures;
  for (const char* code : {"2", "3", "4", "8", "13", "18", "19", "23", "24", "38"})
    Form().Dispatcher().OnFailure(QString::fromLatin1(code), [&](const TPageMessage& m) {
      failures << m.VarStr1 + u'/' + m.VarStr2;
    });
  QStringList relationship;
  Form().Dispatcher().OnCode(kCodeRelationship, [&](const TPageMessage& m) {
    relationship << QString::number(m.VarInt2);
  });
  core::Login().InternetConnection = false;
  Sim().ClearRequests();
  Form().ActionLoadRelations();
  Form().ActionLoadPhotos();
  Form().ActionLoadVideos();
  Form().ActionLoadProducts();
  Form().ActionLoadGroupsList();
  Form().ActionLoadGroupMembersHeader();
  Form().ActionLoadSubscriptions();
  Form().ActionLoadSubscribers();
  Form().ActionGetPageInfos();
  Form().ActionCheckRelation();
  ASSERT_TRUE(WaitFor([&] { return failures.size() == 9 && relationship.size() == 1; }));
  failures.sort();
  EXPECT_EQ(failures, (QStringList{"13/13", "18/", "19/", "2/", "23/", "24/", "3/", "38/", "4/"}));
  EXPECT_EQ(relationship, QStringList{"100000"});
  EXPECT_TRUE(Sim().Requests().empty());
  core::Login().InternetConnection = true;
}

TEST_F(SocialPageTest, AGuardedLoadStartsOnceWhileItRuns) {
  OpenPage(5005);
  QThreadPool::globalInstance()->waitForDone();
  Settle();
  Sim().ClearRequests();
  // Nothing of this issue stops the indicator: the panel's display does.
  Form().ActionLoadSubscriptions();
  Form().ActionLoadSubscriptions();
  QThreadPool::globalInstance()->waitForDone();
  Settle();
  EXPECT_EQ(RequestsOf("ACCOUNT_SUBSCRIPTIONS_LIST").size(), 1u);
  EXPECT_EQ(Form().Session().SubscriptionsCount, 8);
}

TEST_F(SocialPageTest, UnknownCodesAndFailedFeedPagesChangeNothing) {
  OpenPage(5005);
  const QStringList before = services->calls;
  const QString header = Ui().TextInvitationHeader->text();
  Form().ActionMessage(&Form(), 4242, kResultSuccess, "OK", "", nullptr);
  Form().ActionMessage(&Form(), kCodeFeedPage, kResultNegative, "", "", nullptr);
  Form().ActionMessage(&Form(), kCodeFailure, kResultSuccess, "13", "13", nullptr);
  EXPECT_EQ(services->calls, before);
  EXPECT_EQ(Ui().TextInvitationHeader->text(), header);
  EXPECT_EQ(Form().SocialPageIndexReload, 0);
  Form().ActionMessage(&Form(), kCodeFeedPage, kResultSuccess, "", "", nullptr);
  EXPECT_EQ(services->Count("DisPlayActivities"), 1);
}

TEST_F(SocialPageTest, EmptyFeedPagesStopTheScrollReloadAfterThree) {
  OpenPage(5005);
  Form().ScrollReload = false;
  for (int page = 0; page < 3; ++page) {
    Form().ScrollReload = false;
    Form().ActionMessage(&Form(), kCodeFeedPage, kResultSuccess, "", "", nullptr);
    EXPECT_EQ(Form().ScrollReload, page < 2) << page;
  }
  EXPECT_EQ(Form().ScrollReloadEmpty, 3);
}

TEST_F(SocialPageTest, TheNavigatorPagesTheFeedByYearAndMonth) {
  OpenPage(5005);
  const auto rows = Ui().HistoryYears->findChildren<THistoryYearRow*>();
  ASSERT_EQ(rows.size(), 13);
  EXPECT_EQ(Form().Session().NBAHistoryYear, 12);
  EXPECT_EQ(Ui().TextHistoryPos->text(), "3/2024");
  EXPECT_EQ(Ui().PanelNow->text(), "Now");
  EXPECT_EQ(services->Count("LoadActivitiesList 3/2024"), 1);

  QTest::mouseClick(rows[7], Qt::LeftButton);
  EXPECT_EQ(Ui().TextHistoryPos->text(), "1/2019");
  EXPECT_EQ(services->Count("LoadActivitiesList 1/2019"), 1);

  Form().HighLightHistoryMonth(13);
  EXPECT_EQ(Ui().TextHistoryPos->text(), "1/2019");
  QTest::mouseClick(Ui().PanelMay, Qt::LeftButton);
  EXPECT_EQ(Ui().TextHistoryPos->text(), "5/2019");
  EXPECT_EQ(services->Count("LoadActivitiesList 5/2019"), 1);

  // The position strip slides the navigator out of the way and back.
  QWidget* navigator = Ui().PanelHistorySupport;
  const int home = navigator->x();
  QTest::mouseClick(Ui().PanelHistoryPos, Qt::LeftButton);
  EXPECT_EQ(navigator->x(), home + navigator->width() + 8);
  QTest::mouseClick(Ui().PanelHistoryPos, Qt::LeftButton);
  EXPECT_EQ(navigator->x(), home);
}

// The month selector sits under its year's own row. A released session has
// no rows left while the navigator keeps its year; a feed item moving the
// navigator then, and the next page's rebuilt column, leave the column whole.
TEST_F(SocialPageTest, TheMonthSelectorFollowsItsYearsRowThroughAReleasedSession) {
  OpenPage(5005);
  QLayout* column = Ui().HistoryYears->layout();
  QWidget* selector = Ui().FlowLayoutHistoryMonthSelector;
  social->ReleaseCurrentSession();
  QThreadPool::globalInstance()->waitForDone();
  Settle();
  Form().GoToHistoryDateDate(2019, 5);
  EXPECT_EQ(column->count(), 0);
  EXPECT_TRUE(selector->isHidden());

  OpenPage(5010);
  const auto rows = Ui().HistoryYears->findChildren<THistoryYearRow*>();
  ASSERT_EQ(rows.size(), 13);
  EXPECT_EQ(column->count(), 14);
  EXPECT_EQ(column->indexOf(selector), column->indexOf(rows.last()) + 1);
  EXPECT_FALSE(selector->isHidden());
  QTest::mouseClick(rows[7], Qt::LeftButton);
  EXPECT_EQ(column->indexOf(selector), column->indexOf(rows[7]) + 1);
  EXPECT_EQ(Ui().TextHistoryPos->text(), "1/2019");
}

TEST_F(SocialPageTest, SignOutStartsAnEmptySessionAndDropsLateReplies) {
  OpenPage(5005);
  const std::size_t sessions = Form().ZRSessions().size();
  TZRSession& old = Form().Session();
  // The relations' answer is held at the platform until the sign-out is done.
  test::THeldAnswer late(Sim(), QStringLiteral("GET_RELATIONS_CONTACTS_LIST"), 1,
                         QStringLiteral("1"));
  Form().ActionLoadRelations();
  ASSERT_TRUE(WaitFor([&] { return late.Arrived(); }));
  QWidget strip;
  strip.setProperty("tag", 1);
  Form().HorizontalStrips[1] = &strip;
  Form().Timers().MultiAds.SetEnabled(true);
  QStringList steps;
  for (auto [step, name] : {std::pair{TReleaseStep::RelationSuggestionsTop, "RS"},
                            {TReleaseStep::LinksTop, "links"},
                            {TReleaseStep::ComposerGroupRemoved, "composer"}})
    Form().SetReleaseStep(step, [&steps, name = QString::fromLatin1(name)] { steps << name; });
  social->StopLoadTimers();
  EXPECT_FALSE(Form().Timers().MultiAds.Enabled());
  EXPECT_EQ(strip.property("tag").toInt(), 0);
  social->ReleaseCurrentSession();
  social->AppendSession(++core::Login().ZRSessionActive);
  late.Release();
  QThreadPool::globalInstance()->waitForDone();
  Settle();

  EXPECT_EQ(Form().ZRSessions().size(), sessions + 1);
  EXPECT_EQ(old.ContactsCount, 0);
  EXPECT_EQ(old.NBAHistoryYear, 0);
  EXPECT_EQ(old.CommonCount, 0);  // related: no relations in common were stored
  EXPECT_EQ(Form().History().SocialPageInfos.size(), 1u);
  EXPECT_EQ(Form().History().SocialPageInfos[0].HolderName, "");
  EXPECT_EQ(Form().Session().ContactsCount, 0);
  EXPECT_TRUE(Form().Session().FieldsContacts[15].isEmpty());
  EXPECT_EQ(services->Count("ClearForRelease"), 1);
  EXPECT_EQ(steps, (QStringList{"RS", "links", "composer"}));
  core::Login().ZRSessionActive = 0;
}

// Records the order in which the opening closes the windows it finds shown.
class TShownWindow final : public IPageWindow {
 public:
  TShownWindow(QStringList& closed, QString name) : closed_(closed), name_(std::move(name)) {}
  bool Visible() const override { return shown; }
  void Close() override {
    shown = false;
    closed_ << name_;
  }
  bool shown = true;

 private:
  QStringList& closed_;
  QString name_;
};

TEST_F(SocialPageTest, OpeningAPageClosesTheWindowsLeftShownInOrder) {
  QStringList closed;
  TPageNeighbours windows = RecordingServices(services);
  auto actors = std::make_shared<TShownWindow>(closed, "actors");
  auto photos = std::make_shared<TShownWindow>(closed, "photos");
  auto details = std::make_shared<TShownWindow>(closed, "details");
  auto album = std::make_shared<TShownWindow>(closed, "album");
  album->shown = false;
  windows.SocialActors = actors;
  windows.AccountPhotos = photos;
  windows.AccountSettingsDetails = details;
  windows.AccountPhotosGroupImages = album;
  TScopedPageNeighbours scoped(windows);
  services->viewerVisible = true;
  OpenPage(5005);
  EXPECT_EQ(closed, (QStringList{"actors", "photos", "details"}));
  EXPECT_FALSE(services->viewerVisible);
  EXPECT_FALSE(page->isVisible());
}

// Escape hides an open overlay first; the next closes the page, from the
// header search as from anywhere, and the home gets its menus back.
TEST_F(SocialPageTest, EscapeHidesTheOverlayThenClosesThePageFromTheSearch) {
  OpenPage(5005);
  Form().activateWindow();
  Form().LayoutForm()->show();
  QTest::keyClick(&Form(), Qt::Key_Escape);
  EXPECT_FALSE(Form().LayoutForm()->isVisible());
  ASSERT_TRUE(Form().isVisible());
  EXPECT_EQ(page->PersonalPanel()->window(), &Form());

  Ui().EditSearch->setFocus();
  QTest::keyClicks(Ui().EditSearch, "Awa");
  ASSERT_TRUE(Ui().EditSearch->hasFocus());
  QTest::keyClick(Ui().EditSearch, Qt::Key_Escape);
  EXPECT_FALSE(Form().isVisible());
  EXPECT_TRUE(home->isVisible());
  EXPECT_EQ(page->PersonalPanel()->window(), home.get());
}

TEST_F(SocialPageTest, ASocialCountersRecordReportsItsAlertCodeToThePage) {
  QStringList heard;
  Form().Dispatcher().OnCode(kCodeSubscribed, [&](const TPageMessage& m) {
    heard << m.VarStr1 + (m.ZRComponent == &Form() ? " page" : " other");
  });
  core::TSocialRecords& record = Form().SocialRecordsItem;
  record.AlertID = kCodeSubscribed;
  record.ID = 9007199254740993;
  record.ZRComponent = &Form();
  core::LoadSocialRecordsThreaded(core::Login(), &record);
  ASSERT_TRUE(WaitFor([&] { return !heard.isEmpty(); }));
  EXPECT_EQ(heard, QStringList{"9007199254740993 page"});
}

}  // namespace
}  // namespace zr::social::page

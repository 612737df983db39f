// The side panels of the social page against the simulator's demo pages:
// tiles and their clicks, the groups list and header with its member entry,
// and the sponsored ads with their rotation.
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "core/windows/ElidedLabel.h"
#include "core/windows/pickers/AccountItemImageSelect.h"
#include "core/windows/pickers/PickerWindows.h"
#include "market/ads/windows/DataRepeaterAds.h"
#include "platform/shell/Shell.h"
#include "social/page/panels/windows/DataRepeaterPhoto.h"
#include "social/page/panels/windows/GroupRows.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/MessengerRows.h"
#include "social/page/windows/PageMessengerPanel.h"
#include "social/page/windows/PageTimers.h"
#include "tests/social/page/windows/SocialPageFixture.h"

namespace zr::social::page {
namespace {

using panels::TDataRepeaterPhoto;
using panels::TPhotoTile;
using panels::TTilePanel;

QStringList SlotsOf(QStringList values, int count) {
  while (values.size() < count) values << QString();
  return values;
}

// Counts ad rows shown as windows of their own, even for a moment.
class TAdWindows : public QObject {
 public:
  TAdWindows() { qApp->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* row = qobject_cast<market::ads::TDataRepeaterAds*>(watched);
    if (event->type() == QEvent::Show && row && row->isWindow()) ++Count;
    return false;
  }
  int Count = 0;
};

class SidePanelsTest : public SocialPageTest {
 protected:
  panels::TSidePanels& Panels() { return Form().Panels(); }

  // Runs a load and waits for its report.
  template <class F>
  void Load(F&& start) {
    start();
    QThreadPool::globalInstance()->waitForDone();
    Settle();
  }

  std::vector<TDataRepeaterPhoto*> Tiles(TTilePanel panel) {
    std::vector<TDataRepeaterPhoto*> tiles;
    for (QFrame* row : Panels().Controls(panel).Rows)
      for (auto* tile : row->findChildren<TDataRepeaterPhoto*>(Qt::FindDirectChildrenOnly))
        tiles.push_back(tile);
    return tiles;
  }
  std::vector<int> RowSizes(TTilePanel panel) {
    std::vector<int> sizes;
    for (QFrame* row : Panels().Controls(panel).Rows)
      sizes.push_back(
          int(row->findChildren<TDataRepeaterPhoto*>(Qt::FindDirectChildrenOnly).size()));
    return sizes;
  }
  QString Remains(TTilePanel panel) { return Panels().Controls(panel).Remains->text(); }
  QString Total(TTilePanel panel) { return Panels().Controls(panel).Total->text(); }

  void OpenWholesaleGroup() {
    Load([&] { Form().ActionLoadGroupsList(); });
    auto rows = Panels().GroupsList()->findChildren<panels::TDataRepeaterGroupItem*>();
    ASSERT_EQ(rows.size(), 2u);
    Sim().ClearRequests();
    Load([&] { QTest::mouseClick(rows[0]->TextGroupName(), Qt::LeftButton); });
  }
};

TEST_F(SidePanelsTest, RelationsShowEightTilesOfTenAndATileOpensThePerson) {
  OpenPage(5005);
  EXPECT_EQ(RowSizes(TTilePanel::Relations), (std::vector<int>{3, 3, 2}));
  EXPECT_EQ(Remains(TTilePanel::Relations), "+2");
  EXPECT_EQ(Total(TTilePanel::Relations), "10");
  EXPECT_EQ(Form().Session().ContactsCount, 8);
  // User 2109's picture 9409, thumbnail 2, his gender.
  EXPECT_TRUE(asks.contains("2109 2 Photo 2 9409 0 0 0 0 0 1"));
  Sim().ClearRequests();
  QTest::mouseClick(Tiles(TTilePanel::Relations)[1]->PhotoName(), Qt::LeftButton);
  QThreadPool::globalInstance()->waitForDone();
  Settle();
  const auto infos = RequestsOf("GET_SOCIAL_PAGE_INFOS");
  ASSERT_FALSE(infos.empty());
  EXPECT_EQ(infos[0].slotList.at(0), "1109");
}

TEST_F(SidePanelsTest, PhotosFollowTheTotalAndAPhotoOpensTheViewer) {
  OpenPage(5005);
  Load([&] { Form().ActionLoadPhotos(); });
  EXPECT_EQ(Tiles(TTilePanel::Photos).size(), 8u);
  EXPECT_EQ(Remains(TTilePanel::Photos), "+4");
  EXPECT_EQ(Total(TTilePanel::Photos), "12");
  EXPECT_FALSE(Tiles(TTilePanel::Photos)[0]->PhotoName()->isVisibleTo(&Form()));
  // The newest photo comes first.
  QTest::mouseClick(Tiles(TTilePanel::Photos)[0]->Photo(), Qt::LeftButton);
  ASSERT_EQ(services->openings.size(), 1u);
  EXPECT_EQ(services->openings[0], (TViewerOpening{5005, 801, 5005, 9512, 801, 0, 1, "", "", 0}));

  Load([&] { Form().ActionLoadVideos(); });
  const auto videos = Tiles(TTilePanel::Videos);
  ASSERT_EQ(videos.size(), 3u);
  EXPECT_EQ(videos[0]->Photo(), nullptr);
  EXPECT_TRUE(videos[0]->Tile().MediaFileName.endsWith(
      "/zandorel/Pictures/Accounts/Account_5005_Thumb4_9553.mp4"));
  QTest::mouseClick(videos[0], Qt::LeftButton);
  EXPECT_EQ(services->openings.size(), 2u);
}

TEST_F(SidePanelsTest, SubscriptionsAndProductsShowTheirRemains) {
  OpenPage(5005);
  Load([&] { Form().ActionLoadSubscriptions(); });
  // Awa follows eight pages: all on the panel, no remains.
  EXPECT_EQ(Tiles(TTilePanel::Subscriptions).size(), 8u);
  EXPECT_EQ(Remains(TTilePanel::Subscriptions), "List");
  EXPECT_EQ(Total(TTilePanel::Subscriptions), "8");

  OpenPage(5010);
  EXPECT_EQ(Tiles(TTilePanel::Products).size(), 8u);
  EXPECT_EQ(Remains(TTilePanel::Products), "+0");
  EXPECT_EQ(Remains(TTilePanel::Subscribers), "List");
  // The last product asks its own picture.
  EXPECT_TRUE(asks.contains("3108 3 Photo 2 96308 0 0 0 0 0 -1"));
  QTest::mouseClick(Tiles(TTilePanel::Products)[0]->PhotoName(), Qt::LeftButton);
  EXPECT_EQ(market.searches, QStringList{"Fresh Farm Mango Juice"});
}

// A caption too long for its tile stays on one line, cut short: the picture
// above it keeps the size a short caption leaves it.
TEST(PhotoTile, ALongCaptionIsCutOnOneLineAndThePictureKeepsItsSize) {
  QFrame row;
  auto* layout = new QHBoxLayout(&row);
  const auto tileWith = [&](const QString& caption) {
    TPhotoTile tile;
    tile.Caption = caption;
    auto* shown = new TDataRepeaterPhoto(tile, 0, {}, &row);
    layout->addWidget(shown);
    return shown;
  };
  TDataRepeaterPhoto* brief = tileWith("Ama");
  TDataRepeaterPhoto* long_ = tileWith("Cooperative of the cocoa growers of the Littoral region");
  row.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(long_->Photo()->size(), brief->Photo()->size());
  EXPECT_EQ(long_->PhotoName()->height(), brief->PhotoName()->height());
  auto* cut = qobject_cast<core::windows::TElidedLabel*>(long_->PhotoName());
  ASSERT_TRUE(cut);
  EXPECT_TRUE(cut->ShownText().endsWith(QChar(0x2026))) << cut->ShownText().toStdString();
}

// A panel with more room than its rows keeps each row at its own height and
// the rows together: the pictures never float in gaps.
TEST_F(SidePanelsTest, TileRowsKeepTheirHeightsInAPanelWithRoomToSpare) {
  OpenPage(5005);
  Load([&] { Form().ActionLoadSubscriptions(); });
  const auto& rows = Panels().Controls(TTilePanel::Subscriptions).Rows;
  QWidget* expander = rows[0]->parentWidget()->parentWidget();
  expander->setMinimumHeight(expander->height() + 300);
  Settle();
  const int heights[] = {106, 107, 107};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_TRUE(rows[i]->isVisible()) << i;
    EXPECT_EQ(rows[i]->height(), heights[i]) << i;
    if (i > 0) EXPECT_LE(rows[i]->y() - rows[i - 1]->geometry().bottom(), 2) << i;
  }
}

// A switch of account and back leaves the panels as they were, each tile
// beside its total; the next load of a panel puts its own tiles in place of
// those an earlier sign-in left there.
TEST_F(SidePanelsTest, ASwitchOfAccountAndBackLeavesTheTilesBesideTheirTotals) {
  OpenPage(5005);
  Load([&] { Form().ActionLoadSubscriptions(); });
  const auto shown = [&](TTilePanel panel) {
    int count = 0;
    for (TDataRepeaterPhoto* tile : Tiles(panel)) count += tile->isVisible();
    return count;
  };
  const std::pair<TTilePanel, QString> panels[] = {{TTilePanel::Relations, "10"},
                                                   {TTilePanel::Subscriptions, "8"}};
  for (int i = 0; i < 2; ++i) {
    Form().ReleaseSession();
    Form().AppendSession(++core::Login().ZRSessionActive);
  }
  Settle();
  for (const auto& [panel, total] : panels) {
    EXPECT_EQ(shown(panel), 8) << total.toStdString();
    EXPECT_EQ(Total(panel), total);
  }
  Load([&] { Form().ActionLoadRelations(); });
  Load([&] { Form().ActionLoadSubscriptions(); });
  for (const auto& [panel, total] : panels) {
    EXPECT_EQ(Tiles(panel).size(), 8u) << total.toStdString();
    EXPECT_EQ(shown(panel), 8) << total.toStdString();
  }
  core::Login().ZRSessionActive = 0;
}

// The panels show one page: opening another, after a switch of account or
// not, leaves none of the earlier page's tiles and totals up to the new
// page's own loads, and an answer asked for the earlier page is dropped.
TEST_F(SidePanelsTest, AnotherPageShowsNothingOfTheEarlierPagesPanels) {
  const auto shown = [&](TTilePanel panel) {
    int count = 0;
    for (TDataRepeaterPhoto* tile : Tiles(panel)) count += tile->isVisible();
    return count;
  };
  const auto groupRows = [&] {
    return Panels().GroupsList()->findChildren<panels::TDataRepeaterGroupItem*>().size();
  };
  for (const bool switched : {false, true}) {
    OpenPage(5005);
    Load([&] { Form().ActionLoadSubscriptions(); });
    Load([&] { Form().ActionLoadGroupsList(); });
    ASSERT_EQ(shown(TTilePanel::Subscriptions), 8) << switched;
    ASSERT_EQ(groupRows(), 2u) << switched;
    if (switched) {
      Form().ReleaseSession();
      Form().AppendSession(++core::Login().ZRSessionActive);
    }
    // Its subscriptions and groups load on their timers, not yet run.
    OpenPage(5010);
    EXPECT_EQ(shown(TTilePanel::Subscriptions), 0) << switched;
    EXPECT_EQ(Total(TTilePanel::Subscriptions), "0") << switched;
    EXPECT_EQ(groupRows(), 0u) << switched;
    EXPECT_EQ(Panels().GroupTotal()->text(), "0") << switched;
  }
  OpenPage(5005);
  Form().ActionLoadSubscriptions();
  Form().ActionLoadGroupsList();
  OpenPage(5010);
  EXPECT_EQ(shown(TTilePanel::Subscriptions), 0);
  EXPECT_EQ(Total(TTilePanel::Subscriptions), "0");
  EXPECT_EQ(groupRows(), 0u);
  core::Login().ZRSessionActive = 0;
}

TEST_F(SidePanelsTest, AReloadRebuildsThePanelWithoutDoublingIt) {
  OpenPage(5005);
  Load([&] { Form().ActionLoadPhotos(); });
  Load([&] { QTest::mouseClick(Panels().Controls(TTilePanel::Photos).Reload, Qt::LeftButton); });
  QCoreApplication::processEvents();
  EXPECT_EQ(Tiles(TTilePanel::Photos).size(), 8u);
}

TEST_F(SidePanelsTest, AGroupOpensItsHeaderWithItsMembers) {
  OpenPage(5005);
  OpenWholesaleGroup();
  const auto header = RequestsOf("ACCOUNT_GROUP_MEMBERS_LIST_HEADER");
  ASSERT_EQ(header.size(), 1u);
  EXPECT_EQ(header[0].slotList, SlotsOf({"81", "2001"}, 7));
  const panels::TGroupHeaderControls& h = Panels().Header();
  EXPECT_TRUE(Ui().PanelGroupHeader->isVisibleTo(&Form()));
  EXPECT_EQ(h.TextGroupName->text(), "Wholesale buyers (Closed)");
  EXPECT_EQ(Form().Session().NBGroupsMembersDisplayed, 10);
  const std::vector<int> perPanel = {3, 2, 5};
  for (std::size_t c = 0; c < 3; ++c)
    EXPECT_EQ(h.MemberPanels[c]->findChildren<QLabel*>("ImageLeft").size(),
              std::size_t(perPanel[c]));
  EXPECT_EQ(h.MemberRemains[0]->text(), "List");
  EXPECT_EQ(h.MemberRemains[1]->text(), "+3");
  EXPECT_EQ(h.MemberRemains[2]->text(), "+31");
  // Demo Shop founded it: no join offered, its composer posts in the group.
  EXPECT_FALSE(h.BGroupJoin->isVisibleTo(&Form()));
  EXPECT_TRUE(Ui().PanelActivityExpression->isVisibleTo(&Form()));
  auto* composerGroup = Ui().PanelActivityExpression->findChild<QLabel*>("TextCurrentPublishGroup");
  ASSERT_NE(composerGroup, nullptr);
  EXPECT_EQ(composerGroup->text(), "Wholesale buyers (Closed)");
  EXPECT_EQ(composerGroup->property("Tag").toLongLong(), 81);

  // A closed group it is not in: join offered, no composer.
  Load([&] { Panels().OpenGroup(86, "Palm oil traders"); });
  EXPECT_TRUE(h.BGroupJoin->isVisibleTo(&Form()));
  EXPECT_FALSE(Ui().PanelActivityExpression->isVisibleTo(&Form()));
  // Joining: the administrator is asked, the button stays.
  Sim().ClearRequests();
  Load([&] { h.BGroupJoin->click(); });
  const auto join = RequestsOf("ACCOUNT_GROUP_MEMBER_ADD");
  ASSERT_EQ(join.size(), 1u);
  EXPECT_EQ(join[0].slotList, SlotsOf({"86", "2001", "1001", "0", "0"}, 11));
  const auto shown = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Texts,
            (QStringList{"Integration request sent to the group administrator", "Alert"}));
  EXPECT_TRUE(h.BGroupJoin->isVisibleTo(&Form()));
  // A join answered without a request pending makes the viewer a member.
  Form().ActionMessage(&Form(), kCodeJoinAnswered, 0, "OK", "0", nullptr);
  EXPECT_FALSE(h.BGroupJoin->isVisibleTo(&Form()));
}

TEST_F(SidePanelsTest, APickedRelationIsAddedAndARefusalEmptiesTheEdit) {
  core::windows::TPickerWindows pickers;
  core::TRelations relations;
  core::TZRUserHeader kofi;
  kofi.AccountHolderName = "Kofi Mensah Trading";
  kofi.UserID = 2102;
  kofi.AccountID = 1102;
  relations.ZRRelations = {kofi};
  relations.NBRelations = 1;
  core::Login().ReferenceLists.SetRelations(relations);
  OpenPage(5005);
  OpenWholesaleGroup();
  const panels::TGroupHeaderControls& h = Panels().Header();
  Sim().ClearRequests();
  QTest::keyClicks(h.EditAddGroupMember, "Kofi");
  auto& picker = pickers.AccountItemImageSelect();
  ASSERT_FALSE(picker.Rows().empty());
  Load([&] { picker.RowClicked(0); });
  const auto add = RequestsOf("ACCOUNT_GROUP_MEMBER_ADD");
  ASSERT_EQ(add.size(), 1u);
  EXPECT_EQ(add[0].slotList, SlotsOf({"81", "2102", "1102", "2001", "1001"}, 11));
  const auto shown = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Texts, (QStringList{"Already member", "Alert"}));
  EXPECT_TRUE(h.EditAddGroupMember->text().isEmpty());
  EXPECT_EQ(h.EditAddGroupMember->property("Tag").toInt(), -1);
}

TEST_F(SidePanelsTest, AdsRotateAndTheShownListStartsOverAfterAnEmptyReply) {
  OpenPage(5005);
  TAdWindows adWindows;
  Load([&] { Panels().ActionGetAds(); });
  const auto& right = Panels().AdsRight();
  ASSERT_EQ(right.Widgets.size(), 3u);
  EXPECT_EQ(Form().Session().AdsDownloaded, "78,44,43");
  // The product ad asks its product's picture; the web ad its account's
  // pictures, one a turn.
  EXPECT_TRUE(asks.contains("601 3 Photo 2 8601 0 0 0 0 0 -1"));
  asks.clear();
  Panels().ActionLoadAdsPhotos();
  Panels().ActionLoadAdsPhotos();
  EXPECT_TRUE(asks.contains("1043 1 Photo 2 9203 0 0 0 0 0 -1"));
  EXPECT_TRUE(asks.contains("1043 1 Photo 2 9204 0 0 0 0 0 -1"));

  Sim().ClearRequests();
  Load([&] { Panels().ActionGetAds(); });
  Load([&] { Panels().ActionGetAds(); });
  const auto requests = RequestsOf("ZR_SOCIAL_ADS_LIST");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].slotList, SlotsOf({"1001", "2001", "", "", "78,44,43", "3"}, 11));
  EXPECT_EQ(requests[1].slotList.at(4), "");
  // The rows of the empty reply's turn stayed.
  EXPECT_EQ(right.Widgets.size(), 3u);
  EXPECT_TRUE(right.TimerRotate->Enabled());

  // A new sign-in's first load starts the shown list over, its rows gone.
  Form().AppendSession(core::Login().ZRSessionActive);
  Sim().ClearRequests();
  Panels().ActionGetAds();
  EXPECT_TRUE(right.Widgets.empty());
  QThreadPool::globalInstance()->waitForDone();
  Settle();
  EXPECT_EQ(RequestsOf("ZR_SOCIAL_ADS_LIST").at(0).slotList.at(4), "");
  EXPECT_EQ(right.Widgets.size(), 3u);
  EXPECT_EQ(adWindows.Count, 0);
}

TEST_F(SidePanelsTest, AGroupRowsChatOpensInTheStripWithTheMessengerPanelOut) {
  OpenPage(5005);
  Load([&] { Form().ActionLoadGroupsList(); });
  auto rows = Panels().GroupsList()->findChildren<panels::TDataRepeaterGroupItem*>();
  ASSERT_FALSE(rows.empty());
  TPageMessengerPanel& messenger = Form().MessengerPanel();
  if (!messenger.PanelSlidIn()) messenger.TextShowChatClick();
  rows[0]->ContactSelect();
  const auto chats = messenger.ChatSlots();
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(chats[0]->ID, rows[0]->GroupID());
  EXPECT_FALSE(messenger.PanelSlidIn());
}

TEST_F(SidePanelsTest, TheAdPicturesTurnOnThePagesClock) {
  OpenPage(5005);
  // Only the rotation ticks here.
  Form().Timers().Others.SetEnabled(false);
  Form().Timers().LoadActivity.SetEnabled(false);
  Load([&] { Panels().ActionGetAds(); });
  ASSERT_EQ(Panels().AdsRight().Widgets.size(), 3u);
  asks.clear();
  clock->Advance(9999);
  EXPECT_FALSE(asks.contains("601 3 Photo 2 8601 0 0 0 0 0 -1"));
  clock->Advance(1);
  EXPECT_TRUE(asks.contains("601 3 Photo 2 8601 0 0 0 0 0 -1"));
}

TEST_F(SidePanelsTest, EachFailedLoadStopsItsOwnIndicator) {
  OpenPage(5005);
  QWidget* groupIndicator = Ui().ImageLoadingGroupAddMember;
  const std::pair<QString, QWidget*> rows[] = {
      {"23", Ui().ImageLoadSubscriptions},
      {"24", Ui().ImageLoadSubscribers},
      {"9", Ui().AniIndicatorLoadingAds},
      {"20", groupIndicator},
      {"21", groupIndicator},
      {"27", Form().findChild<QWidget*>("AniIndicatorAdsLeft")}};
  for (const auto& [code, indicator] : rows) {
    ASSERT_NE(indicator, nullptr) << code.toStdString();
    Form().Busy(indicator).Begin();
    Form().ActionMessage(&Form(), kCodeFailure, kResultFailure, code, code, nullptr);
    EXPECT_TRUE(indicator->isHidden()) << code.toStdString();
    EXPECT_FALSE(Form().Busy(indicator).Busy()) << code.toStdString();
  }
  // A failed member addition leaves the typed name for another try.
  QLineEdit* edit = Panels().Header().EditAddGroupMember;
  {
    const QSignalBlocker quiet(edit);
    edit->setText("Kof");
  }
  Form().ActionMessage(&Form(), kCodeFailure, kResultFailure, "20", "20", nullptr);
  EXPECT_EQ(edit->text(), "Kof");
}

struct TRecordingShell final : shell::IShell {
  std::shared_ptr<QList<QUrl>> opened = std::make_shared<QList<QUrl>>();
  bool opens = true;
  bool OpenUrl(const QUrl& Url) override {
    opened->append(Url);
    return opens;
  }
  bool StartProgram(const QString&, const QStringList&, const QString&) override { return false; }
};

// With no browser to start, the click would otherwise do nothing visible.
TEST_F(SidePanelsTest, AWebAddressAdOpensThroughTheShellOrSaysItCouldNot) {
  OpenPage(5005);
  Load([&] { Panels().ActionGetAds(); });
  const auto& widgets = Panels().AdsRight().Widgets;
  ASSERT_EQ(widgets.size(), 3u);
  ASSERT_EQ(widgets[1]->Row().Ad.LinkType, 4);
  for (const bool opens : {true, false}) {
    SCOPED_TRACE(opens);
    auto recording = std::make_unique<TRecordingShell>();
    recording->opens = opens;
    const auto opened = recording->opened;
    shell::SetShell(std::move(recording));
    Dialogs().Clear();
    QTest::mouseClick(widgets[1], Qt::LeftButton, {}, QPoint(5, 5));
    shell::SetShell(nullptr);
    EXPECT_EQ(*opened, QList<QUrl>{QUrl("http://shop.example/deals")});
    const auto shown = Dialogs().CallsOf("ShowMessage");
    ASSERT_EQ(shown.size(), opens ? 0u : 1u);
    if (!opens) {
      EXPECT_EQ(shown[0].Texts, (QStringList{"http://shop.example/deals could not be opened: no "
                                             "web browser could be started on this machine.",
                                             "Alert"}));
    }
  }
}

// The group members window as the page reaches it: the filters it was given
// and the group it opened on, in order.
struct TRecordingGroupMembers final : IRelationsServices {
  QStringList calls;
  bool LoadGroupInfos(qint64) override { return false; }
  bool LoadGroupMembers(qint64 GroupID) override {
    calls << QStringLiteral("members %1").arg(GroupID);
    return false;
  }
  void PresetGroupMemberFilters(const TGroupMemberFilters& f) override {
    calls
        << QStringLiteral("filters %1 %2 [%3]").arg(f.MemberStatus).arg(f.MemberType).arg(f.Search);
  }
  int LoadRequest(qint64, qint64, qint64, qint64, const QString&, bool) override { return -1; }
  bool SelectZRUsersNonCommon(qint64, qint64, QStringList&, int) override { return false; }
  QString GetRecordedAudio() override { return {}; }
};

class GroupMembersLinksTest : public SidePanelsTest {
 protected:
  TScopedPageNeighbours WithMembersWindow() {
    TPageNeighbours withRelations = RecordingServices(services);
    withRelations.Relations = members;
    return TScopedPageNeighbours(withRelations);
  }
  std::shared_ptr<TRecordingGroupMembers> members = std::make_shared<TRecordingGroupMembers>();
};

// Each "+n" text asks the confirmed members of its own category; "All"
// keeps the window's filters as they stand.
TEST_F(GroupMembersLinksTest, EachMemberLinkPassesItsFilters) {
  TScopedPageNeighbours scoped = WithMembersWindow();
  OpenPage(5005);
  OpenWholesaleGroup();
  const panels::TGroupHeaderControls& h = Panels().Header();
  const std::pair<QPushButton*, QString> links[] = {
      {h.MemberRemains[0], "filters 2 3 []"},   // founders
      {h.MemberRemains[1], "filters 2 2 []"},   // board
      {h.MemberRemains[2], "filters 2 1 []"}};  // others
  for (const auto& [link, filters] : links) {
    members->calls.clear();
    link->click();
    EXPECT_EQ(members->calls, (QStringList{filters, "members 81"}))
        << link->objectName().toStdString();
  }
  members->calls.clear();
  h.BGroupMembers->click();
  EXPECT_EQ(members->calls, QStringList{"members 81"});
}

// In the messenger's list a row opens its group chat and its member strip
// the group's confirmed members.
TEST_F(GroupMembersLinksTest, AMessengerGroupRowOpensItsChatAndItsConfirmedMembers) {
  TScopedPageNeighbours scoped = WithMembersWindow();
  QWidget list;
  panels::TDataRepeaterGroupItem row({81, "Wholesale buyers (Closed)", true}, 0, &list);
  QLabel strip("12 members", &list);
  row.SetImagesGroupMembers(&strip);
  row.ShapeNewMsg()->show();
  std::vector<panels::TGroupChatSelect> chats;
  row.OpenGroupChat = [&](const panels::TGroupChatSelect& chat) { chats.push_back(chat); };
  row.BOpenClick = [](panels::TDataRepeaterGroupItem& item) { item.ContactSelect(); };
  list.show();
  QTest::mouseClick(row.TextGroupName(), Qt::LeftButton);
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(chats[0].ContactName, "Wholesale buyers (Closed)");
  EXPECT_EQ(chats[0].OpenMode, 5);
  EXPECT_EQ(chats[0].CallLineID, 0);
  EXPECT_EQ(chats[0].UserID, 81);
  EXPECT_TRUE(row.ShapeNewMsg()->isHidden());
  EXPECT_TRUE(members->calls.isEmpty());

  QTest::mouseClick(&strip, Qt::LeftButton);
  EXPECT_EQ(members->calls, (QStringList{"filters 2 0 []", "members 81"}));
}

// Opening a group closes the activity preview and tells the notification
// centre which row it showed; a closed preview closes nothing more.
TEST_F(SidePanelsTest, OpeningAGroupClosesTheActivityPreview) {
  OpenPage(5005);
  QFrame* pane = Form().PanelActivityPreviewSupport();
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->isHidden());
  pane->setProperty("Tag", 4);
  pane->resize(400, 300);
  pane->show();
  Form().ScrollBoxActivityPreview()->widget()->setMinimumHeight(5000);
  QCoreApplication::processEvents();
  Form().ScrollBoxActivityPreview()->verticalScrollBar()->setValue(300);
  ASSERT_EQ(Form().ScrollBoxActivityPreview()->verticalScrollBar()->value(), 300);
  Form().PreviewOnly = true;
  Form().PreviewImageIDOnly = 9;
  OpenWholesaleGroup();
  EXPECT_TRUE(pane->isHidden());
  EXPECT_EQ(pane->property("Tag").toInt(), -1);
  EXPECT_EQ(Form().ScrollBoxActivityPreview()->verticalScrollBar()->value(), 0);
  EXPECT_FALSE(Form().PreviewOnly);
  EXPECT_EQ(Form().PreviewImageIDOnly, 0);
  EXPECT_EQ(services->Count("ActivityPreviewClosed 4"), 1);

  Form().ActionActivityPreviewClose();
  EXPECT_EQ(services->calls.filter("ActivityPreviewClosed").size(), 1);

  // A page opening keeps the preview only when it opens into it.
  pane->setProperty("Tag", 7);
  pane->show();
  core::neighbours::TSocialPageTarget target{
      .AccountID = 1001, .ActivityID = 55, .PreviewOnly = true};
  Form().LoadSocialPage(target);
  EXPECT_FALSE(pane->isHidden());
  target.PreviewOnly = false;
  Form().LoadSocialPage(target);
  EXPECT_TRUE(pane->isHidden());
  EXPECT_EQ(services->Count("ActivityPreviewClosed 7"), 1);
}

// A page opening's side loads run once each, on the page's own clock.
TEST_F(SidePanelsTest, TheOpeningsSideLoadsRunOnceOnThePagesClock) {
  OpenPage(5005);
  Form().Timers().Others.SetEnabled(false);
  Form().Timers().LoadActivity.SetEnabled(false);
  Sim().ClearRequests();
  const auto sentAfter = [&](qint64 ms, const char* command) {
    clock->Advance(ms);
    QThreadPool::globalInstance()->waitForDone();
    Settle();
    return RequestsOf(command).size();
  };
  const std::tuple<qint64, const char*, std::size_t> steps[] = {
      {9999, "ACCOUNT_IMAGE_ALBUMS_DETAILS", 0},
      {1, "ACCOUNT_IMAGE_ALBUMS_DETAILS", 1},
      {4999, "ACCOUNT_VIDEOS_ALBUMS_DETAILS", 0},
      {1, "ACCOUNT_VIDEOS_ALBUMS_DETAILS", 1},
      {4999, "ACCOUNT_GROUP_LIST", 0},
      {1, "ACCOUNT_GROUP_LIST", 1},
      {0, "ACCOUNT_SUBSCRIPTIONS_LIST", 1},
      {60000, "ACCOUNT_IMAGE_ALBUMS_DETAILS", 1},
      {0, "ACCOUNT_GROUP_LIST", 1}};
  for (const auto& [ms, command, count] : steps)
    EXPECT_EQ(sentAfter(ms, command), count) << command;
}

// A member's composer sits 12 below the group header, on the own page and on
// a person's page whose invitation strip shows.
TEST_F(SidePanelsTest, AMembersComposerSitsTwelveBelowTheGroupHeader) {
  for (const qint64 account : {qint64(1001), qint64(5005)}) {
    OpenPage(account);
    Form().show();
    Load([&] { Panels().OpenGroup(82, "Saturday market team"); });  // a member
    Settle();
    const QWidget* header = Ui().PanelGroupHeader;
    const QWidget* composer = Ui().PanelActivityExpression;
    ASSERT_TRUE(header->isVisible()) << account;
    ASSERT_TRUE(composer->isVisible()) << account;
    EXPECT_EQ(composer->y(), header->y() + header->height() + 12) << account;
  }
  // Out of the group the composer closes up to the top.
  Ui().PanelGroupHeader->hide();
  Ui().PanelInvitation->hide();
  Settle();
  EXPECT_EQ(Ui().PanelActivityExpression->y(),
            Ui().PanelActivity->layout()->contentsMargins().top());
}

}  // namespace
}  // namespace zr::social::page

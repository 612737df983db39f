// The home window after the demo sign-in: the list request, tiles, icons,
// the flow's height, the search, the "About" values, the tile actions and
// the sign-out from its "X", and dragging it by its background.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "core/home/windows/DataRepeaterApplet.h"
#include "core/windows/FocusMark.h"
#include "core/windows/StyleNames.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "tests/support/core/windows/FocusShots.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/support/core/windows/PointerDrag.h"
#include "ui_ZRNewHome.h"

namespace zr::core::home {
namespace {

// Runs the home window and its connected-user page against the simulator, then checks three kinds
// of trace: what the widgets show, the slots of the requests sent, and the calls the recorder kept
// for neighbouring windows. OpenHome does the usual start: sign in, build both windows, wait for
// four tiles and the social page infos. Cases that need another reply or overlapping loads call
// SignInDemo, CreateWindows and ActionLoad themselves, in that order. Scripted dialog answers and
// recorder flags have to be set before the click that uses them. TileNames gives the tiles' names
// in Applets() order, and can leave out those the search has hidden.
QStringList TileNames(const TZRNewHome& home, bool visibleOnly = false) {
  QStringList names;
  for (const TDataRepeaterApplet* tile : home.Applets())
    if (!visibleOnly || !tile->isHidden()) names << tile->Name();
  return names;
}

TEST_F(HomeWindowsTest, DemoSignInShowsTilesIconsAndAbout) {
  OpenHome();
  const auto lists = RequestsOf("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST");
  ASSERT_EQ(lists.size(), 1u);
  // Twenty-two empty strings with four filled in, so the comparison also fixes the slot count and
  // that the other slots go out empty. Slot 12 is the block: "0" on this first load.
  QStringList expected(22);
  expected[0] = "1001";
  expected[3] = "0";
  expected[11] = "999";
  expected[12] = "0";
  EXPECT_EQ(lists[0].slotList, expected);
  EXPECT_EQ(TileNames(*home), (QStringList{"Shop payments", "Customer survey", "Delivery tracking",
                                           "Market day votes"}));
  EXPECT_EQ(home->Applets()[0]->NEng(), 901);
  EXPECT_EQ(home->Applets()[0]->TerminalLink(), "*801#");
  // Four tiles at three to a row, plus one row. The 3.0 keeps the fraction: a row height of 100
  // gives int(233.3) = 233, where integer division would give 200.
  EXPECT_EQ(home->Form().FlowLayoutApplets->minimumHeight(),
            int(home->FlowTileRowHeight() * (4 / 3.0 + 1)));
  // Icon "0" keeps the default picture: three icon requests, not four.
  EXPECT_EQ(pictures.filter(QRegularExpression("^Image 1001/1/2/91")).size(), 3);
  // A recorded picture reads label, then ItemID/ItemType/ThumbNumber/ImageID, so a request for
  // image 0 of an account's tile would contain this text.
  EXPECT_EQ(pictures.filter("/1/2/0").size(), 0);
  EXPECT_EQ(Login().ReferenceLists.Get(TRefList::APFoldersIDs), QStringList{"901"});
  EXPECT_EQ(Login().ReferenceLists.Get(TRefList::APFoldersNames), QStringList{"Shop payments"});

  const auto infos = RequestsOf("GET_SOCIAL_PAGE_INFOS");
  ASSERT_EQ(infos.size(), 1u);
  // Only the first five slots are compared; the rest of this request is left open.
  EXPECT_EQ(infos[0].slotList.mid(0, 5), (QStringList{"1001", "2001", "1", "1001", "2001"}));
  const auto& ui = home->Form();
  EXPECT_EQ(ui.TextLocation->text(), "Cameroon -> Douala");
  EXPECT_EQ(ui.LabelBirth->text(), "Created");
  EXPECT_FALSE(ui.TextBusinessSector->isHidden());
  EXPECT_EQ(ui.TextBusinessSector->text(), "Retail");
  EXPECT_EQ(ui.TextAddress->text(), "12 Rue Joss / Akwa");
  EXPECT_EQ(ui.TextZRAccountID->text(), "1001");
  EXPECT_EQ(ui.PanelSessionMenu->findChildren<QGroupBox*>().size(), 2);

  // The next load sends block -1; the folder lists keep the first applet.
  Child<QPushButton>(home.get(), "BReload")->click();
  ASSERT_TRUE(WaitFor([this] { return home->Applets().size() == 4; }));
  EXPECT_EQ(RequestsOf("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST").back().slotList.value(12), "-1");
  EXPECT_EQ(Login().ReferenceLists.Get(TRefList::APFoldersIDs), QStringList{"901"});
}

// The home is 572 wide through sign-in: its notification slot stays empty
// and hidden until the social page sends the bar home, and with the bar in
// its header it keeps that width and every entry of the bar shows whole.
TEST_F(HomeWindowsTest, TheHomeKeepsItsWidthThroughSignInAndWithTheBar) {
  // The style sheet and font belong to the whole application, so the font is kept here and both
  // are reset at the end, or later cases would measure their widgets in this style.
  const QFont font = QApplication::font();
  windows::ApplyApplicationStyle(*qApp);
  // The bar is a local while the home lives until TearDown, so its panel is deleted while still
  // inside the header. Qt takes a deleted child out of its parent, so the home does not delete it
  // again.
  TFakeNotificationBar bar;
  notificationBar = &bar;
  OpenHome();
  const QRect shown = home->geometry();
  EXPECT_EQ(shown.width(), 572);
  // Having a bar to offer is not enough: the panel gets its place in the header only through
  // HostNotificationBar.
  EXPECT_FALSE(home->isAncestorOf(bar.Panel));
  EXPECT_TRUE(home->Form().PanelNotification->isHidden());
  // Later layout passes leave it where it showed.
  home->Form().PanelHeader->layout()->activate();
  Settle();
  EXPECT_EQ(home->geometry(), shown);

  home->HostNotificationBar();
  Settle();
  EXPECT_TRUE(home->Form().PanelNotification->isAncestorOf(bar.Panel));
  EXPECT_TRUE(bar.Panel->isVisible());
  EXPECT_EQ(home->width(), 572);
  // An entry narrower than its size hint would have its text or picture cut, so the fixed 572 must
  // leave room for each one.
  for (const QToolButton* entry : bar.Panel->findChildren<QToolButton*>())
    EXPECT_GE(entry->width(), entry->sizeHint().width()) << entry->text().toStdString();
  qApp->setStyleSheet(QString());
  QApplication::setFont(font);
}

TEST_F(HomeWindowsTest, NoApplicationsLeavesTheCreateTileAndOneRow) {
  // The reply is replaced before ActionLoad, so the load is answered with "0" and no folders.
  Sim().SetReply("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", {"0"});
  SignInDemo();
  CreateWindows();
  home->ActionLoad();
  // With no tiles to count, the hidden wait indicator is the sign that the load has ended.
  ASSERT_TRUE(WaitFor([this] { return home->Form().AniIndicatorApplets->isHidden(); }));
  EXPECT_TRUE(home->Applets().empty());
  // The same height rule with zero tiles: 0 / 3.0 + 1 leaves one row.
  EXPECT_EQ(home->Form().FlowLayoutApplets->minimumHeight(), home->FlowTileRowHeight());
  EXPECT_EQ(home->Block(), -1);
}

// Two loads started together: only the newest reply builds tiles.
TEST_F(HomeWindowsTest, OverlappingLoadsShowOnlyTheNewest) {
  SignInDemo();
  CreateWindows();
  home->ActionLoad();
  home->ActionLoad();
  Settle();
  ASSERT_TRUE(WaitFor([this] { return home->Applets().size() == 4; }));
  // Four tiles may be there before the other reply has been handled. Settling again gives that
  // reply its chance to add tiles, and the count would then be eight.
  Settle();
  EXPECT_EQ(home->Applets().size(), 4u);
}

// "PAY" finds "Shop payments" and "vey" the end of "Customer survey", so the match is on any part
// of the name, whatever the case. Filtered tiles are hidden but stay in Applets(), which is why
// the names are read with visibleOnly.
TEST_F(HomeWindowsTest, SearchFiltersTilesInAnyCaseAndClearingRestoresThem) {
  OpenHome();
  auto* edit = Child<QLineEdit>(home.get(), "EditSearch");
  const int narrow = edit->width();
  edit->setText("PAY");
  EXPECT_EQ(TileNames(*home, true), QStringList{"Shop payments"});
  EXPECT_EQ(edit->width(), narrow + 100);
  edit->setText("vey");
  EXPECT_EQ(TileNames(*home, true), QStringList{"Customer survey"});
  edit->setText("zzz");
  EXPECT_TRUE(TileNames(*home, true).isEmpty());
  edit->clear();
  EXPECT_EQ(TileNames(*home, true).size(), 4);
  // Three texts were typed one after another, yet clearing gives back the first width: the extra
  // 100 is added once, not at each change.
  EXPECT_EQ(edit->width(), narrow);
}

// The home window moves by its header, its account column's header and the
// tiles' empty space; a press there still closes the widened search.
TEST_F(HomeWindowsTest, BackgroundDragsTheHomeWindow) {
  OpenHome();
  // Different amounts across and down, so swapped axes or a move along one axis would be noticed.
  const QPoint by(31, 17);
  for (const char* name : {"PanelHeader", "PanelDevHeader", "FlowLayoutApplets"}) {
    SCOPED_TRACE(name);
    QWidget* panel = Child(home.get(), name);
    ASSERT_TRUE(panel);
    // Read again for each panel, since the drag before it has already moved the window.
    const QPoint before = home->pos();
    test::PointerDrag(*panel, test::OwnBackground(*panel), by);
    EXPECT_EQ(home->pos(), before + by);
  }
  auto* edit = Child<QLineEdit>(home.get(), "EditSearch");
  const int narrow = edit->width();
  edit->setText("PAY");
  // Without this the last check would prove nothing, as a search that never widened is narrow too.
  ASSERT_GT(edit->width(), narrow);
  QWidget* tiles = Child(home.get(), "FlowLayoutApplets");
  test::PointerDrag(*tiles, test::OwnBackground(*tiles), by);
  EXPECT_EQ(edit->width(), narrow);
}

TEST_F(HomeWindowsTest, TileActionsOpenTheirWindows) {
  OpenHome();
  TDataRepeaterApplet* tile = home->Applets()[1];
  tile->AppletOpen();
  tile->AppletSimulate();
  // Stands for an editor closed without saving; the recorder gives this answer to both the edit
  // and the create call below.
  recorder->Validated = false;
  tile->AppletEdit();
  home->CreateAppletClick();
  Settle();
  // Tile 1 is application 902 with the code *802#. The create tile opens the same editor as the
  // edit action, with AppID=0 for an application that does not exist yet.
  EXPECT_EQ(recorder->Calls,
            (QStringList{"TUssdList modal DisplayType=1 AppID=902",
                         "TPhoneUSSD modal EditStartCode=*802#", "TUssdFolderForm modal AppID=902",
                         "TUssdFolderForm modal AppID=0"}));
  EXPECT_EQ(RequestsOf("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST").size(), 1u)
      << "an editor closed unsaved does not reload";
  recorder->Validated = true;
  home->CreateAppletClick();
  // One list request came from OpenHome, so the second is the reload after the validated editor.
  ASSERT_TRUE(
      WaitFor([this] { return RequestsOf("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST").size() == 2; }));

  recorder->Calls.clear();
  Child<QPushButton>(home.get(), "Button2")->click();
  Child<QPushButton>(home.get(), "BMinimize")->click();
  Child<QPushButton>(home.get(), "ButtonAboutEdit")->click();
  EXPECT_EQ(recorder->Calls,
            (QStringList{"TCommandsManager toggled", "TZRIcon ApplyZRWindowStates 0",
                         "TAccountSettingsDetails modal AccountID=1001"}));
}

// With the keyboard on it, each worded header button shows its text inside
// the ring the mark draws round it ("Logs" as "_" and "X").
TEST_F(HomeWindowsTest, HeaderButtonsKeepTheirTextInsideTheRing) {
  // Member initialisers run before the constructor's body, so "before" holds the old sheet by the
  // time the new one is set. The destructor puts it back even when an ASSERT leaves the case
  // early.
  struct TProgramSheet {
    TProgramSheet() { qApp->setStyleSheet(windows::ApplicationStyleSheet()); }
    ~TProgramSheet() { qApp->setStyleSheet(before); }
    const QString before = qApp->styleSheet();
  } sheet;
  // Declared after the sheet and so destroyed before it: the marking ends while the program's
  // style is still in place.
  const std::unique_ptr<QObject> marks(windows::MarkTheFocusedControl(*qApp));
  OpenHome();
  ASSERT_TRUE(WaitFor([this] { return home->isVisible(); }));
  for (const char* name : {"Button2", "BMinimize", "CornerButton3"}) {
    SCOPED_TRACE(name);
    auto* button = Child<QPushButton>(home.get(), name);
    // Focus arrives with the Tab reason, as from the keyboard rather than from a click.
    button->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QRect glyphs = test::GlyphArea(*home, *button);
    // An empty area means no text was found, and then its place within the ring would say nothing.
    ASSERT_FALSE(glyphs.isEmpty());
    EXPECT_TRUE(test::ClearOfTheRing(*button).contains(glyphs))
        << glyphs.x() << "," << glyphs.width() << " in " << button->width();
  }
}

// The editor validated, the tiles load again: the keyboard goes back to the
// same tile's control, not to whatever followed the freed one.
TEST_F(HomeWindowsTest, AReloadGivesTheKeyboardBackToTheRebuiltTile) {
  test::TKeyboardDriver keyboard;
  OpenHome();
  ASSERT_TRUE(test::TKeyboardDriver::Open(*home));
  // The tile is remembered by its number, not by pointer, because the reload frees it and builds
  // another.
  const qint64 item = home->Applets()[2]->NEng();
  Child(home->Applets()[2], "ImageAppletEdit")->setFocus(Qt::TabFocusReason);
  recorder->Validated = true;
  test::TKeyboardDriver::Press(Qt::Key_Return);
  ASSERT_EQ(recorder->Calls.last(), QStringLiteral("TUssdFolderForm modal AppID=%1").arg(item));
  // All three are needed: the count of four already holds from the first load, and the second
  // request is on record before its reply has built the tiles.
  ASSERT_TRUE(WaitFor([this] {
    return RequestsOf("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST").size() == 2 &&
           home->Applets().size() == 4 && home->Applets()[2]->isVisible();
  }));
  Settle();
  const QWidget* focused = QApplication::focusWidget();
  ASSERT_TRUE(focused);
  EXPECT_EQ(focused->objectName(), "ImageAppletEdit");
  // The object name alone would also fit the edit control of another tile.
  EXPECT_TRUE(home->Applets()[2]->isAncestorOf(focused));
  EXPECT_EQ(home->Applets()[2]->NEng(), item);
}

TEST_F(HomeWindowsTest, SignOutAsksThenClearsTheSessionAndClosesWindows) {
  OpenHome();
  // Three bystanders: "other" has to close, "splash" stays because KeptWindows lists it, and
  // "alert" stays through its object name, the one thing that sets it apart from "other".
  QWidget other;
  other.show();
  splash.show();
  QWidget alert;
  alert.setObjectName("ZRUserConnectionAlert");
  alert.show();
  // The first click is answered with a refusal: one question is asked and no logout request goes
  // out.
  Dialogs().QueueSelectAction(false);
  Child<QPushButton>(home.get(), "CornerButton3")->click();
  Settle();
  EXPECT_TRUE(RequestsOf("QR_USER_LOGOUT").empty());
  const auto asked = Dialogs().CallsOf("SelectAction");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Texts,
            (QStringList{"Do you really want to disconnect from the zandorel?", "Confirmation"}));

  bool finished = false;
  QObject::connect(page.get(), &TUserConnectedPage::SignOutFinished, [&] { finished = true; });
  Dialogs().QueueSelectAction(true);
  Child<QPushButton>(home.get(), "CornerButton3")->click();
  ASSERT_TRUE(WaitFor([&] { return finished; }));
  const auto logout = RequestsOf("QR_USER_LOGOUT");
  ASSERT_EQ(logout.size(), 1u);
  // The ids are those SignInDemo set: user, account, connection and QR connection. The sign-out
  // also clears the identity, so the request has to take them before that.
  QStringList expected(12);
  expected[0] = "2001";
  expected[3] = "1001";
  expected[4] = "55001";
  expected[5] = "4242";
  EXPECT_EQ(logout[0].slotList, expected);
  EXPECT_FALSE(Login().UserConnected);
  EXPECT_TRUE(Login().JustDisconnected);
  EXPECT_EQ(Login().Identity.Get().AccountID, 0);
  EXPECT_FALSE(Login().Locations.Get().ZRClientConnectionLocationInfos.InitZR);
  EXPECT_FALSE(home->isVisible());
  EXPECT_FALSE(other.isVisible());
  EXPECT_TRUE(splash.isVisible());
  EXPECT_TRUE(alert.isVisible());
  EXPECT_TRUE(qr.calls.contains("ClearQrSession"));
  EXPECT_TRUE(qr.calls.contains("ShowSignInWindow"));
  EXPECT_EQ(sounds->played, QStringList{"logoff.wav"});
  EXPECT_EQ(chatsFreed, 1);
}

// A sign-out the platform forced is carried out without asking.
TEST_F(HomeWindowsTest, AForcedSignOutDoesNotAsk) {
  OpenHome();
  // Set by hand here in place of the platform. No dialog answer is queued, as none should be asked
  // for.
  Login().ForceDisconnect = true;
  bool finished = false;
  QObject::connect(page.get(), &TUserConnectedPage::SignOutFinished, [&] { finished = true; });
  Child<QPushButton>(home.get(), "CornerButton3")->click();
  ASSERT_TRUE(WaitFor([&] { return finished; }));
  Login().ForceDisconnect = false;
  EXPECT_TRUE(Dialogs().CallsOf("SelectAction").empty());
  EXPECT_EQ(RequestsOf("QR_USER_LOGOUT").size(), 1u);
  EXPECT_FALSE(Login().UserConnected);
  EXPECT_FALSE(home->isVisible());
  EXPECT_TRUE(qr.calls.contains("ClearQrSession"));
  EXPECT_TRUE(qr.calls.contains("ShowSignInWindow"));
}

TEST_F(HomeWindowsTest, ReleaseOnlyKeepsWindowsAndOfflineChangesOnlyTheSocialState) {
  OpenHome();
  recorder->SocialCreated = true;
  recorder->MailboxExists = true;
  bool finished = false;
  QObject::connect(page.get(), &TUserConnectedPage::SignOutFinished, [&] { finished = true; });
  // With true the session ends and the chats are freed, but the windows stay open and the identity
  // keeps its account, unlike the sign-out from the "X".
  page->PrepareDisconnect(true);
  ASSERT_TRUE(WaitFor([&] { return finished; }));
  EXPECT_TRUE(home->isVisible());
  EXPECT_FALSE(Login().UserConnected);
  EXPECT_EQ(Login().Identity.Get().AccountID, 1001);
  EXPECT_EQ(chatsFreed, 1);
  EXPECT_EQ(recorder->Calls.filter("TAccountSocialForm").size(), 3);
  EXPECT_TRUE(recorder->Calls.contains("TZRMailsBox ActionInit"));

  // The first half ended the session, so it is signed in again before the offline half.
  SignInDemo();
  Login().InternetConnection = false;
  recorder->Calls.clear();
  finished = false;
  page->PrepareDisconnect(false);
  // SignOutFinished comes offline too, although the user stays connected and the home stays open.
  ASSERT_TRUE(WaitFor([&] { return finished; }));
  Login().InternetConnection = true;
  EXPECT_TRUE(Login().UserConnected);
  EXPECT_TRUE(home->isVisible());
  EXPECT_EQ(recorder->Calls.size(), 4) << recorder->Calls.join("; ").toStdString();
}

}  // namespace
}  // namespace zr::core::home

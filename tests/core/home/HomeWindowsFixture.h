// Test support for the home window family: a signed-in demo session against
// the simulator's demo data, recorded neighbouring windows, scripted dialogs,
// a recording sound player and QR window.
#pragma once

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <string>

#include "core/home/windows/UserConnectedPage.h"
#include "core/home/windows/ZRNewHome.h"
#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/logic/SystemAlert.h"
#include "tests/core/signin/SignInSimFixture.h"
#include "tests/support/core/neighbours/RecordingNeighbours.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tools/platform-sim/CommandRules.h"

namespace zr::core::home {

struct RecordingQrWindow final : signin::IQrSignInWindow {
  void ClearQrSession() override { calls << "ClearQrSession"; }
  void ShowSignInWindow() override { calls << "ShowSignInWindow"; }
  QStringList calls;
};

struct RecordingSounds final : windows::ISoundPlayer {
  void Stop() override {}
  void Play(const QString& path) override { played << QDir(path).dirName(); }
  QStringList played;
};

// A notification bar of the centre's five entries, each a picture with a
// badge, for the windows that host it.
struct TFakeNotificationBar final : INotificationBar {
  TFakeNotificationBar() {
    auto* row = new QHBoxLayout(Panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    QPixmap picture(18, 18);
    picture.fill(Qt::darkBlue);
    for (const char* text : {"Sponsors", "Notifications", "Invitations", "Sales", "Inbox"}) {
      auto* entry = new QToolButton(Panel);
      entry->setText(QString::fromLatin1(text));
      entry->setIcon(QIcon(picture));
      entry->setIconSize(picture.size());
      row->addWidget(entry);
      auto* badge = new QFrame(Panel);
      auto* count = new QLabel(QStringLiteral("4"), badge);
      count->setStyleSheet(QStringLiteral("font-weight: bold;"));
      auto* inBadge = new QHBoxLayout(badge);
      inBadge->setContentsMargins(4, 0, 4, 0);
      inBadge->addWidget(count);
      row->addWidget(badge);
    }
  }
  ~TFakeNotificationBar() override { delete Panel.data(); }
  QWidget* PanelNotification() override { return Panel; }
  bool FormKeyDown(int) override { return false; }
  TCountView CountText(TNotificationCount) const override { return {}; }
  QPointer<QWidget> Panel = new QFrame;
};

class HomeWindowsTest : public test::SignInSimTest {
 protected:
  void SetUp() override {
    SignInSimTest::SetUp();
    auto table = sim::LoadCommandTable(ZR_SIM_DEMO_DATA);
    ASSERT_TRUE(table);
    Sim().SetCommands(*table);
    // The client and the demo on one moment, the seed's own unless a case
    // sets another: the lists' default periods and the market's days give the
    // same answers whatever the machine's clock says.
    ASSERT_TRUE(UseDemoAt(ZR_SIM_DEMO_DATA, moment));
    windows::SetSoundPlayer(sounds);
  }
  void TearDown() override {
    home.reset();
    page.reset();
    windows::SetSoundPlayer({});
    SignInSimTest::TearDown();
  }

  // The demo account signed in as the sign-in field table leaves it.
  static void SignInDemo(int AccountType = 1, int RootUser = 1) {
    TLogin& session = Login();
    session.UserConnected = true;
    session.Identity.Edit([&](TSessionIdentity& id) {
      id.AccountID = 1001;
      id.UserID = 2001;
      id.UserIDRoot = 2001;
      id.AccountType = AccountType;
      id.RootUser = RootUser;
      id.AccountName = "Demo Shop";
      id.ConnectionID = 55001;
      id.QRConnectionID = 4242;
    });
  }

  void CreateWindows() {
    TConnectedPageContext pageContext;
    pageContext.QrWindow = [this] { return &qr; };
    pageContext.KeptWindows = [this] { return QList<QWidget*>{&splash}; };
    pageContext.FreeChatWindows = [this] { ++chatsFreed; };
    pageContext.Pictures = [this](QLabel* label, const TPictureAsk& ask) {
      pictures << QStringLiteral("%1 %2/%3/%4/%5")
                      .arg(label->objectName().left(5))
                      .arg(ask.ItemID)
                      .arg(ask.ItemType)
                      .arg(ask.ThumbNumber)
                      .arg(ask.ImageID);
      if (loadPictures) loadPictures(label, ask);
    };
    page = std::make_unique<TUserConnectedPage>(pageContext);
    THomeContext homeContext;
    homeContext.QrWindow = [this] { return &qr; };
    homeContext.ConnectedUserPage = [this] { return page.get(); };
    homeContext.Pictures = pageContext.Pictures;
    homeContext.NotificationBar = [this] { return notificationBar; };
    home = std::make_unique<TZRNewHome>(homeContext);
  }

  // Signed in, home filled and shown, its loads done.
  void OpenHome() {
    SignInDemo();
    CreateWindows();
    home->InitDev();
    home->ShowHome();
    ASSERT_TRUE(
        WaitFor([this] { return home->Applets().size() == 4 && home->SocialPageInfos().Loaded; }));
    Settle();
  }

  // Answers the next modal window by closing it.
  static void CloseNextModal() {
    QTimer::singleShot(0, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
  }

  template <class T = QWidget>
  static T* Child(const QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
  }

  std::shared_ptr<neighbours::TRecordingNeighbours> recorder =
      std::make_shared<neighbours::TRecordingNeighbours>();
  neighbours::TScopedNeighbours neighbours{neighbours::TRecordingNeighbours::Install(recorder)};
  windows::TScopedDialogProvider dialogs{std::make_shared<windows::TScriptedDialogProvider>()};
  windows::TScriptedDialogProvider& Dialogs() {
    return static_cast<windows::TScriptedDialogProvider&>(*windows::DialogProvider());
  }
  std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
  RecordingQrWindow qr;
  QWidget splash;
  int chatsFreed = 0;
  QStringList pictures;
  // Besides recording them, loads the windows' pictures (none: recorded only).
  TPictureLoader loadPictures;
  std::unique_ptr<TUserConnectedPage> page;
  std::unique_ptr<TZRNewHome> home;
  // The bar the home window hosts; none by default.
  INotificationBar* notificationBar = nullptr;
  // Where the client's clock and the demo stand; a case sets it before SetUp.
  QDateTime moment = sim::SeedNow();
};

// The seed's week, Monday (1) to Sunday (7), at 10:00: each weekday's
// markets are the seed's for that day.
inline QDateTime SeedWeekday(int dayOfWeek) {
  const QDate seed = sim::SeedDay();
  return QDateTime(seed.addDays(dayOfWeek - seed.dayOfWeek()), QTime(10, 0));
}

// A table's case names: "Monday" to "Sunday".
inline std::string WeekdayName(const ::testing::TestParamInfo<int>& day) {
  return QLocale::c().dayName(day.param).toStdString();
}

}  // namespace zr::core::home

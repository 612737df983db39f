// The password road through the simulator (plain and as a linked-account
// switch), the authentication dialog's check and sign-in modes, and the
// about box.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <functional>
#include <memory>

#include "core/home/windows/AboutZR.h"
#include "core/home/windows/AccountOpen.h"
#include "core/home/windows/AccountSettings.h"
#include "core/home/windows/ClientMain.h"
#include "core/windows/StyleNames.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "tests/core/windows/ModalDriver.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/support/core/windows/OwnFrame.h"

namespace zr::core::home {
namespace {

// Opens the configured INI file by its path and looks in the "Parameters" group. A missing key
// gives an invalid QVariant, which is how the linked-account test tells "never written" from
// "written empty".
QVariant ConfigValue(const char* key) {
  return QSettings(settings::Settings::instance().ConfigFilePath(), QSettings::IniFormat)
      .value(QStringLiteral("Parameters/") + QLatin1String(key));
}

// Adds the password window to the home windows of the base fixture. A test calls
// CreateClientMain() first, then SignIn(), then reads `outcome`, the recorded requests and the
// config file.
class PasswordRoadTest : public HomeWindowsTest {
 protected:
  void CreateClientMain() {
    CreateWindows();
    TClientMainContext context;
    context.Windows.Home = [this] { return static_cast<signin::IHomeWindow*>(home.get()); };
    context.Windows.ConnectedUserPage = [this] {
      return static_cast<signin::IConnectedUserPage*>(page.get());
    };
    // The lambdas read the members when they are called, not when the context is built. That is
    // needed here: `main` is still null until make_unique has returned and been assigned.
    context.Windows.PasswordWindow = [this] { return main.get(); };
    main = std::make_unique<TClientMain>(context);
    // No context object is given, so the connection ends with its sender, `main`. TearDown()
    // destroys `main` while `outcome` still exists.
    QObject::connect(main.get(), &TClientMain::SignInFinished, [this](int o) { outcome = o; });
  }
  // Fills both fields, starts the sign-in with `tag` and waits until `outcome` leaves -1. A
  // timeout in ASSERT_TRUE returns from this helper only: the calling test goes on and its own
  // expectations then fail.
  void SignIn(const QString& user, const QString& password, int tag) {
    Child<QLineEdit>(main.get(), "EditUser")->setText(user);
    Child<QLineEdit>(main.get(), "EditPwd")->setText(password);
    // Reset before the start, for two reasons: a result left from an earlier sign-in would end the
    // wait at once, and resetting after DoConnection() could wipe a result that had already
    // arrived.
    outcome = -1;
    main->DoConnection(tag);
    ASSERT_TRUE(WaitFor([this] { return outcome >= 0; }));
    Settle();
  }
  // The context's lambdas reach `home` and `page` of the base fixture, so the password window has
  // to go before the base tears down. Left to the member destructor, it would go after.
  void TearDown() override {
    main.reset();
    HomeWindowsTest::TearDown();
  }
  std::unique_ptr<TClientMain> main;
  // -1 means no result yet. The tests below see 1 for an accepted sign-in and 2 for a refused one,
  // so SignIn() waits for any value from 0 up.
  int outcome = -1;
};

// Builds the whole 22-slot list a USER_LOGIN request from the password window must carry, so a
// value that slips into a wrong slot also fails the comparison. Slots not set here stay null
// strings, which QString compares equal to empty ones. A plain sign-in has "0" in slot 6 and
// nothing in 7 and 9; the linked one has "1", "stored-pass" and "7".
QStringList LoginSlots(const QString& user, const QString& password, const QString& save,
                       const QString& saved, const QString& tag) {
  QStringList slotList(22);
  slotList[0] = user;
  slotList[1] = password;
  slotList[3] = "33";
  slotList[4] = "1";
  slotList[5] = "0";
  slotList[6] = save;
  slotList[7] = saved;
  slotList[9] = tag;
  return slotList;
}

TEST_F(PasswordRoadTest, PlainSignInRunsThePostLoginRoadAndWritesConfig) {
  CreateClientMain();
  // An unticked box is what puts the "0" in slot 6 of the list expected below.
  Child<QCheckBox>(main.get(), "CheckBoxSaveSession")->setChecked(false);
  QStringList logLines;
  // The sink holds `logLines` by reference, so it is replaced before the test ends. Title and text
  // are joined, so the password is looked for in both.
  log::SetSink([&](const log::LogEntry& entry) { logLines << entry.title + entry.text; });
  SignIn("demo", "demo-pass", 0);
  log::SetSink({});
  // filter() matches substrings, so a password buried inside a longer log line is found too.
  EXPECT_TRUE(logLines.filter("demo-pass").isEmpty()) << "typed passwords are not logged";
  EXPECT_EQ(outcome, 1);
  const auto logins = RequestsOf("USER_LOGIN");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].slotList, LoginSlots("demo", "demo-pass", "0", "", ""));
  EXPECT_TRUE(Login().UserConnected);
  EXPECT_EQ(Login().Identity.Get().AccountID, 1001);
  EXPECT_EQ(Login().Identity.Get().ConnectionID, 55001);
  EXPECT_FALSE(RequestsOf("ACCOUNT_PRIVILEGES_AND_ALERT").empty());
  // Polled instead of read once, because the applets may be filled in after the outcome is known.
  ASSERT_TRUE(WaitFor([this] { return home->Applets().size() == 4; }));
  EXPECT_TRUE(home->isVisible());
  EXPECT_EQ(ConfigValue("LastUser").toString(), "demo");
  EXPECT_EQ(ConfigValue("LastUserDisconnected").toInt(), 0);
  EXPECT_EQ(sounds->played, QStringList{"logon.wav"});
  EXPECT_TRUE(Child<QLineEdit>(main.get(), "EditPwd")->text().isEmpty());
  EXPECT_EQ(page->windowTitle(), "demo  [Demo Shop]");
}

// A tag other than 0 (here 7) makes this a switch to a linked account: it signs in the same way,
// but the last user is not written and no sound is played.
TEST_F(PasswordRoadTest, LinkedAccountSwitchSendsTheTagAndWritesNothing) {
  CreateClientMain();
  // Stored before the sign-in so that it turns up in slot 7, beside the typed password in slot 1.
  Login().SaveAutoLoginPwd("stored-pass");
  Child<QCheckBox>(main.get(), "CheckBoxSaveSession")->setChecked(true);
  SignIn("demo", "demo-pass", 7);
  EXPECT_EQ(outcome, 1);
  EXPECT_EQ(RequestsOf("USER_LOGIN")[0].slotList,
            LoginSlots("demo", "demo-pass", "1", "stored-pass", "7"));
  // isValid() asks whether the key exists at all; comparing the text with "" would also pass for a
  // key written empty.
  EXPECT_FALSE(ConfigValue("LastUser").isValid());
  EXPECT_TRUE(sounds->played.isEmpty());
}

// A refusal also reports an outcome, 2, so the wait in SignIn() ends without a timeout.
TEST_F(PasswordRoadTest, RefusalShowsTheMessageUnderAlert) {
  CreateClientMain();
  SignIn("demo", "wrong", 0);
  EXPECT_EQ(outcome, 2);
  EXPECT_FALSE(Login().UserConnected);
  const auto shown = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Texts, (QStringList{"Invalid user name or password.", "Alert"}));
  // isHidden() looks at the label's own hidden state. !isVisible() would also hold when the label
  // was left on but its window was not on screen.
  EXPECT_TRUE(Child<QLabel>(main.get(), "ImageLoading")->isHidden());
}

TEST_F(PasswordRoadTest, NoticesToThePasswordWindowAreTakenOff) {
  CreateClientMain();
  Login().ZRPostMessage(main.get(), 12, kMsgSucceeded, {}, {});
  Settle();
  // Handled entries may stay in the queue, so the test does not wait for it to be empty. It waits
  // until no entry has the status kMsgReady any more.
  ASSERT_TRUE(WaitFor([] {
    for (int i = 0; i < Login().Messages().NBZRMessagesQueue(); ++i)
      if (Login().Messages().Entry(i).Status == kMsgReady) return false;
    return true;
  }));
}

// Runs TAccountOpen through LoadForm(), which returns only when the dialog is finished. Whatever a
// test wants done in the dialog has to be queued before that call.
class AccountOpenTest : public HomeWindowsTest {
 protected:
  // Types into the dialog once it shows, then presses `key` in the user field.
  void TypeWhenShown(const QString& user, const QString& password, Qt::Key key) {
    // The zero timer fires in the event loop that LoadForm() runs. This function has returned by
    // then, so the texts and the key are captured by value.
    QTimer::singleShot(0, [this, user, password, key] {
      Child<QLineEdit>(&dialog, "EditUser")->setText(user);
      Child<QLineEdit>(&dialog, "EditPwd")->setText(password);
      QTest::keyClick(Child<QLineEdit>(&dialog, "EditUser"), key);
    });
  }
  // For replies that leave the dialog open, such as a refusal: without the reject() here
  // LoadForm() would not return. The isVisible() test leaves a dialog that has already closed with
  // the result it has.
  void CloseAfterReply() {
    QObject::connect(&dialog, &TAccountOpen::ReplyHandled, &dialog, [this] {
      if (dialog.isVisible()) dialog.reject();
    });
  }
  // One dialog serves every LoadForm() call of a test, so a second call also shows whether
  // anything is left over from the first.
  TAccountOpen dialog;
};

// LoadForm(1) checks the credentials and hands back the answer in the result record, without
// signing the session in.
TEST_F(AccountOpenTest, CheckReturnsTheAnswerAndLeavesTheSessionAlone) {
  TypeWhenShown("demo", "demo-pass", Qt::Key_Return);
  const auto result = dialog.LoadForm(1);
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_EQ(result.ResultInteger, 1001);
  EXPECT_EQ(result.ResultInteger1, 2001);
  EXPECT_EQ(result.TypeResult.ToString(), "1");
  const auto logins = RequestsOf("USER_LOGIN");
  ASSERT_EQ(logins.size(), 1u);
  // The dialog sends 12 slots where the password window sends 22. Slot 8 holds "1" for a check;
  // the sign-in test further down expects it empty.
  EXPECT_EQ(logins[0].slotList.size(), 12);
  EXPECT_EQ(logins[0].slotList.value(8), "1");
  EXPECT_FALSE(Login().UserConnected);
  EXPECT_EQ(Login().Identity.Get().AccountID, 0);

  // "X" after the earlier success: False.
  QTimer::singleShot(0, [this] { Child<QPushButton>(&dialog, "CornerButton3")->click(); });
  // The record still held a success from the first call. Closing with the corner button must not
  // return that earlier True.
  EXPECT_FALSE(dialog.LoadForm(1).ResultBoolean);
}

// Two rounds on one dialog. The reply handler stays connected for the second, but Escape sends no
// request, so there is no reply to trigger it.
TEST_F(AccountOpenTest, RefusalAlertsAndKeepsTheRecordEscapeSendsNothing) {
  CloseAfterReply();
  TypeWhenShown("demo", "wrong", Qt::Key_Return);
  const auto refused = dialog.LoadForm(1);
  EXPECT_FALSE(refused.ResultBoolean);
  EXPECT_EQ(refused.ResultInteger, 0);
  const auto shown = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Texts, (QStringList{"Invalid user name or password.", "Alert"}));

  // Drops the refused sign-in of the first round; otherwise the last check would find that
  // request.
  Sim().ClearRequests();
  TypeWhenShown("demo", "demo-pass", Qt::Key_Escape);
  EXPECT_FALSE(dialog.LoadForm(1).ResultBoolean);
  // Gives a request that was started by mistake the time to reach the simulator before the test
  // states that there is none.
  Settle();
  EXPECT_TRUE(RequestsOf("USER_LOGIN").empty());
}

// Uses a dialog of its own, built with a password window, in place of the fixture's. The timer's
// lambda may capture it by reference because UserAuthentification() runs the dialog before the
// test's locals go.
TEST_F(AccountOpenTest, UserAuthentificationSignsTheSessionIn) {
  QObject passwordWindow;
  TAccountOpen signIn(&passwordWindow);
  QTimer::singleShot(0, [&] {
    Child<QLineEdit>(&signIn, "EditUser")->setText("demo");
    Child<QLineEdit>(&signIn, "EditPwd")->setText("demo-pass");
    Child<QPushButton>(&signIn, "BOpen")->click();
  });
  EXPECT_TRUE(UserAuthentification(signIn));
  EXPECT_TRUE(Login().UserConnected);
  EXPECT_EQ(Login().Identity.Get().AccountID, 1001);
  // An empty slot 8 is what sets a real sign-in apart from the check, which sends "1" there.
  EXPECT_EQ(RequestsOf("USER_LOGIN")[0].slotList.value(8), "");
}

TEST(AboutZR, VersionLinkAndHoverColours) {
  QUrl opened;
  // The callback stands in for opening a browser: it keeps the address and reports success.
  TAboutZR about([&](const QUrl& url) {
    opened = url;
    return true;
  });
  about.show();
  auto* version = about.findChild<QLabel*>("LabelVersion");
  EXPECT_EQ(version->text(), "Version : 33");
  auto* site = about.findChild<QLabel*>("TextSite");
  QEvent enter(QEvent::Enter);
  // sendEvent() delivers at once, so the new colour can be read on the next line. Hovering the
  // address also recolours its caption, LabelSite.
  QApplication::sendEvent(site, &enter);
  EXPECT_TRUE(site->styleSheet().contains("#FF0000"));
  EXPECT_TRUE(about.findChild<QLabel*>("LabelSite")->styleSheet().contains("#FF0000"));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(site, &leave);
  EXPECT_TRUE(site->styleSheet().contains("#0000FF"));
  site->setText("example.org");
  QTest::mouseClick(site, Qt::LeftButton);
  EXPECT_EQ(opened, QUrl("http://example.org/"));
}

// Opened from a sign-in window, the box is that window's own (it stays in
// front of it and goes with it), even after another opened it, and it opens
// with the keyboard on "OK", which Enter presses.
TEST(AboutZR, OwnedByItsOpenerWithTheKeyboardOnOk) {
  const test::TKeyboardDriver keys;
  QWidget qrWindow;
  QWidget passwordWindow;
  // The first window comes round again at the end, so ownership has to move from one opener to the
  // other and back.
  for (QWidget* opener : {&qrWindow, &passwordWindow, &qrWindow}) {
    ASSERT_TRUE(test::TKeyboardDriver::Open(*opener));
    QPointer<QWidget> owner;
    QString focused;
    bool okPressed = false;
    bool closedByEnter = false;
    // ShowAboutZR() blocks while the box is open, so this callback is registered first. It
    // collects its findings in the locals above, and they are checked after the call.
    test::WhenModal([&](QWidget* about) {
      owner = about->parentWidget();
      // The focused widget can be relied on only when the window is active. The events still
      // pending are then processed so that the focus has settled before it is read.
      EXPECT_TRUE(QTest::qWaitForWindowActive(about));
      QCoreApplication::processEvents();
      focused = test::TKeyboardDriver::Focused();
      auto* ok = about->findChild<QPushButton*>("CornerButtonClose");
      // Tells Enter pressing "OK" from Enter closing the box in some other way. It is disconnected
      // again because the lambda refers to a variable of this round, and the box might be used for
      // the next one.
      const auto pressed = QObject::connect(ok, &QPushButton::clicked, [&] { okPressed = true; });
      test::TKeyboardDriver::Press(Qt::Key_Return);
      QObject::disconnect(pressed);
      closedByEnter = !about->isVisible();
      // Never left open, whatever Enter did.
      if (about->isVisible()) static_cast<QDialog*>(about)->reject();
    });
    ShowAboutZR(opener);
    EXPECT_EQ(owner, opener);
    EXPECT_EQ(focused, "CornerButtonClose");
    EXPECT_TRUE(closedByEnter);
    EXPECT_TRUE(okPressed);
    opener->hide();
  }
}

// In the program's style sheet the "OK" at the foot of the light window is
// plainly readable: its text stands out from the ground it is drawn on.
TEST(AboutZR, OkIsReadableOnTheLightWindow) {
  windows::ApplyApplicationStyle(*qApp);
  TAboutZR about;
  about.show();
  auto* ok = about.findChild<QPushButton*>("CornerButtonClose");
  ASSERT_TRUE(ok);
  // Grabs the button's area from the window, not from the button alone, so that the ground behind
  // it is in the picture. mapTo() turns the button's top left corner into window coordinates.
  const QImage shot = about.grab(QRect(ok->mapTo(&about, QPoint()), ok->size())).toImage();
  // Both start at the far end of the range, so the first pixel sets them both: a grey of 200 gives
  // lightest 200 and darkest 200.
  int lightest = 0;
  int darkest = 255;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const int grey = qGray(shot.pixel(x, y));
      lightest = std::max(lightest, grey);
      darkest = std::min(darkest, grey);
    }
  // The style sheet belongs to the whole application and would otherwise carry over into the tests
  // that follow.
  qApp->setStyleSheet(QString());
  // The spread between the lightest and darkest grey stands for the contrast. Text of 60 on a
  // ground of 240 gives 180 and passes; text of 150 on the same ground gives 90 and fails.
  EXPECT_GE(lightest - darkest, 120) << lightest << " " << darkest;
}

// The home's frameless dialogs stand apart from the window under them:
// their own border line, and their buttons off it.
TEST(HomeDialogs, EachDrawsItsOwnFrame) {
  // Holds functions instead of finished dialogs, so each dialog is built in its own round, within
  // its trace, and destroyed before the next one.
  const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> dialogs[] = {
      {"settings", [] { return std::make_unique<TAccountSettings>(); }},
      {"about", [] { return std::make_unique<TAboutZR>(); }},
      {"sign-in", [] { return std::make_unique<TAccountOpen>(); }},
  };
  for (const auto& [name, make] : dialogs) {
    SCOPED_TRACE(name);
    const std::unique_ptr<QWidget> dialog = make();
    EXPECT_EQ(test::OwnFrameFaults(*dialog), QStringList());
  }
}

}  // namespace
}  // namespace zr::core::home

// The QR sign-in window against the simulator's QR script: the poll body and
// loop, the symbol, sign-in with its post-login sequence, refusals and the
// forced sign-out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include "core/login/Login.h"
#include "core/login/LoginConfig.h"
#include "core/signin/SignOut.h"
#include "core/signin/windows/ClientMain1.h"
#include "core/signin/windows/QrPaintBox.h"
#include "platform/log/Log.h"
#include "tests/core/signin/SignInSimFixture.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/PlatformSim.h"
#include "tools/platform-sim/QrScriptRoute.h"
#include "tools/platform-sim/model/DemoModel.h"

namespace zr::core::signin {
namespace {

// The home window as the QR window sees it: shown once signed in, with the
// account it was filled for.
class RecordingHome final : public QWidget, public IHomeWindow {
 public:
  // Read at the moment of the call, so the name is right only if the session was filled before the
  // home window.
  void InitDev() override { signedInAs = Login().Identity.Get().AccountName; }
  void ShowHome() override {
    // Taken before show(), so it names the dialog that was open as home appeared, even if that
    // closes later.
    modalAtShow = QApplication::activeModalWidget();
    show();
  }
  bool HomeVisible() const override { return isVisible(); }
  void CloseHome() override { close(); }
  QString signedInAs;
  // The modal window that would block it as it opened.
  QPointer<QWidget> modalAtShow;
};

class RecordingUserPage final : public IConnectedUserPage {
 public:
  void SetPageCaption(const QString& text) override { caption = text; }
  void SetSettingsLinkVisible(bool visible) override { settingsLink = visible; }
  QString caption;
  bool settingsLink = false;
};

// The demo's QR sign-in reply as its platform builds it: the scanning phone's
// members and the model's sign-in of that user, with `accountType`.
QJsonObject DemoSignIn(int accountType) {
  QFile file(ZR_SIM_DEMO_DATA);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QJsonObject signIn =
      QJsonDocument::fromJson(file.readAll()).object()["qr"].toObject()["signIn"].toObject();
  const auto model = sim::OpenDemoModel(QStringLiteral(ZR_SIM_DEMO_DATA), {});
  EXPECT_TRUE(model);
  // Ten empty slots, of which only the last, the user's ID, is filled for the model's sign-in.
  QStringList ask(10);
  ask[9] = signIn["UserID"].toString();
  if (const auto found = sim::AnswerRequest({}, QStringLiteral("USER_LOGIN"), ask, model.get())) {
    // insert replaces a member of the same name, so the model's values win over those of the demo
    // file.
    const QJsonObject members = sim::QrSignInMembers(found->reply);
    for (auto it = members.constBegin(); it != members.constEnd(); ++it)
      signIn.insert(it.key(), it.value());
  }
  // Set last, so the type the test asks for overrides both sources. It is text, like the other
  // numbers in these replies.
  signIn["AccountType"] = QString::number(accountType);
  return signIn;
}

class QrSignInWindowTest : public test::SignInSimTest {
 protected:
  void SetUp() override {
    SignInSimTest::SetUp();
    auto table = sim::LoadCommandTable(ZR_SIM_DEMO_DATA);
    ASSERT_TRUE(table);
    Sim().SetCommands(*table);
    Sim().UseDemoModel(ZR_SIM_DEMO_DATA);
    // The sink writes into this fixture, so TearDown has to remove it before the fixture goes.
    log::SetSink([this](const log::LogEntry& entry) { logLines << entry.text; });
  }
  void TearDown() override {
    // The window goes first, while the home window that its context lambdas read still exists.
    qr.reset();
    home.reset();
    log::SetSink({});
    SignInSimTest::TearDown();
  }

  // The window as the start-up makes it, with fast polls.
  void CreateWindow(TQrSignInOptions options = {1, 2, 30},
                    std::function<void(QWidget*)> showAbout = {}) {
    TClientMain1Context context;
    context.Options = options;
    context.ShowAbout = std::move(showAbout);
    // The lambda looks home up on each call, so the window can be built before home is.
    context.Windows.Home = [this] { return static_cast<IHomeWindow*>(home.get()); };
    context.Windows.ConnectedUserPage = [this] {
      return static_cast<IConnectedUserPage*>(&userPage);
    };
    context.Windows.PasswordWindow = [this] { return &passwordWindow; };
    context.CommandServerWindow = [this] { return &commandServer; };
    context.CloseMainWindow = [] {};
    commandServer.show();
    // Tests that call this in a loop replace the window: the new one is built before the old one
    // is destroyed.
    qr = std::make_unique<TClientMain1>(std::move(context));
    home = std::make_unique<RecordingHome>();
  }

  template <class T = QWidget>
  T* Find(const char* name) const {
    // Gives null when the name or the type does not match, and the callers use the result
    // unchecked, so a renamed widget crashes the test.
    return qr->findChild<T*>(QString::fromLatin1(name));
  }
  std::vector<sim::RecordedRequest> Polls() const { return RequestsOf(sim::kQrPollCommand); }
  // isVisible also needs the window itself to be shown. Tests that never show it ask isHidden
  // instead.
  bool CodeShown() const { return Find("PaintBoxQR")->isVisible(); }
  QStringList Commands() {
    QStringList commands;
    for (const auto& request : Sim().Requests()) commands << request.command;
    return commands;
  }
  bool SignInAndSettle() {
    // The home window showing counts as signed in. Settle runs before the result goes back, so
    // callers read the recorded commands after it.
    const bool signedIn = WaitFor([this] { return home->isVisible(); });
    Settle();
    return signedIn;
  }

  // Message boxes become recorded calls for as long as the fixture lives, so no test stops at a
  // dialog waiting for a click.
  windows::TScopedDialogProvider dialogs{std::make_shared<windows::TScriptedDialogProvider>()};
  windows::TScriptedDialogProvider& Dialogs() {
    // The cast holds only while the provider installed above is the current one.
    return static_cast<windows::TScriptedDialogProvider&>(*windows::DialogProvider());
  }
  RecordingUserPage userPage;
  QObject passwordWindow;
  QWidget commandServer;
  QStringList logLines;
  std::unique_ptr<TClientMain1> qr;
  std::unique_ptr<RecordingHome> home;
};

TEST_F(QrSignInWindowTest, FirstPollThenThirtyPollsThenTheReloadImage) {
  CreateWindow();
  qr->show();
  // Thirty round trips to the simulator: give a loaded machine time for them.
  ASSERT_TRUE(WaitFor([this] { return Find("PanelReload")->isVisible(); }, 60000));
  const auto polls = Polls();
  // The limit of 30 in the options includes the first poll.
  ASSERT_EQ(polls.size(), 30u);
  // The code, session and prefix are empty as nothing was saved, and the quote inside the machine
  // ID must arrive escaped for the body to stay valid JSON.
  EXPECT_EQ(
      polls[0].slotList.value(0),
      R"({"ClientBuildVersion":"33","MachinePhysicalID":"WD-WX31A9\"42","SerialNumber":"BIOS-SN-7731",)"
      R"("QRCode":"","QRSessionID":"","QRNEng":"","SaveSession":"1","UserConnected":"0"})");
  EXPECT_TRUE(polls[1].slotList.value(0).contains(R"("QRCode":")" + qr->SignIn().QRCode()) ||
              qr->SignIn().QRCode().isEmpty());
  EXPECT_FALSE(CodeShown());
  EXPECT_FALSE(Find("ImageNoQR")->isVisible()) << "the reload button takes the letters' place";
  EXPECT_TRUE(qr->SignIn().QRCode().isEmpty());
  // The count starts again from zero, so the code asked for by the reload button gets a full
  // thirty polls.
  EXPECT_EQ(qr->SignIn().CheckCounter(), 0);
  Settle();
  // A condition that is never true turns the wait into a pause, here far longer than the 1 and 2
  // ms intervals, so a poll still running would show.
  WaitFor([] { return false; }, 60);
  EXPECT_EQ(Polls().size(), 30u) << "no poll while the code is withdrawn";

  Find<QPushButton>("ImageReload")->click();
  EXPECT_FALSE(Find("PanelReload")->isVisible());
  ASSERT_TRUE(WaitFor([this] { return CodeShown(); }));
  // Index 30 is the first poll after the reload. It asks for a new code and does not name the
  // withdrawn one.
  EXPECT_TRUE(
      Polls()[30].slotList.value(0).contains(R"("QRCode":"","QRSessionID":"","QRNEng":"")"));
}

// At a minute's pace, the first poll still leaves as the window shows, and a second
// showing does not send another.
TEST_F(QrSignInWindowTest, TheFirstPollLeavesWhenTheWindowShowsThenThePaceHolds) {
  // With a minute between polls, a second request inside this test can only come from the window
  // showing again.
  CreateWindow({60000, 60000, 30});
  EXPECT_TRUE(Polls().empty()) << "nothing is sent before the window shows";
  qr->show();
  ASSERT_TRUE(WaitFor([this] { return !Polls().empty(); }, 10000));
  // The timer starts when the first answer has been handled, so this also waits for that answer.
  ASSERT_TRUE(WaitFor([this] { return qr->SignIn().TimerQR().isActive(); }));
  EXPECT_EQ(qr->SignIn().TimerQR().interval(), 60000);
  qr->hide();
  qr->show();
  Settle();
  WaitFor([] { return false; }, 300);
  EXPECT_EQ(Polls().size(), 1u);
}

// The start-up sends the first poll while the splash shows: its answer waits for the window,
// which then shows the code at once and sends no second first poll.
TEST_F(QrSignInWindowTest, APollAheadLeavesBeforeTheWindowShowsAndItsAnswerWaitsForIt) {
  CreateWindow({60000, 60000, 30});
  qr->PollAhead();
  ASSERT_TRUE(WaitFor([this] { return !Polls().empty(); }, 10000));
  Settle();
  // Time for the answer to arrive, so that the empty code below means it is being held and not
  // that it is late.
  WaitFor([] { return false; }, 300);
  EXPECT_TRUE(qr->SignIn().QRCode().isEmpty()) << "the answer is handled only once shown";
  EXPECT_FALSE(qr->SignIn().TimerQR().isActive());

  qr->show();
  // The next timed poll is a minute away, so the code can only come from the answer that was held.
  ASSERT_TRUE(WaitFor([this] { return CodeShown(); }));
  EXPECT_FALSE(qr->SignIn().QRCode().isEmpty());
  EXPECT_TRUE(qr->SignIn().TimerQR().isActive());
  EXPECT_EQ(qr->SignIn().TimerQR().interval(), 60000);
  Settle();
  // One request served both the early poll and the showing of the window.
  EXPECT_EQ(Polls().size(), 1u);
}

// Why no code comes is told under the code area, and goes once a poll is
// answered again.
TEST_F(QrSignInWindowTest, TheReasonForNoCodeIsShownUnderTheCode) {
  const auto problem = [this] {
    const auto* label = Find<QLabel>("LabelProblem");
    // isVisibleTo tells whether the label would show within the window, and a hidden label counts
    // as no problem even if it still holds old text.
    return label->isVisibleTo(qr.get()) ? label->text() : QString();
  };
  const QString simHost = Login().ActiveHost();
  // No platform is expected to listen on this port, so each poll fails while connecting.
  Login().SetActiveHost("127.0.0.1:1");
  CreateWindow();
  qr->show();
  ASSERT_TRUE(WaitFor([&] { return !problem().isEmpty(); }));
  EXPECT_TRUE(problem().startsWith("Cannot reach the platform at 127.0.0.1:1: "))
      << qPrintable(problem());

  // A security script with another seed: the platform cannot open the poll.
  js::JsHostConfig otherSeed = *test::JsConfig(true);
  // The replacement has as many characters as the text it replaces, so only the seed's value
  // changes in the script.
  otherSeed.ZREndToEndEncryption.replace("ZandorelDevelopmentSeed", "SomeoneElsesSeedValue00");
  js::SetProcessConfig(otherSeed);
  // The simulator comes back only after the seed was changed. The other way round, a good answer
  // could slip in and clear the message first.
  Login().SetActiveHost(simHost);
  ASSERT_TRUE(WaitFor([&] { return problem().contains("SecuritySeed"); }));
  EXPECT_EQ(problem(),
            "The platform's answer could not be read: check the deployment's SecuritySeed");

  // The script configuration belongs to the whole process, so the right one has to be put back,
  // for this check and for later tests.
  js::SetProcessConfig(*test::JsConfig(true));
  ASSERT_TRUE(WaitFor([&] { return problem().isEmpty() && CodeShown(); }));
}

TEST_F(QrSignInWindowTest, TheSymbolDecodesToPrefixAsterisksAndCode) {
  const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
  if (zbarimg.isEmpty()) GTEST_SKIP() << "zbarimg is not installed";
  CreateWindow();
  qr->show();
  ASSERT_TRUE(WaitFor([this] { return CodeShown(); }));
  const QImage bitmap = qr->QRCodeBitmap();
  ASSERT_FALSE(bitmap.isNull());
  EXPECT_EQ(Find<TQrPaintBox>("PaintBoxQR")->Bitmap(), bitmap);
  const QString png = dataDir.filePath("code.png");
  // Enlarged eight times so the scanner has enough pixels for each module. scaled() does not
  // smooth by default, so the edges stay sharp.
  ASSERT_TRUE(bitmap.scaled(bitmap.size() * 8).save(png));
  QProcess scan;
  // With --raw only the content is printed, without the symbol type in front of it.
  scan.start(zbarimg, {"--raw", "-q", png});
  ASSERT_TRUE(scan.waitForFinished(10000));
  const QString content = QString::fromUtf8(scan.readAllStandardOutput()).trimmed();
  // The symbol holds the prefix, five asterisks and the code: prefix 8 and code B2 would read
  // 8*****B2.
  EXPECT_EQ(content, qr->SignIn().QRNEng() + "*****" + qr->SignIn().QRCode());
  EXPECT_FALSE(qr->SignIn().QRCode().isEmpty());
}

TEST_F(QrSignInWindowTest, AScanSignsInAndRunsThePostLoginSequenceOfTheAccount) {
  // Type 0 loads five lists. Type 1 loads the same five and five more, for products, customer
  // files and payment folders, so nothing may be absent there.
  struct Case {
    int accountType;
    QStringList loaders;
    QStringList absent;
  } cases[] = {
      {0,
       {"ZR_CURRNCIES", "ACCOUNT_IMAGE_ALBUMS_LIST_NOBLOCKS", "GET_RELATIONS_CONTACTS_LIST",
        "ZR_COUNTRIES", "ZR_BUSINESSSECTORS"},
       {"ZR_PRODUCTS_FAMILLIES", "ZR_PRODUCTS_CATEGORIES", "ACCOUNT_PRODUCTS_PUBLISHES_LIST",
        "ZR_ACCOUNT_CRM_ALL_FILES", "ZR_ACCOUNT_APFOLDERS_ALL_FILES"}},
      {1,
       {"ZR_CURRNCIES", "ACCOUNT_IMAGE_ALBUMS_LIST_NOBLOCKS", "GET_RELATIONS_CONTACTS_LIST",
        "ZR_COUNTRIES", "ZR_BUSINESSSECTORS", "ZR_PRODUCTS_FAMILLIES", "ZR_PRODUCTS_CATEGORIES",
        "ACCOUNT_PRODUCTS_PUBLISHES_LIST", "ZR_ACCOUNT_CRM_ALL_FILES",
        "ZR_ACCOUNT_APFOLDERS_ALL_FILES"},
       {}},
  };
  for (const Case& c : cases) {
    // The framework has already run SetUp once. Ending that round and starting another gives each
    // account type its own session, requests and log; the last round is ended by the framework.
    TearDown();
    SetUp();
    sim::QrScenario scenario;
    scenario.scanAfterPolls = 2;
    scenario.signIn = DemoSignIn(c.accountType);
    script->SetScenario(scenario);
    CreateWindow();
    qr->show();
    ASSERT_TRUE(SignInAndSettle()) << c.accountType;
    const QStringList commands = Commands();
    // A count of exactly one also shows that the polls that go on after the scan do not start the
    // sequence again.
    for (const QString& command :
         c.loaders + QStringList{"ACCOUNT_PRIVILEGES_AND_ALERT", "GET_CLIENT_REGIONAL_INFOS"})
      EXPECT_EQ(commands.count(command), 1) << command.toStdString() << " type " << c.accountType;
    for (const QString& command : c.absent)
      EXPECT_FALSE(commands.contains(command)) << command.toStdString();
    // The loaders' slotValues.
    const std::pair<const char*, QStringList> slotValues[] = {
        {"ZR_CURRNCIES", {"1001", ""}},
        {"ACCOUNT_IMAGE_ALBUMS_LIST_NOBLOCKS", {"1001", "1", "1", "0", "", "", "", "", "", "", ""}},
        {"GET_RELATIONS_CONTACTS_LIST", QStringList{"2001", "1", "0"} + QStringList(12)},
        {"ZR_COUNTRIES", {}},
        {"ACCOUNT_PRIVILEGES_AND_ALERT", {"1001", ""}},
        {"GET_CLIENT_REGIONAL_INFOS", QStringList(5)}};
    // Empty slots count too: GET_RELATIONS_CONTACTS_LIST has three values and twelve empty slots,
    // fifteen in all. at(0) throws if the command was never sent.
    for (const auto& [command, expected] : slotValues)
      EXPECT_EQ(RequestsOf(command).at(0).slotList, expected) << command;
    if (c.accountType == 1) {
      // The account's business sector, as its sign-in names it.
      const QString sector = DemoSignIn(1)["AccountBusinessSector"].toString();
      EXPECT_EQ(RequestsOf("ZR_PRODUCTS_FAMILLIES").at(0).slotList,
                (QStringList{sector, "1001", ""}));
      EXPECT_EQ(RequestsOf("ZR_ACCOUNT_CRM_ALL_FILES").at(0).slotList, QStringList{"1001"});
      EXPECT_EQ(Login().ReferenceLists.Get(TRefList::ProdFamilliesAll).value(0), "*");
      EXPECT_EQ(Login().ReferenceLists.Get(TRefList::APFoldersNames).value(0), "Shop payments");
    }
    // The session, the windows and the saved connection.
    const TSessionIdentity id = Login().Identity.Get();
    EXPECT_TRUE(Login().UserConnected);
    EXPECT_EQ(id.AccountName, "Demo Shop");
    EXPECT_EQ(id.AccountID, 1001);
    // The session keeps the prefix as a number, while the window holds it as text.
    EXPECT_EQ(id.QRConnectionID, qr->SignIn().QRNEng().toLongLong());
    EXPECT_EQ(id.AccountType, c.accountType);
    EXPECT_EQ(Login().Privileges.Get().Account.CanTransfer, 1);
    EXPECT_EQ(Login().Locations.Get().ZRClientConnectionLocationInfos.CITY, "Douala");
    EXPECT_EQ(Login().ReferenceLists.Get(TRefList::CurrenciesUsed),
              (QStringList{"", "XAF", "EUR", "USD"}));
    EXPECT_EQ(home->signedInAs, "Demo Shop");
    EXPECT_FALSE(qr->isVisible());
    EXPECT_EQ(userPage.caption, "demo  [Demo Shop]");
    EXPECT_TRUE(userPage.settingsLink);
    // The code and the session ID go to the secret store; the ini file keeps only the choice to
    // save the session.
    EXPECT_EQ(secrets->secrets.value("QRCode"), qr->SignIn().QRCode());
    EXPECT_EQ(secrets->secrets.value("QRSessionID"), qr->SignIn().QRSessionID());
    const QSettings ini(dataDir.filePath("Config.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Parameters/SaveSession").toInt(), 1);
    EXPECT_FALSE(ini.contains("Parameters/QRCode"));
    // Polls go on, now as a signed-in client; the password is never logged.
    const size_t polls = Polls().size();
    // Two more polls are awaited because the first may have been made up before the sign-in was
    // complete.
    ASSERT_TRUE(WaitFor([&] { return Polls().size() > polls + 1; }));
    EXPECT_TRUE(Polls().back().slotList.value(0).endsWith(R"("UserConnected":"1"})"));
    // Proves that requests were being logged, without which the absence checks below would mean
    // nothing.
    EXPECT_TRUE(logLines.join('\n').contains("HttpRequest OUT: "));
    // No personal value of the reply reaches the log or a file of the data folder.
    const QJsonObject demo = DemoSignIn(c.accountType);
    QString files;
    for (QDirIterator it(dataDir.path(), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
      QFile file(it.next());
      if (file.open(QIODevice::ReadOnly)) files += QString::fromUtf8(file.readAll());
    }
    for (const char* key :
         {"AccountPassword", "UserLoginUUID", "UserEmail", "SMSAlertNumberUser", "ConnectionID"}) {
      const QString value = demo[key].toString();
      // An empty text is contained in every string, so a missing member would otherwise look like
      // a leak.
      ASSERT_FALSE(value.isEmpty()) << key;
      EXPECT_FALSE(logLines.join('\n').contains(value)) << key;
      EXPECT_FALSE(files.contains(value)) << key;
    }
  }
}

// The About box opened here and still open when the scan signs in closes
// before the home window opens: no window opens over it while it holds the
// keyboard, and none is left blocked by it.
TEST_F(QrSignInWindowTest, AScanClosesTheAboutBoxOpenedHereBeforeHomeOpens) {
  sim::QrScenario scenario;
  scenario.scanAfterPolls = 2;
  scenario.signIn = DemoSignIn(0);
  script->SetScenario(scenario);
  QPointer<QWidget> owner;
  QPointer<QDialog> about;
  CreateWindow({1, 2, 30}, [&](QWidget* opener) {
    owner = opener;
    // As exec() shows it, without the nested loop.
    about = new QDialog(opener);
    // Application-modal, so it would block the home window if it were still open when that
    // appears.
    about->setWindowModality(Qt::ApplicationModal);
    about->show();
  });
  qr->show();
  Find<QPushButton>("ImageAbout")->click();
  ASSERT_TRUE(about && about->isVisible());
  EXPECT_EQ(owner, qr.get());
  ASSERT_TRUE(SignInAndSettle());
  EXPECT_EQ(home->modalAtShow, nullptr) << "home opened over the open About box";
  // The pointer still being set shows that the box was closed and not deleted, which is why its
  // result can be read. Rejected is what a cancelled dialog gives.
  ASSERT_TRUE(about);
  EXPECT_FALSE(about->isVisible());
  EXPECT_EQ(about->result(), QDialog::Rejected);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(qr->isVisible());
}

TEST_F(QrSignInWindowTest, AnAccountOfZeroDoesNotSignIn) {
  sim::QrScenario scenario;
  scenario.scanAfterPolls = 1;
  scenario.signIn = DemoSignIn(1);
  // Zero is a valid number, so unlike "abc" in the rejected replies it can be read; it just names
  // no account.
  scenario.signIn["AccountID"] = "0";
  script->SetScenario(scenario);
  CreateWindow();
  qr->show();
  // The scan is due after one poll, so by the sixth several replies with the zero account have
  // been given.
  ASSERT_TRUE(WaitFor([this] { return Polls().size() >= 6; }));
  Settle();
  EXPECT_FALSE(Login().UserConnected);
  EXPECT_FALSE(home->isVisible());
  EXPECT_FALSE(Commands().contains("ACCOUNT_PRIVILEGES_AND_ALERT"));
}

// The "X" pressed while the poll that carries the scan is on its way: that poll is dropped or its
// answer ignored, nobody is signed in, and no poll follows.
TEST_F(QrSignInWindowTest, AScanAnsweredAfterTheWindowClosedOpensNothing) {
  sim::QrScenario scenario;
  scenario.scanAfterPolls = 1;
  scenario.signIn = DemoSignIn(1);
  script->SetScenario(scenario);
  CreateWindow();
  // Closed on the main thread before the answer can be handled there.
  QObject::connect(&qr->SignIn(), &TQrSignIn::PollSent, qr.get(), [this] {
    // The first poll goes out without a code and is let through. The next one carries the code
    // just received, and its answer is the one with the scan.
    if (!qr->SignIn().QRCode().isEmpty()) qr->close();
  });
  qr->show();
  ASSERT_TRUE(WaitFor([this] { return !Polls().empty() && !qr->isVisible(); }));
  Settle();
  // A full second against intervals of 1 and 2 ms: a timer still running would send many polls in
  // it.
  WaitFor([] { return false; }, 1000);
  Settle();
  EXPECT_FALSE(Login().UserConnected);
  EXPECT_FALSE(home->isVisible());
  EXPECT_FALSE(Commands().contains("ACCOUNT_PRIVILEGES_AND_ALERT"));
  // The poll under way at the close may or may not have reached the simulator, so one and two are
  // both right.
  EXPECT_LE(Polls().size(), 2u);
}

// A reply with an item that is no number changes nothing in the session, is
// told to the user once, and later polls still say "not connected".
TEST_F(QrSignInWindowTest, ARejectedSignInReplyLeavesTheSessionSignedOut) {
  for (const char* key : {"AccountID", "UserID"}) {
    // The wait below looks for any message, so those of the previous round have to go first.
    Dialogs().Clear();
    sim::QrScenario scenario;
    scenario.scanAfterPolls = 1;
    scenario.signIn = DemoSignIn(1);
    scenario.signIn[key] = "abc";
    script->SetScenario(scenario);
    // Compared with its earlier value, as the rule is that a rejected reply changes nothing,
    // whatever the session held.
    const qint64 accountBefore = Login().Identity.Get().AccountID;
    CreateWindow();
    qr->show();
    ASSERT_TRUE(WaitFor([this] { return !Dialogs().CallsOf("ShowMessage").empty(); })) << key;
    // Counted after the message was shown, so the polls awaited next were sent with the rejection
    // already known.
    const size_t polls = Polls().size();
    ASSERT_TRUE(WaitFor([&] { return Polls().size() > polls + 1; })) << key;
    Settle();
    EXPECT_FALSE(Login().UserConnected) << key;
    EXPECT_EQ(Login().Identity.Get().AccountID, accountBefore) << key;
    EXPECT_TRUE(Polls().back().slotList.value(0).endsWith(R"("UserConnected":"0"})")) << key;
    const auto shown = Dialogs().CallsOf("ShowMessage");
    EXPECT_TRUE(shown[0].Texts.value(0).startsWith("The sign-in failed")) << key;
    EXPECT_FALSE(home->isVisible()) << key;
    // The window goes before the requests are cleared, because while it lives it goes on polling
    // and could add to the next round's list.
    qr.reset();
    home.reset();
    Sim().ClearRequests();
  }
}

TEST_F(QrSignInWindowTest, ForcedSignOutIsHonouredOnlyWhenSignedIn) {
  sim::QrScenario scenario;
  scenario.forceDisconnect = true;
  script->SetScenario(scenario);
  CreateWindow();
  qr->show();
  // Four polls give several replies with the order to disconnect, none of which may set the flag.
  ASSERT_TRUE(WaitFor([this] { return Polls().size() >= 4; }));
  EXPECT_FALSE(Login().ForceDisconnect) << "nobody signed in: nothing changes";

  scenario.forceDisconnect = false;
  scenario.scanAfterPolls = 1;
  scenario.signIn = DemoSignIn(0);
  script->SetScenario(scenario);
  ASSERT_TRUE(SignInAndSettle());
  scenario.forceDisconnect = true;
  script->SetScenario(scenario);
  ASSERT_TRUE(WaitFor([] { return Login().ForceDisconnect.load(); }));
  // The order only raises a flag. The session stays connected until the sign-out itself runs.
  EXPECT_TRUE(Login().UserConnected);
  // The home window then signs out without asking, as it ends every sign-out.
  SignOutDeliberately(Login());
  home->CloseHome();
  // The old code has to be forgotten before the window returns, or it would be shown and sent
  // again.
  qr->ClearQrSession();
  qr->ShowSignInWindow();
  EXPECT_FALSE(Login().UserConnected);
  EXPECT_FALSE(home->isVisible());
  EXPECT_TRUE(qr->isVisible());
  EXPECT_TRUE(qr->SignIn().QRCode().isEmpty());
  EXPECT_TRUE(Login().Identity.Get().AccountPassword.isEmpty());
  // Signing out removes the stored code as well, so the next start cannot resume this session.
  EXPECT_FALSE(secrets->secrets.contains("QRCode"));
  // The script still orders a scan and a disconnect; a blank one lets an ordinary code appear.
  scenario = {};
  script->SetScenario(scenario);
  ASSERT_TRUE(WaitFor([this] { return CodeShown(); }));
  EXPECT_TRUE(Polls().back().slotList.value(0).endsWith(R"("UserConnected":"0"})"));
}

TEST_F(QrSignInWindowTest, RefusalsShowThePlatformsMessage) {
  sim::QrScenario scenario;
  scenario.refuse = true;
  scenario.refusalMessage = "Service closed for maintenance";
  script->SetScenario(scenario);
  CreateWindow();
  qr->show();
  // A second message shows that polling goes on after a refusal.
  ASSERT_TRUE(WaitFor([this] { return Dialogs().CallsOf("ShowMessage").size() >= 2; }));
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts.value(0), "Service closed for maintenance");
  EXPECT_FALSE(CodeShown());
  // A refusal without a download order only shows its message and offers no download.
  EXPECT_TRUE(Dialogs().CallsOf("SelectAction").empty());

  // With a download order the download is offered, and offered again while
  // the platform keeps asking and the user declines.
  scenario.requestDownload = true;
  script->SetScenario(scenario);
  ASSERT_TRUE(WaitFor([this] { return Dialogs().CallsOf("SelectAction").size() >= 2; }));
  EXPECT_EQ(Dialogs().CallsOf("SelectAction")[0].Texts.value(0), "Download new version?");
  EXPECT_FALSE(Login().Downloading);
}

TEST_F(QrSignInWindowTest, RepliesWhileNobodyIsSignedIn) {
  // These are a reply without a code, one that is no JSON, an order to disconnect, a code without
  // its prefix, and a complete code. The last also names an account, but that alone signs nobody
  // in.
  struct Case {
    const char* reply;
    bool codeShown;
    QString code;
  } cases[] = {
      {R"({"Status":"True"})", false, ""},
      {"Couldn't connect to server", false, ""},
      {R"({"Status":"True","ForceDisconnect":"1"})", false, ""},
      {R"({"Status":"True","QRCode":"A1","QRSessionID":"s"})", false,
       "A1"},  // no prefix: not shown
      {R"({"Status":"True","QRCode":"A1","QRNEng":"7","QRSessionID":"s","AccountID":"1001"})", true,
       "A1"},
  };
  for (const Case& c : cases) {
    // A new window for each reply, so a code kept from the previous case cannot pass for this
    // one's.
    CreateWindow();  // not shown: no poll runs
    qr->SignIn().HandleReply(c.reply);
    // isHidden looks at the widget's own state, so it works although the window was never shown.
    EXPECT_EQ(!Find("PaintBoxQR")->isHidden(), c.codeShown) << c.reply;
    EXPECT_EQ(qr->SignIn().QRCode(), c.code) << c.reply;
    EXPECT_FALSE(Login().UserConnected) << c.reply;
    EXPECT_FALSE(Login().ForceDisconnect) << c.reply;
  }
  EXPECT_TRUE(qr->SignIn().TimerQR().isActive()) << "the timer runs again after each reply";
}

TEST_F(QrSignInWindowTest, TheFirstReplyAfterASignOutIsIgnored) {
  const QString code = R"({"Status":"True","QRCode":"B2","QRNEng":"8","QRSessionID":"t"})";
  CreateWindow();
  Login().UserConnected = true;
  SignOutDeliberately(Login());
  qr->ClearQrSession();
  EXPECT_FALSE(Login().UserConnected);
  // A poll under way at the sign-out can still bring an answer for the old session, so one reply
  // is dropped. The same text is then accepted the second time, which shows that only the first is
  // ignored.
  qr->SignIn().HandleReply(code);
  EXPECT_TRUE(qr->SignIn().QRCode().isEmpty());
  qr->SignIn().HandleReply(code);
  EXPECT_EQ(qr->SignIn().QRCode(), "B2");
  EXPECT_FALSE(Find("PaintBoxQR")->isHidden());
}

TEST_F(QrSignInWindowTest, ASavedConnectionIsSentInTheFirstPoll) {
  for (const bool save : {true, false}) {
    TearDown();
    SetUp();
    // The temporary QSettings writes the file as it is destroyed at the end of this statement, so
    // the value is there when Initialise runs below.
    QSettings(dataDir.filePath("Config.ini"), QSettings::IniFormat)
        .setValue("Parameters/SaveSession", save ? 1 : 0);
    // The store is filled in both rounds, so with saving off the values exist and must still not
    // be sent.
    secrets->secrets = {{"QRCode", "SavedCode42"}, {"QRSessionID", "sess-9"}, {"QRNEng", "4242"}};
    Login().Initialise();
    test::ResetSession(Sim().HostPort());
    CreateWindow();
    EXPECT_EQ(Find<QCheckBox>("CheckBoxSaveSession")->isChecked(), save);
    qr->show();
    ASSERT_TRUE(WaitFor([this] { return !Polls().empty(); }));
    const QString body = Polls()[0].slotList.value(0);
    // With saving on, the first poll carries all three stored values; with it off, they are empty
    // and SaveSession is 0.
    EXPECT_EQ(
        body.contains(
            R"("QRCode":"SavedCode42","QRSessionID":"sess-9","QRNEng":"4242","SaveSession":"1")"),
        save)
        << body.toStdString();
    EXPECT_EQ(body.contains(R"("QRCode":"","QRSessionID":"","QRNEng":"","SaveSession":"0")"),
              !save);
    EXPECT_FALSE(logLines.join('\n').contains("SavedCode42"));
  }
}

TEST_F(QrSignInWindowTest, WithoutAKeyringTheUserHearsOnceThatTheSessionIsNotKept) {
  for (const bool tickFirst : {true, false}) {
    TearDown();
    SetUp();
    // This store reports itself as unavailable, which stands for a machine without a keyring.
    Login().SetSecretStore(std::make_shared<test::FakeSecretStore>(false));
    sim::QrScenario scenario;
    scenario.scanAfterPolls = 2;
    scenario.signIn = DemoSignIn(0);
    script->SetScenario(scenario);
    CreateWindow();
    // The dialog record outlives the rounds of this loop, so the count at this point is kept and
    // only later messages are returned.
    const auto told = [this, before = Dialogs().CallsOf("ShowMessage").size()] {
      const auto all = Dialogs().CallsOf("ShowMessage");
      return decltype(all)(all.begin() + std::ptrdiff_t(before), all.end());
    };
    auto* box = Find<QCheckBox>("CheckBoxSaveSession");
    box->setChecked(false);
    if (tickFirst) {
      // click() acts as the user does and brings the message at once. The two clicks after it
      // untick and tick the box again, which must not repeat it.
      box->click();
      ASSERT_EQ(told().size(), 1u) << "told when ticked";
      box->click();
      box->click();
    } else {
      // setChecked ticks the box without the clicked signal, so nothing is told yet and the
      // message is still due at sign-in.
      box->setChecked(true);
      EXPECT_TRUE(told().empty());
    }
    qr->show();
    ASSERT_TRUE(SignInAndSettle());
    const auto shown = told();
    // In the first round the message came with the tick, in the second with the sign-in; neither
    // round may tell it twice.
    ASSERT_EQ(shown.size(), 1u) << "told once, at sign-in at the latest";
    EXPECT_TRUE(shown[0].Texts.value(0).contains("no keyring"))
        << shown[0].Texts.value(0).toStdString();
    EXPECT_TRUE(logLines.join('\n').contains("fake keyring switched off"));
    // Read as raw text, so a code written under any section or key name containing these words is
    // found.
    QFile ini(dataDir.filePath("Config.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_FALSE(text.contains("QRCode") || text.contains("QRSessionID")) << "nothing in clear";
  }
}

}  // namespace
}  // namespace zr::core::signin

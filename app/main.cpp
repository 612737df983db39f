// The Zandorel client program: every family registered, then the start-up run.
#include <QLineEdit>
#include <QMessageBox>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/InstalledAudio.h"
#include "app/Program.h"
#include "app/ZRApplication.h"
#include "apps/neighbours/IActivityFeed.h"
#include "apps/neighbours/VoteWindows.h"
#include "apps/neighbours/windows/CrmListStandIn.h"
#include "apps/neighbours/windows/PhotoStandIns.h"
#include "apps/windows/AppsWindowEntries.h"
#include "core/home/windows/AboutZR.h"
#include "core/home/windows/ClientMain.h"
#include "core/home/windows/HomeStartup.h"
#include "core/home/windows/UserConnectedPage.h"
#include "core/home/windows/ZRNewHome.h"
#include "core/images/ImageService.h"
#include "core/images/windows/PictureWrap.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestContext.h"
#include "core/neighbours/windows/NeighbourStandIns.h"
#include "core/notices/SessionNotices.h"
#include "core/request/RequestFailureWatch.h"
#include "core/services/LibraryDeployment.h"
#include "core/signin/windows/SignInStartup.h"
#include "core/startup/Startup.h"
#include "core/startup/StepTrace.h"
#include "core/startup/windows/DefaultStartupWindows.h"
#include "core/startup/windows/WidgetShell.h"
#include "core/windows/BoxWidths.h"
#include "core/windows/CalendarRH.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EscapeCloses.h"
#include "core/windows/FocusMark.h"
#include "core/windows/KeyboardConventions.h"
#include "core/windows/Messsages.h"
#include "core/windows/OUINON.h"
#include "core/windows/QtDialogProvider.h"
#include "core/windows/StyleNames.h"
#include "core/windows/WindowPlacement.h"
#include "core/windows/logic/DialogProvider.h"
#include "core/windows/pickers/PickerWindows.h"
#include "market/catalogue/windows/CatalogueWindows.h"
#include "market/market/windows/MarketEntryWindows.h"
#include "market/neighbours/windows/MarketStandIns.h"
#include "market/publications/windows/PublicationWindows.h"
#include "market/windows/MarketWindows.h"
#include "platform/http/QtTlsTrust.h"
#include "platform/js/JsServices.h"
#include "platform/js/SecurityScript.h"
#include "platform/keyring/SecretStore.h"
#include "platform/settings/DataFolderCheck.h"
#include "platform/settings/Settings.h"
#include "script/interpreter/windows/UserInputStartup.h"
#include "script/payments/PaymentServices.h"
#include "script/runtime/commandserver/windows/CommandsManagerStartup.h"
#include "script/runtime/editor/windows/ExpressionBuilderStartup.h"
#include "script/runtime/startup/LayerStartup.h"
#include "script/startup/BuiltinFamilies.h"
#include "social/feed/actors/windows/SocialActorsEntry.h"
#include "social/feed/viewer/windows/ViewerRegistration.h"
#include "social/feed/windows/ActivityFeed.h"
#include "social/feed/windows/ActivityItemServices.h"
#include "social/feed/windows/DataRepeaterComment.h"
#include "social/feed/windows/DataRepeaterMediaDonwload.h"
#include "social/feed/windows/FeedRows.h"
#include "social/page/neighbours/ActivityBlocks.h"
#include "social/page/neighbours/windows/PageNeighbourStandIns.h"
#include "social/page/suggestions/windows/SuggestionPanels.h"
#include "social/page/windows/MarketPanels.h"
#include "social/page/windows/SharedMarketPage.h"
#include "social/page/windows/SocialWindows.h"
#include "social/relations/notifications/windows/ZRNotifications.h"
#include "social/relations/windows/GalleryWindows.h"
#include "social/relations/windows/NotificationWindows.h"
#include "social/relations/windows/PhotoDescriptionWindows.h"
#include "social/relations/windows/PhotoWindows.h"
#include "social/relations/windows/RelationsWindows.h"
#include "social/relations/windows/ZRIcon.h"
#include "votes/windows/VoteWindowEntries.h"
#include "wallet/neighbours/MarketWindow.h"
#include "wallet/neighbours/windows/CrmStandIns.h"
#include "wallet/windows/WalletWindows.h"

namespace {

// Wires the client together and runs it. RunProgram answers the early exits, makes the application
// object, reads the settings, registers the window families, installs the services through which
// the subsystems reach one another, and hands control to TStartup. The helpers before it build
// callbacks that look windows up when called, so they can be made before those windows exist. Much
// of the order is about lifetime: locals are destroyed in reverse, and a group of slots set
// through free functions is emptied by hand after the run, while the application object is still
// alive.
void ShowPlainMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zandorel"), text, QMessageBox::Ok);
  box.exec();
}

// The shared dialogs replace their start-up stand-ins.
void RegisterSharedDialogs(zr::core::startup::StartupWindows& windows) {
  using namespace zr::core::windows;
  using zr::core::startup::TWindowId;
  // No dialog is built here: each factory ignores its argument and makes a new dialog when it is
  // called.
  windows.Register(TWindowId::Messsages, [](auto&) { return std::make_unique<TMesssages>(); });
  windows.Register(TWindowId::OUINON, [](auto&) { return std::make_unique<TOUINON>(); });
  windows.Register(TWindowId::CalendarRH, [](auto&) { return std::make_unique<TCalendarRH>(); });
}

// Every request failing the same way points at a deployment value: told
// once, on the main thread, whichever task noticed it.
void TellRepeatedRequestFailures() {
  // Two hops: the watch calls the outer lambda on whatever thread noticed the failures, and the
  // inner one carries the text to the thread of the application object, where dialogs may be
  // opened.
  zr::core::SessionFailureWatch().SetHandler([](const QString& message) {
    // Queued even if the caller is already on the main thread, so the dialog opens from the event
    // loop and not inside the code that reported the failure. The message is captured by value
    // because that caller has returned by then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [message] {
          zr::core::windows::DialogProvider()->ShowMessage(message, QStringLiteral("Alert"), 0, 0,
                                                           -1);
        },
        Qt::QueuedConnection);
  });
}

// The session object's message action, reaching the windows the start-up
// made.
zr::core::TSessionNoticeTargets SessionNoticeTargets(const zr::core::startup::TStartup& startup) {
  using zr::core::INoConnectionMark;
  using zr::core::startup::TWindowId;
  // The callbacks keep a reference to `startup`, so whatever holds these targets must go before
  // it. RunProgram ensures this by declaring `sessionNotices` after `startup`.
  zr::core::TSessionNoticeTargets targets;
  targets.HomeMark = [&startup] {
    // The cast gives null both when there is no such window and when the window does not carry the
    // mark, so a user of the target has to accept null.
    return dynamic_cast<INoConnectionMark*>(startup.Window(TWindowId::ZRNewHome));
  };
  targets.QRMark = [&startup] {
    return dynamic_cast<INoConnectionMark*>(startup.Window(TWindowId::ClientMain1));
  };
  targets.ApplicationActive = [&startup] { return startup.ApplicationActive(); };
  targets.ImageCompletion = [](int index) { zr::core::ImageService().ActionMessageImage(index); };
  // Owned by the panel it sits in.
  targets.CreateMediaDownload = [](const zr::core::TZRImageHeader& header, QObject* LayerOwner,
                                   bool ShowOwner) -> zr::core::IDataRepeaterMediaDonwload* {
    // The item starts out in a smart pointer. setParent gives it to Qt's parent-child ownership,
    // and release then drops the first claim; without the release the item would be destroyed as
    // this lambda returns, leaving the caller a dangling pointer.
    auto item = zr::social::feed::SessionMediaDownload(header, LayerOwner, ShowOwner);
    item->setParent(LayerOwner);
    return item.release();
  };
  return targets;
}

// A newly registered account signs in through the password sign-in window.
zr::wallet::TSignInHook NewAccountSignIn(const zr::core::startup::TStartup& startup) {
  return [&startup](const QString& user, const QString& password) {
    auto* window = qobject_cast<zr::core::home::TClientMain*>(
        startup.Window(zr::core::startup::TWindowId::ClientMain));
    // The fields are found by object name, so renaming EditUser or EditPwd in the form compiles
    // but turns this hook into a no-op: the test below returns before the window is shown or a
    // connection is tried.
    auto* editUser = window ? window->findChild<QLineEdit*>(QStringLiteral("EditUser")) : nullptr;
    auto* editPwd = window ? window->findChild<QLineEdit*>(QStringLiteral("EditPwd")) : nullptr;
    if (!editUser || !editPwd) return;
    editUser->setText(user);
    editPwd->setText(password);
    window->show();
    window->DoConnection();
  };
}

// A "Config.ini" moved aside at start is told once the windows run.
// The start-up windows the social page borrows from, found when needed.
// What the notification centre reads of the social page and asks of it.
zr::social::relations::TNotificationsContext NotificationPageHooks() {
  using zr::social::feed::CreatedSocialPage;
  // RunProgram registers these hooks before it makes the social windows, so each one asks for the
  // page when called. Until there is a page, contacts count as not loaded, the ID list is empty
  // and a reload does nothing.
  zr::social::relations::TNotificationsContext page;
  page.MessengerContactsLoaded = [] {
    const auto* social = CreatedSocialPage();
    return social && social->MessengerContactsLoaded();
  };
  page.MessengerContactIDs = [] {
    const auto* social = CreatedSocialPage();
    return social ? social->MessengerContactIDs() : QStringList();
  };
  page.ReloadPageRelations = [] {
    if (auto* social = CreatedSocialPage()) social->ReloadMessengerAndRelations();
  };
  return page;
}

zr::social::page::TSocialPageContext SocialPageContext(const zr::core::startup::TStartup& startup) {
  using zr::core::startup::TWindowId;
  zr::social::page::TSocialPageContext context;
  // Looked up on each call, so the context can be built before the windows. qobject_cast gives
  // null for a missing window and for one of another type, which keeps a different window under
  // the same id from being used as the real page.
  context.ConnectedUserPage = [&startup] {
    return qobject_cast<zr::core::home::TUserConnectedPage*>(
        startup.Window(TWindowId::UserConnectedPage));
  };
  context.ClientMain = [&startup] {
    return qobject_cast<QWidget*>(startup.Window(TWindowId::ClientMain));
  };
  context.Home = [&startup] {
    return qobject_cast<zr::core::home::TZRNewHome*>(startup.Window(TWindowId::ZRNewHome));
  };
  // Unlike the three lookups above, this is the address of a referenced object and needs no null
  // test.
  context.Market = [] { return &zr::social::page::SharedMarketPage(); };
  return context;
}

void TellConfigNotice() {
  const QString notice = zr::settings::Settings::instance().TakeConfigNotice();
  if (notice.isEmpty()) return;
  // Posted, not shown at once: RunProgram calls this before the start-up runs, when no event loop
  // is turning yet. The application object must already exist, since it is the receiver. An empty
  // notice posts nothing.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [notice] {
        zr::core::windows::DialogProvider()->ShowMessage(notice, QStringLiteral("Alert"), 0, 0, -1);
      },
      Qt::QueuedConnection);
}

}  // namespace

// Gives the code of AnswerBeforeWindows when there is one, 1 when the data folder is not accepted,
// and otherwise what the start-up returns. Qt keeps a reference to `argc`, so the application
// object has to stay within the life of this parameter.
int RunProgram(int argc, char** argv) {
  using zr::core::startup::MarkStartupStep;
  MarkStartupStep("main entered");
  // Placed ahead of the application object so that `--help` and `--version` also work on a machine
  // without a display.
  if (const std::optional<int> code = AnswerBeforeWindows(argc, argv)) return *code;
  TZRApplication app(argc, argv);
  TZRApplication::setApplicationName(QStringLiteral("Zandorel"));
  MarkStartupStep("application made");
  // The data folder and settings file can be named in these arguments, so they are handed over
  // before LocalDataRoot is asked for just below.
  zr::settings::Settings::instance().Configure(TZRApplication::arguments());
  // The plain message box is passed because the dialog provider is installed much further down; a
  // QMessageBox needs no more than the application object.
  if (!zr::settings::AcceptDataFolder(zr::settings::Settings::instance().LocalDataRoot(),
                                      &ShowPlainMessage))
    return 1;
  MarkStartupStep("settings read");
  zr::js::SetProcessConfig(zr::js::HostConfigFromSettings());
  zr::http::TrustExtraCaInQt();
  zr::core::Login().SetSecretStore(zr::keyring::MakeSystemSecretStore(QStringLiteral("Zandorel")));
  MarkStartupStep("script host, trust and keyring");

  zr::core::startup::StartupWindows windows;
  zr::core::startup::RegisterDefaultStartupWindows(windows);
  RegisterSharedDialogs(windows);
  zr::core::signin::RegisterSignInWindows(windows, {}, &zr::core::home::ShowAboutZR);
  zr::core::home::RegisterHomeWindows(windows);
  zr::social::relations::RegisterNotificationWindows(windows, NotificationPageHooks());
  zr::builtins::InstallBuiltinFrame();
  zr::payments::RegisterPaymentServices();
  zr::runtime::RegisterRuntimeLayer(windows);
  zr::runtime::RegisterCommandsManager(windows);
  zr::runtime::editor::RegisterExpressionBuilder(windows);
  zr::interp::RegisterUserInput(windows);
  MarkStartupStep("families registered");
  // This group works on the application object and not on single windows, and it runs before
  // `startup.Run()`, so the windows made during the run come under it from the start.
  zr::core::windows::ApplyApplicationStyle(app);
  zr::core::windows::FitBoxesToTheirEntries(app);
  zr::core::windows::InstallWindowPlacement(app);
  zr::core::windows::DragEveryWindow(app);
  zr::core::windows::InstallKeyboardConventions(app);
  zr::core::windows::MarkTheFocusedControl(app);
  zr::core::windows::KeepPictureShapes(app);
  zr::core::windows::CloseEveryWindowByEscape(app);
  MarkStartupStep("style applied");
  // Declared after the application object, so it goes first at exit.
  zr::core::windows::TPickerWindows pickers;
  // The provider is given the dialogs of `pickers`, so `pickers` has to outlive it. At exit the
  // scoped installation ends first, then this pointer goes, then the pickers.
  auto dialogProvider = std::make_shared<zr::core::windows::TQtDialogProvider>();
  dialogProvider->SetPickers(pickers.Dialogs());
  zr::core::windows::TScopedDialogProvider dialogs(dialogProvider);
  // It has to be a named local: an unnamed temporary would run its destructor at the end of the
  // statement and take the devices out again. It also needs the application object, through which
  // the alert player passes its calls.
  const TSystemAudio systemAudio;
  TellRepeatedRequestFailures();
  TellConfigNotice();

  zr::core::startup::TStartupOptions options;
  options.ShowMessage = &ShowPlainMessage;
  // The folder is read when the callback runs, not here; applicationDirPath needs the application
  // object, which outlives `startup`.
  options.DeployLibraries = [] {
    const QString programFolder = QCoreApplication::applicationDirPath();
    zr::core::services::MoveVoIPDllAndRegister(programFolder);
    zr::core::services::MoveMediaDll(programFolder);
  };
  options.RunEventLoop = [&app] {
    const int code = TZRApplication::exec();
    // The seller's shared windows end before the application does.
    zr::market::ReleasePublicationWindows();
    zr::market::ReleaseCatalogueWindows();
    // The exit code 1 set by `notify` could also come from an ordinary exit, so the flag decides.
    // The throw happens after exec has returned, outside Qt's event dispatch, and can therefore
    // travel to the caller of RunEventLoop. It carries a general text, since `notify` does not
    // keep the first exception.
    if (app.HandlerFailed()) throw std::runtime_error("an event handler failed");
    return code;
  };
  zr::core::startup::TWidgetShell shell;
  // `windows` and `shell` are declared earlier and so are still alive while this object is
  // destroyed. The locals below that capture `startup` by reference depend on the same rule from
  // the other side: they go before it.
  zr::core::startup::TStartup startup(windows, shell, std::move(options));
  zr::core::TSessionNotices sessionNotices(zr::core::Login(), SessionNoticeTargets(startup));
  // Stand-ins until each neighbouring subsystem registers its windows.
  zr::core::neighbours::TNeighbourWindows neighbourWindows =
      zr::core::neighbours::NeighbourStandIns([&startup] {
        return qobject_cast<QWidget*>(
            startup.Window(zr::core::startup::TWindowId::CommandsManager));
      });
  neighbourWindows.Apps = std::make_shared<zr::apps::TAppsWindows>(neighbourWindows.Apps);
  // Kept under its concrete type because the suggestion panels below ask it for SocialPageCreated
  // and AccountSocialForm, and the market panels take it too.
  const auto socialWindows =
      std::make_shared<zr::social::page::TSocialWindows>(SocialPageContext(startup));
  neighbourWindows.Social = socialWindows;
  neighbourWindows.Wallet = std::make_shared<zr::wallet::TWalletWindows>(neighbourWindows.Wallet,
                                                                         NewAccountSignIn(startup));
  neighbourWindows.Market =
      std::make_shared<zr::market::entries::TMarketWindows>(neighbourWindows.Market);
  // This one object is shared by the neighbour slot, the page services, the album page and the
  // photo gallery below. Making a second one for any of them would give that user a separate set
  // of windows.
  const auto relationsWindows =
      std::make_shared<zr::social::relations::TRelationsWindows>(neighbourWindows.Relations);
  neighbourWindows.Relations = relationsWindows;
  neighbourWindows.Relations = std::make_shared<zr::social::relations::TNotificationRelations>(
      neighbourWindows.Relations, [&startup] {
        return qobject_cast<zr::social::relations::TZRIcon*>(
            startup.Window(zr::core::startup::TWindowId::ZRIcon));
      });
  // `neighbourWindows` is moved from here, so a further replacement has to be made above this line
  // to take effect.
  zr::core::neighbours::TScopedNeighbours neighbours(std::move(neighbourWindows));
  zr::social::page::TPageNeighbours pageServices = zr::social::page::PageNeighbourStandIns();
  // Takes the function itself, not its result, as no social page has been made by this code yet.
  // The same feed then serves the page services and the apps' slot, so both work on one object.
  const auto activityFeed =
      std::make_shared<zr::social::feed::TActivityFeed>(zr::social::feed::CreatedSocialPage);
  pageServices.Feed = activityFeed;
  pageServices.Rows = std::make_shared<zr::social::feed::TFeedRows>(pageServices.Rows);
  pageServices.Relations = std::make_shared<zr::social::relations::TRelationsPageServices>(
      pageServices.Relations, relationsWindows);
  zr::apps::neighbours::SetActivityFeed(activityFeed);
  pageServices.Viewer = zr::social::feed::viewer::PageViewer();
  pageServices.Suggestions = std::make_shared<zr::social::page::suggestions::TSuggestionPanels>(
      [socialWindows]() -> zr::social::page::TAccountSocialForm* {
        // The form is taken only from a page that has already been made; before that the panels
        // get null and must do without it.
        return socialWindows->SocialPageCreated() ? &socialWindows->AccountSocialForm() : nullptr;
      });
  pageServices.Notifications = zr::social::relations::NotificationCentreEntry([&startup] {
    return qobject_cast<zr::social::relations::TZRNotifications*>(
        startup.Window(zr::core::startup::TWindowId::ZRNotifications));
  });
  pageServices.SocialActors = zr::social::actors::SocialActorsEntry();
  pageServices.AccountPhotosGroupImages =
      zr::social::relations::AlbumImagesPageWindow(relationsWindows);
  zr::social::page::TScopedPageNeighbours pageNeighbours(std::move(pageServices));
  zr::social::page::SetActivityBlocks(zr::social::feed::ActivityItemBlocks(
      [] { return zr::social::feed::SessionActivityServices(zr::core::Login()); }));
  // Reads Emotions from the installed services, so it must follow `pageNeighbours`. The local
  // `pageServices` cannot be used for this, as it was moved from above.
  zr::social::feed::SetCommentBlocks(
      zr::social::feed::DataRepeaterComments(zr::social::page::PageNeighbours().Emotions));
  // Uploads and the recorder, the description dialog over them, then the
  // item gallery.
  zr::apps::neighbours::SetPhotoWindows(std::make_shared<zr::social::relations::TGalleryWindows>(
      std::make_shared<zr::social::relations::TPhotoDescriptionWindows>(
          std::make_shared<zr::social::relations::TPhotoWindows>(
              std::make_shared<zr::apps::neighbours::TPhotoStandIns>())),
      [relationsWindows]() -> zr::social::relations::TAccountPhotoGallerie& {
        // Fetched when asked for. The lambda holds a share of `relationsWindows`, so the photo
        // slot keeps that object alive until the slot is emptied after the run.
        return relationsWindows->Gallery();
      }));
  zr::apps::neighbours::SetCrmList(std::make_shared<zr::apps::neighbours::TCrmListStandIn>());
  zr::apps::neighbours::SetVoteWindows(std::make_shared<zr::votes::TVoteWindows>());
  zr::market::neighbours::TScopedMarketNeighbours marketNeighbours(
      std::make_shared<zr::market::neighbours::TMarketStandIns>());
  zr::market::neighbours::SetSharedPanels(zr::social::page::MarketPanels(socialWindows));
  zr::market::neighbours::SetPublicationViewer(zr::social::feed::viewer::MarketViewer());
  zr::market::neighbours::SetActorsList(zr::social::actors::SocialActorsEntry());
  zr::market::TMarketWindows::InstallBuyingWindows();
  zr::wallet::neighbours::SetMarketWindow(std::make_shared<zr::market::TMarketWindows>());
  zr::wallet::neighbours::SetBillEditor(
      std::make_shared<zr::wallet::neighbours::TBillEditorStandIn>());
  zr::wallet::neighbours::SetCsvImporter(
      std::make_shared<zr::wallet::neighbours::TCsvImporterStandIn>());
  MarkStartupStep("neighbours set");
  // The session runs inside this call, including the callbacks given in `options`, so whatever the
  // windows may reach has to be installed above it.
  const int code = startup.Run();
  // Their windows go before the application object.
  zr::apps::neighbours::SetPhotoWindows({});
  zr::apps::neighbours::SetCrmList({});
  zr::apps::neighbours::SetVoteWindows({});
  zr::wallet::neighbours::SetMarketWindow({});
  zr::wallet::neighbours::SetBillEditor({});
  zr::wallet::neighbours::SetCsvImporter({});
  zr::social::page::SetActivityBlocks({});
  zr::social::feed::SetCommentBlocks({});
  // This empties the slot but does not yet destroy the feed: `activityFeed` still holds a share.
  // That goes with the locals, which are destroyed before `app`.
  zr::apps::neighbours::SetActivityFeed({});
  return code;
}

// The session menu's entries and the sign-out. The sign-out's answer is
// applied only to the session it began in (see signin/SignOut.h).
#include "core/home/windows/UserConnectedPage.h"

#include <QApplication>

#include "core/home/SessionRequests.h"
#include "core/home/windows/AccountSettings.h"
#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/signin/ThreadedListsExecute.h"
#include "core/windows/CardStrip.h"
#include "core/windows/logic/SystemAlert.h"
#include "ui_UserConnectedPage.h"

namespace zr::core::home {
namespace {

using neighbours::Neighbours;

// `which` is called at the click, not at the connection, so an entry reaches the subsystem present
// at that moment and does nothing when there is none. Passing `owner` as the receiver ends the
// connection when the page is destroyed.
template <class N, class F>
void Entry(QPushButton* entry, QObject* owner, const std::shared_ptr<N>& (*which)(), F action) {
  QObject::connect(entry, &QPushButton::clicked, owner,
                   [which, action] { OnNeighbour(which(), action); });
}

const std::shared_ptr<neighbours::IWalletWindows>& Wallet() {
  return Neighbours().Wallet;
}
const std::shared_ptr<neighbours::IMarketWindows>& Market() {
  return Neighbours().Market;
}
const std::shared_ptr<neighbours::ICrmWindows>& Crm() {
  return Neighbours().Crm;
}
const std::shared_ptr<neighbours::IAppsWindows>& Apps() {
  return Neighbours().Apps;
}

}  // namespace

TUserConnectedPage::TUserConnectedPage(TConnectedPageContext context, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::UserConnectedPage>()),
      context_(std::move(context)) {
  ui_->setupUi(this);
  // LogoutDone appends "/logoff.wav" to this folder, so it is given without a trailing slash.
  if (context_.SoundFolder.isEmpty()) context_.SoundFolder = QCoreApplication::applicationDirPath();
  for (QGroupBox* panel : {ui_->CategoryPanelPersonal, ui_->CategoryPanelBusiness}) {
    // The panels keep their look when another window shows them.
    panel->setStyleSheet(styleSheet());
    // A click on the panel's check box and a direct call both end in Expand, which keeps the box
    // and its content in step.
    connect(panel, &QGroupBox::toggled, this, [this, panel](bool on) { Expand(panel, on); });
  }
  // A menu's entries are one stop the arrows walk, as a list of links is.
  for (QWidget* entries : {ui_->ContentPersonal, ui_->ContentBusiness})
    core::windows::MakeCardStrip(entries);
  ConnectEntries();
}

TUserConnectedPage::~TUserConnectedPage() = default;

void TUserConnectedPage::SetPageCaption(const QString& caption) {
  setWindowTitle(caption);
}

void TUserConnectedPage::SetSettingsLinkVisible(bool visible) {
  ui_->LabelSettings->setVisible(visible);
}

void TUserConnectedPage::SetBadgeCount(TBadge badge, const QString& count) {
  // Any badge other than Recharges and PaidBills falls through to the sales button, so a new badge
  // value needs its own branch here.
  QPushButton* target = badge == TBadge::Recharges   ? ui_->RoundRectRechargeNotif
                        : badge == TBadge::PaidBills ? ui_->RoundRectPaidBillsNotifs
                                                     : ui_->RoundRectSalesNotifs;
  target->setText(count);
  // The count is compared as text: "3" shows the badge, while "0" and an empty string hide it.
  target->setVisible(!count.isEmpty() && count != QStringLiteral("0"));
}

QGroupBox* TUserConnectedPage::PersonalPanel() const {
  return ui_->CategoryPanelPersonal;
}

QGroupBox* TUserConnectedPage::BusinessPanel() const {
  return ui_->CategoryPanelBusiness;
}

// Setting the check box emits toggled, which calls this method again. The comparison ends that
// loop: for an unchecked box and `expanded` true, setChecked(true) re-enters here, the inner call
// finds both equal and shows the content, and the outer call then sets the same visibility once
// more.
void TUserConnectedPage::Expand(QWidget* panel, bool expanded) {
  auto* box = qobject_cast<QGroupBox*>(panel);
  if (!box) return;
  if (box->isChecked() != expanded) box->setChecked(expanded);
  // Every group box that is not the personal panel is taken for the business one, so callers pass
  // just these two.
  QWidget* content =
      box == ui_->CategoryPanelPersonal ? ui_->ContentPersonal : ui_->ContentBusiness;
  content->setVisible(expanded);
}

void TUserConnectedPage::ConnectEntries() {
  ConnectWallet();
  ConnectMarketAndCrm();
  ConnectApps();
  connect(ui_->LabelSettings, &QPushButton::clicked, this, &TUserConnectedPage::SettingsClick);
}

void TUserConnectedPage::ConnectWallet() {
  using neighbours::TWalletList;
  using W = neighbours::IWalletWindows;
  Entry(ui_->TextBalances, this, Wallet, [](W& w) { w.ShowList(TWalletList::AccountBalance); });
  Entry(ui_->Text3, this, Wallet, [](W& w) { w.ShowAccountRecharges(false, false); });
  Entry(ui_->RoundRectRechargeNotif, this, Wallet,
        [](W& w) { w.ShowAccountRecharges(false, true); });
  Entry(ui_->Text4, this, Wallet, [](W& w) { w.ShowList(TWalletList::AccountTransfers); });
  Entry(ui_->Text5, this, Wallet, [](W& w) { w.ShowList(TWalletList::PurshasesList); });
  Entry(ui_->Text6, this, Wallet, [](W& w) { w.ShowList(TWalletList::AccountBillsPayments); });
  Entry(ui_->TextPublishedBills, this, Wallet,
        [](W& w) { w.ShowList(TWalletList::PublishedBills); });
  Entry(ui_->RoundRectPaidBillsNotifs, this, Wallet,
        [](W& w) { w.LoadBillsSettlementsView(true); });
  // The wallet is prepared before the market shows its sales. If the preparation throws, the
  // exception leaves this lambda and the sales list is not opened; if the market is absent, the
  // preparation has still been done.
  Entry(ui_->RoundRectSalesNotifs, this, Wallet, [](W& w) {
    w.PrepareBillsSettled(true);
    OnNeighbour(Market(), [](neighbours::IMarketWindows& m) { m.ShowProductsSales(); });
  });
}

void TUserConnectedPage::ConnectMarketAndCrm() {
  using M = neighbours::IMarketWindows;
  using C = neighbours::ICrmWindows;
  Entry(ui_->TextSales, this, Market, [](M& m) { m.ShowProductsSales(); });
  Entry(ui_->TextProducts, this, Market, [](M& m) { m.ShowProductsList(); });
  Entry(ui_->TextPublishedProducts, this, Market, [](M& m) { m.ShowProductPublishList(); });
  Entry(ui_->TextAds, this, Market, [](M& m) { m.LoadAdsPage(); });
  Entry(ui_->TextDeliveries, this, Market, [](M& m) { m.ShowDeliveries(); });
  Entry(ui_->TextSMSGenerator, this, Crm, [](C& c) { c.ShowSMSBuilder(); });
  Entry(ui_->TextCRM, this, Crm, [](C& c) { c.ShowCRMFiles(); });
  Entry(ui_->TextActionsScheduler, this, Crm, [](C& c) { c.ShowEvenSchedulerList(); });
  Entry(ui_->TextCustomers, this, Crm, [](C& c) { c.ShowCustomersFiles(); });
}

void TUserConnectedPage::ConnectApps() {
  using A = neighbours::IAppsWindows;
  connect(ui_->TextUssd, &QPushButton::clicked, this, &TUserConnectedPage::MyApplicationsClick);
  Entry(ui_->TextVotes, this, Apps, [](A& a) { a.ShowUssdFolders(3); });
  Entry(ui_->Text8, this, Apps, [](A& a) { a.ShowSMSSettings(); });
}

// The list load and the folder window are guarded separately, so a load that fails to start does
// not keep the folders from opening.
void TUserConnectedPage::MyApplicationsClick() {
  Swallowed([this] {
    signin::TListsLoad load;
    load.FunctionID = 12;
    load.PostForm = this;
    load.PostVar1 = -1;
    load.PostVar2 = 0;
    load.GPVar = 1;
    signin::TZRThreadedListsExecute::Create(std::move(load));
  });
  OnNeighbour(Apps(), [](neighbours::IAppsWindows& a) { a.ShowUssdFolders(1); });
}

// Any RootUser value other than 1 leads to the wallet's user form for the signed-in user; 1 opens
// the account settings dialog.
void TUserConnectedPage::SettingsClick() {
  const TSessionIdentity id = Login().Identity.Get();
  if (id.RootUser != 1) {
    OnNeighbour(Wallet(), [&](neighbours::IWalletWindows& w) {
      w.LoadUserInfos(QString::number(id.UserID));
    });
    return;
  }
  Swallowed([&] {
    // The dialog is made at first use and then reused. It is a child of this page, and the
    // QPointer turns null if it is destroyed sooner, so the next click makes a new one.
    if (!settings_) settings_ = new TAccountSettings(this);
    // exec() returns when the dialog is closed, so the picture is requested after the user has
    // finished with the settings.
    settings_->exec();
    if (context_.Pictures)
      context_.Pictures(ui_->ImageUser, {id.UserID, 2, 2, id.UserProfileImageID, true, false, -1});
  });
}

// Runs inside one Swallowed call in PrepareDisconnect, so a step that throws skips those after it.
// The timers stop before the session is released, and the new session is appended last.
// SocialPageCreated is asked before each social step, so a page that was not created is left
// alone.
void TUserConnectedPage::ResetNeighbours() {
  const auto& social = Neighbours().Social;
  const auto& messenger = Neighbours().Messenger;
  TLogin& session = Login();
  if (social && social->SocialPageCreated()) social->StopLoadTimers();
  if (messenger && messenger->MailboxCreated()) messenger->MailboxActionInit();
  if (social && social->SocialPageCreated()) social->ReleaseCurrentSession();
  session.Locations.Edit(
      [](TSessionLocations& l) { l.ZRClientConnectionLocationInfos.InitZR = false; });
  // The counter is raised before it is passed on: with 4 active, 5 is stored and appended. Without
  // a created social page it keeps its value.
  if (social && social->SocialPageCreated()) social->AppendSession(++session.ZRSessionActive);
}

// The message queue is disabled while the neighbours are reset. Swallowed lets no exception out,
// so the line that enables the queue again is reached even when a reset fails.
void TUserConnectedPage::PrepareDisconnect(bool ReleaseOnly) {
  TLogin& session = Login();
  session.SetZRMessageQueueDisable(true);
  Swallowed([this] {
    ui_->ImageLoading->show();
    // The resets run on this thread, so pending events are handled first to let the loading image
    // be painted. Other handlers may run during this call.
    QCoreApplication::processEvents();
    ResetNeighbours();
  });
  session.SetZRMessageQueueDisable(false);
  // The ticket is taken after the reset and travels with the request, so LogoutDone can tell which
  // session the answer belongs to.
  UserDisconnect(signin::BeginSignOut(session, ReleaseOnly));
}

void TUserConnectedPage::UserDisconnect(signin::TSignOutTicket ticket) {
  // The request is built here and copied into the task, which therefore does not read the login
  // state while it may be changing.
  const TLogoutRequest request = LogoutRequestOf(Login());
  StartRequestTask(
      this, [request](TServerObject& server) { return bool(RequestLogout(server, request)); },
      [ticket](TUserConnectedPage& page, bool done) { page.LogoutDone(done, ticket); });
}

// A failed request leaves the session and its windows as they are and reports false. Each later
// step has its own Swallowed, so a sound that cannot be played does not keep the windows from
// closing, and the final signal is still sent.
void TUserConnectedPage::LogoutDone(bool done, signin::TSignOutTicket ticket) {
  ui_->ImageLoading->hide();
  if (!done) {
    emit SignOutFinished(false);
    return;
  }
  // False means the ticket was not applied, and then the QR session, the sound and the closing of
  // windows are all skipped.
  const bool applied = signin::CompleteSignOut(Login(), ticket);
  if (applied) {
    Swallowed([this] {
      if (signin::IQrSignInWindow* qr = context_.QrWindow ? context_.QrWindow() : nullptr)
        qr->ClearQrSession();
      windows::SoundPlayer()->Play(context_.SoundFolder + QStringLiteral("/logoff.wav"));
    });
    if (!ticket.ReleaseOnly) Swallowed([this] { CloseSessionWindows(); });
  }
  Swallowed([this] {
    if (context_.FreeChatWindows) context_.FreeChatWindows();
    Login().NBZRSendMessage = 0;
  });
  emit SignOutFinished(applied);
}

// Closes the visible top-level windows apart from this page, the kept ones and the presence
// alerts. Hidden windows are skipped, so their close handlers do not run. Each close is guarded,
// so one failing window does not stop the rest.
void TUserConnectedPage::CloseSessionWindows() {
  const QList<QWidget*> kept = context_.KeptWindows ? context_.KeptWindows() : QList<QWidget*>();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || kept.contains(window) || window == this) continue;
    // Alerts are recognised by object name alone, so renaming that window would make a sign-out
    // close it.
    if (window->objectName() == QStringLiteral("ZRUserConnectionAlert")) continue;
    Swallowed([window] { window->close(); });
  }
  // Closing the home window already shows the QR window through its closeEvent. This call covers a
  // home window that was hidden and therefore skipped in the loop.
  if (signin::IQrSignInWindow* qr = context_.QrWindow ? context_.QrWindow() : nullptr)
    qr->ShowSignInWindow();
}

// A page that exists and has activities is shown again and this page is hidden. In all other cases
// a load is requested for the signed-in account and user.
void TUserConnectedPage::ActionSocial() {
  const auto& social = Neighbours().Social;
  if (!social) return;
  Swallowed([&] {
    if (social->SocialPageCreated() && social->CurrentSessionHasActivities()) {
      hide();
      social->ShowSocialPage();
      return;
    }
    const TSessionIdentity id = Login().Identity.Get();
    neighbours::TSocialPageTarget target;
    target.AccountID = id.AccountID;
    target.UserID = id.UserID;
    social->LoadSocialPage(target);
  });
}

void TUserConnectedPage::ActionMessagesExecute() {
  // The lambda returns true for other notices too; the match on both values just decides whether
  // the loading image is hidden.
  Login().Messages().ConsumeReady(this, [this](const TZRMessagesQueue& notice) {
    if (notice.VarInt1 == kMsgOfflineLoad && notice.VarInt2 == kMsgOffline)
      ui_->ImageLoading->hide();
    return true;
  });
}

}  // namespace zr::core::home

// The hub's entries and the documents receiver. The chat opens from the
// task's completion only; the notice the task posts just stops the indicator,
// so one reply never opens two chats.
#include "core/home/windows/AccountSettings.h"

#include "core/home/SessionRequests.h"
#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/StyleNames.h"
#include "core/windows/WindowGeometry.h"
#include "ui_AccountSettings.h"

namespace zr::core::home {
namespace {

using neighbours::Neighbours;

// Ties each menu button to a window of another subsystem and runs the one request the hub makes
// itself. Entry links a button to a member of the neighbour table, and ConnectEntries uses it for
// all entries but "Send Documents". That one starts a pool task guarded by busy_, whose completion
// opens the chat in DocumentsReceiverLoaded. The task also posts a notice, which
// ActionMessagesExecute takes off the queue to stop the indicator.
template <class N, class F>
void Entry(QPushButton* entry, QObject* owner,
           std::shared_ptr<N> neighbours::TNeighbourWindows::*which, F action) {
  // The member pointer is looked up at each click, so a neighbour registered or replaced after
  // construction is the one used.
  QObject::connect(entry, &QPushButton::clicked, owner,
                   [which, action] { OnNeighbour(Neighbours().*which, action); });
}

// The entries call this when clicked, so they follow the account signed in at that moment, not the
// one at construction.
qint64 AccountID() {
  return Login().Identity.Get().AccountID;
}

}  // namespace

TAccountSettings::TAccountSettings(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AccountSettings>()) {
  ui_->setupUi(this);
  windows::PrepareDialogWindow(this);
  windows::ApplyStyleName(ui_->PanelHeader, QStringLiteral("ZRPanelStyle7"));
  windows::ApplyStyleName(ui_->CornerButton3, QStringLiteral("CornerButtonstyleZR2"));
  resize(320, 590);
  ui_->ImageLoading->hide();
  busy_ = windows::TBusyState(ui_->ImageLoading);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  ConnectEntries();
}

TAccountSettings::~TAccountSettings() = default;

void TAccountSettings::ConnectEntries() {
  using T = neighbours::TNeighbourWindows;
  using W = neighbours::IWalletWindows;
  using A = neighbours::IAppsWindows;
  using R = neighbours::IRelationsWindows;
  Entry(ui_->LabelAccountInfos, this, &T::Wallet,
        [](W& w) { w.LoadAccountBasicInfosAdditional(AccountID()); });
  Entry(ui_->Text2, this, &T::Wallet, [](W& w) { w.LoadAccountPrivAlertsInfos(AccountID()); });
  Entry(ui_->TextPhotos, this, &T::Relations,
        [](R& r) { r.AccountPhotosLoadForm(AccountID(), Login().Identity.Get().UserIDRoot); });
  Entry(ui_->TextSMS, this, &T::Apps, [](A& a) { a.ShowSMSSettings(); });
  Entry(ui_->TextUssdCodes, this, &T::Apps, [](A& a) { a.ShowUssdListCodes(); });
  // This entry and the market one make the same call and differ only in the first argument, 4
  // against 5.
  Entry(ui_->TextCashCollect, this, &T::Apps, [](A& a) { a.UssdListOpen(4, 0); });
  Entry(ui_->TextMarket, this, &T::Apps, [](A& a) { a.UssdListOpen(5, 0); });
  Entry(ui_->TextFinancialSettlement, this, &T::Wallet, [](W& w) { w.ShowSettlementSettings(); });
  Entry(ui_->TextFinancialOperators, this, &T::Wallet,
        [](W& w) { w.ShowFinancialOperatorsIdentifiers(); });
  Entry(ui_->Text3, this, &T::Wallet, [](W& w) { w.AccountUsersListLoad(); });
  Entry(ui_->TextRelations, this, &T::Relations, [](R& r) {
    // One copy of the identity supplies all four ids, so they belong to the same session state.
    const TSessionIdentity id = Login().Identity.Get();
    r.LoadAccountRelationsPage(id.AccountID, id.UserID, id.AccountProfileImageID,
                               id.UserProfileImageID);
  });
  Entry(ui_->TextChangeLoginPassword, this, &T::Wallet,
        [](W& w) { w.ShowChangePassword(neighbours::TPasswordTab::Login); });
  Entry(ui_->TextChangeFinancialCode, this, &T::Wallet,
        [](W& w) { w.ShowChangePassword(neighbours::TPasswordTab::Financial); });
  connect(ui_->TextSendDocuments, &QPushButton::clicked, this,
          &TAccountSettings::ActionGetDocumentsReceiver);
}

void TAccountSettings::showEvent(QShowEvent* event) {
  // Closing by the switch leaves it off, and toggled fires only on a change: without this reset
  // the switch could not close the next showing.
  ui_->SwitchClose->setChecked(true);
  ui_->TextSMS->show();
  // Worked out at each show, so a change of account takes effect: type 0 hides the three entries,
  // any other value shows them.
  const bool business = Login().Identity.Get().AccountType != 0;
  for (QWidget* entry : {ui_->TextCashCollect, ui_->TextUssdCodes, ui_->TextMarket})
    entry->setVisible(business);
  windows::CentreOnScreen(this);
  QDialog::showEvent(event);
}

bool TAccountSettings::Loading() const {
  return busy_.Busy();
}

void TAccountSettings::ActionGetDocumentsReceiver() {
  // A click during a running request is dropped here, so each request that starts has its own End
  // in DocumentsReceiverLoaded.
  if (!busy_.TryBegin()) return;
  // Read before the task starts, so a later change of account does not alter the request under
  // way.
  const qint64 account = AccountID();
  QObject* target = this;
  StartRequestTask(
      this,
      [target, account](TServerObject& server) {
        std::optional<TDocumentsReceiver> receiver = LoadDocumentsReceiver(server, account);
        // With no answer there is no notice, and the completion alone stops the indicator. The
        // pair 1 and kMsgSucceeded is what ActionMessagesExecute looks for.
        if (receiver)
          Login().ZRPostMessage(target, 1, kMsgSucceeded, receiver->Status, receiver->Message);
        return receiver;
      },
      [](TAccountSettings& hub, const std::optional<TDocumentsReceiver>& receiver) {
        hub.DocumentsReceiverLoaded(receiver);
      });
}

void TAccountSettings::DocumentsReceiverLoaded(const std::optional<TDocumentsReceiver>& receiver) {
  // Comes before the answer is looked at, so the entry can be used again after a failure too.
  busy_.End();
  if (receiver && receiver->Ok)
    OnNeighbour(Neighbours().Messenger, [&](neighbours::IMessengerWindows& m) {
      m.ZRSendMessage(receiver->ContactUserID, receiver->ContactName, false, 0);
    });
  // Emitted with or without a usable receiver, so a listener is not left waiting after a failed
  // request.
  emit DocumentsReceiverDone();
}

void TAccountSettings::ActionMessagesExecute() {
  Login().Messages().ConsumeReady(this, [this](const TZRMessagesQueue& notice) {
    // Other notices for this window have no effect, yet the callback returns true for them as
    // well.
    if (notice.VarInt1 == 1 && notice.VarInt2 == kMsgSucceeded) busy_.EndAll();
    return true;
  });
}

}  // namespace zr::core::home

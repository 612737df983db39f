// The activation dialog. The financial code goes only into the request,
// which the request road keeps out of caches and logs.
#include "apps/folders/windows/AppActivation.h"

#include "apps/activation/ActivationRequests.h"
#include "apps/common/OperationReply.h"
#include "apps/folders/AppFolderRequests.h"
#include "apps/folders/windows/WindowMessages.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/services/TextHelpers.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "ui_AppActivation.h"

namespace zr::apps {

// Sells an activation: Prepare resets the widgets and LoadPrice fetches currencies and price, then
// Activate turns the fields into one order and sends it. Both requests follow the same path:
// values are copied out of the window, the request works on those copies, and the reply step
// brings the result back to the widgets. They share busy_, so a purchase is not started while the
// price is still loading. The outcome leaves through validated_, which Open returns after the
// modal loop.
TAppActivation::TAppActivation(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TAppActivation>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BActivate);
  core::windows::PrepareDialogWindow(this);
  // The indicator exists only after setupUi, so the busy state is built here and not in the
  // initializer list.
  busy_ = core::windows::TBusyState(ui_->AniIndicator);
  setFixedSize(310, 225);
  ui_->EditCode->setPlaceholderText(FinancialCodePrompt());
  connect(ui_->BActivate, &QPushButton::clicked, this, &TAppActivation::Activate);
  connect(ui_->BX, &QToolButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  connect(ui_->BCode, &QToolButton::clicked, this, [] {
    if (const auto& wallet = core::neighbours::Neighbours().Wallet)
      wallet->ShowChangePassword(core::neighbours::TPasswordTab::Financial);
  });
}

TAppActivation::~TAppActivation() = default;

bool TAppActivation::Open(qint64 AppID) {
  if (!Prepare(AppID)) return false;
  exec();
  return validated_;
}

bool TAppActivation::Prepare(qint64 AppID) {
  if (AppID == 0) return false;
  appID_ = AppID;
  ui_->EditCode->clear();
  ui_->AniIndicator->hide();
  // Signals are blocked so that resetting the switch for a new opening does not run its toggled
  // handler.
  ui_->SwitchClose->blockSignals(true);
  ui_->SwitchClose->setChecked(true);
  ui_->SwitchClose->blockSignals(false);
  LoadPrice();
  return true;
}

// The currency list loads on the task's thread (it may ask the platform);
// the default currency chooses the code of the price load.
void TAppActivation::LoadPrice() {
  if (!busy_.TryBegin()) return;
  const core::TSessionIdentity id = core::Login().Identity.Get();
  const qint64 appID = appID_;
  // Read here because widgets may not be touched on the task's thread.
  const bool chooserEmpty = ui_->PopupBoxCurrency->count() == 0;
  core::StartRequestTask(
      this,
      [id, appID, chooserEmpty](core::TServerObject& server) {
        TPriceLoad load;
        core::TLogin& session = core::Login();
        // LoadCurrencies stands first so that the short circuit cannot skip it. When it gives
        // false, an empty chooser still counts as loaded and gets filled, while a chooser that has
        // entries keeps them.
        load.CurrenciesLoaded = session.LoadCurrencies() || chooserEmpty;
        load.Currencies = session.ReferenceLists.Get(core::TRefList::CurrenciesAll);
        const int at =
            core::services::LocateItemIndexFromPrefix(load.Currencies, id.DefaultCurrency);
        // Without a match for the default currency no price is asked for; the list still goes back
        // to fill the chooser.
        if (at < 0) return load;
        load.Currency = CurrencyCode(load.Currencies[at]);
        load.Price = LoadActivationPrice(server, appID, id.AccountID, load.Currency);
        return load;
      },
      [](TAppActivation& window, const TPriceLoad& load) { window.ApplyPrice(load); },
      [](TAppActivation& window) { window.busy_.EndAll(); });
}

void TAppActivation::ApplyPrice(const TPriceLoad& load) {
  QComboBox* box = ui_->PopupBoxCurrency;
  if (load.CurrenciesLoaded) {
    box->clear();
    box->addItems(load.Currencies);
  }
  // A default currency that is not in the list gives a negative index, which leaves the chooser
  // without a selection.
  box->setCurrentIndex(core::services::LocateItemIndexFromPrefix(
      load.Currencies, core::Login().Identity.Get().DefaultCurrency));
  if (!load.Price.Ok) return;
  ui_->EditAmount->setText(load.Price.Amount);
  // The currency that came with the price wins over the default one, so amount and currency belong
  // together; an unknown one leaves the default selected.
  const int at = core::services::LocateItemIndexFromPrefix(load.Currencies, load.Price.Currency);
  if (at >= 0) box->setCurrentIndex(at);
}

void TAppActivation::Activate() {
  // A second click or Enter during a running request is dropped, so one order is not sent twice.
  if (busy_.Busy()) return;
  if (ui_->EditCode->text().isEmpty()) {
    ShowBoxMessage(QStringLiteral("Invalid Pin Code..."), QStringLiteral("Alert"));
    return;
  }
  const core::TSessionIdentity id = core::Login().Identity.Get();
  TActivationOrder order;
  order.AppID = appID_;
  order.AccountID = id.AccountID;
  order.Amount = ui_->EditAmount->text();
  order.Currency = CurrencyCode(ui_->PopupBoxCurrency->currentText());
  order.Years = ui_->PopupBoxDuration->currentText();
  order.Code = ui_->EditCode->text();
  order.UserID = id.UserID;
  busy_.Begin();
  core::StartRequestTask(
      this, [order](core::TServerObject& server) { return BuyActivation(server, order); },
      [](TAppActivation& window, const TOperationReply& reply) {
        // An unanswered request leaves the window open with its fields as they were.
        if (!reply.Answered) return;
        // The server's message is shown for a refusal as well as for a success; only a success
        // goes on to close the window.
        ShowBoxMessage(reply.Message, QStringLiteral("Server response"));
        if (!reply.Ok) return;
        window.validated_ = true;
        window.accept();
      },
      [](TAppActivation& window) { window.busy_.EndAll(); });
}

}  // namespace zr::apps

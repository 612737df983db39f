// SMS-money list. Like the exchange list, its load runs in the request task.
#include "wallet/bills/windows/AccountSMSMoney.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "platform/clock/Clock.h"
#include "ui_AccountSMSMoney.h"
#include "wallet/bills/windows/ListDialogs.h"
#include "wallet/common/windows/ListWindowParts.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::wallet {

// Lists SMS-money transfers page by page and starts new ones. The grid asks for a page through the
// callback given to MakeListGrid, and ActionLoad answers by copying the filter fields into a value
// and sending it on a request task. Loaded puts the outcome into the grid and opens the window if
// it is not visible yet. busy_ admits one load at a time and is released in the task's last
// callback.
TAccountSMSMoney::TAccountSMSMoney(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TAccountSMSMoney>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(755, 691);
  setWindowTitle(QStringLiteral("SMS Money List"));
  grid_ = MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, SmsMoneyColumns(),
      [this](int block) { ActionLoad(block); }, this);
  period_ = new TPeriodEdits({ui_->EditDebutEnregistrement, ui_->BDebut, "Select start date"},
                             {ui_->EditFinEnregistrement, ui_->BFin, "Select stop date"}, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  SetToday(clock::Today());
  connect(ui_->BActualise, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  ui_->BNewTransfer->setEnabled(true);
  connect(ui_->BNewTransfer, &QPushButton::clicked, this, [this] {
    // Built on the first click and reused afterwards; the list is asked again only when Execute
    // reports true.
    if (!transfer_) transfer_ = std::make_unique<TNewSMSMoney>();
    if (transfer_->Execute()) grid_->FirstLoad();
  });
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

// Defined here, where the form and dialog types are complete, because the header only
// forward-declares what the unique_ptr members own.
TAccountSMSMoney::~TAccountSMSMoney() = default;

void TAccountSMSMoney::SetToday(const QDate& today) {
  period_->SetDates(today, today);
}

void TAccountSMSMoney::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
}

void TAccountSMSMoney::FillLists() {
  FillCurrencyBox(ui_->ComboBoxCurrency, core::TRefList::CurrenciesUsed);
  FillUsersBox(ui_->ComboBoxUsers);
}

void TAccountSMSMoney::ActionLoad(int block) {
  if (!busy_.TryBegin()) return;
  // The boxes must be filled before their currentText is read below, or the first load would
  // filter on empty boxes.
  FillLists();
  TSmsMoneyFilter f;
  f.Currency = ui_->ComboBoxCurrency->currentText();
  f.UserLogin = ui_->ComboBoxUsers->currentText();
  f.Search = ui_->EditSearch->text();
  f.Begin = period_->BeginID();
  f.End = period_->EndID();
  f.Block = block;
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID, f,
       fs = settings::Regional()](core::TServerObject& server) {
        return ReadListOutcome(SmsMoneyColumns(), RequestSmsMoney(server, account, f), fs);
      },
      [](TAccountSMSMoney& window, TListOutcome outcome) { window.Loaded(std::move(outcome)); },
      [](TAccountSMSMoney& window) { window.busy_.End(); });
}

void TAccountSMSMoney::Loaded(TListOutcome outcome) {
  // Read before the move below, which may leave the outcome without its page.
  const bool answered = outcome.Page.has_value();
  ShowListOutcome(*grid_, std::move(outcome), false);
  // A page change in the open window also arrives here, so the visibility test prevents a second
  // nested exec().
  if (answered && !isVisible()) exec();
}

}  // namespace zr::wallet

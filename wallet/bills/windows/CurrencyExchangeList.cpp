// Currency exchange list. The load runs in the request task rather than on
// the main thread, so the home window stays responsive meanwhile.
#include "wallet/bills/windows/CurrencyExchangeList.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "platform/clock/Clock.h"
#include "ui_CurrencyExchangeList.h"
#include "wallet/bills/windows/ListDialogs.h"
#include "wallet/common/windows/ListWindowParts.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::wallet {

// Lists currency exchanges for a pair of currencies, a period and a search text. The grid, the
// refresh button and a completed new exchange all lead to ActionLoad, which takes the filter from
// the form and runs the request on a task. Loaded shows the outcome and opens the window once a
// load has been answered. There is one load at a time, guarded by busy_ from TryBegin to the
// task's last callback.
TCurrencyExchangeList::TCurrencyExchangeList(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TCurrencyExchangeList>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BActualise);
  core::windows::PrepareDialogWindow(this);
  resize(1018, 682);
  setWindowTitle(QStringLiteral("Currency Exchange List"));
  // The callback drops the block number it receives, because the filter built in ActionLoad
  // carries no page.
  grid_ = MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, CurrenciesExchangesColumns(),
      [this](int) { ActionLoad(); }, this);
  period_ = new TPeriodEdits({ui_->EditDebutEnregistrement, ui_->BDebut, "Select start date"},
                             {ui_->EditFinEnregistrement, ui_->BFin, "Select stop date"}, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  SetToday(clock::Today());
  connect(ui_->BActualise, &QPushButton::clicked, this, &TCurrencyExchangeList::ActionLoad);
  ui_->BNewPurchase->setEnabled(true);
  connect(ui_->BNewPurchase, &QPushButton::clicked, this, [this] {
    // The purchase dialog is kept after its first use, and the list reloads only if Execute
    // returns true.
    if (!exchange_) exchange_ = std::make_unique<TCurrencyExchange>();
    if (exchange_->Execute()) ActionLoad();
  });
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TCurrencyExchangeList::~TCurrencyExchangeList() = default;

void TCurrencyExchangeList::SetToday(const QDate& today) {
  period_->SetDates(today, today);
}

void TCurrencyExchangeList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
}

void TCurrencyExchangeList::ActionLoad() {
  // A request made while a load runs is dropped, not queued.
  if (!busy_.TryBegin()) return;
  FillCurrencyBox(ui_->ComboBoxCurrencyFrom, core::TRefList::CurrenciesUsed);
  FillCurrencyBox(ui_->ComboBoxCurrencyTo, core::TRefList::CurrenciesUsed);
  // The same settings convert the dates of the filter and later format the reply, so both follow
  // one regional format.
  const settings::FormatSettings fs = settings::Regional();
  // Filled by position: from, to, begin, end, search. Swapping the two currencies would still
  // compile but would ask for the opposite exchange.
  const TExchangeFilter f{
      ui_->ComboBoxCurrencyFrom->currentText(), ui_->ComboBoxCurrencyTo->currentText(),
      ListDateText(ui_->EditDebutEnregistrement->text(), fs),
      ListDateText(ui_->EditFinEnregistrement->text(), fs), ui_->EditSearch->text()};
  core::StartRequestTask(
      this,
      [account = core::Login().Identity.Get().AccountID, f, fs](core::TServerObject& server) {
        return ReadListOutcome(CurrenciesExchangesColumns(),
                               RequestCurrenciesExchanges(server, account, f), fs);
      },
      [](TCurrencyExchangeList& window, TListOutcome outcome) {
        window.Loaded(std::move(outcome));
      },
      [](TCurrencyExchangeList& window) { window.busy_.End(); });
}

void TCurrencyExchangeList::Loaded(TListOutcome outcome) {
  const bool answered = outcome.Page.has_value();
  // The outcome goes to the grid whether or not it holds a page; a load without one does not open
  // a closed window.
  ShowListOutcome(*grid_, std::move(outcome), false);
  if (answered && !isVisible()) exec();
}

}  // namespace zr::wallet

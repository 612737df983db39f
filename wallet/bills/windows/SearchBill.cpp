// Bill search window. Every search is its own task; only the newest shows.
#include "wallet/bills/windows/SearchBill.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/DialogChrome.h"
#include "ui_SearchBill.h"
#include "wallet/bills/BillRequests.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/PrivilegePairs.h"
#include "wallet/common/windows/ListWindowParts.h"

namespace zr::wallet {

// Finds bills by the typed text and passes the chosen one on to be paid. Enter, the search button
// and the pager lead to ActionLoad, which starts a task per search, and Found shows the result.
// Searches may overlap, so generation_ numbers them and older replies are dropped. Emptying the
// text resets the grid and also voids a reply still on its way.
TSearchBill::TSearchBill(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TSearchBill>()), openers_(DefaultBillOpeners()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 695);
  grid_ = MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, BillsReferenceColumns(),
      [this](int block) { ActionLoad(block); }, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  connect(ui_->EditSearchBill, &QLineEdit::textChanged, this, &TSearchBill::SearchTextChanged);
  connect(ui_->EditSearchBill, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BSearch, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BPayBill, &QPushButton::clicked, this, &TSearchBill::PayThis);
  connect(grid_, &apps::TPagedGrid::rowDoubleClicked, this, &TSearchBill::PayThis);
  connect(ui_->BPayDirect, &QPushButton::clicked, this, [this] { openers_.PayDirect(); });
  connect(ui_->BMinimize, &QPushButton::clicked, this,
          [this] { core::neighbours::MinimiseToIcon(this); });
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TSearchBill::~TSearchBill() = default;

void TSearchBill::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  ui_->EditSearchBill->clear();
  grid_->Reset();
  // Called directly because clear() emits no textChanged when the field was already empty, and the
  // search button would then keep its former visibility.
  SearchTextChanged({});
}

void TSearchBill::SearchTextChanged(const QString& text) {
  ui_->BSearch->setVisible(!text.isEmpty());
  if (text.isEmpty()) grid_->Reset();
}

void TSearchBill::ActionLoad(int block) {
  const QString text = ui_->EditSearchBill->text();
  if (text.isEmpty()) return;
  // Unlike a guarded load, this does not refuse a second search. Each task ends its own Begin() in
  // the last callback, even when its reply is dropped as outdated.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [text, block, fs = settings::Regional()](core::TServerObject& server) {
        return ReadListOutcome(BillsReferenceColumns(), RequestBillsReference(server, text, block),
                               fs);
      },
      [generation = ++generation_](TSearchBill& window, TListOutcome outcome) {
        if (generation == window.generation_) window.Found(std::move(outcome));
      },
      [](TSearchBill& window) { window.busy_.End(); });
}

void TSearchBill::Found(TListOutcome outcome) {
  // Emptied meanwhile: the search no longer stands.
  if (ui_->EditSearchBill->text().isEmpty()) return;
  // Worked out before the outcome is moved from. A failed load has no page, so it does not count
  // as "not found".
  const bool none = outcome.Page && outcome.Page->Rows.empty();
  ShowListOutcome(*grid_, std::move(outcome));
  if (none)
    Tell(QStringLiteral("Bill not found. Check the bill number or cantract."),
         QStringLiteral("Alert"));
}

void TSearchBill::PayThis() {
  const QString key = grid_->CurrentKey();
  if (key.isEmpty()) return;
  if (!CheckPrivilegePair(&core::TPrivilegeSet::CanPayBill)) return;
  // The row's key is the bill's ID. A true answer from the opener repeats the search from its
  // first page.
  if (openers_.PayBill(key.toLongLong())) grid_->FirstLoad();
}

}  // namespace zr::wallet

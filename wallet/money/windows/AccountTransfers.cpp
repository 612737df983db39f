// Transfers list. Every load is its own task; only the newest one shows.
#include "wallet/money/windows/AccountTransfers.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/services/GridHelpers.h"
#include "core/windows/DialogChrome.h"
#include "ui_AccountTransfers.h"
#include "wallet/common/windows/ListLoad.h"
#include "wallet/common/windows/PeriodEdits.h"

namespace zr::wallet {

TAccountTransfers::TAccountTransfers(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountTransfers>()),
      openers_(DefaultMoneyOpeners()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 600);
  grid_ = MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, TransfersListColumns(),
      [this](int block) { ActionLoad(block); }, this);
  period_ = new TPeriodEdits({ui_->EditDebutEnregistrement, ui_->BDebut, "Select start date"},
                             {ui_->EditFinEnregistrement, ui_->BFin, "Select stop date"}, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  SetToday(QDate::currentDate());
  connect(ui_->BActualise, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->EditSearch, &QLineEdit::returnPressed, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BNewTransfer, &QPushButton::clicked, this, &TAccountTransfers::NewTransfer);
  connect(ui_->BDownload, &QPushButton::clicked, this,
          [this] { core::services::GridSaveToCSV(&grid_->Model()); });
  connect(ui_->BMinimize, &QPushButton::clicked, this, [this] { MinimiseApplication(this); });
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TAccountTransfers::~TAccountTransfers() = default;

void TAccountTransfers::SetToday(const QDate& today) {
  period_->SetDates(today.addDays(-20), today);
}

void TAccountTransfers::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  FillCurrencyBox(ui_->ComboBoxCurrency, core::TRefList::CurrenciesUsed, true);
  FillUsers();
  grid_->FirstLoad();
}

void TAccountTransfers::FillUsers() {
  core::TLogin& session = core::Login();
  QComboBox* box = ui_->ComboBoxUsers;
  if (!session.LoadAccountUsers() && box->count() > 0) return;
  box->clear();
  box->addItems(session.ReferenceLists.Get(core::TRefList::AccountUsersAll));
  box->setCurrentIndex(box->findText(session.Identity.Get().UserLogin));
}

TMoneyListFilter TAccountTransfers::Filter(int block) const {
  TMoneyListFilter f;
  f.Currency = ui_->ComboBoxCurrency->currentText();
  f.Begin = period_->BeginID();
  f.End = period_->EndID();
  f.Search = ui_->EditSearch->text();
  f.User = ui_->ComboBoxUsers->currentText();
  f.Block = block;
  return f;
}

void TAccountTransfers::ActionLoad(int block) {
  busy_.Begin();
  RunListLoad(this, grid_, &busy_, &generation_,
              [session = core::Login().Identity.Get(), f = Filter(block),
               fs = settings::Regional()](core::TServerObject& server) {
                return ReadListOutcome(TransfersListColumns(),
                                       RequestTransfersList(server, session, f), fs);
              });
}

void TAccountTransfers::NewTransfer() {
  if (openers_.NewTransfer()) grid_->FirstLoad();
}

}  // namespace zr::wallet

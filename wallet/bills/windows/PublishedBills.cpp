// Published bills list. One load at a time: the busy indicator refuses a
// second.
#include "wallet/bills/windows/PublishedBills.h"

#include "apps/common/OperationReply.h"
#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/services/GridHelpers.h"
#include "core/services/TextHelpers.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/clock/Clock.h"
#include "ui_PublishedBills.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/PrivilegePairs.h"
#include "wallet/common/windows/ListLoad.h"
#include "wallet/common/windows/PeriodEdits.h"
#include "wallet/neighbours/BillEditor.h"
#include "wallet/neighbours/CsvImporter.h"

namespace zr::wallet {
namespace {

// The import kind of bills, with no header.
constexpr int kBillsImport = 4;

}  // namespace

// Lists bills page by page and starts the work on them: loading, editing, deleting and importing.
// The load button and the pager lead to ActionLoad, which snapshots the filter controls and runs
// the request as a task. Loading and deleting share busy_, so neither starts while the other holds
// it. Successful edits and imports go back to the grid's first page. The periods must exist before
// SetToday is called, and the currency box must be filled before the first load.
TPublishedBills::TPublishedBills(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TPublishedBills>()),
      openers_(DefaultBillOpeners()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BLoad);
  core::windows::PrepareDialogWindow(this);
  resize(1024, 715);
  // The grid asks for pages through this callback, so the load button, the pager and the reloads
  // after a change all end up in ActionLoad.
  grid_ = MakeListGrid(
      ui_->StringGridList, ui_->LayoutPager, BillsListColumns(),
      [this](int block) { ActionLoad(block); }, this);
  period_ = new TPeriodEdits({ui_->EditDebutEnregistrement, ui_->BDebut, "Select start date"},
                             {ui_->EditFinEnregistrement, ui_->BFin, "Select stop date"}, this);
  expiry_ =
      new TPeriodEdits({ui_->EditExpiryBegin, ui_->BExpiryBegin, "Select expiry start date"},
                       {ui_->EditExpiryEnd, ui_->BExpiryEnd, "Select expiry stop date"}, this);
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  // Needs period_ and expiry_, which are created just above.
  SetToday(clock::Today());
  connect(ui_->BLoad, &QPushButton::clicked, grid_, &apps::TPagedGrid::FirstLoad);
  connect(ui_->BNew, &QPushButton::clicked, this, &TPublishedBills::New);
  connect(ui_->BOpen, &QPushButton::clicked, this, &TPublishedBills::Open);
  connect(grid_, &apps::TPagedGrid::rowDoubleClicked, this, &TPublishedBills::Open);
  connect(ui_->BDelete, &QPushButton::clicked, this, &TPublishedBills::ActionDeleteBill);
  connect(ui_->BImports, &QPushButton::clicked, this, &TPublishedBills::Import);
  // Openers are looked up through the window at click time, so a later SetOpeners() also takes
  // effect for these buttons.
  connect(ui_->BPaiments, &QPushButton::clicked, this, [this] { openers_.Settlements(false); });
  connect(ui_->BSMSSettings, &QPushButton::clicked, this, [this] { openers_.SMSSettings(); });
  connect(ui_->BDownload, &QPushButton::clicked, this,
          [this] { core::services::GridSaveToCSV(&grid_->Model()); });
  connect(ui_->BMinimize, &QPushButton::clicked, this,
          [this] { core::neighbours::MinimiseToIcon(this); });
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TPublishedBills::~TPublishedBills() = default;

// Keeps the date for Import() as well as setting the periods. For 21 March the bill period runs
// from 1 to 21 March, and the expiry period is 21 March alone.
void TPublishedBills::SetToday(const QDate& today) {
  today_ = today;
  period_->SetDates(today.addDays(-20), today);
  expiry_->SetDates(today, today);
}

void TPublishedBills::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  // Must precede the load, because Filter() sends the box's current text as the currency.
  FillCurrencyBox(ui_->ComboBoxCurrency, core::TRefList::CurrenciesUsed);
  grid_->FirstLoad();
}

// Reads the widgets at the moment of the call. The expiry limits are always filled in, with Expiry
// telling whether their checkbox is ticked.
TBillListFilter TPublishedBills::Filter(int block) const {
  TBillListFilter f;
  f.Currency = ui_->ComboBoxCurrency->currentText();
  f.Begin = period_->BeginID();
  f.End = period_->EndID();
  f.Expiry = ui_->CheckBoxActiveExpiry->isChecked();
  f.ExpiryBegin = expiry_->BeginID();
  f.ExpiryEnd = expiry_->EndID();
  f.Search = ui_->EditSearch->text();
  f.Block = block;
  return f;
}

void TPublishedBills::ActionLoad(int block) {
  // A refused request is dropped, not queued: the page asked for while busy has to be asked for
  // again.
  if (!busy_.TryBegin()) return;
  // The session identity, the filter and the regional settings are copied into the task, so edits
  // made in the window while it runs do not alter the request.
  RunListLoad(this, grid_, &busy_, &generation_,
              [session = core::Login().Identity.Get(), f = Filter(block),
               fs = settings::Regional()](core::TServerObject& server) {
                // The same column table built the grid, which keeps the reply's slots in line with
                // the headers shown.
                return ReadListOutcome(BillsListColumns(), RequestBillsList(server, session, f),
                                       fs);
              });
}

void TPublishedBills::New() {
  // An ID of 0 stands for a bill that does not exist yet; Open() passes the ID from the row's key.
  Edit(0);
}

void TPublishedBills::Open() {
  const QString key = grid_->CurrentKey();
  if (key.isEmpty()) return;
  Edit(key.toLongLong());
}

// Common path of New() and Open(). The privilege is checked before the editor is fetched, the
// editor may be null, and the list reloads only when LoadBillInfos() returns true.
void TPublishedBills::Edit(qint64 BillID) {
  if (!CheckPrivilegePair(&core::TPrivilegeSet::CanPublishBill)) return;
  const auto editor = neighbours::BillEditor();
  if (editor && editor->LoadBillInfos(BillID)) grid_->FirstLoad();
}

// The cheap checks come first: nothing is asked while busy or without a chosen row, and the
// confirmation appears only to a user who passed the privilege check.
void TPublishedBills::ActionDeleteBill() {
  const int row = grid_->CurrentRow();
  if (Busy() || row < 0) return;
  if (!CheckPrivilegePair(&core::TPrivilegeSet::CanPublishBill)) return;
  if (!core::windows::DialogProvider()->SelectAction(
          DeleteBillQuestion(grid_->Model().Cell(row, 0)), QStringLiteral("Confirmation"), 0))
    return;
  // Taken only after the confirmation, so declining leaves nothing to release. The last callback
  // of the task gives it back.
  busy_.Begin();
  core::StartRequestTask(
      this,
      [bill = grid_->Model().Key(row).toLongLong()](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestDeleteBill(server, bill));
      },
      [](TPublishedBills& window, const apps::TOperationReply& reply) {
        window.Deleted(reply.Status, reply.Message);
      },
      [](TPublishedBills& window) { window.busy_.End(); });
}

void TPublishedBills::Deleted(const QString& status, const QString& message) {
  // Only "OK" and "NO" are the platform's answers; anything else stays silent.
  if (status != QLatin1String("OK") && status != QLatin1String("NO")) return;
  Tell(message, QStringLiteral("Server response"));
  if (status == QLatin1String("OK")) grid_->FirstLoad();
}

void TPublishedBills::Import() {
  const auto importer = neighbours::CsvImporter();
  if (!importer) return;
  const core::TLogin& session = core::Login();
  // Starting values for the imported columns: the date last given to SetToday(), the area code of
  // the client's residence and the account's default currency.
  TBillImportFields fields =
      BillImportFields(core::services::ZRDate(today_),
                       session.Locations.Get().ZRClientResidentLocationInfos.AREACODE,
                       session.Identity.Get().DefaultCurrency);
  // Reloads only when DoImport() returns true; otherwise the rows shown stay as they are.
  if (importer->DoImport(fields.Names, fields.Defaults, kBillsImport, 0, false)) grid_->FirstLoad();
}

}  // namespace zr::wallet

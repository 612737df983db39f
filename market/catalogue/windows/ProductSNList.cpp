// Serial-number window. The rows and what changed live in the tracking
// model; the grid only shows them.
#include "market/catalogue/windows/ProductSNList.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include "apps/common/windows/PagerBinding.h"
#include "apps/common/windows/RowOpen.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"
#include "market/catalogue/SerialNumberRequests.h"
#include "platform/settings/RegionalSettings.h"
#include "ui_ProductSNList.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/windows/ListWindowParts.h"
#include "wallet/neighbours/CsvImporter.h"

namespace zr::market {

// A page, or the platform's refusal; none when nothing came back.
struct TSerialNumbersLoad {
  // Holds either TSerialNumbersRefused or TSerialNumberPage. Loaded tests for the refusal first,
  // because std::get throws when the variant holds the other type.
  TSerialNumbersReply Reply;
};

namespace {

// Grid positions 0 to 7. They must stay in step with the column count of 8 and the header labels
// set in the constructor; the last three columns are hidden there.
enum TColumn { kMark, kBlank, kReference, kSerial, kExpiry, kServerID, kLocalKey, kCorrected };

// Leaves out Qt::ItemIsEditable, so the text cannot be changed inside the cell, where rows_ would
// not learn of it. The caller passes the new item to setItem, which takes ownership.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

// Wires the grid, the pager and the edit boxes around rows_. Pages arrive through Load and Loaded,
// edits go from the boxes into rows_, and after either one ShowRows redraws the whole grid from
// rows_. Nothing is requested here; that starts with LoadProductSN.
TProductSNList::TProductSNList(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TProductSNList>()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  resize(600, 658);
  setWindowTitle(QStringLiteral("Serial numbers"));
  ui_->ImageLoading->hide();
  ui_->BCancel->hide();
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  QTableWidget* grid = ui_->StringGridList;
  grid->setColumnCount(8);
  grid->setHorizontalHeaderLabels({"M", "", "Reference", "Serial number", "Expiry", "", "", ""});
  for (int hidden : {kServerID, kLocalKey, kCorrected}) grid->setColumnHidden(hidden, true);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->hide();
  grid->setColumnWidth(kMark, 24);
  grid->setColumnWidth(kBlank, 8);
  grid->setColumnWidth(kReference, 180);
  grid->setColumnWidth(kSerial, 180);
  grid->horizontalHeader()->setStretchLastSection(true);
  pager_ = new apps::TPagerBinding(
      ui_->ListBoxBlocks, [this](int block) { Load(block); }, this);
  apps::OnRowOpen(grid, [this](int row) { ActionCorrect(row); });
  connect(ui_->BInsert, &QPushButton::clicked, this, &TProductSNList::ActionInsert);
  // Enter in one of the three boxes does the same as the insert button, also while a row is being
  // corrected.
  for (QLineEdit* edit : {ui_->EditReference, ui_->EditSN, ui_->EditExpiry})
    connect(edit, &QLineEdit::returnPressed, this, &TProductSNList::ActionInsert);
  connect(ui_->BReload, &QPushButton::clicked, this, &TProductSNList::ActionReload);
  connect(ui_->BDelete, &QPushButton::clicked, this, &TProductSNList::ActionDelete);
  connect(ui_->BCancel, &QPushButton::clicked, this, &TProductSNList::ActionCancel);
  connect(ui_->BSave, &QPushButton::clicked, this, &TProductSNList::ActionSave);
  connect(ui_->BImport, &QPushButton::clicked, this, &TProductSNList::ActionImport);
  connect(ui_->BSelectExpiry, &QPushButton::clicked, this, &TProductSNList::PickExpiry);
  connect(ui_->BMinimize, &QPushButton::clicked, this,
          [this] { core::neighbours::MinimiseToIcon(this); });
  // reject() closes the dialog without resetting its widgets, so the radio choice is set here and
  // still stands if the same window is shown again.
  connect(ui_->CornerButton3, &QPushButton::clicked, this, [this] {
    ui_->RadioAvailable->setChecked(true);
    reject();
  });
}

TProductSNList::~TProductSNList() = default;

// The product ID is stored before FirstLoad because Load copies prodID_ into its request. The
// result is always false: the load has only been started, so there is no outcome to report yet.
bool TProductSNList::LoadProductSN(qint64 ProdID, const QString& ProdName) {
  prodID_ = ProdID;
  ui_->EditProdName->setText(ProdName);
  pager_->FirstLoad();
  return false;
}

// A call while another load or a save is running is dropped, not queued. Otherwise the grid is
// emptied at once and filled again by Loaded.
void TProductSNList::Load(int block) {
  if (Busy()) return;
  busy_.Begin();
  ui_->StringGridList->setRowCount(0);
  core::StartRequestTask(
      this,
      [session = core::Login().Identity.Get(), prod = prodID_,
       type = ui_->RadioSold->isChecked() ? 1 : 0, block](core::TServerObject& server) {
        const auto reply =
            ReadSerialNumbers(RequestSerialNumbers(server, session, prod, type, block));
        return reply ? std::optional<TSerialNumbersLoad>(TSerialNumbersLoad{*reply}) : std::nullopt;
      },
      [](TProductSNList& window, const std::optional<TSerialNumbersLoad>& load) {
        window.Loaded(load);
      },
      [](TProductSNList& window) { window.busy_.End(); });
}

void TProductSNList::Loaded(const std::optional<TSerialNumbersLoad>& load) {
  if (!load) return;
  // A refusal returns before ShowModal, so a window that is not open yet stays closed and the user
  // sees only the message.
  if (std::holds_alternative<TSerialNumbersRefused>(load->Reply)) {
    wallet::Tell(QStringLiteral("Product do not support serial numbers. Check product settings..."),
                 QStringLiteral("Information"));
    return;
  }
  const TSerialNumberPage& page = std::get<TSerialNumberPage>(load->Reply);
  // rows_ takes the page first, since ShowRows draws from rows_ and not from the reply.
  rows_.Display(page);
  pager_->ApplyReply(page.Pages);
  ShowRows();
  // Only a page that finds the window hidden opens it; later pages just refresh the grid. The
  // default ShowModal runs exec(), which returns when the dialog closes, so the rows have to be in
  // place before this call.
  if (!isVisible()) ShowModal(*this);
}

// Grid row r always shows rows_.Rows()[r]. ActionCorrect and ActionDelete pass grid row numbers
// straight to rows_, so sorting or filtering in the grid alone would make them hit the wrong
// entry.
void TProductSNList::ShowRows() {
  QTableWidget* grid = ui_->StringGridList;
  // Painting is held back while the items are replaced and must be switched on again at the end,
  // or the grid would stay frozen.
  grid->setUpdatesEnabled(false);
  grid->setRowCount(int(rows_.Rows().size()));
  int r = 0;
  // The marks and the hidden key columns stay without items: the rows'
  // model holds the keys, and 10,000 imported rows fill in a blink.
  for (const TSerialNumberRow& row : rows_.Rows()) {
    grid->setItem(r, kReference, Cell(row.Reference));
    grid->setItem(r, kSerial, Cell(row.SerialNumber));
    grid->setItem(r, kExpiry, Cell(row.Expiry));
    ++r;
  }
  grid->setUpdatesEnabled(true);
}

// The only path from the edit boxes into rows_, so it also submits a correction begun by
// ActionCorrect. When Insert returns false the boxes keep their text for another try; on success
// ActionCancel clears them and unlocks the grid.
void TProductSNList::ActionInsert() {
  if (!rows_.Insert(ui_->EditReference->text(), ui_->EditSN->text(), ui_->EditExpiry->text()))
    return;
  ShowRows();
  ActionCancel();
}

void TProductSNList::ActionCorrect(int row) {
  // Asked before any widget changes, so a row that cannot be corrected leaves the boxes and the
  // grid as they were.
  if (!rows_.BeginCorrect(row)) return;
  const TSerialNumberRow& r = rows_.Rows()[size_t(row)];
  ui_->EditReference->setText(r.Reference);
  ui_->EditSN->setText(r.SerialNumber);
  ui_->EditExpiry->setText(r.Expiry);
  // Keeps another row from being opened in the grid during the correction. ActionCancel enables it
  // again, either from the button or after a successful insert.
  ui_->StringGridList->setEnabled(false);
  ui_->BCancel->show();
}

// Common way back to the idle state: used by the cancel button, after a successful insert and
// before a reload. It drops the correction in progress but not the changes already tracked.
void TProductSNList::ActionCancel() {
  ui_->EditReference->clear();
  ui_->EditSN->clear();
  ui_->EditExpiry->clear();
  rows_.Cancel();
  ui_->StringGridList->setEnabled(true);
  ui_->BCancel->hide();
}

void TProductSNList::ActionDelete() {
  const int row = ui_->StringGridList->currentRow();
  // currentRow() is -1 when the grid has no current cell.
  if (row < 0) return;
  rows_.Delete(row);
  ShowRows();
}

// Discards unsaved changes without asking, then leaves a running correction and asks for the first
// page.
void TProductSNList::ActionReload() {
  rows_.ClearTracking();
  ActionCancel();
  pager_->FirstLoad();
}

void TProductSNList::ActionSave() {
  if (Busy()) return;
  busy_.Begin();
  core::StartRequestTask(
      this,
      [session = core::Login().Identity.Get(), prod = prodID_,
       changes = rows_.Changes()](core::TServerObject& server) {
        return ReadSerialNumbersSaved(RequestSaveSerialNumbers(server, session, prod, changes));
      },
      [](TProductSNList& window, const std::optional<TSerialNumbersSaved>& saved) {
        window.Saved(saved);
      },
      [](TProductSNList& window) { window.busy_.End(); });
}

void TProductSNList::Saved(const std::optional<TSerialNumbersSaved>& saved) {
  // Without a reply the unsaved changes stay for another try.
  if (!saved) return;
  wallet::Tell(saved->Message, QStringLiteral("Server response"));
  // An answer ends the tracking whether or not Ok is set; only Ok asks for the first page again.
  rows_.ClearTracking();
  if (saved->Ok) pager_->FirstLoad();
}

void TProductSNList::ActionImport() {
  const auto importer = wallet::neighbours::CsvImporter();
  if (!importer) return;
  // The list goes in with the column names, and the same list is handed to rows_.Import after
  // DoImport succeeds. Imported rows are only shown here; sending them is left to ActionSave.
  QStringList fields{"Reference", "SerialNumber", "Expiry"}, defaults{"", "", ""};
  if (!importer->DoImport(fields, defaults, 2, 0, false)) return;
  rows_.Import(fields, settings::Regional());
  ShowRows();
}

void TProductSNList::PickExpiry() {
  const QString picked = core::windows::DialogProvider()->GetDdate(
      ui_->EditExpiry->text(), {}, {}, QStringLiteral("Select the expiry date of this product"));
  // An empty result leaves the expiry already typed untouched.
  if (!picked.isEmpty()) ui_->EditExpiry->setText(picked);
}

}  // namespace zr::market

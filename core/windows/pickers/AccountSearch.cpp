// The account search window.
#include "core/windows/pickers/AccountSearch.h"

#include <QKeyEvent>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "ui_AccountSearch.h"

namespace zr::core::windows {
namespace {

// Searches accounts by name in a modal window and hands the picked one back as a filled result
// record. A search starts from the Go button, a block number or, when the checkbox allows it, the
// release of a typed key; ActionSearch lets one run at a time and ShowRows spreads the answer over
// five lists. Those lists are parallel: one row number means the same account in each, and
// SelectRow keeps their current rows equal. GetAccountName relies on that after exec returns, when
// FillResult reads one row across them.
constexpr int kBlocks = 20;

bool IsEnter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

TAccountSearch::TAccountSearch(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TAccountSearch>()) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BGo);
  PrepareDialogWindow(this);
  busy_ = TBusyState(ui_->ImagePendingProto);
  setObjectName(QStringLiteral("AccountSearch"));
  // The rows carry the numbers 1 to 20 and BlockClicked reads the text, so the first row asks for
  // block 1. Block 0 is what a search uses while no number has been clicked.
  for (int i = 1; i <= kBlocks; ++i) ui_->ListBoxBlocks->addItem(QString::number(i));
  ui_->EditSearch->installEventFilter(this);
  connect(ui_->BGo, &QPushButton::clicked, this, &TAccountSearch::ActionSearch);
  connect(ui_->BSelect, &QPushButton::clicked, this, &TAccountSearch::Pick);
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->BTitleClose, &QPushButton::clicked, this, &QDialog::reject);
  for (QListWidget* list :
       {ui_->ListBoxSearch, ui_->ListBoxSearchCountries, ui_->ListBoxSearchCities}) {
    connect(list, &QListWidget::currentRowChanged, this, &TAccountSearch::SelectRow);
    connect(list, &QListWidget::itemDoubleClicked, this, &TAccountSearch::Pick);
  }
  // Listening to clicks rather than row changes lets the text handler below deselect the row
  // without starting a search.
  connect(ui_->ListBoxBlocks, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { BlockClicked(ui_->ListBoxBlocks->row(item)); });
  // A page of the old text's results means nothing for a new text.
  connect(ui_->EditSearch, &QLineEdit::textChanged, this, [this] {
    block_ = 0;
    ui_->ListBoxBlocks->setCurrentRow(-1);
  });
}

TAccountSearch::~TAccountSearch() = default;

records::TAllResultType TAccountSearch::GetAccountName(const QString& Initials) {
  records::TAllResultType result;
  ui_->EditSearch->setText(Initials);
  // The flag must be cleared before each run, because the window can be reused and an earlier pick
  // would otherwise count for a closed dialog.
  selected_ = false;
  exec();
  if (selected_) FillResult(result);
  return result;
}

void TAccountSearch::FillResult(records::TAllResultType& result) const {
  // Pick asks only for a non-empty list, so no row may be current; the first one is then taken.
  const int row = ui_->ListBoxSearch->currentRow() < 0 ? 0 : ui_->ListBoxSearch->currentRow();
  auto text = [row](const QListWidget* list) {
    const QListWidgetItem* item = list->item(row);
    return item ? item->text() : QString();
  };
  result.ResultBoolean = true;
  result.ResultString = text(ui_->ListBoxSearch);
  // A missing item yields an empty text, which converts to 0, as does text that is no number.
  result.ResultInteger = text(ui_->ListBoxAccountID).toLongLong();
  result.ResultInteger1 = text(ui_->ListBoxUsersID).toLongLong();
  result.Indexe = text(ui_->ListBoxSearchCountries);
  result.Comment = text(ui_->ListBoxSearchCities);
}

bool TAccountSearch::Searching() const {
  return busy_.Busy();
}

std::vector<QListWidget*> TAccountSearch::ResultLists() const {
  // The two identifier lists belong here too: if they missed a clear or a row change, a name would
  // be returned with another account's identifiers.
  return {ui_->ListBoxSearch, ui_->ListBoxSearchCountries, ui_->ListBoxSearchCities,
          ui_->ListBoxAccountID, ui_->ListBoxUsersID};
}

void TAccountSearch::ClearResults() {
  for (QListWidget* list : ResultLists()) list->clear();
}

void TAccountSearch::ActionSearch() {
  const QString text = ui_->EditSearch->text();
  // The empty text is tested first because TryBegin marks the window busy, and no task would
  // follow to end that.
  if (text.isEmpty() || !busy_.TryBegin()) return;
  ClearResults();
  const int block = block_;
  StartRequestTask(
      this,
      [text, block](TServerObject& server) { return services::AccountSearch(server, text, block); },
      [](TAccountSearch& window, const std::optional<services::TAccountSearchRows>& rows) {
        window.ShowRows(rows);
      },
      // Also after a failure, so that the next search can start.
      [](TAccountSearch& window) { window.busy_.End(); });
}

void TAccountSearch::ShowRows(const std::optional<services::TAccountSearchRows>& rows) {
  if (!rows) return;
  ui_->ListBoxSearch->addItems(rows->Names);
  ui_->ListBoxSearchCountries->addItems(rows->Countries);
  ui_->ListBoxSearchCities->addItems(rows->Cities);
  ui_->ListBoxAccountID->addItems(rows->AccountIDs);
  ui_->ListBoxUsersID->addItems(rows->UsersIDs);
}

void TAccountSearch::SelectRow(int row) {
  for (QListWidget* list : ResultLists()) {
    // The list that sent the change already has the row and is skipped. The others are set with
    // signals blocked, or each would call back into this method.
    if (list->currentRow() == row) continue;
    const QSignalBlocker blocker(list);
    list->setCurrentRow(row);
  }
}

void TAccountSearch::Pick() {
  if (ui_->ListBoxSearch->count() == 0) return;
  selected_ = true;
  accept();
}

void TAccountSearch::BlockClicked(int row) {
  const QListWidgetItem* item = ui_->ListBoxBlocks->item(row);
  if (!item) return;
  block_ = quint16(item->text().toUInt());
  ActionSearch();
}

bool TAccountSearch::eventFilter(QObject* watched, QEvent* event) {
  // Enter is the form's own key: its press searches through Go, and its
  // release is no typing.
  if (watched == ui_->EditSearch && event->type() == QEvent::KeyRelease &&
      !IsEnter(static_cast<QKeyEvent*>(event))) {
    ClearResults();
    ui_->ListBoxBlocks->hide();
    if (ui_->CheckBoxEnter->isChecked()) ActionSearch();
  }
  return QDialog::eventFilter(watched, event);
}

void TAccountSearch::ActionMessagesExecute() {
  Login().Messages().ConsumeReady(this, [this](const TZRMessagesQueue& n) {
    if (n.VarInt1 == 1 && n.VarInt2 == kMsgSucceeded) {
      busy_.EndAll();
    } else if (n.VarInt1 == kMsgOfflineLoad && n.VarInt2 == kMsgOffline &&
               n.VarStr1 == QStringLiteral("1")) {
      busy_.EndAll();
    }
    return true;
  });
}

}  // namespace zr::core::windows

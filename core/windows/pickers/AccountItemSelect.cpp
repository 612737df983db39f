// The item picker window.
#include "core/windows/pickers/AccountItemSelect.h"

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/services/PickerFilters.h"
#include "core/windows/DialogChrome.h"
#include "ui_AccountItemSelect.h"

namespace zr::core::windows {

// Runs a modal pick over a list that is either handed in by the caller or loaded for the item
// kind, and returns the caption and identifier of the chosen row. GetItemID resets the window
// through Prepare, starts the load, then blocks in exec until Pick or a close ends it. The load
// answers while the dialog is open, and LoadDone swaps the full lists and shows them. Filtering
// cuts the visible rows from those full lists, while itemsIDsSelect_ stays row for row in step
// with what is visible, so a pick finds its identifier.
TAccountItemSelect::TAccountItemSelect(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TAccountItemSelect>()) {
  ui_->setupUi(this);
  PrepareDialogWindow(this);
  busy_ = TBusyState(ui_->ImageLoading);
  setObjectName(QStringLiteral("AccountItemSelect"));
  connect(ui_->EditSearch, &QLineEdit::textChanged, this, &TAccountItemSelect::Filter);
  connect(ui_->BSelect, &QPushButton::clicked, this, &TAccountItemSelect::Pick);
  connect(ui_->ListBoxSelect, &QListWidget::itemDoubleClicked, this, &TAccountItemSelect::Pick);
  connect(ui_->BTitleClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

TAccountItemSelect::~TAccountItemSelect() = default;

QStringList TAccountItemSelect::GetItemID(int ItemType, const QString& TextInfosStr,
                                          const QStringList* ItemsList,
                                          const QStringList* ItemsIDsList) {
  // A nested call would wipe the pick the user is making.
  if (isVisible()) return {};
  Prepare(ItemType, TextInfosStr, ItemsList, ItemsIDsList);
  ActionLoadList();
  exec();
  return resultat_;
}

void TAccountItemSelect::Prepare(int ItemType, const QString& TextInfosStr,
                                 const QStringList* ItemsList, const QStringList* ItemsIDsList) {
  ui_->ListBoxSelect->scrollToTop();
  ui_->ListBoxSelect->clear();
  ui_->ListBoxID->clear();
  itemType_ = ItemType;
  {
    // Clearing the edit would otherwise run Filter in the middle of the reset, against the
    // previous pick's lists.
    const QSignalBlocker blocker(ui_->EditSearch);
    ui_->EditSearch->clear();
  }
  resultat_.clear();
  itemsList_.clear();
  itemsIDsList_.clear();
  itemsIDsSelect_.clear();
  fields_.clear();
  ui_->TextInfos->setText(TextInfosStr);
  ui_->TextInfos->setVisible(!TextInfosStr.isEmpty());
  // Both lists are needed, since a caption without its identifier could not be returned. They are
  // copied, so a later load replaces only the window's own lists.
  if (ItemsList && ItemsIDsList) {
    itemsList_ = *ItemsList;
    itemsIDsList_ = *ItemsIDsList;
    ShowAll();
  }
}

bool TAccountItemSelect::Loading() const {
  return busy_.Busy();
}

void TAccountItemSelect::ActionLoadList() {
  // A kind without a load leaves before the busy state starts, so the caller's lists can be
  // filtered at once.
  if (!services::ItemKindLoads(itemType_)) return;
  // The indicator only while a load runs: filtering waits for it.
  busy_.Begin();
  loaded_ = false;
  const int kind = itemType_;
  // The task captures copies of the kind and the text, so the request reads neither the widget nor
  // a member that may change meanwhile.
  const QString search = ui_->EditSearch->text();
  StartRequestTask(
      this,
      [kind, search](TServerObject& server) {
        return services::LoadItemList(server, kind, search);
      },
      [](TAccountItemSelect& window, std::optional<services::TItemRows> rows) {
        window.LoadDone(std::move(rows));
      },
      [](TAccountItemSelect& window) { window.busy_.End(); });
}

void TAccountItemSelect::LoadDone(std::optional<services::TItemRows> rows) {
  // Without an answer the lists stay as they were, so rows given by the caller remain pickable.
  if (!rows) return;
  itemsList_ = rows->Captions;
  itemsIDsList_ = rows->IDs;
  fields_ = std::move(rows->Fields);
  loaded_ = true;
  ShowAll();
}

void TAccountItemSelect::ShowAll() {
  ui_->ListBoxSelect->clear();
  ui_->ListBoxID->clear();
  ui_->ListBoxSelect->addItems(itemsList_);
  ui_->ListBoxID->addItems(itemsIDsList_);
  itemsIDsSelect_ = itemsIDsList_;
}

void TAccountItemSelect::Filter(const QString& text) {
  // During a load the full lists are about to be replaced, so typing leaves the shown rows alone.
  if (Loading()) return;
  const services::TFilteredItems shown = services::FilterItems(itemsList_, itemsIDsList_, text);
  ui_->ListBoxSelect->clear();
  ui_->ListBoxSelect->addItems(shown.Captions);
  itemsIDsSelect_ = shown.IDs;
  ui_->ListBoxSelect->scrollToTop();
}

void TAccountItemSelect::Pick() {
  const int row = ui_->ListBoxSelect->currentRow();
  // The row indexes the filtered identifiers, not the full list: with identifiers 4, 7, 9 filtered
  // down to 7 and 9, row 1 returns 9.
  if (ui_->ListBoxSelect->count() == 0 || row < 0 || row >= itemsIDsSelect_.size()) return;
  resultat_ = {ui_->ListBoxSelect->item(row)->text(), itemsIDsSelect_[row]};
  accept();
}

void TAccountItemSelect::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const QSignalBlocker blocker(ui_->SwitchClose);
  ui_->SwitchClose->setChecked(true);
  ui_->EditSearch->setFocus();
}

void TAccountItemSelect::ActionMessagesExecute() {
  Login().Messages().ConsumeReady(this, [this](const TZRMessagesQueue& n) {
    if (n.VarInt1 == 1 && n.VarInt2 == kMsgSucceeded) {
      busy_.EndAll();
      if (loaded_) ShowAll();
    } else if (n.VarInt1 == 1 || (n.VarInt1 == kMsgOfflineLoad && n.VarInt2 == kMsgOffline)) {
      busy_.EndAll();
    }
    return false;  // only the first waiting notice
  });
}

}  // namespace zr::core::windows

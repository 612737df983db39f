// The inquiry menu tab.
#include "apps/menu/windows/InquiryMenuTab.h"

#include "apps/common/windows/ItemColumns.h"
#include "ui_InquiryMenuTab.h"

namespace zr::apps {
namespace {

const QString kIDsHelp = QStringLiteral(
    "Extended Format : Response:Visible:Session:MultiSelect:PopTerminalLink.\n"
    "Exple : 1:1:0:0:*zr*5*1#");
const QString kHintsHelp = QStringLiteral(
    "Extended Format : HintText:TextColor:BackColor:Blink:PopTerminalLink.\n"
    "Exple : Text:$FFFFFFFF:$FFCFB8B8:0:*zr*5*1#");

}  // namespace

TInquiryMenuTab::TInquiryMenuTab(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TInquiryMenuTab>()) {
  ui_->setupUi(this);
  // "Sub Votes" and "Hints" move only when scrolled themselves.
  columns_ = new TItemColumns(menu_,
                              {{ui_->ListBoxFields, ItemTexts, true, ItemStates},
                               {ui_->ListBoxItemIDs, ItemIDs},
                               {ui_->ListBoxSubInquiries, SubInquiryNames},
                               {ui_->ListBoxSubVotes, SubVoteNames, false},
                               {ui_->ListBoxItemsInquiriesLimits, Limits},
                               {ui_->ListBoxActivitiesIDs, Activities},
                               {ui_->ListBoxDescriptions, Descriptions},
                               {ui_->ListBoxItemsCosts, Costs},
                               {ui_->ListBoxDirectLink, Links},
                               {ui_->ListBoxImagesIDs, ImageIDs},
                               {ui_->ListBoxHints, Hints, false}},
                              this);
  connect(&columns_->Group(), &TColumnGroup::rowDoubleClicked, this,
          &TInquiryMenuTab::EditSelected);
  ConnectEntryRow();
  connect(ui_->ImageUp, &QToolButton::clicked, this, &TInquiryMenuTab::MoveUp);
  connect(ui_->ImageDown, &QToolButton::clicked, this, &TInquiryMenuTab::MoveDown);
  connect(ui_->ImageUpdate, &QToolButton::clicked, this, &TInquiryMenuTab::EditSelected);
  connect(ui_->ImageRemove, &QToolButton::clicked, this, &TInquiryMenuTab::RemoveSelected);
  connect(ui_->ImageCancel, &QToolButton::clicked, this, &TInquiryMenuTab::CancelEntry);
  connect(ui_->ButtonClear, &QToolButton::clicked, this, &TInquiryMenuTab::ClearMenu);
  connect(ui_->ImageHelpIDs, &QToolButton::clicked, this,
          [] { TItemColumns::ShowPlainMessage(kIDsHelp); });
  connect(ui_->ImageHelpHints, &QToolButton::clicked, this,
          [] { TItemColumns::ShowPlainMessage(kHintsHelp); });
}

TInquiryMenuTab::~TInquiryMenuTab() = default;

void TInquiryMenuTab::ConnectEntryRow() {
  for (QToolButton* insert :
       {ui_->ImageInsertItem, ui_->ImageInsertID, ui_->ImageInsertSubInquiry,
        ui_->ImageInsertSubVote, ui_->ImageInsertLimit, ui_->ImageInsertActivity,
        ui_->ImageInsertDescription, ui_->ImageInsertCost, ui_->ImageInsertLink,
        ui_->ImageInsertImageID, ui_->ImageInsertHint})
    connect(insert, &QToolButton::clicked, this, &TInquiryMenuTab::InsertItem);
  for (QLineEdit* edit :
       {ui_->EditInsertItem, ui_->EditInsertID, ui_->EditInsertItemInquiryLimit,
        ui_->EditInsertItemActivity, ui_->EditInsertItemDescription, ui_->EditInsertItemCost,
        ui_->EditInsertLink, ui_->EditInsertItemImageID, ui_->EditInsertItemHint})
    connect(edit, &QLineEdit::returnPressed, this, &TInquiryMenuTab::InsertItem);
}

int TInquiryMenuTab::CurrentRow() const {
  return columns_->CurrentRow();
}

void TInquiryMenuTab::SelectRow(int row) {
  columns_->Group().SelectRow(row);
}

TItemEntry TInquiryMenuTab::ReadEntry() const {
  TItemEntry entry;
  entry.ID = ui_->EditInsertID->text();
  entry.Text = ui_->EditInsertItem->text();
  entry.Description = ui_->EditInsertItemDescription->text();
  entry.Cost = ui_->EditInsertItemCost->text();
  entry.Limit = ui_->EditInsertItemInquiryLimit->text();
  entry.Activity = ui_->EditInsertItemActivity->text();
  entry.Link = ui_->EditInsertLink->text();
  entry.ImageID = ui_->EditInsertItemImageID->text();
  entry.Hint = ui_->EditInsertItemHint->text();
  entry.SubInquiry = ui_->ComboBoxSubInquiries->currentIndex();
  entry.SubVote = ui_->ComboBoxSubVotes->currentIndex();
  return entry;
}

void TInquiryMenuTab::ShowEntry(const TItemEntry& entry) {
  ui_->EditInsertID->setText(entry.ID);
  ui_->EditInsertItem->setText(entry.Text);
  ui_->EditInsertItemDescription->setText(entry.Description);
  ui_->EditInsertItemCost->setText(entry.Cost);
  ui_->EditInsertItemInquiryLimit->setText(entry.Limit);
  ui_->EditInsertItemActivity->setText(entry.Activity);
  ui_->EditInsertLink->setText(entry.Link);
  ui_->EditInsertItemImageID->setText(entry.ImageID);
  ui_->EditInsertItemHint->setText(entry.Hint);
  ui_->ComboBoxSubInquiries->setCurrentIndex(entry.SubInquiry);
  ui_->ComboBoxSubVotes->setCurrentIndex(entry.SubVote);
}

void TInquiryMenuTab::Refresh(int row) {
  columns_->Refresh(row);
}

bool TInquiryMenuTab::Fill(const core::Reply& reply) {
  menu_.Fill(reply);
  TItemColumns::FillChooser(ui_->ComboBoxSubInquiries, menu_.Inquiries());
  TItemColumns::FillChooser(ui_->ComboBoxSubVotes, menu_.Votes());
  Refresh(-1);
  return menu_.Count() > 0;
}

void TInquiryMenuTab::Empty() {
  menu_.Empty();
  ui_->ComboBoxSubInquiries->clear();
  ui_->ComboBoxSubVotes->clear();
  ShowEntry({});
  Refresh(-1);
}

void TInquiryMenuTab::Normalise() {
  menu_.Normalise();
  Refresh(CurrentRow());
}

void TInquiryMenuTab::InsertItem() {
  TItemEntry entry = ReadEntry();
  const TApplyOutcome outcome = menu_.Apply(entry);
  if (const QString message = ApplyMessage(outcome); !message.isEmpty()) {
    TItemColumns::ShowPlainMessage(message);
    return;
  }
  if (outcome == TApplyOutcome::Reset) return;
  ShowEntry(entry);
  Refresh(outcome == TApplyOutcome::Inserted ? menu_.Count() - 1 : CurrentRow());
  ui_->EditInsertItem->setFocus();
}

void TInquiryMenuTab::EditSelected() {
  TItemEntry entry = ReadEntry();
  if (menu_.EditRow(CurrentRow(), entry)) ShowEntry(entry);
}

void TInquiryMenuTab::CancelEntry() {
  TItemEntry entry = ReadEntry();
  menu_.Cancel(entry);
  ShowEntry(entry);
}

void TInquiryMenuTab::MoveUp() {
  Refresh(menu_.MoveUp(CurrentRow()));
}

void TInquiryMenuTab::MoveDown() {
  Refresh(menu_.MoveDown(CurrentRow()));
}

void TInquiryMenuTab::RemoveSelected() {
  const int row = CurrentRow();
  if (menu_.Remove(row)) Refresh(std::min(row, menu_.Count() - 1));
}

void TInquiryMenuTab::ClearMenu() {
  menu_.Clear();
  Refresh(-1);
}

}  // namespace zr::apps

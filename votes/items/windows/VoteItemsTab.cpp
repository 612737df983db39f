// The vote items tab.
#include "votes/items/windows/VoteItemsTab.h"

#include "apps/common/windows/ItemColumns.h"
#include "ui_VoteItemsTab.h"

namespace zr::votes {
namespace {

using namespace zr::apps;

const QString kHintsHelp = QStringLiteral(
    "Extended Format : HintText:TextColor:BackColor:Blink:PopTerminalLink.\n"
    "Exple : Text:$FFFFFFFF:$FFCFB8B8:0:*zr*5*1#");

}  // namespace

TVoteItemsTab::TVoteItemsTab(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TVoteItemsTab>()) {
  ui_->setupUi(this);
  columns_ = new TItemColumns(items_,
                              {{ui_->ListBoxFields, ItemTexts, true, ItemStates},
                               {ui_->ListBoxItemIDs, ItemIDs},
                               {ui_->ListBoxDescriptions, Descriptions},
                               {ui_->ListBoxSubVotes, SubVoteNames},
                               {ui_->ListBoxSubInquiries, SubInquiryNames},
                               {ui_->ListBoxItemsCosts, Costs},
                               {ui_->ListBoxItemsVotesLimits, Limits},
                               {ui_->ListBoxActivitiesIDs, Activities},
                               {ui_->ListBoxDirectLink, Links},
                               {ui_->ListBoxImagesIDs, ImageIDs},
                               {ui_->ListBoxHints, Hints}},
                              this);
  // Loaded, kept parallel and saved, but not edited here.
  for (QWidget* widget : {static_cast<QWidget*>(ui_->ListBoxSubInquiries),
                          static_cast<QWidget*>(ui_->ComboBoxSubInquiries),
                          static_cast<QWidget*>(ui_->ImageInsertSubInquiry)})
    widget->setEnabled(false);
  connect(&columns_->Group(), &TColumnGroup::rowDoubleClicked, this, &TVoteItemsTab::EditSelected);
  ConnectEntryRow();
  connect(ui_->ImageUp, &QToolButton::clicked, this, &TVoteItemsTab::MoveUp);
  connect(ui_->ImageDown, &QToolButton::clicked, this, &TVoteItemsTab::MoveDown);
  connect(ui_->ImageEdit, &QToolButton::clicked, this, &TVoteItemsTab::EditSelected);
  connect(ui_->ImageRemove, &QToolButton::clicked, this, &TVoteItemsTab::RemoveSelected);
  connect(ui_->ImageCancelItem, &QToolButton::clicked, this, &TVoteItemsTab::CancelEntry);
  connect(ui_->ButtonClear, &QToolButton::clicked, this, &TVoteItemsTab::ClearItems);
  connect(ui_->ImageHelpHints, &QToolButton::clicked, this,
          [] { TItemColumns::ShowPlainMessage(kHintsHelp); });
}

TVoteItemsTab::~TVoteItemsTab() = default;

void TVoteItemsTab::ConnectEntryRow() {
  for (QToolButton* insert :
       {ui_->ImageInsertItem, ui_->ImageInsertDescription, ui_->ImageInsertSubVote,
        ui_->ImageInsertSubInquiry, ui_->ImageInsertLimit, ui_->ImageInsertActivity,
        ui_->ImageInsertTag, ui_->ImageInsertImageID, ui_->ImageInsertHint})
    connect(insert, &QToolButton::clicked, this, &TVoteItemsTab::InsertItem);
  for (QToolButton* apply : {ui_->ImageInsertCost, ui_->ImageApplySubVote,
                             ui_->ImageApplySubInquiry, ui_->ImageApplyLimit})
    connect(apply, &QToolButton::clicked, this, &TVoteItemsTab::SubVoteApply);
  for (QToolButton* cancel : {ui_->ImageCancelSubVote, ui_->ImageCancelSubInquiry,
                              ui_->ImageCancelCost, ui_->ImageCancelLimit})
    connect(cancel, &QToolButton::clicked, this, &TVoteItemsTab::SubVoteCancel);
  for (QLineEdit* edit :
       {ui_->EditInsertItem, ui_->EditInsertItemDescription, ui_->EditInsertItemCost,
        ui_->EditInsertItemVoteLimit, ui_->EditInsertItemActivity, ui_->EditInsertLink,
        ui_->EditInsertItemImageID, ui_->EditInsertItemHint})
    connect(edit, &QLineEdit::returnPressed, this, &TVoteItemsTab::InsertItem);
}

int TVoteItemsTab::CurrentRow() const {
  return columns_->CurrentRow();
}

void TVoteItemsTab::SelectRow(int row) {
  columns_->Group().SelectRow(row);
}

TItemEntry TVoteItemsTab::ReadEntry() const {
  TItemEntry entry;
  entry.Text = ui_->EditInsertItem->text();
  entry.Description = ui_->EditInsertItemDescription->text();
  entry.Cost = ui_->EditInsertItemCost->text();
  entry.Limit = ui_->EditInsertItemVoteLimit->text();
  entry.Activity = ui_->EditInsertItemActivity->text();
  entry.Link = ui_->EditInsertLink->text();
  entry.ImageID = ui_->EditInsertItemImageID->text();
  entry.Hint = ui_->EditInsertItemHint->text();
  entry.SubVote = ui_->ComboBoxSubVotes->currentIndex();
  entry.SubInquiry = ui_->ComboBoxSubInquiries->currentIndex();
  return entry;
}

void TVoteItemsTab::ShowEntry(const TItemEntry& entry) {
  ui_->EditInsertItem->setText(entry.Text);
  ui_->EditInsertItemDescription->setText(entry.Description);
  ui_->EditInsertItemCost->setText(entry.Cost);
  ui_->EditInsertItemVoteLimit->setText(entry.Limit);
  ui_->EditInsertItemActivity->setText(entry.Activity);
  ui_->EditInsertLink->setText(entry.Link);
  ui_->EditInsertItemImageID->setText(entry.ImageID);
  ui_->EditInsertItemHint->setText(entry.Hint);
  ui_->ComboBoxSubVotes->setCurrentIndex(entry.SubVote);
  ui_->ComboBoxSubInquiries->setCurrentIndex(entry.SubInquiry);
  const bool area = items_.SubVoteAreaEnabled();
  for (QWidget* widget : {static_cast<QWidget*>(ui_->ComboBoxSubVotes),
                          static_cast<QWidget*>(ui_->ImageInsertSubVote),
                          static_cast<QWidget*>(ui_->ImageApplySubVote),
                          static_cast<QWidget*>(ui_->ImageCancelSubVote)})
    widget->setEnabled(area);
}

void TVoteItemsTab::FillChoosers() {
  TItemColumns::FillChooser(ui_->ComboBoxSubVotes, items_.Votes());
  TItemColumns::FillChooser(ui_->ComboBoxSubInquiries, items_.Inquiries());
}

void TVoteItemsTab::Refresh(int row) {
  columns_->Refresh(row);
}

void TVoteItemsTab::Fill(const core::Reply& reply) {
  items_.Fill(reply);
  FillChoosers();
  Refresh(-1);
}

void TVoteItemsTab::Empty() {
  items_.Empty();
  FillChoosers();
  ShowEntry({});
  Refresh(-1);
}

void TVoteItemsTab::Normalise() {
  items_.Normalise();
  Refresh(CurrentRow());
}

void TVoteItemsTab::InsertItem() {
  TItemEntry entry = ReadEntry();
  const TApplyOutcome outcome = items_.Apply(entry);
  if (const QString message = ApplyMessage(outcome); !message.isEmpty()) {
    TItemColumns::ShowPlainMessage(message);
    return;
  }
  if (outcome == TApplyOutcome::Reset) return;
  ShowEntry(entry);
  Refresh(outcome == TApplyOutcome::Inserted ? items_.Count() - 1 : CurrentRow());
  ui_->EditInsertItem->setFocus();
}

void TVoteItemsTab::EditSelected() {
  TItemEntry entry = ReadEntry();
  if (items_.EditRow(CurrentRow(), entry)) ShowEntry(entry);
}

void TVoteItemsTab::CancelEntry() {
  TItemEntry entry = ReadEntry();
  items_.Cancel(entry);
  ShowEntry(entry);
}

void TVoteItemsTab::SubVoteApply() {
  TItemEntry entry = ReadEntry();
  items_.SubVoteApply(entry);
  ShowEntry(entry);
  Refresh(CurrentRow());
}

void TVoteItemsTab::SubVoteCancel() {
  TItemEntry entry = ReadEntry();
  items_.SubVoteCancel(entry);
  ShowEntry(entry);
}

void TVoteItemsTab::MoveUp() {
  Refresh(items_.MoveUp(CurrentRow()));
}

void TVoteItemsTab::MoveDown() {
  Refresh(items_.MoveDown(CurrentRow()));
}

void TVoteItemsTab::RemoveSelected() {
  const int row = CurrentRow();
  if (items_.Remove(row)) Refresh(std::min(row, items_.Count() - 1));
}

void TVoteItemsTab::ClearItems() {
  items_.Clear();
  FillChoosers();
  Refresh(-1);
}

}  // namespace zr::votes

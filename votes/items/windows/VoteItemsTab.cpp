// The vote items tab.
#include "votes/items/windows/VoteItemsTab.h"

#include "core/windows/StripWheel.h"
#include "ui_VoteItemsTab.h"

namespace zr::votes {

using namespace zr::apps;

// Ties the tab's buttons to the row operations of its table and keeps the sub-vote widgets in step
// with the table's state. The sub-vote operations read the entry boxes into a TItemEntry, let the
// table change it and show it again, so the rules stay in the table. setupUi comes first because
// the wiring after it takes the widgets it creates.
TVoteItemsTab::TVoteItemsTab(QWidget* parent)
    : TItemTab(parent), ui_(std::make_unique<Ui::TVoteItemsTab>()) {
  ui_->setupUi(this);
  core::windows::RouteStripWheel(ui_->ScrollColumns);
  WireItemTab({ui_->ListBoxItemsVotesLimits, ui_->EditInsertItemVoteLimit, nullptr, ui_->ImageEdit,
               ui_->ImageCancelItem, true});
  // Loaded, kept parallel and saved, but not edited here.
  for (QWidget* widget : {static_cast<QWidget*>(ui_->ListBoxSubInquiries),
                          static_cast<QWidget*>(ui_->ComboBoxSubInquiries),
                          static_cast<QWidget*>(ui_->ImageInsertSubInquiry)})
    widget->setEnabled(false);
  // These buttons all run the same insert, so it makes no difference to the table which column's
  // button was pressed.
  for (QToolButton* insert :
       {ui_->ImageInsertItem, ui_->ImageInsertDescription, ui_->ImageInsertSubVote,
        ui_->ImageInsertSubInquiry, ui_->ImageInsertLimit, ui_->ImageInsertActivity,
        ui_->ImageInsertTag, ui_->ImageInsertImageID, ui_->ImageInsertHint})
    connect(insert, &QToolButton::clicked, this, &TVoteItemsTab::InsertItem);
  ConnectSubVoteArea();
}

// Defined here because the header only forward-declares the form class, and unique_ptr needs the
// complete type to delete it.
TVoteItemsTab::~TVoteItemsTab() = default;

void TVoteItemsTab::ConnectSubVoteArea() {
  for (QToolButton* apply : {ui_->ImageInsertCost, ui_->ImageApplySubVote,
                             ui_->ImageApplySubInquiry, ui_->ImageApplyLimit})
    connect(apply, &QToolButton::clicked, this, &TVoteItemsTab::SubVoteApply);
  for (QToolButton* cancel : {ui_->ImageCancelSubVote, ui_->ImageCancelSubInquiry,
                              ui_->ImageCancelCost, ui_->ImageCancelLimit})
    connect(cancel, &QToolButton::clicked, this, &TVoteItemsTab::SubVoteCancel);
}

void TVoteItemsTab::EntryShown() {
  // The table holds this flag, so it is read again instead of being tracked here.
  const bool area = table_.SubVoteAreaEnabled();
  for (QWidget* widget : {static_cast<QWidget*>(ui_->ComboBoxSubVotes),
                          static_cast<QWidget*>(ui_->ImageInsertSubVote),
                          static_cast<QWidget*>(ui_->ImageApplySubVote),
                          static_cast<QWidget*>(ui_->ImageCancelSubVote)})
    widget->setEnabled(area);
}

// Clearing leaves only "None" in the catalogues.
void TVoteItemsTab::Cleared() {
  FillChoosers();
}

void TVoteItemsTab::SubVoteApply() {
  TItemEntry entry = ReadEntry();
  table_.SubVoteApply(entry);
  ShowEntry(entry);
  // Applying can change a row of the table, so the lists are refreshed too; cancelling shows only
  // the entry again.
  Refresh(CurrentRow());
}

void TVoteItemsTab::SubVoteCancel() {
  TItemEntry entry = ReadEntry();
  table_.SubVoteCancel(entry);
  ShowEntry(entry);
}

}  // namespace zr::votes

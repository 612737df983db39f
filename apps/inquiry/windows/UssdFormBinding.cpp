// The inquiry editor's controls to and from its model, by the control table.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include "apps/inquiry/InquiryControls.h"
#include "apps/inquiry/windows/TagRow.h"
#include "apps/inquiry/windows/UssdForm.h"
#include "apps/menu/windows/InquiryMenuTab.h"
#include "ui_UssdForm.h"

namespace zr::apps::inquiry {
namespace {

// Moves values between the inquiry's widgets and form_: Snapshot and SnapshotLists read the
// widgets, ShowForm and ShowLists write them. Control tables drive the plain text, flag and index
// fields, and the remaining combos are named one by one. The tables find widgets by object name,
// so a control renamed in the form must be renamed in its table as well.
void ShowChoice(QComboBox* combo, const QStringList& entries, int chosen) {
  combo->clear();
  combo->addItems(entries);
  combo->setCurrentIndex(chosen);
}

}  // namespace

void TUssdForm::Snapshot() {
  for (const TTextControl& text : TextControls())
    form_.Texts[text.Control] = ControlText(this, text.Control);
  for (const TFlagControl& flag : FlagControls())
    form_.Flags[flag.Control] = findChild<QCheckBox*>(flag.Control)->isChecked();
  for (const TIndexControl& index : IndexControls())
    form_.Indexes[index.Control] = findChild<QComboBox*>(index.Control)->currentIndex();
  // These five are handled outside the index table because their entries come from CRM files,
  // inquiries or votes, not from a fixed enumeration.
  form_.TableName = ui_->ComboBoxTableName->currentIndex();
  form_.Restriction = ui_->ComboBoxRestriction->currentIndex();
  form_.ImportPassword = ui_->ComboBoxImportPassword->currentIndex();
  form_.EndPointInquiry = ui_->ComboBoxEndPointInquiry->currentIndex();
  form_.EndPointVote = ui_->ComboBoxEndPointVote->currentIndex();
  SnapshotShared();
}

void TUssdForm::SnapshotLists() {
  // Both bounds are needed, as the widget and the model's check list can differ in length; marks
  // beyond the shorter one stay as they were.
  for (int i = 0; i < ui_->ListWidgetCrmFields->count() && i < form_.Crm.Checked.size(); ++i)
    form_.Crm.Checked[i] = ui_->ListWidgetCrmFields->item(i)->checkState() == Qt::Checked;
  form_.Crm.Labels = ui_->MemoCrmLabels->toPlainText().split(u'\n');
  // Splitting an empty text gives one empty label, not none, so an empty memo is turned into an
  // empty list here.
  if (ui_->MemoCrmLabels->toPlainText().isEmpty()) form_.Crm.Labels.clear();
  TServiceEditor::SnapshotLists();
}

void TUssdForm::ShowForm() {
  for (const TTextControl& text : TextControls())
    SetControlText(this, text.Control, form_.Texts.value(text.Control));
  for (const TFlagControl& flag : FlagControls())
    findChild<QCheckBox*>(flag.Control)->setChecked(form_.Flags.value(flag.Control));
  // A control with no stored index gets -1, which shows the combo with nothing chosen.
  for (const TIndexControl& index : IndexControls())
    findChild<QComboBox*>(index.Control)->setCurrentIndex(form_.Indexes.value(index.Control, -1));
  ShowShared();
  // For an inquiry without an ID yet, the application already selected in the combo is kept.
  if (id_ > 0) ui_->ComboBoxApplication->setCurrentIndex(form_.Application);
  ui_->ComboBoxTableName->setCurrentIndex(form_.TableName);
  ui_->ComboBoxRestriction->setCurrentIndex(form_.Restriction);
  const TItemCatalogue& inquiries = menuTab_->Menu().Inquiries();
  const TItemCatalogue& votes = menuTab_->Menu().Votes();
  ShowChoice(ui_->ComboBoxImportPassword, inquiries.Names(), form_.ImportPassword);
  ShowChoice(ui_->ComboBoxEndPointInquiry, inquiries.Names(), form_.EndPointInquiry);
  ShowChoice(ui_->ComboBoxEndPointVote, votes.Names(), form_.EndPointVote);
  ShowChoices();
  ShowLists();
}

// Rebuilds the lists from form_, which discards ticks and labels not yet snapshot and loses the
// current row. Callers that change form_.Crm therefore run SnapshotLists first, and select the row
// again if they need it.
void TUssdForm::ShowCrmFields() {
  const TCrmFields& crm = form_.Crm;
  ui_->ListWidgetCrmFields->clear();
  for (int i = 0; i < crm.Names.size(); ++i) {
    auto* item = new QListWidgetItem(crm.Names[i], ui_->ListWidgetCrmFields);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // value(i) gives false past the end of Checked, so a field without a mark appears unticked.
    item->setCheckState(crm.Checked.value(i) ? Qt::Checked : Qt::Unchecked);
  }
  ui_->MemoCrmLabels->setPlainText(crm.Labels.join(u'\n'));
  ui_->ListWidgetExpressions->clear();
  ui_->ListWidgetExpressions->addItems(crm.Expressions);
}

void TUssdForm::ShowLists() {
  TServiceEditor::ShowLists();
  adminTags_->Refresh();
  ShowCrmFields();
}

}  // namespace zr::apps::inquiry

// The inquiry editor's controls to and from its model, by the control table.
#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimeEdit>

#include "apps/inquiry/InquiryControls.h"
#include "apps/inquiry/windows/TagRow.h"
#include "apps/inquiry/windows/UssdForm.h"
#include "apps/menu/windows/InquiryMenuTab.h"
#include "ui_UssdForm.h"

namespace zr::apps::inquiry {
namespace {

QString TextOf(const QWidget* root, const QString& name) {
  QWidget* widget = root->findChild<QWidget*>(name);
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return memo->toPlainText();
  if (auto* code = qobject_cast<QsciScintilla*>(widget)) return code->text();
  return {};
}

void SetTextOf(QWidget* root, const QString& name, const QString& text) {
  QWidget* widget = root->findChild<QWidget*>(name);
  if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setText(text);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) memo->setPlainText(text);
  if (auto* code = qobject_cast<QsciScintilla*>(widget)) code->setText(text);
}

QStringList EntriesOf(const QComboBox* combo) {
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
  return entries;
}

void ShowChoice(QComboBox* combo, const TChoice& choice) {
  combo->clear();
  combo->addItems(choice.Entries);
  combo->setCurrentIndex(choice.Chosen);
}

QString ColourSheet(qint32 argb) {
  return QStringLiteral("background-color: #%1;")
      .arg(quint32(argb) & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

}  // namespace

void TUssdForm::Snapshot() {
  for (const TTextControl& text : TextControls())
    form_.Texts[text.Control] = TextOf(this, text.Control);
  for (const TFlagControl& flag : FlagControls())
    form_.Flags[flag.Control] = findChild<QCheckBox*>(flag.Control)->isChecked();
  for (const TIndexControl& index : IndexControls())
    form_.Indexes[index.Control] = findChild<QComboBox*>(index.Control)->currentIndex();
  form_.StartDate = ui_->DateEditStart->date();
  form_.StopDate = ui_->DateEditStop->date();
  form_.StartTime = ui_->TimeEditStart->time();
  form_.StopTime = ui_->TimeEditStop->time();
  form_.Requirements = {ui_->CheckBoxReqName->isChecked(),  ui_->CheckBoxReqCity->isChecked(),
                        ui_->CheckBoxReqAge->isChecked(),   ui_->CheckBoxReqGender->isChecked(),
                        ui_->CheckBoxReqEMail->isChecked(), ui_->CheckBoxPinSecurity->isChecked()};
  form_.DisplayOptions = {
      ui_->CheckBoxNavigationBar->isChecked(), ui_->CheckBoxAccountImageHeader->isChecked(),
      ui_->CheckBoxAccountImageHeaderDetails->isChecked(), ui_->CheckBoxSocialCounters->isChecked(),
      ui_->CheckBoxSocialActivity->isChecked()};
  form_.MenuMargins = {ui_->EditMarginLeft->text(), ui_->EditMarginTop->text(),
                       ui_->EditMarginRight->text(), ui_->EditMarginButtom->text()};
  form_.ActivityMargins = {ui_->EditActivityMarginLeft->text(), ui_->EditActivityMarginTop->text(),
                           ui_->EditActivityMarginRight->text(),
                           ui_->EditActivityMarginButtom->text()};
  form_.Application = ui_->ComboBoxApplication->currentIndex();
  form_.TableName = ui_->ComboBoxTableName->currentIndex();
  form_.Restriction = ui_->ComboBoxRestriction->currentIndex();
  form_.ImportPassword = ui_->ComboBoxImportPassword->currentIndex();
  form_.EndPointInquiry = ui_->ComboBoxEndPointInquiry->currentIndex();
  form_.EndPointVote = ui_->ComboBoxEndPointVote->currentIndex();
  form_.Currency = {EntriesOf(ui_->ComboBoxCurrency), ui_->ComboBoxCurrency->currentIndex()};
  form_.AccessCode = {EntriesOf(ui_->ComboBoxAccessCode), ui_->ComboBoxAccessCode->currentIndex()};
  SnapshotLists();
}

void TUssdForm::SnapshotLists() {
  for (int i = 0; i < ui_->ListWidgetCrmFields->count() && i < form_.Crm.Checked.size(); ++i)
    form_.Crm.Checked[i] = ui_->ListWidgetCrmFields->item(i)->checkState() == Qt::Checked;
  form_.Crm.Labels = ui_->MemoCrmLabels->toPlainText().split(u'\n');
  if (ui_->MemoCrmLabels->toPlainText().isEmpty()) form_.Crm.Labels.clear();
  for (int i = 0; i < ui_->ListWidgetCodes->count(); ++i)
    form_.Codes.SetChecked(i, ui_->ListWidgetCodes->item(i)->checkState() == Qt::Checked);
}

void TUssdForm::ShowForm() {
  for (const TTextControl& text : TextControls())
    SetTextOf(this, text.Control, form_.Texts.value(text.Control));
  for (const TFlagControl& flag : FlagControls())
    findChild<QCheckBox*>(flag.Control)->setChecked(form_.Flags.value(flag.Control));
  for (const TIndexControl& index : IndexControls())
    findChild<QComboBox*>(index.Control)->setCurrentIndex(form_.Indexes.value(index.Control, -1));
  ui_->DateEditStart->setDate(form_.StartDate);
  ui_->DateEditStop->setDate(form_.StopDate);
  ui_->TimeEditStart->setTime(form_.StartTime);
  ui_->TimeEditStop->setTime(form_.StopTime);
  const std::array<QCheckBox*, 6> requirements{ui_->CheckBoxReqName,  ui_->CheckBoxReqCity,
                                               ui_->CheckBoxReqAge,   ui_->CheckBoxReqGender,
                                               ui_->CheckBoxReqEMail, ui_->CheckBoxPinSecurity};
  for (size_t k = 0; k < requirements.size(); ++k)
    requirements[k]->setChecked(form_.Requirements[k]);
  const std::array<QCheckBox*, 5> options{ui_->CheckBoxNavigationBar,
                                          ui_->CheckBoxAccountImageHeader,
                                          ui_->CheckBoxAccountImageHeaderDetails,
                                          ui_->CheckBoxSocialCounters, ui_->CheckBoxSocialActivity};
  for (size_t k = 0; k < options.size(); ++k) options[k]->setChecked(form_.DisplayOptions[k]);
  const TMargins& m = form_.MenuMargins;
  const TMargins& a = form_.ActivityMargins;
  const std::array<std::pair<QLineEdit*, QString>, 8> margins{
      {{ui_->EditMarginLeft, m.Left},
       {ui_->EditMarginTop, m.Top},
       {ui_->EditMarginRight, m.Right},
       {ui_->EditMarginButtom, m.Bottom},
       {ui_->EditActivityMarginLeft, a.Left},
       {ui_->EditActivityMarginTop, a.Top},
       {ui_->EditActivityMarginRight, a.Right},
       {ui_->EditActivityMarginButtom, a.Bottom}}};
  for (const auto& [edit, text] : margins) edit->setText(text);
  const std::array<QToolButton*, 3> panels{ui_->PanelMenuColour, ui_->PanelMenuBorderColour,
                                           ui_->PanelMenuTextColour};
  for (size_t k = 0; k < panels.size(); ++k)
    panels[k]->setStyleSheet(ColourSheet(form_.Colours[k]));
  if (id_ > 0) ui_->ComboBoxApplication->setCurrentIndex(form_.Application);
  ui_->ComboBoxTableName->setCurrentIndex(form_.TableName);
  ui_->ComboBoxRestriction->setCurrentIndex(form_.Restriction);
  const TItemCatalogue& inquiries = menuTab_->Menu().Inquiries();
  const TItemCatalogue& votes = menuTab_->Menu().Votes();
  ShowChoice(ui_->ComboBoxImportPassword, {inquiries.Names(), form_.ImportPassword});
  ShowChoice(ui_->ComboBoxEndPointInquiry, {inquiries.Names(), form_.EndPointInquiry});
  ShowChoice(ui_->ComboBoxEndPointVote, {votes.Names(), form_.EndPointVote});
  ui_->ComboBoxCurrency->setCurrentIndex(form_.Currency.Chosen);
  ShowChoice(ui_->ComboBoxAccessCode, form_.AccessCode);
  ShowLists();
}

void TUssdForm::ShowCrmFields() {
  const TCrmFields& crm = form_.Crm;
  ui_->ListWidgetCrmFields->clear();
  for (int i = 0; i < crm.Names.size(); ++i) {
    auto* item = new QListWidgetItem(crm.Names[i], ui_->ListWidgetCrmFields);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(crm.Checked.value(i) ? Qt::Checked : Qt::Unchecked);
  }
  ui_->MemoCrmLabels->setPlainText(crm.Labels.join(u'\n'));
  ui_->ListWidgetExpressions->clear();
  ui_->ListWidgetExpressions->addItems(crm.Expressions);
}

void TUssdForm::ShowLists() {
  contactTags_->Refresh();
  adminTags_->Refresh();
  ui_->ListWidgetCodes->clear();
  for (int i = 0; i < form_.Codes.Codes().size(); ++i) {
    auto* item = new QListWidgetItem(form_.Codes.Codes()[i], ui_->ListWidgetCodes);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(form_.Codes.Checked(i) ? Qt::Checked : Qt::Unchecked);
  }
  ui_->ListWidgetShares->clear();
  ui_->ListWidgetShares->addItems(form_.Shares.Names);
  for (int which : {0, 1}) {
    BillingView(which)->clear();
    BillingView(which)->addItems(BillingList(which).Numbers());
  }
  ShowCrmFields();
}

}  // namespace zr::apps::inquiry

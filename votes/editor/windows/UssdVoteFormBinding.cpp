// The vote editor's controls to and from its record, by the slot table.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <array>
#include <utility>

#include "apps/inquiry/windows/TagRow.h"
#include "ui_UssdVoteForm.h"
#include "votes/editor/windows/UssdVoteForm.h"

namespace zr::votes {
namespace {

QString TextOf(const QWidget* root, const QString& name) {
  QWidget* widget = root->findChild<QWidget*>(name);
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return memo->toPlainText();
  return {};
}

void SetTextOf(QWidget* root, const QString& name, const QString& text) {
  QWidget* widget = root->findChild<QWidget*>(name);
  if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setText(text);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) memo->setPlainText(text);
}

QStringList EntriesOf(const QComboBox* combo) {
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
  return entries;
}

QString Control(const TVoteField& field) {
  return QString::fromLatin1(field.Control);
}

}  // namespace

void TUssdVoteForm::Snapshot() {
  for (const TVoteField& field : VoteFields()) {
    const QString control = Control(field);
    if (field.Kind == TVoteKind::Text)
      record_.Texts[control] = TextOf(this, control);
    else if (field.Kind == TVoteKind::Index)
      record_.Indexes[control] = findChild<QComboBox*>(control)->currentIndex();
    else
      record_.Flags[control] = findChild<QCheckBox*>(control)->isChecked();
  }
  record_.StartDate = ui_->DateEditStart->date();
  record_.StopDate = ui_->DateEditStop->date();
  record_.StartTime = ui_->TimeEditStart->time();
  record_.StopTime = ui_->TimeEditStop->time();
  record_.Requirements = {ui_->CheckBoxReqName->isChecked(),  ui_->CheckBoxReqCity->isChecked(),
                          ui_->CheckBoxReqAge->isChecked(),   ui_->CheckBoxReqGender->isChecked(),
                          ui_->CheckBoxReqEMail->isChecked(), ui_->CheckBoxReqPin->isChecked()};
  record_.DisplayOptions = {
      ui_->CheckBoxNavigationBar->isChecked(), ui_->CheckBoxAccountImageHeader->isChecked(),
      ui_->CheckBoxAccountImageHeaderDetails->isChecked(), ui_->CheckBoxSocialCounters->isChecked(),
      ui_->CheckBoxSocialActivity->isChecked()};
  record_.MenuMargins = {ui_->EditMarginLeft->text(), ui_->EditMarginTop->text(),
                         ui_->EditMarginRight->text(), ui_->EditMarginButtom->text()};
  record_.ActivityMargins = {
      ui_->EditActivityMarginLeft->text(), ui_->EditActivityMarginTop->text(),
      ui_->EditActivityMarginRight->text(), ui_->EditActivityMarginButtom->text()};
  record_.Application = ui_->ComboBoxApplication->currentIndex();
  record_.Currency = {EntriesOf(ui_->ComboBoxCurrency), ui_->ComboBoxCurrency->currentIndex()};
  record_.AccessCode = {EntriesOf(ui_->ComboBoxAccessCode),
                        ui_->ComboBoxAccessCode->currentIndex()};
  SnapshotLists();
}

void TUssdVoteForm::SnapshotLists() {
  for (int i = 0; i < ui_->ListWidgetCodes->count(); ++i)
    record_.Codes.SetChecked(i, ui_->ListWidgetCodes->item(i)->checkState() == Qt::Checked);
}

void TUssdVoteForm::ShowRecord() {
  for (const TVoteField& field : VoteFields()) {
    const QString control = Control(field);
    if (field.Kind == TVoteKind::Text)
      SetTextOf(this, control, record_.Texts.value(control));
    else if (field.Kind == TVoteKind::Index)
      findChild<QComboBox*>(control)->setCurrentIndex(record_.Indexes.value(control, -1));
    else
      findChild<QCheckBox*>(control)->setChecked(record_.Flags.value(control));
  }
  ui_->TextTitle->setText(ui_->EditName->text());
  ui_->DateEditStart->setDate(record_.StartDate);
  ui_->DateEditStop->setDate(record_.StopDate);
  ui_->TimeEditStart->setTime(record_.StartTime);
  ui_->TimeEditStop->setTime(record_.StopTime);
  const std::array<QCheckBox*, 6> requirements{ui_->CheckBoxReqName,  ui_->CheckBoxReqCity,
                                               ui_->CheckBoxReqAge,   ui_->CheckBoxReqGender,
                                               ui_->CheckBoxReqEMail, ui_->CheckBoxReqPin};
  for (size_t k = 0; k < requirements.size(); ++k)
    requirements[k]->setChecked(record_.Requirements[k]);
  const std::array<QCheckBox*, 5> options{ui_->CheckBoxNavigationBar,
                                          ui_->CheckBoxAccountImageHeader,
                                          ui_->CheckBoxAccountImageHeaderDetails,
                                          ui_->CheckBoxSocialCounters, ui_->CheckBoxSocialActivity};
  for (size_t k = 0; k < options.size(); ++k) options[k]->setChecked(record_.DisplayOptions[k]);
  const apps::TMargins& m = record_.MenuMargins;
  const apps::TMargins& a = record_.ActivityMargins;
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
  ShowColours();
  ui_->ComboBoxApplication->setCurrentIndex(record_.Application);
  ui_->ComboBoxCurrency->setCurrentIndex(record_.Currency.Chosen);
  ui_->ComboBoxAccessCode->clear();
  ui_->ComboBoxAccessCode->addItems(record_.AccessCode.Entries);
  ui_->ComboBoxAccessCode->setCurrentIndex(record_.AccessCode.Chosen);
  ShowLists();
}

void TUssdVoteForm::ShowColours() {
  const std::array<QToolButton*, 3> boxes{ui_->PanelMenuColourBox, ui_->PanelMenuBorderColourBox,
                                          ui_->PanelMenuTextColourBox};
  for (size_t k = 0; k < boxes.size(); ++k)
    boxes[k]->setStyleSheet(
        QStringLiteral("background-color: #%1;")
            .arg(quint32(record_.Colours[k]) & 0xFFFFFFu, 6, 16, QLatin1Char('0')));
}

void TUssdVoteForm::ShowLists() {
  contactTags_->Refresh();
  ui_->ListWidgetCodes->clear();
  for (int i = 0; i < record_.Codes.Codes().size(); ++i) {
    auto* item = new QListWidgetItem(record_.Codes.Codes()[i], ui_->ListWidgetCodes);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(record_.Codes.Checked(i) ? Qt::Checked : Qt::Unchecked);
  }
  ui_->ListWidgetShares->clear();
  ui_->ListWidgetShares->addItems(record_.Shares.Names);
  for (int which : {0, 1}) {
    BillingView(which)->clear();
    BillingView(which)->addItems(BillingList(which).Numbers());
  }
}

}  // namespace zr::votes

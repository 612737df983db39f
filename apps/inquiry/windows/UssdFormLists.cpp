// The inquiry editor's own lists: contacts and administrators by tag, and the
// CRM fields.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include "apps/inquiry/windows/TagRow.h"
#include "apps/inquiry/windows/UssdForm.h"
#include "ui_UssdForm.h"

namespace zr::apps::inquiry {

// Wires the contact, administrator and CRM field controls and carries out their actions. Each
// action changes form_ and then redraws from it, through a tag row's Refresh or through
// ShowCrmFields. CRM ticks and labels live in the widgets until SnapshotLists collects them, so
// that call precedes each change to form_.Crm here.
void TUssdForm::ConnectLists() {
  connect(ui_->ImageAddContact, &QToolButton::clicked, this, &TUssdForm::AddContact);
  connect(ui_->EditContact, &QLineEdit::returnPressed, this, &TUssdForm::AddContact);
  connect(ui_->ImageAddAdmin, &QToolButton::clicked, this, &TUssdForm::AddAdminContact);
  connect(ui_->EditAdmin, &QLineEdit::returnPressed, this, &TUssdForm::AddAdminContact);
  connect(ui_->BClearAdmins, &QPushButton::clicked, this, &TUssdForm::ClearAdmins);
  connect(ui_->ImageUp, &QToolButton::clicked, this, [this] { MoveCrmField(-1); });
  connect(ui_->ImageDown, &QToolButton::clicked, this, [this] { MoveCrmField(1); });
  connect(ui_->CheckBoxSelectAll, &QCheckBox::clicked, this, &TUssdForm::SelectAllCrmFields);
  // The two lists set each other's row without looping, because the signal is sent only when the
  // row really changes. The scroll bars below rely on the same rule.
  connect(ui_->ListWidgetCrmFields, &QListWidget::currentRowChanged, this,
          [this](int row) { ui_->ListWidgetExpressions->setCurrentRow(row); });
  connect(ui_->ListWidgetExpressions, &QListWidget::currentRowChanged, this,
          [this](int row) { ui_->ListWidgetCrmFields->setCurrentRow(row); });
  // Scrolling either column scrolls the other and the labels memo with it.
  QScrollBar* names = ui_->ListWidgetCrmFields->verticalScrollBar();
  QScrollBar* expressions = ui_->ListWidgetExpressions->verticalScrollBar();
  connect(names, &QScrollBar::valueChanged, expressions, &QScrollBar::setValue);
  connect(expressions, &QScrollBar::valueChanged, names, &QScrollBar::setValue);
  // One way only: scrolling the labels memo by itself does not move the lists.
  connect(names, &QScrollBar::valueChanged, ui_->MemoCrmLabels->verticalScrollBar(),
          &QScrollBar::setValue);
}

void TUssdForm::AddContact() {
  const QString entry = ui_->EditContact->text();
  // The field is prefilled with the area code, so an entry equal to it means no number was typed.
  if (entry.isEmpty() || entry == AreaCode()) return;
  form_.Phones.Add(entry, AreaCode());
  contactTags_->Refresh();
  ui_->EditContact->setText(AreaCode());
}

void TUssdForm::AddAdminContact() {
  const QString entry = ui_->EditAdmin->text();
  if (entry.isEmpty() || entry == AreaCode()) return;
  form_.Admins.Add(entry, AreaCode());
  adminTags_->Refresh();
  ui_->EditAdmin->setText(AreaCode());
}

void TUssdForm::ClearAdmins() {
  form_.Admins.Clear();
  adminTags_->Refresh();
}

void TUssdForm::MoveCrmField(int step) {
  const int row = ui_->ListWidgetCrmFields->currentRow();
  SnapshotLists();
  // With no row selected, row is -1 and goes to the model as it is. Getting the same row back
  // means nothing moved, so the rebuild is skipped.
  const int moved = step < 0 ? form_.Crm.MoveUp(row) : form_.Crm.MoveDown(row);
  if (moved == row) return;
  ShowCrmFields();
  ui_->ListWidgetCrmFields->setCurrentRow(moved);
}

void TUssdForm::SelectAllCrmFields(bool checked) {
  // Collects edited labels first; the rebuild below would otherwise put the old ones back.
  SnapshotLists();
  form_.Crm.CheckAll(checked);
  ShowCrmFields();
}

}  // namespace zr::apps::inquiry
